#include "web/site_archives_panel.h"

#include "web/panel_common.h"
#include "web/site_folders.h"

#include "organiser/archive_import_dialog.h"
#include "organiser/desktop_archives.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "editor/program_lists.h"
#include "forms/control.h"
#include "media/panel_dialogs.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace web {

namespace fs = std::filesystem;

namespace {

constexpr const char* NoDetail = "----";

base::Text archiveText(int n)
{
    return common::languageText(n);
}

// The import dialog's table: the park and site archives.
const organiser::ArchiveImportTable& siteArchiveImports()
{
    static const organiser::ArchiveImportTable table = [] {
        organiser::ArchiveImportTable t { "Frmarcsite", 6735, 9585, 8660, {} };
        for (const auto kind : { SiteArchiveKind::Park, SiteArchiveKind::Site })
            t.rows.push_back({ siteArchiveKind(kind).prefix, siteArchiveKind(kind).folder });
        return t;
    }();
    return table;
}

bool pathExists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}

SiteArchivesPanel::SiteArchivesPanel(SiteArchivesHooks hooks, QWidget* parent)
    : QWidget(parent)
    , m_hooks(std::move(hooks))
{
    setObjectName("Picture6");
    setAutoFillBackground(true);
    hide();
    if (m_hooks.dialogs) {
        m_dialogs = m_hooks.dialogs;
    } else {
        m_ownDialogs = std::make_unique<media::CommonDialogs>(m_hooks.installFolder);
        m_dialogs = m_ownDialogs.get();
    }

    m_cadres9 = new controls::Cadres(this);
    m_cadres9->setGeometry(panel::pixels(70), panel::pixels(480), panel::pixels(4880), panel::pixels(6255));
    m_cadres9->setMDCad(1);
    m_cadres14 = new controls::Cadres(this);
    m_cadres14->setGeometry(panel::pixels(4940), panel::pixels(60), panel::pixels(8745), panel::pixels(7455));
    m_cadres14->setALCap(2);
    m_cadres14->setTitre(6000);
    m_cadres14->setMDCad(1);
    m_cadres14->setCaption(base::upperCase(archiveText(388)));
    m_cadres20 = new controls::Cadres(this);
    m_cadres20->setGeometry(panel::pixels(15360), panel::pixels(480), panel::pixels(4300), panel::pixels(6255));
    m_cadres20->setTypeCadre(29);
    m_cadres20->setMDCad(1);

    m_bur5 = controls::makePanelToolbox(this, "Bur5");
    m_bur5->setGeometry(panel::pixels(960), panel::pixels(1200), panel::pixels(3675), panel::pixels(5295));
    m_bur5->setPictures(panel::sameIcon(style()->standardIcon(QStyle::SP_DriveFDIcon), 1));
    for (const auto kind : { SiteArchiveKind::Park, SiteArchiveKind::Site })
        m_bur5->addBar(siteArchiveKind(kind).barKey, common::CapitalizeFirst(archiveText(siteArchiveKind(kind).caption)));
    m_bur5->on("BarClick", [this](forms::Event& event) { clickArchiveKind(event.args.at(0).toInt()); });
    m_bur5->on("ItemClick", [this](forms::Event& event) {
        showArchiveDetails(event.args.at(0).toInt(), event.args.at(1).toInt());
    });

    m_bur4 = controls::makePanelToolbox(this, "Bur4");
    m_bur4->setGeometry(panel::pixels(15600), panel::pixels(800), panel::pixels(3795), panel::pixels(2895));
    m_bur4->setPictures(panel::sameIcon(style()->standardIcon(QStyle::SP_DirIcon), 1));
    m_bur4->on("BarClick", [this](forms::Event& event) { clickSourceSite(event.args.at(0).toInt()); });
    m_bur4->on("ItemClick", [this](forms::Event& event) {
        clickSourceProject(event.args.at(0).toInt(), event.args.at(1).toInt());
    });

    m_picture7 = new QWidget(this);
    m_picture7->setObjectName("Picture7");
    m_picture7->setAutoFillBackground(true);
    QPalette white = m_picture7->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_picture7->setPalette(white);
    m_picture7->setGeometry(panel::pixels(5280), panel::pixels(1400), panel::pixels(6615), panel::pixels(1215));
    QFont labelFont("Arial");
    labelFont.setPointSizeF(9);
    QFont captionFont = labelFont;
    captionFont.setBold(true);
    const int captions[4] = { 391, 392, 393, 394 };
    const int rows[4] = { 30, 320, 600, 880 };
    const char* captionNames[4] = { "Label6", "Label8", "Label9", "Label10" };
    for (int i = 0; i < 4; ++i) {
        m_captions[i] = new QLabel(qttext::toQString(archiveText(captions[i])), m_picture7);
        m_captions[i]->setObjectName(captionNames[i]);
        m_captions[i]->setFont(captionFont);
        m_captions[i]->setGeometry(0, panel::pixels(rows[i]), panel::pixels(2700), panel::pixels(255));
        m_label11[i] = new QLabel(NoDetail, m_picture7);
        m_label11[i]->setObjectName(QString("Label11_%1").arg(i));
        m_label11[i]->setFont(labelFont);
        m_label11[i]->setGeometry(panel::pixels(2760), panel::pixels(rows[i]), panel::pixels(3800), panel::pixels(255));
    }

    m_text7 = new QPlainTextEdit(this);
    m_text7->setObjectName("Text7");
    QFont descriptionFont("Arial");
    descriptionFont.setPointSizeF(9);
    descriptionFont.setBold(true);
    m_text7->setFont(descriptionFont);
    m_text7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text7->setGeometry(panel::pixels(5280), panel::pixels(2700), panel::pixels(5055), panel::pixels(1815));

    const int commandTexts[6] = { 617, 618, 37, 25, 152, 395 };
    const QRect places[7] = { { 12840, 5640, 1800, 330 }, { 14760, 5640, 1800, 330 }, { 960, 5640, 1800, 330 },
        { 2840, 5640, 1800, 330 }, { 5280, 5640, 3960, 330 }, { 4800, 795, 1785, 330 }, { 5280, 860, 1785, 330 } };
    for (int i = 0; i < 7; ++i) {
        auto* button = new controls::FlatBtn(i == 5 ? m_picture7 : this);
        button->setObjectName(QString("LLabel2_%1").arg(i));
        button->setColor(0xFFFFFF);
        button->setMouseOnColor(0xFFFFFF);
        button->setButtonBackColor(0xFFFFFF);
        button->setButtonForeColor(0);
        button->setBcouleur(0xC0C0C0);
        button->setCaption(common::CapitalizeFirst(archiveText(i < 6 ? commandTexts[i] : 139)));
        button->setGeometry(panel::pixels(places[i].x()), panel::pixels(places[i].y()), panel::pixels(places[i].width()), panel::pixels(places[i].height()));
        button->on("Click", [this, i](forms::Event&) { runCommand(i); });
        m_commands[i] = button;
    }

    m_toolbar4 = new QToolButton(this);
    m_toolbar4->setObjectName("Toolbar4");
    m_toolbar4->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_toolbar4->setAutoRaise(true);
    m_toolbar4->setToolTip(qttext::toQString(archiveText(2)));
    m_toolbar4->setGeometry(panel::pixels(360), panel::pixels(795), panel::pixels(600), panel::pixels(570));
    connect(m_toolbar4, &QToolButton::clicked, this, [this] {
        hide();
        if (m_hooks.closed)
            m_hooks.closed();
    });
}

