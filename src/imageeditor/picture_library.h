#pragma once

// Picture2, the picture library: the pictures of the install folder's "image"
// folder, one folder a category with optional sub-folders, shown one at a time.
// Folder and file names are UTF-8. A double click on the preview takes the picture shown as a stamp, with the
// colour of Label2 (first the picture's top-left pixel) left out.

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

namespace imageeditor {

constexpr std::size_t LibraryPicturesPerFolder = 300;

// The names of the folders listed in a category list: directories, neither hidden nor read-only, in listing order.
std::vector<base::Text> libraryFolders(const std::filesystem::path& folder);
// The names of the picture files of a folder (".cbm", ".jpg", ".bmp", ".gif", ".png" in any case), the first 300 in listing order.
std::vector<base::Text> libraryPictures(const std::filesystem::path& folder);
// The size a picture measured at width x height is previewed at in the 375 x 239 preview.
QSize libraryPreviewSize(int width, int height);

struct LibraryServices {
    std::filesystem::path tempFolder;
    // The colour chooser, starting from a colour; nullopt when not confirmed.
    std::function<std::optional<std::uint32_t>(std::uint32_t)> chooseColour;
    // The picture file taken, with its transparent colour.
    std::function<void(const std::filesystem::path&, std::uint32_t)> take;
    // The "X" button: the tool ends, the panel hides.
    std::function<void()> close;
};

class PictureLibraryPanel : public QWidget {
    Q_OBJECT
public:
    PictureLibraryPanel(LibraryServices services, QWidget* parent);

    // True once the category list was built.
    bool opened() const { return !m_root.empty(); }
    // The first opening: the categories of root listed, no picture shown.
    void open(const std::filesystem::path& root);
    // The preview cleared and the transparent colour white again.
    void clearPreview();

    void chooseCategory(const base::Text& category);
    void chooseSubFolder(const base::Text& category, const base::Text& subFolder);
    void showPrevious();
    void showNext();
    // Takes the picture named by the index, the preview blank or not.
    void takeShown();
    void chooseTransparentColour();

    const std::vector<base::Text>& names() const { return m_names; }
    int index() const { return m_index; }
    std::uint32_t transparentColour() const { return m_transparent; }
    QComboBox* categories() const { return m_categories; }
    QComboBox* subFolders() const { return m_subFolders; }
    QLabel* preview() const { return m_preview; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listPictures();
    void showPreview(const std::filesystem::path& file);
    void showTransparentColour();

    LibraryServices m_services;
    std::filesystem::path m_root;
    std::filesystem::path m_folder;
    std::vector<base::Text> m_names;
    int m_index = 0;
    std::uint32_t m_transparent = 0xFFFFFF;
    QComboBox* m_categories = nullptr; // Combo2
    QComboBox* m_subFolders = nullptr; // Combo3
    QWidget* m_previewBox = nullptr;   // Picture3
    QLabel* m_preview = nullptr;       // Image1
    QLabel* m_colour = nullptr;        // Label2
};

}
