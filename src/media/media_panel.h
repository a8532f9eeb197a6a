#pragma once

// The media centre panel: the music pane (music list, letter tabs, search,
// names, playlists, player controls and status line) and the video, picture
// and configuration panes laid over it, one player for all of them, one
// command handler for the 42 buttons and the panel's menu entries.

#include "base/text_encoding.h"
#include "media/media_player.h"
#include "media/music_names.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMovie;
class QPrinter;
class QProgressBar;
class QSlider;
class QTabBar;
class QTableWidget;

namespace controls {
class Cadres;
class FlatBtn;
class ToolboxBar;
struct PictureSource;
struct ToolboxItem;
}

namespace media {

class PanelDialogs;

struct MediaContext {
    std::filesystem::path installFolder;
    PanelDialogs* dialogs = nullptr;
    MediaPlayer::Output output = MediaPlayer::Output::Device;
    // Powers the computer off at the end of a video chain (never forced).
    std::function<void()> powerOff {};
    // Shows a tool window modally ("fichier" the file manager, "videos" and "images" the
    // libraries, "editeur" the image editor, "wave", "burner", "ripper", "recorder",
    // "cdplayer", "importer" the sound tools) with its input; true when the tool did its
    // work. A tool that cannot open answers false.
    std::function<bool(const std::string& tool, base::TextView input)> openTool {};
    // Where the prints go; empty: the platform's default printer.
    std::function<void(QPrinter&)> printerTarget {};
};

inline constexpr int CommandCount = 42;
inline constexpr int TwipsPerPixel = 15;
// The large icons of the items of the picture, video and playlist lists.
inline constexpr int PictureItemIcon = 8;
inline constexpr int VideoItemIcon = 24;
inline constexpr int PlaylistItemIcon = 7;

class MediaPanel : public QWidget {
    Q_OBJECT
public:
    MediaPanel(MediaContext context, QWidget* parent = nullptr);
    ~MediaPanel() override;

    // The panel's opening from the start bar and its closing.
    void openPanel();
    void closePanel();
    // The media menu's entries by key ("musique", "video", "photo", "config", "fichier").
    void chooseMenuKey(const std::string& key);
    // Puts the pane entries of the media menu into menu, before the entry before.
    void addMenuEntries(QMenu* menu, QAction* before);
    // The command of button index (0 to 41); other indexes do nothing.
    void clickCommand(int index);
    // The status step, run once a second while playback is followed.
    void statusStep();
    void stopPlayback();

    // The music list.
    void listMusicFiles(bool artistMode, const base::Text& text);
    // The music folder's names, and the list shown at the letter of the first name
    // that was not among them (the current letter when none is new).
    std::vector<base::Text> musicFolderNames() const;
    void listNewMusic(const std::vector<base::Text>& namesBefore);
    void searchMusicList();
    void chooseLetterTab(int tab);
    void chooseName(base::TextView item);
    // The playlists.
    void listPlaylists();
    void choosePlaylistGroup(int group);
    void choosePlaylist(int group, int playlist);
    // The media folder lists: 0 music, 1 video, 2 pictures.
    void readFolderList(int kind);
    void chooseFolder(int kind, int entry);
    // The video list.
    void listVideos();
    void clickVideoGroup(int group);
    void clickVideo(int group, int item);
    // The picture browser.
    void listPictureSubfolders();
    void choosePictureSubfolder(int entry);
    void listPictures();
    void clickPictureGroup(int group);
    void clickPicture(int group, int item);
    // Shows a picture large, sliding it in (from the left, the right, the top
    // or the bottom) over the one shown, or at once.
    enum Slide { NoSlide = 0, SlideRight = 1, SlideLeft = 2, SlideDown = 3, SlideUp = 4 };
    void showPicture(base::TextView path, int direction = NoSlide);
    // 0 clears the grid, 1 shows the page of the current picture, n >= 2 page n - 2.
    void showPictureThumbnails(int n);
    void clickThumbnail(int cell);
    void clickBigPicture();
    // Hides the CD buttons when the machine has no drive that writes CDs.
    void setCdWriterPresent(bool present);

