#pragma once

// FrmGestimg: the picture library. The disk side browses any drive and copies
// pictures into an album; the library side lists the folders of
// "adrimage.dat" (read only), the categories of the chosen folder (its sub
// folders), the albums of the chosen category (their sub folders) and the
// pictures of the chosen album.

#include "filemanager/library_window.h"

namespace filemanager {

inline constexpr const char* PicturePatterns = "*.jpg;*.png;*.bmp;*.gif;*.cbm";

class PictureLibraryWindow : public LibraryWindow {
    Q_OBJECT
public:
    explicit PictureLibraryWindow(LibraryServices services);
    ~PictureLibraryWindow() override;

    void loadWindow();

    // The name on disk of the current category; empty when there is none.
    const base::Text& currentCategory() const { return m_category; }
    forms::ComboBox& libraryFolders() const { return *m_folders; }
    forms::ComboBox& categories() const { return *m_categories; }
    forms::ListBox& albums() const { return *m_albums; }
    forms::ListBox& pictures() const { return *m_pictures; }

private:
    void pressLibraryButton(int index) override;
    void relistLibrary() override;
    void chooseLibraryFolder(int index);
    void chooseCategory(int index);
    void listCategories();
    void listAlbums();
    void listAlbumPictures();
    std::filesystem::path categoryFolder() const;
    // The folder of the album chosen in the album list; empty when none is.
    std::filesystem::path albumFolder() const;

    forms::ComboBox* m_folders = nullptr;
    forms::ComboBox* m_categories = nullptr;
    forms::ListBox* m_albums = nullptr;
    forms::ListBox* m_pictures = nullptr;
    // The names on disk of what the lists show with a capital.
    std::vector<base::Text> m_categoryNames;
    std::vector<base::Text> m_albumNames;
    std::vector<base::Text> m_pictureNames;
    base::Text m_category;
    // Set while the window itself selects the first category or album.
    bool m_listFillBusy = false;
};

// Shows the picture library modally; returns when it has closed.
void showPictureLibrary(LibraryServices services);

}
