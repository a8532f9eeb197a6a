#pragma once

// Picture6, the archive panel of the browser: the sites and their projects
// in the source bar Bur4, the park and site archives in the archive bar Bur5,
// the chosen archive's kind, name, size and date in Picture7 with its
// description in Text7, and the commands LLabel2(0) to LLabel2(6): archive a
// park, archive a site, rename, delete, update the description, install and
// import.

#include "web/site_archives.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace controls {
class Cadres;
class FlatBtn;
class ToolboxBar;
}

namespace media {
class PanelDialogs;
}

namespace web {

struct SiteArchivesHooks {
    std::filesystem::path installFolder;
    std::string iisWebRoot {};
    // The questions and messages; the system's common dialogs when not set.
    media::PanelDialogs* dialogs = nullptr;
    // The panel has closed: the web view takes input again.
    std::function<void()> closed {};
};

class SiteArchivesPanel : public QWidget {
    Q_OBJECT
public:
    SiteArchivesPanel(SiteArchivesHooks hooks, QWidget* parent);
    ~SiteArchivesPanel() override;

    void listArchiveSources();
    void listSiteArchives();
    void layOutPanel();
    // LLabel2(index).
    void runCommand(int index);

    controls::ToolboxBar* sourceList() const { return m_bur4; }
    controls::ToolboxBar* archiveList() const { return m_bur5; }
    controls::FlatBtn* commandButton(int index) const { return m_commands[index]; }
    QLabel* detail(int n) const { return m_label11[n]; }
    QPlainTextEdit* description() const { return m_text7; }
    QToolButton* closeButton() const { return m_toolbar4; }
    int chosenArchiveKind() const { return m_chosenArchiveKind; }

private:
    void clearArchiveDetails();
    void clickSourceSite(int bar);
    void clickSourceProject(int bar, int item);
    void clickArchiveKind(int bar);
    void showArchiveDetails(int bar, int item);
    SiteArchiveKind chosenKind() const;
    bool confirmed(int command, base::TextView name);
    void createArchive(SiteArchiveKind kind);
    void renameArchive();
    void deleteArchive();
    void updateArchiveDescription();
    void installArchive();
    void importArchives();

    SiteArchivesHooks m_hooks;
    std::unique_ptr<media::PanelDialogs> m_ownDialogs;
    media::PanelDialogs* m_dialogs = nullptr;
    controls::Cadres* m_cadres9 = nullptr;
    controls::Cadres* m_cadres14 = nullptr;
    controls::Cadres* m_cadres20 = nullptr;
    controls::ToolboxBar* m_bur4 = nullptr;
    controls::ToolboxBar* m_bur5 = nullptr;
    QWidget* m_picture7 = nullptr;
    std::array<QLabel*, 4> m_captions {};
    std::array<QLabel*, 4> m_label11 {};
    QPlainTextEdit* m_text7 = nullptr;
    std::array<controls::FlatBtn*, 7> m_commands {};
    QToolButton* m_toolbar4 = nullptr;

    // The source chosen in Bur4: folders as on disk, captions as shown.
    std::filesystem::path m_sourceSiteFolder;
    base::Text m_sourceSiteCaption;
    std::filesystem::path m_sourceProjectFolder;
    base::Text m_sourceProjectCaption;
    // The archive chosen in Bur5.
    base::Text m_chosenArchivePath;
    base::Text m_chosenArchiveName;
    int m_chosenArchiveKind = 0;
};

}