    MediaPlayer& player() { return m_player; }
    QTimer& statusTimer() { return m_timer1; }
    QWidget* videoPane() const { return m_videoPane; }
    QWidget* picturePane() const { return m_picturePane; }
    QWidget* configPane() const { return m_configPane; }
    QTableWidget* musicList() const { return m_listemp3; }
    QTabBar* letterTabs() const { return m_lstmp3; }
    QLineEdit* searchBox() const { return m_text13; }
    QListWidget* nameList() const { return m_combo27; }
    QComboBox* folderChooser(int kind) const { return m_choosers[kind]; }
    QComboBox* configCombo(int kind) const { return m_configCombos[kind]; }
    // The pictures of the three toolbox lists, which the desktop's load gives.
    void setToolboxPictures(const controls::PictureSource& pictures);
    controls::ToolboxBar* playlistTree() const { return m_listlec; }
    QTableWidget* playlistGrid() const { return m_lstlecture; }
    QProgressBar* durationGauge() const { return m_capmp3; }
    QLabel* statusName() const { return m_label23; }
    QLabel* statusPosition() const { return m_label24; }
    QSlider* volumeSlider() const { return m_slider1; }
    controls::ToolboxBar* videoList() const { return m_listvid; }
    QCheckBox* powerOffBox() const { return m_check1; }
    QCheckBox* playNextBox() const { return m_check2; }
    QLineEdit* videoCount() const { return m_text8; }
    QListWidget* pictureSubfolders() const { return m_picliste; }
    controls::ToolboxBar* pictureList() const { return m_lstimage; }
    QLabel* bigPicture() const { return m_znimage; }
    QWidget* displayArea() const { return m_displayArea; }
    QLabel* thumbnail(int i) const { return m_imagez[i]; }
    controls::FlatBtn* command(int index) const { return m_scom[index]; }

