#include "common/picture_chooser.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "common/chooser_core.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "forms/text_box.h"
#include "gfx/picture.h"

#include <QString>

#include <array>
#include <cmath>

namespace common {

namespace {

constexpr int BoxWidth = 485;
constexpr int BoxHeight = 414;
constexpr const char* DefaultPatterns = "*.bmp;*.jpg;*.gif;*.png";

constexpr int AnnulerText = 18;
constexpr int CreateText = 19;
constexpr int RenameFolderText = 21;
constexpr int RenameFileText = 22;
constexpr int DeleteText = 25;
constexpr int FolderNameText = 179;
constexpr int FileNameText = 182;
constexpr int ExistsText = 183;

std::string lowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

class PictureChooserWindow : public ChooserCore {
public:
    explicit PictureChooserWindow(Frmfichier2& fields)
        : ChooserCore("Frmfichier2", 14745, 7395, 14280, 6930, fields.installFolder, fields.fopt)
        , m_fields(fields)
    {
        struct Button {
            int index, left, top, width;
            const char* caption;
        };
        const std::array<Button, 5> buttons { { { 2, 600, 600, 1455, "!3" }, { 3, 2160, 600, 1490, "!37" },
            { 1, 3700, 600, 1490, "!25" }, { 0, 5260, 600, 1490, "!172" }, { 4, 600, 6480, 1455, "!2" } } };
        for (const Button& b : buttons) {
            auto* button = add<controls::FlatBtn>("Label1", b.index);
            place(*button, b.left, b.top, b.width, 330);
            styleChooserButton(*button);
            button->setCaption(b.caption);
            button->on("Click", [this, i = b.index](forms::Event&) { pressed(i); });
        }
        auto* memo = add<controls::FlatBtn>("label2");
        place(*memo, 600, 960, 1455, 330);
        styleChooserButton(*memo);
        memo->setCaption("!173");
        memo->on("Click", [this](forms::Event&) { editFavourites(); });
        makeFavouriteBox(2160, 960, 4600, 330);
        auto* base = add<controls::FlatBtn>("Label3");
        place(*base, 600, 1320, 1455, 330);
        styleChooserButton(*base);
        base->setCaption("!174");
        base->on("Click", [this](forms::Event&) { goToPictureFolder(); });
        makeDriveBox(2160, 1320, 4600, 330);
        m_folders = boxedList(*this, "Picture1", "Dir1", 2380, 1740, 4370, 2100, 2130);
        m_files = boxedList(*this, "Picture2", "File1", 2380, 3900, 4370, 2480, 2505);
        makeNameBox(2160, 6480, 2190, 330);
        struct Format {
            int index, left;
            const char* caption;
        };
        const std::array<Format, 5> formats { {
            { 4, 4400, "CBM" }, { 0, 4870, "JPG" }, { 1, 5350, "BMP" }, { 2, 5830, "GIF" }, { 3, 6310, "PNG" } } };
        for (int k = 0; k < 5; ++k) {
            auto* button = add<controls::FlatBtn>("FlatBtn1", formats[k].index);
            place(*button, formats[k].left, 6480, 450, 330);
            styleChooserButton(*button);
            QFont small(QStringLiteral("Arial"));
            small.setPointSizeF(6.75);
            button->setCaptionFont(small);
            button->setCaption(formats[k].caption);
            button->on("Click", [this, button](forms::Event&) { switchFormat(button->caption()); });
        }
        auto* scroll = add<forms::PictureBox>("Picscrollbox");
        place(*scroll, 6880, 600, 7280, 6210);
        scroll->setProperty("BorderStyle", 0);
        scroll->setBackColor(0xFFFFFF);
        m_preview = add<forms::Image>("Image1", -1, scroll);
        m_preview->setVisible(false);
        connectLists();
        m_files->on("Click", [this](forms::Event&) { fileClicked(); });
    }

    void load()
    {
        ApplyLanguageCaptions(*this);
        std::error_code ignored;
        std::filesystem::create_directories(m_fields.installFolder / "image", ignored);
        if (m_fields.ffiltre.empty())
            m_fields.ffiltre = base::Text(DefaultPatterns);
        showStart(kiv::trimSpaces(m_fields.ffiltre), m_fields.fchemin, m_fields.ffichier);
    }

private:
    void clearPreview()
    {
        m_preview->setVisible(false);
        m_preview->setPicture({});
    }

    void goToPictureFolder()
    {
        m_lists->setFolder(base::fileNameText(m_fields.installFolder / "image"));
        m_lists->showDriveOfFolder();
        clearPreview();
        emptyNameInFolderMode();
    }

