/*
 * Shows a modal help window whose topics come from a folder tree: each sub-folder becomes a page
 * of the tool box and each .rtf file in it an entry. The constructor builds the controls and fixes
 * the folder and opening topic; the first show fills the list and opens that topic. Entries carry
 * a key of the form GROUP:DOCUMENT, which openTopic turns back into a relative path. Printing
 * hands the displayed text to the shared preview window.
 */
#include "help/help_viewer.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/escape_closes.h"
#include "common/message_box.h"
#include "common/print_preview.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "richtext/rich_text_box.h"
#include "base/text_encoding.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>
#include <QToolBox>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace help {

namespace {

// Positions are written in twips, 15 to the pixel, and px rounds to the nearest pixel: 460 twips
// is 30.67 and gives 31.
constexpr double twips = 15.0;

int px(double twipsValue)
{
    return static_cast<int>(std::lround(twipsValue / twips));
}

QString caption(base::TextView name)
{
    return qttext::toQString(common::CapitalizeFirst(name));
}

using common::languageText;

}

// The program's own help folder wins only if it exists. Otherwise the documentation folder under
// the installation is created if needed. A failure to create it is not reported: the path is
// returned all the same, and fillTopics then finds no groups.
std::filesystem::path documentFolder(const HelpViewerSettings& settings)
{
    std::error_code error;
    if (!settings.programHelpFolder.empty() && std::filesystem::is_directory(settings.programHelpFolder, error))
        return settings.programHelpFolder;
    const std::filesystem::path folder = settings.installFolder / "documentation";
    std::filesystem::create_directories(folder, error);
    return folder;
}

HelpViewer::HelpViewer(HelpViewerSettings settings, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName("Frmdoc");
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(palette);

    m_textFrame = new controls::Cadres(this);
    m_textFrame->setGeometry(px(70), px(60), px(9675), px(6375));
    m_textFrame->setALCap(2);
    m_textFrame->setTitre(6000);
    m_textFrame->setMDCad(1);
    m_textFrame->setCaption(base::upperCase(languageText(160)));
    m_listFrame = new controls::Cadres(this);
    m_listFrame->setGeometry(px(9840), px(480), px(4035), px(7095));
    m_listFrame->setTypeCadre(29);
    m_listFrame->setMDCad(1);

    m_text = new richtext::RichTextBox(this);
    m_text->setObjectName("Textaide");
    m_text->setGeometry(px(460), px(800), px(9135), px(3495));
    m_topics = new QToolBox(this);
    m_topics->setObjectName("Docaide");
    m_topics->setGeometry(px(10080), px(800), px(3555), px(4335));
    m_topics->setStyleSheet("QToolBox { background: white; color: #303030; font: bold 9pt Arial; }");

    m_close = new controls::FlatBtn(this);
    m_close->setGeometry(px(20160), px(40), px(360), px(345));
    m_close->setCaption("X");
    m_close->setMouseOnColor(15790320);
    m_close->setButtonBackColor(16777215);
    m_close->setButtonForeColor(0);
    m_close->on("Click", [this](forms::Event&) { QApplication::processEvents(); accept(); });
    common::closeOnEscape(*this, *m_close);

    auto* menuButton = new QToolButton(this);
    menuButton->setObjectName("MMenub");
    menuButton->setText(QStringLiteral("Menu    "));
    menuButton->setToolTip(qttext::toQString(languageText(212)));
    menuButton->setGeometry(px(200), px(200), px(1380), px(330));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menuButton);
    menu->addAction(caption(languageText(2)), this, [this] { QApplication::processEvents(); accept(); });
    menu->addSeparator();
    menu->addAction(caption(languageText(43)), this, [this] { print(); });
    menuButton->setMenu(menu);

    // Both are kept in members because the list is only filled at the first show, when the
    // settings are no longer at hand.
    m_folder = documentFolder(settings);
    m_openingTopic = settings.topic;
    // The size must be set before layoutViewer, which reads width() and height(). Without a valid
    // work area the window is 1381 x 825 pixels.
    setGeometry(settings.workArea.isValid() ? settings.workArea : QRect(0, 0, px(20715), px(12375)));
    layoutViewer();
}

// Fits the controls to the window, in an order that matters: the list frame is placed first, the
// text frame is stretched up to it, the text box takes its width from the text frame, and the
// topics take their height from the text box. At 1381 pixels wide the list frame (269) moves to x
// = 1112, the text frame becomes 1107 wide and the text box 1052.
void HelpViewer::layoutViewer()
{
    const double w = width() * twips;
    const double h = height() * twips;
    m_close->move(px(w - 400), m_close->y());
    m_listFrame->move(px(w - m_listFrame->width() * twips), m_listFrame->y());
    m_topics->move(m_listFrame->x() + px(300), m_topics->y());
    m_textFrame->resize(m_listFrame->x() - m_textFrame->x(), px(h) - m_textFrame->y() - px(60));
    m_listFrame->resize(m_listFrame->width(), px(h) - m_listFrame->y() - px(60));
    m_text->resize(m_textFrame->width() - px(700 + 120), px(h) - m_text->y() - px(190 + 120));
    m_topics->resize(m_topics->width(), m_text->height());
}

void HelpViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once, for instance after being hidden. The flag keeps a
    // later show from rebuilding the list and wiping the text being read.
    if (!m_activated) {
        m_activated = true;
        resetViewer();
    }
}

// Empties the text box and sets the format for what is inserted next: bold black Arial, upright
// and not underlined. Without withSize the format names no point size.
void HelpViewer::emptyText(bool withSize)
{
    QTextEdit* editor = m_text->editor();
    editor->setFocus(Qt::OtherFocusReason);
    editor->clear();
    QTextCharFormat format;
    format.setFontItalic(false);
    format.setFontWeight(QFont::Bold);
    format.setFontUnderline(false);
    format.setFontFamilies({ QStringLiteral("Arial") });
    if (withSize)
        format.setFontPointSize(12);
    format.setForeground(Qt::black);
    editor->setCurrentCharFormat(format);
    m_text->update();
}