    const base::Text& currentFolder(int kind) const { return m_currentFolders[kind]; }
    const base::Text& currentPictureSubfolder() const { return m_currentPictureSubfolder; }
    const base::Text& selectedPlaylistGroup() const { return m_selectedPlaylistGroup; }
    const base::Text& selectedPlaylistName() const { return m_selectedPlaylistName; }
    int playingList() const { return m_playingList; }
    int fullScreenState() const { return m_fullScreenState; }
    int currentPictureItem() const { return m_currentPictureItem; }
    int currentPictureGroup() const { return m_currentPictureGroup; }
    bool pictureGridShown() const { return m_pictureGridShown; }
    int thumbnailPage() const { return m_thumbnailPage; }
    bool mediaListsLoaded() const { return m_mediaListsLoaded; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Grid { Music, Playlist };
    void buildMusicPane();
    void buildVideoPane();
    void buildPicturePane();
    void buildConfigPane();
    void layOutPanes();
    // Places a control by its rectangle in twips (of the desktop panel for the panel's own controls).
    void place(QWidget* widget, int left, int top, int width, int height) const;
    void layOutPicturePane(int width, int height);
    void resetPicture();

    // Playback.
    void playListRow(Grid grid, int row);
    bool stepMusic(const std::string& position);
    void stepVideo(const std::string& position);
    void closePlayer();
    // The screen videos play on, in the screen box.
    QWidget* videoScreen();
    void endOfPlaybackBox();
    void toggleFullScreen();
    int videoCountValue() const;

    // The music list and its commands.
    void resetMusicGrid();
    void deleteMusicFile();
    void renameMusicFile();
    bool musicCommandStart(int& row, std::filesystem::path& path, base::Text& rowText);
    // The playlists.
    void clearPlaylistTree();
    void clearPlaylistGrid();
    std::filesystem::path playlistPath() const;
    void writePlaylist(bool keepGrid);
    void readPlaylist();
    void createPlaylistGroup();
    void deletePlaylistGroup();
    void importIntoPlaylist();
    void removePlaylistEntry();
    void createPlaylist();
    void deletePlaylist();
    void movePlaylistEntry(int by);
    // The folder lists.
    std::filesystem::path folderListFile(int kind) const;
    void writeFolderList(int kind);
    void addOrRemoveFolder(int kind);
    void folderChosen(int kind);
    void createPictureSubfolder();
    void deletePictureSubfolder();
    void openVideoLibrary();
    // The picture browser.
    const controls::ToolboxItem* pictureItem(int group, int item) const;
    int pictureCount(int group) const;
    void reloadPictures();
    void stepPicture(int by);
    void slidePicture(int direction);
    void switchThumbnailGrid();
    void collectPictures();
    void openPictureLibrary();
    void openPictureEditor();
    // The sound and CD tools.
    void launchTool(int index);
    bool openToolWindow(const std::string& tool, const base::Text& input);
    // The files of the playlist (its hidden column 3), one a line.
    base::Text playlistFiles() const;
    // The picture shown large on one page, and the chosen playlist as a CD cover.
    void printShownPicture();
    void printPlaylistCover();

    base::Text text(int n) const;
    void showBusy(bool shown);
    // A pane's left frame of outline type, captioned in capitals.
    static controls::Cadres* makeFrame(QWidget* parent, const char* name, int type);

    MediaContext m_context;
    MediaPlayer m_player;
    QTimer m_timer1;

    // Player state.
    bool m_statusTimerBusy = false;
    int m_playingList = 0;
    int m_fullScreenState = 0;
    bool m_mediaListsLoaded = false;

    // Folder lists: the folders of each kind and the current ones.
    std::array<std::vector<base::Text>, 3> m_folders;
    std::array<base::Text, 3> m_currentFolders;
    base::Text m_currentPictureSubfolder { "\\" };
    bool m_pictureSubfolderFilling = false;

    // Playlists.
    base::Text m_selectedPlaylistGroup;
    base::Text m_selectedPlaylistName;
    base::Text m_selectedPlaylistKey;

    // Pictures.
    int m_currentPictureItem = 0;
    int m_currentPictureGroup = 0;
    bool m_pictureGridShown = false;
    int m_thumbnailPage = 0;

    QWidget* m_videoPane = nullptr;
    QWidget* m_picturePane = nullptr;
    QWidget* m_configPane = nullptr;
    QWidget* m_screenBox = nullptr;
    std::array<controls::FlatBtn*, CommandCount> m_scom {};
    QTableWidget* m_listemp3 = nullptr;
    QTabBar* m_lstmp3 = nullptr;
    QLineEdit* m_text13 = nullptr;
    QListWidget* m_combo27 = nullptr;
    std::array<QComboBox*, 3> m_choosers {};
    std::array<QComboBox*, 3> m_configCombos {};
    std::array<QLabel*, 3> m_configLabels {};
    bool m_cdWriterPresent = true;
    controls::ToolboxBar* m_listlec = nullptr;
    QTableWidget* m_lstlecture = nullptr;
    QProgressBar* m_capmp3 = nullptr;
    QLabel* m_label23 = nullptr;
    QLabel* m_label24 = nullptr;
    QSlider* m_slider1 = nullptr;
    controls::ToolboxBar* m_listvid = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QLineEdit* m_text8 = nullptr;
    QListWidget* m_picliste = nullptr;
    controls::ToolboxBar* m_lstimage = nullptr;
    QWidget* m_displayArea = nullptr;
    QLabel* m_znimage = nullptr;
    QLabel* m_picture36 = nullptr; // the outgoing picture of a slide
    QLabel* m_picture37 = nullptr; // the incoming one
    std::array<QLabel*, 25> m_imagez {};
    QWidget* m_busy = nullptr;
    QLabel* m_label28 = nullptr;
    controls::Cadres* m_cadres35 = nullptr;
    controls::Cadres* m_cadres13 = nullptr;
    controls::Cadres* m_cadres36 = nullptr;
    controls::Cadres* m_cadres37 = nullptr;
    controls::Cadres* m_cadres23 = nullptr;
    controls::Cadres* m_cadres15 = nullptr;
    controls::Cadres* m_cadres38 = nullptr;
    controls::Cadres* m_cadres14 = nullptr;
    controls::Cadres* m_cadres5 = nullptr;
    QMovie* m_busyMovie = nullptr;
};

// True when the path is absolute and the file system that holds it is mounted.
bool isDrivePresent(const std::filesystem::path& path);

}