SiteArchivesPanel::~SiteArchivesPanel() = default;

void SiteArchivesPanel::layOutPanel()
{
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    const double w = panel::twipsOf(width());
    const double h = panel::twipsOf(height());
    m_cadres9->resize(m_cadres9->width(), panel::pixels(h - panel::twipsOf(m_cadres9->y()) - 60));
    m_cadres20->setGeometry(panel::pixels(w - panel::twipsOf(m_cadres20->width())), m_cadres20->y(), m_cadres20->width(), m_cadres9->height());
    m_cadres14->resize(m_cadres20->x() - m_cadres14->x(), panel::pixels(h - panel::twipsOf(m_cadres14->y()) - 60));
    const int commandsTop = panel::pixels(h - 520 - 160);
    for (int i : { 0, 1, 2, 3, 4 })
        m_commands[i]->move(m_commands[i]->x(), commandsTop);
    m_bur5->resize(m_bur5->width(), commandsTop - m_bur5->y() - panel::pixels(80));
    m_bur4->move(m_cadres20->x() + panel::pixels(300), m_bur4->y());
    m_bur4->resize(m_bur4->width(), commandsTop - m_bur4->y() - panel::pixels(80));
    m_commands[0]->move(m_bur4->x(), commandsTop);
    m_commands[1]->move(m_commands[0]->x() + panel::pixels(1920), commandsTop);
    const int textWidth = m_cadres14->width() - panel::pixels(660);
    m_text7->resize(textWidth, commandsTop - m_text7->y() - panel::pixels(120));
    m_commands[4]->resize(textWidth, m_commands[4]->height());
    m_picture7->resize(textWidth, m_picture7->height());
    m_commands[5]->move(m_picture7->width() - m_commands[5]->width(), m_commands[5]->y());
    for (auto* frame : { m_cadres9, m_cadres14, m_cadres20 })
        frame->lower();
}