void HelpViewer::resetViewer()
{
    while (m_topics->count() > 0) {
        // removeItem takes the page out of the tool box but does not delete it, so the pointer is
        // fetched first and the page deleted afterwards.
        QWidget* page = m_topics->widget(m_topics->count() - 1);
        m_topics->removeItem(m_topics->count() - 1);
        delete page;
    }
    emptyText(true);
    // The list must be filled before the opening topic is looked up, since the search goes through
    // its entries.
    fillTopics();
    showOpeningTopic();
}

void HelpViewer::showOpeningTopic()
{
    if (m_openingTopic.isEmpty())
        return;
    for (int i = 0; i < m_topics->count(); ++i) {
        // The cast holds because fillTopics puts nothing but QListWidget pages into the tool box.
        auto* list = static_cast<QListWidget*>(m_topics->widget(i));
        for (int j = 0; j < list->count(); ++j) {
            // The comparison is case-sensitive and stored keys are in capitals, so the opening
            // topic must be given in capitals too. Without a match the text stays empty.
            if (list->item(j)->data(Qt::UserRole).toString() != m_openingTopic)
                continue;
            m_topics->setCurrentIndex(i);
            list->setCurrentRow(j);
            // Selecting a row from code does not emit itemClicked, so the topic has to be opened
            // explicitly.
            openTopic(m_openingTopic);
            return;
        }
    }
}

void HelpViewer::fillTopics()
{
    std::error_code error;
    std::vector<std::filesystem::path> groups;
    // The overloads taking an error code do not throw: an unreadable folder or a failure midway
    // ends the loop with the groups found so far.
    for (std::filesystem::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        std::error_code entryError;
        if (entry.is_directory(entryError) && !base::fileNameText(entry.path().filename()).starts_with('.'))
            groups.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting gives a stable list.
    std::sort(groups.begin(), groups.end());
    for (const std::filesystem::path& group : groups) {
        const base::Text name = base::fileNameText(group.filename());
        const QString key = qttext::toQString(name).toUpper();
        auto* list = new QListWidget;
        list->setObjectName(key);
        list->setFrameShape(QFrame::NoFrame);
        std::vector<base::Text> documents;
        for (std::filesystem::directory_iterator it(group, error), end; !error && it != end; it.increment(error)) {
            const auto& entry = *it;
            std::error_code entryError;
            const base::Text file = base::fileNameText(entry.path().filename());
            // The extension is matched in any case, and the length test leaves out a file named
            // just ".rtf". "Intro.RTF" is listed as "Intro".
            if (entry.is_regular_file(entryError) && file.size() > 4 && base::lowerCase(file.substr(file.size() - 4)) == ".rtf")
                documents.push_back(base::trimBlanks(file.substr(0, file.size() - 4)));
        }
        std::sort(documents.begin(), documents.end());
        for (const base::Text& document : documents) {
            auto* item = new QListWidgetItem(caption(document), list);
            // The entry shows the caption but is identified by its key: document "Intro" in folder
            // "Guide" gets "GUIDE:INTRO". openTopic relies on this form.
            item->setData(Qt::UserRole, key + ':' + qttext::toQString(document).toUpper());
            item->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        }
        connect(list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openTopic(item->data(Qt::UserRole).toString()); });
        m_topics->addItem(list, caption(name));
    }
}

// Lists each group's key followed by the keys of its documents, in display order. Group keys have
// no colon part.
QStringList HelpViewer::topicKeys() const
{
    QStringList keys;
    for (int i = 0; i < m_topics->count(); ++i) {
        const auto* list = static_cast<const QListWidget*>(m_topics->widget(i));
        keys << list->objectName();
        for (int j = 0; j < list->count(); ++j)
            keys << list->item(j)->data(Qt::UserRole).toString();
    }
    return keys;
}

void HelpViewer::openTopic(const QString& key)
{
    // The key is in capitals: the file is found whatever the case of its name.
    const QString relative = key.trimmed().toLower().replace(':', '\\') + ".rtf";
    // "GUIDE:INTRO" has become "guide\intro.rtf" here, relative to the help folder.
    const auto path = base::InstallFolder(m_folder).find(qttext::fromQString(relative));
    std::error_code error;
    // The tests run left to right, so loading is tried only for a regular file that was found. Any
    // failure falls through to an emptied text box, so the previous topic does not remain under
    // the new selection.
    if (path && std::filesystem::is_regular_file(*path, error) && m_text->loadFile(*path)) {
        m_text->update();
        return;
    }
    emptyText(false);
}

void HelpViewer::print()
{
    // A text of blanks alone counts as empty: a message is shown and the preview is not opened.
    if (base::trimBlanks(base::TextView(m_text->text())).empty()) {
        common::ShowLanguageText(118);
        return;
    }
    auto& preview = common::Frmimp::instance();
    // The callback captures this viewer and fetches the RTF when called, so it must not outlive
    // the viewer.
    preview.setSource(7, common::Frmimp::rtfSource([this] { return m_text->rtf(); }));
    preview.oui = 7;
    preview.Show();
    // The viewer goes when it closes: the preview keeps no way back to it.
    preview.setSource(7, {});
}

void showHelpViewer(const HelpViewerSettings& settings, QWidget* parent)
{
    // The viewer lives on the stack, which works because exec() returns only once the dialog has
    // closed.
    HelpViewer viewer(settings, parent);
    viewer.exec();
}

}