    void favouriteChosen() override
    {
        ChooserCore::favouriteChosen();
        clearPreview();
    }

    void fileClicked()
    {
        const base::Text name = kiv::trimSpaces(m_lists->selectedFile());
        if (name.empty())
            return;
        showPreview(m_lists->pathOf(name));
        m_name->setText(name);
    }

    void showPreview(const base::Text& path)
    {
        m_preview->setVisible(false);
        const QImage picture = gfx::loadPicture(base::fileNamePath(kiv::trimSpaces(path)));
        m_preview->setProperty("Stretch", true);
        m_preview->setPicture(picture);
        if (picture.isNull())
            return;
        const PreviewPlace place = fitPreview(picture.width(), picture.height());
        m_preview->setGeometry(place.left, place.top, place.width, place.height);
        m_preview->setVisible(true);
    }

    void switchFormat(const base::Text& caption)
    {
        const base::Text name = kiv::trimSpaces(m_name->text());
        if (!name.empty())
            m_name->setText(withExtension(name, base::lowerCase(caption)));
    }

    void pressed(int button)
    {
        switch (button) {
        case 0: createSubfolder(); return;
        case 1: deleteFile(); return;
        case 2:
            takeChoice(m_fields.ffichier, m_fields.fchemin);
            m_fields.fopt = 2;
            closeDialog();
            return;
        case 3: renameEntry(); return;
        default: closeDialog(); return;
        }
    }

    void deleteFile()
    {
        const base::Text name = kiv::trimSpaces(m_lists->selectedFile());
        if (name.empty())
            return;
        if (askTwo(languageText(DeleteText) + " : " + name, languageText(AnnulerText)) != 1)
            return;
        std::error_code ignored;
        std::filesystem::remove(base::fileNamePath(m_lists->pathOf(name)), ignored);
        m_lists->refreshFiles();
        clearPreview();
        m_name->setText("");
    }

    void createSubfolder()
    {
        if (askTwo(languageText(CreateText), languageText(AnnulerText)) != 1)
            return;
        const base::Text name = askName(FolderNameText, "");
        if (name.empty())
            return;
        // The folder as it is named: a folder of capital letters stays reachable.
        const base::Text path = kiv::trimSpaces(m_lists->folder());
        const base::Text folder = (path.ends_with('/') ? path : path + "/") + name;
        std::error_code ignored;
        if (!std::filesystem::exists(base::fileNamePath(folder), ignored))
            std::filesystem::create_directory(base::fileNamePath(folder), ignored);
        m_lists->refreshFolders();
        m_lists->refreshFiles();
    }

    void renameEntry()
    {
        const int what = askTwo(languageText(RenameFolderText), languageText(RenameFileText));
        if (what == 2) {
            const FileRenaming renaming = renameSelectedFile(*m_lists, FileNameText);
            if (!renaming.takenName.empty())
                ShowMessageText(renaming.takenName + " : " + languageText(ExistsText));
            else if (renaming.renamed)
                m_name->setText("");
        } else if (what == 1) {
            renameHighlightedFolder(*m_lists, FolderNameText);
        }
    }

    Frmfichier2& m_fields;
    forms::Image* m_preview = nullptr;
};

int roundedHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

}

PreviewPlace fitPreview(int width, int height)
{
    double w = width;
    double h = height;
    if (w > BoxWidth || h > BoxHeight) {
        for (int pass = 0; pass < 2; ++pass) {
            if (w > BoxWidth && h > BoxHeight) {
                w = w / (h / BoxHeight);
                h = BoxHeight;
            } else if (w > BoxWidth) {
                h = h / (w / BoxWidth);
                w = BoxWidth;
            } else if (h > BoxHeight) {
                w = w / (h / BoxHeight);
                h = BoxHeight;
            }
        }
    }
    PreviewPlace place;
    place.width = roundedHalfEven(w);
    place.height = roundedHalfEven(h);
    place.left = (BoxWidth - place.width) / 2;
    place.top = (BoxHeight - place.height) / 2;
    return place;
}

base::Text withExtension(base::TextView name, base::TextView extension)
{
    const base::Text stem(name.size() < 4 ? name : name.substr(0, name.size() - 4));
    return stem + "." + extension;
}

Frmfichier2& Frmfichier2::instance()
{
    static Frmfichier2 chooser;
    return chooser;
}

void Frmfichier2::Show()
{
    PictureChooserWindow window(*this);
    window.load();
    window.showModal();
    if (fopt != 2)
        fopt = 0;
}

}
