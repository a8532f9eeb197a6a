#include "editor/editor_dialogs.h"

#include "base/windows1252.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace editor {

static QString qt(const std::string& text)
{
    return QString::fromStdString(base::windows1252ToUtf8(text));
}

void BoxDialogs::showMessage(const std::string& text)
{
    QMessageBox::information(m_owner, QStringLiteral("Qaros"), qt(text));
}

bool BoxDialogs::choose(const std::string& firstButton, const std::string& secondButton)
{
    QMessageBox box(m_owner);
    box.setWindowTitle(QStringLiteral("Qaros"));
    auto* first = box.addButton(qt(firstButton), QMessageBox::AcceptRole);
    box.addButton(qt(secondButton), QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == first;
}

std::optional<std::string> BoxDialogs::askName(const std::string& caption, const std::string& initial)
{
    bool ok = false;
    const auto name = QInputDialog::getText(m_owner, qt(caption), qt(caption), QLineEdit::Normal, qt(initial), &ok);
    if (!ok)
        return std::nullopt;
    return base::utf8ToWindows1252(name.toStdString());
}

}
