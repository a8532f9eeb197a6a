/*
 * Shows a small dialog with the facts of one file or folder, read once when it opens, so later
 * changes on disk do not appear in it. The dialog frees itself on closing, and its labels and
 * button go with it.
 */
#include "runwindow/file_facts.h"

#include "qttext/qt_text.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

namespace runwindow {

namespace {

// A date the file system cannot supply gives an empty text, so its row stays but shows no value.
QString dateText(const QDateTime& when)
{
    return when.isValid() ? when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

}

QWidget* showFileFacts(const std::filesystem::path& file, QWidget* parent)
{
    const QFileInfo info(qttext::pathToQString(file));
    auto* window = new QDialog(parent);
    window->setObjectName(QStringLiteral("fileFacts"));
    // Closing deletes the dialog, so the returned pointer dangles from then on; a caller that
    // keeps it should hold it in a QPointer.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(info.fileName());
    auto* layout = new QVBoxLayout(window);
    auto* facts = new QFormLayout;
    layout->addLayout(facts);
    const auto add = [&](const QString& name, const QString& value) {
        auto* shown = new QLabel(value, window);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        facts->addRow(name, shown);
    };
    add(QStringLiteral("Nom :"), info.fileName());
    add(QStringLiteral("Dossier :"), info.absolutePath());
    const QString kind = info.isDir() ? QStringLiteral("Dossier") : QMimeDatabase().mimeTypeForFile(info).comment();
    add(QStringLiteral("Type :"), kind);
    // A folder gets no size row. The French locale groups the digits in threes, so 1234567 reads
    // as 1 234 567 octets.
    if (!info.isDir())
        add(QStringLiteral("Taille :"), QStringLiteral("%1 octets").arg(QLocale(QLocale::French).toString(info.size())));
    add(QStringLiteral("Modifié le :"), dateText(info.lastModified()));
    add(QStringLiteral("Ouvert le :"), dateText(info.lastRead()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, window);
    QObject::connect(buttons, &QDialogButtonBox::accepted, window, &QDialog::close);
    layout->addWidget(buttons);
    // show, unlike exec, does not wait, so the caller goes on while the dialog is open.
    window->show();
    return window;
}

}