void SiteArchivesPanel::clearArchiveDetails()
{
    m_text7->setPlainText(NoDetail);
    for (auto* label : m_label11)
        label->setText(NoDetail);
}

void SiteArchivesPanel::listArchiveSources()
{
    m_bur4->removeBars();
    m_sourceSiteFolder.clear();
    m_sourceSiteCaption.clear();
    m_sourceProjectFolder.clear();
    m_sourceProjectCaption.clear();
    for (const SiteFolder& site : listSiteFolders(editor::webRoot(m_hooks.installFolder, m_hooks.iisWebRoot))) {
        m_bur4->addBar(site.key + "/", site.caption);
        m_bur4->bar(m_bur4->barCount())->tag = base::fileNameText(site.path);
    }
    for (int b = 1; b <= m_bur4->barCount(); ++b) {
        for (const SiteFolder& project : listSiteFolders(base::fileNamePath(m_bur4->bar(b)->tag))) {
            m_bur4->addItem(b, project.key, project.caption, 1);
            m_bur4->item(b, static_cast<int>(m_bur4->bar(b)->items.size()))->tag = base::fileNameText(project.path);
        }
    }
}

void SiteArchivesPanel::listSiteArchives()
{
    m_bur5->removeItems(2);
    m_bur5->removeItems(1);
    for (auto* label : m_label11)
        label->setText("---");
    m_text7->setPlainText("---");
    m_chosenArchivePath.clear();
    m_chosenArchiveName.clear();
    m_chosenArchiveKind = 0;
    for (const auto kind : { SiteArchiveKind::Park, SiteArchiveKind::Site }) {
        const int bar = static_cast<int>(kind);
        for (const SiteArchive& archive : web::listSiteArchives(m_hooks.installFolder, kind))
            m_bur5->addItem(bar, archive.key, common::CapitalizeFirst(archive.name), 1);
    }
}

void SiteArchivesPanel::clickSourceSite(int bar)
{
    const auto* site = m_bur4->bar(bar);
    if (!site)
        return;
    m_sourceSiteFolder = base::fileNamePath(site->tag);
    m_sourceSiteCaption = site->caption;
    m_sourceProjectFolder.clear();
    m_sourceProjectCaption.clear();
}

void SiteArchivesPanel::clickSourceProject(int bar, int item)
{
    const auto* project = m_bur4->item(bar, item);
    if (!project)
        return;
    m_sourceProjectFolder = base::fileNamePath(project->tag);
    m_sourceProjectCaption = project->caption;
    m_sourceSiteFolder = base::fileNamePath(m_bur4->bar(bar)->tag);
    m_sourceSiteCaption = m_bur4->bar(bar)->caption;
}

void SiteArchivesPanel::clickArchiveKind(int bar)
{
    if (!m_bur5->bar(bar))
        return;
    m_chosenArchivePath.clear();
    m_chosenArchiveName.clear();
    m_chosenArchiveKind = bar;
    clearArchiveDetails();
}

SiteArchiveKind SiteArchivesPanel::chosenKind() const
{
    return m_chosenArchiveKind == 1 ? SiteArchiveKind::Park : SiteArchiveKind::Site;
}

void SiteArchivesPanel::showArchiveDetails(int bar, int item)
{
    const auto* archive = m_bur5->item(bar, item);
    if (!archive)
        return;
    clearArchiveDetails();
    const bool park = base::lowerCase(common::CapitalizeFirst(archiveText(619))) == base::lowerCase(base::Text(m_bur5->bar(bar)->caption));
    m_chosenArchiveKind = park ? 1 : 2;
    m_chosenArchivePath = archive->key;
    m_chosenArchiveName = archive->caption;
    const SiteArchiveKind kind = chosenKind();
    if (const auto description = descriptionPath(m_hooks.installFolder, kind, m_chosenArchiveName); description && pathExists(*description)) {
        const auto shown = organiser::readDescriptionFile(*description);
        if (!shown)
            return;
        m_text7->setPlainText(qttext::toQString(base::TextView(*shown)));
    }
    m_label11[0]->setText(qttext::toQString(common::CapitalizeFirst(archiveText(siteArchiveKind(kind).caption))));
    m_label11[1]->setText(qttext::toQString(common::CapitalizeFirst(m_chosenArchiveName)));
    const auto file = siteArchivePath(m_hooks.installFolder, kind, m_chosenArchiveName);
    std::error_code error;
    const auto size = file ? fs::file_size(*file, error) : 0;
    if (file && !error) {
        m_label11[2]->setText(qttext::toQString(base::TextView(organiser::archiveSizeText(size))));
        const QFileInfo info(qttext::pathToQString(*file));
        m_label11[3]->setText(QLocale().toString(info.lastModified(), QLocale::ShortFormat));
    }
}

bool SiteArchivesPanel::confirmed(int command, base::TextView name)
{
    return m_dialogs->confirm(archiveText(command) + " : " + common::CapitalizeFirst(name), archiveText(18));
}

void SiteArchivesPanel::runCommand(int index)
{
    const bool archiveChosen = m_chosenArchiveKind != 0 && !m_chosenArchivePath.empty();
    switch (index) {
    case 0: createArchive(SiteArchiveKind::Park); return;
    case 1: createArchive(SiteArchiveKind::Site); return;
    case 2: if (archiveChosen) renameArchive(); return;
    case 3: if (archiveChosen) deleteArchive(); return;
    case 4: if (archiveChosen) updateArchiveDescription(); return;
    case 5: installArchive(); return;
    case 6: importArchives(); return;
    default: return;
    }
}

void SiteArchivesPanel::createArchive(SiteArchiveKind kind)
{
    const bool park = kind == SiteArchiveKind::Park;
    const fs::path source = park ? m_sourceSiteFolder : m_sourceProjectFolder;
    const base::Text caption = park ? m_sourceSiteCaption : m_sourceProjectCaption;
    if (source.empty() || !confirmed(396, caption))
        return;
    const auto typed = m_dialogs->ask(archiveText(392), caption);
    if (!typed)
        return;
    const base::Text name = base::trimBlanks(*typed);
    // An archive is one file of its kind's folder.
    const base::Text file = base::lowerCase(base::Text(siteArchiveKind(kind).prefix) + name + ".kkg");
    if (name.empty() || !base::isBareName(file))
        return;
    const fs::path folder = siteArchiveFolder(m_hooks.installFolder, kind);
    if (base::entryIgnoringCase(folder, file)) {
        m_dialogs->showLanguageText(183);
        return;
    }
    bool written = false;
    {
        WaitCursor wait;
        std::error_code error;
        fs::create_directories(folder, error);
        written = organiser::exportFolder(source, folder / base::fileNamePath(file));
    }
    listSiteArchives();
    // A folder without files makes no archive, and is not reported as made.
    if (written)
        m_dialogs->showLanguageText(117);
}

void SiteArchivesPanel::renameArchive()
{
    if (!confirmed(37, m_chosenArchiveName))
        return;
    const auto typed = m_dialogs->ask(archiveText(37), common::CapitalizeFirst(m_chosenArchiveName));
    if (!typed)
        return;
    const base::Text name = base::trimBlanks(*typed);
    const SiteArchiveKind kind = chosenKind();
    const base::Text archiveFile = base::Text(siteArchiveKind(kind).prefix) + name + ".kkg";
    const base::Text descriptionFile = name + ".txt";
    if (name.empty() || base::equalsIgnoringCase(name, m_chosenArchiveName) || !base::isBareName(archiveFile)
        || !base::isBareName(descriptionFile))
        return;
    const fs::path folder = siteArchiveFolder(m_hooks.installFolder, kind);
    if (base::entryIgnoringCase(folder, archiveFile)) {
        m_dialogs->showLanguageText(183);
        return;
    }
    if (const auto archive = siteArchivePath(m_hooks.installFolder, kind, m_chosenArchiveName); archive && pathExists(*archive)) {
        std::error_code error;
        fs::rename(*archive, folder / base::fileNamePath(archiveFile), error);
    }
    if (const auto description = descriptionPath(m_hooks.installFolder, kind, m_chosenArchiveName); description && pathExists(*description)) {
        std::error_code error;
        fs::rename(*description, folder / base::fileNamePath(descriptionFile), error);
    }
    listSiteArchives();
}

void SiteArchivesPanel::deleteArchive()
{
    if (!confirmed(25, m_chosenArchiveName))
        return;
    const SiteArchiveKind kind = chosenKind();
    const auto archive = siteArchivePath(m_hooks.installFolder, kind, m_chosenArchiveName);
    if (!archive || !pathExists(*archive))
        return;
    std::error_code error;
    fs::remove(*archive, error);
    if (const auto description = descriptionPath(m_hooks.installFolder, kind, m_chosenArchiveName); description && pathExists(*description))
        fs::remove(*description, error);
    listSiteArchives();
}

void SiteArchivesPanel::updateArchiveDescription()
{
    if (!confirmed(143, m_chosenArchiveName))
        return;
    const auto description = descriptionPath(m_hooks.installFolder, chosenKind(), m_chosenArchiveName);
    if (!description)
        return;
    // The old description goes only once the new one is whole.
    if (!organiser::writeDescriptionFile(*description, qttext::fromQString(m_text7->toPlainText()))) {
        m_dialogs->showLanguageText(110);
        return;
    }
    m_dialogs->showLanguageText(398);
}

void SiteArchivesPanel::installArchive()
{
    if (m_chosenArchiveKind == 0 || m_chosenArchiveName.empty())
        return;
    const SiteArchiveKind kind = chosenKind();
    if (kind == SiteArchiveKind::Site && (m_sourceSiteFolder.empty() || m_sourceSiteCaption.empty()))
        return;
    if (!confirmed(395, m_chosenArchiveName))
        return;
    const auto typed = m_dialogs->ask(archiveText(392), m_chosenArchiveName);
    if (!typed)
        return;
    base::Text name = base::lowerCase(base::trimBlanks(*typed));
    for (char& c : name)
        if (c == ' ')
            c = '_';
    const base::Text folderName = name + "-qar";
    if (name.empty() || !base::isBareName(folderName))
        return;
    const fs::path parent = kind == SiteArchiveKind::Park ? editor::webRoot(m_hooks.installFolder, m_hooks.iisWebRoot) : m_sourceSiteFolder;
    // A new site or project only: an existing one, in any case, is left as it is.
    if (base::entryIgnoringCase(parent, folderName))
        return;
    bool installed = false;
    {
        WaitCursor wait;
        const auto archive = siteArchivePath(m_hooks.installFolder, kind, m_chosenArchiveName);
        installed = archive && organiser::installFolderArchive(*archive, parent / base::fileNamePath(folderName));
        listArchiveSources();
    }
    // An archive that could not be unpacked whole installs nothing and is no success.
    m_dialogs->showLanguageText(installed ? 401 : 110);
}

void SiteArchivesPanel::importArchives()
{
    common::runPendingMessages();
    {
        organiser::ArchiveImportDialog dialog(m_hooks.installFolder, *m_dialogs, siteArchiveImports());
        dialog.load(base::fileNameText(m_hooks.installFolder));
        dialog.showModal();
    }
    common::runPendingMessages();
    listArchiveSources();
    listSiteArchives();
    common::runPendingMessages();
}

}
