#pragma once

// Frmvoir, the image editor: a borderless window over the desktop's work area
// on one picture, a picture file or a new blank sheet. The canvas shows a copy
// of work surface 1, the picture; the tools and filters draw on the canvas and
// copy it back into surface 1. Its main menu (MMenub) holds the file commands
// and the add-on programs, its tool bar (Toolbar2) the tools, transforms and
// effects, both dispatched by the key of the entry chosen.

#include "imageeditor/editor_dialogs.h"
#include "imageeditor/editor_state.h"
#include "imageeditor/extension_programs.h"
#include "imageeditor/work_surfaces.h"

#include "forms/picture_surface.h"
#include "gfx/color.h"
#include "gfx/quarter_ellipse.h"

#include <QDialog>
#include <QFont>
#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QComboBox;
class QMenu;
class QScrollBar;
class QToolButton;

namespace controls {
class Cadres;
class FlatBtn;
}

namespace tarvel {
class _clsRCMCombo;
}

namespace imageeditor {

class CanvasWidget;
class MagnifierBox;
class PictureLibraryPanel;

// Twips per screen pixel, both ways.
constexpr int TwipsPerPixel = 15;

// A rectangle given in twips, in pixels.
inline QRect fromTwips(int left, int top, int width, int height)
{
    return { left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel };
}

struct ImageEditorSettings {
    LaunchContext launch;
    // The desktop's work area in pixels; the screen's available area when empty.
    QRect workArea;
    // The dialogs; the common ones when absent.
    EditorDialogs* dialogs = nullptr;
    // The skin pictures "<number>.bmp"; the install folder's "tarvel" folder when empty.
    std::filesystem::path skinPictureFolder;
};

class ImageEditorWindow : public QDialog {
    Q_OBJECT
public:
    // osas not 0: a new white 640 x 480 sheet; 0: the picture of EditorPicturePath.
    ImageEditorWindow(ImageEditorSettings settings, int osas, QWidget* parent = nullptr);
    ~ImageEditorWindow() override;

    // The variables that outlive the window.
    static EditorState& state();

    // The two menus' handlers, by entry key.
    void toolMenuClick(const std::string& key);
    void fileMenuClick(const std::string& key);
    // The buttons Init (0) and Undo (1).
    void undoButtonClick(int index);

    // The picture: surface 1, and the canvas that shows it.
    const WorkSurfaces& surfaces() const { return m_surfaces; }
    const QImage& canvas() const { return m_canvas; }
    const QImage& undoPicture() const { return m_undoPicture; }
    // The font the canvas prints text in.
    const QFont& canvasFont() const { return m_canvasFont; }

    // Canvas gestures of the effect tool and the double click, in picture pixels.
    void canvasPress(int button, int x, int y);
    void canvasMove(int button, int x, int y);
    void canvasRelease(int button, int x, int y);
    void canvasDoubleClick();
    // A press in the magnifier box, in its pixels.
    void magnifierPress(int button, int x, int y);
    MagnifierBox* magnifier() const { return m_magnifier; }
    PictureLibraryPanel* pictureLibrary() const { return m_library; }
    bool guidesShown() const { return m_guidesShown; }

    // A typed selection coordinate validated with Enter: box 0 left, 1 top, 2 width, 3 height.
    void typeSelection(int box, base::TextView text);
    bool selectionShown() const { return m_selectionShown; }
    bool selectionPanelShown() const;
    bool rubberBandShown() const { return m_rubberBandShown; }
    QRect rubberBand() const { return m_rubberBand; }
    bool rubberLineShown() const { return m_lineShown; }
    QLine rubberLine() const { return m_line; }
    QRect selection() const { return m_selection; }

    // The controls the Parts name, for the tests and the layout.
    QToolButton* mainMenuButton() const { return m_menuButton; }
    QToolButton* toolButton(int n) const { return m_toolButtons[static_cast<std::size_t>(n - 1)]; }
    QMenu* mainMenu() const { return m_mainMenu; }
    QMenu* toolMenu(int n) const { return m_toolMenus[static_cast<std::size_t>(n - 1)]; }
    QAction* mainMenuEntry(const std::string& key) const;
    QAction* toolMenuEntry(int button, const std::string& key) const;
    QLineEdit* sizeBox(int n) const; // 1 width, 2 height, 3 percentage
    QLineEdit* selectionBox(int n) const { return m_selectionBoxes[static_cast<std::size_t>(n)]; }
    QComboBox* penWidthBox() const { return m_penWidths; }
    QComboBox* penModeBox() const { return m_penModes; }
    QLabel* centreX() const { return m_label8; }
    QLabel* centreY() const { return m_label9; }
    QScrollBar* horizontalBar() const { return m_hScroll; }
    QScrollBar* verticalBar() const { return m_vScroll; }
    CanvasWidget* canvasWidget() const { return m_canvasWidget; }
    int guideX() const { return m_guideX; }
    int guideY() const { return m_guideY; }

    // Lays the view out: scroll bars, the canvas centred when smaller than the viewport.
    void resizeView();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void done(int result) override;

private:
    friend class CanvasWidget;

    void buildControls();
    void buildMenus();
    void load(int osas);
    void layOut();
    void attachComboSkin();

    // Picture buffers.
    void loadEditorPicture(const base::Text& path);
    // Shows a picture read otherwise; a null picture changes nothing.
    void showEditorPicture(const QImage& picture);
    void refreshCanvas();
    void replacePictureFromSurface3();
    void commitCanvas();
    void createBlankPicture();
    void showSize();

    // View and selection.
    void resetScrollBars();
    void placeCentreGuides();
    void resetSelection();
    void showSelectionBoxes();
    void cancelTool();
    void percentageChanged();
    void scrollCanvas(Qt::Orientation bar);

    // Undo and redo.
    void saveUndoSnapshot();
    // Surface 1 and the canvas re-made at the picture's size, showing it.
    void showPictureAtItsSize(const QImage& picture);
    void undoCanvas();
    void redoCanvas();

    // Tool menu.
    void startAreaTool(int kind, bool oval = false);
    void chooseGradient();
    void chooseGrid();
    void chooseRectangle();
    void chooseEllipse();
    void chooseFadingFrame();
    void memorise();
    void resizeToTypedSize();
    void applyCurrentEffect(int button, int x, int y);

    // Canvas tools.
    // Runs paint on the canvas in that draw mode with the pen width; the canvas is back in copy-pen mode afterwards.
    void paintCanvas(int drawMode, const std::function<void(forms::PictureSurface&)>& paint);
    void floodFillAt(int button, int x, int y);
    void pickColourAt(int button, int x, int y);
    void sprayDots(forms::PictureSurface& canvas, int x, int y, gfx::Rgb colour);
    void smudgeAt(forms::PictureSurface& canvas, int x, int y);
    void moveSelectionTo(int left, int top);
    void resizeSelectionTo(int right, int bottom);
    void pressRubberBand(int button, int x, int y);
    void stretchRubberBand(int x, int y);
    // The dragged rectangle from the anchor to (x, y): the anchor goes to its top-left corner.
    void normaliseDrag(int x, int y, double& w, double& h);
    void releaseEllipse();
    void releaseRectangle(double w, double h);
    void releaseCornerRectangle(int button, double w, double h);
    void releaseLine(int button);
    void releaseArc(int button);
    void drawQuarterArc(forms::PictureSurface& canvas, gfx::Fixed4 cx, gfx::Fixed4 cy, gfx::Fixed4 rx, gfx::Fixed4 ry,
        gfx::Rgb colour, int quadrant);
    // The grid, frame or gradient tool on the rectangle from the anchor, width + 1 by height + 1 pixels.
    void paintArea(double w, double h);
    void shapeFinish();
    void lineFinish();
    void showColours();

    // Picture library and stamping.
    void toggleLibraryPanel();
    void takeLibraryPicture(const std::filesystem::path& file, std::uint32_t transparent);
    void pressStamp(int button, int x, int y);
    void moveStamp(int button, int x, int y);

    // Magnifier.
    void toggleMagnifier();
    void placeMagnifiedArea(int x, int y);
    void releaseMagnifier();

    // Drawing colours and pen.
    void penModeClick();
    void penWidthClick();
    void swatchClick(bool foreground);

    // File menu.
    void openEditorPicture();
    void reloadEditorPicture();
    void newEditorSheet();
    void printEditorPicture();
    void saveEditorPicture();
    void listEditorExtensions();
    void runEditorMenuExtension(int k);
    void exchangeWithExtension(const base::Text& fileName);

    std::filesystem::path tempFolder() const;
    EditorDialogs& dialogs();

    ImageEditorSettings m_settings;
    std::unique_ptr<CommonEditorDialogs> m_commonDialogs;
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    EditorState& m_state;
    WorkSurfaces m_surfaces;
    QImage m_canvas;
    QImage m_undoPicture;
    QImage m_redoPicture;
    QFont m_canvasFont;

    bool m_selectionShown = false;
    QRect m_selection { 0, 0, 15, 15 };
    bool m_rubberBandShown = false;
    QRect m_rubberBand { 0, 0, 10, 10 };
    bool m_rubberBandOval = false;
    bool m_lineShown = false;
    bool m_guidesShown = true;
    MagnifierBox* m_magnifier = nullptr;
    PictureLibraryPanel* m_library = nullptr;
    std::uint32_t m_stampTransparentColour = 0xFFFFFF;
    int m_magnifierSize = 25;
    QLine m_line;
    forms::PictureSurface m_paint;
    gfx::QuarterPoints m_arcPoints;
    int m_guideX = 0;
    int m_guideY = 0;
    bool m_canvasVisible = true;
    bool m_activated = false;

    controls::FlatBtn* m_close = nullptr;
    controls::Cadres* m_frame1 = nullptr; // Cadres2
    controls::Cadres* m_frame3 = nullptr;
    controls::Cadres* m_frameCentre = nullptr;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_mainMenu = nullptr;
    std::array<QToolButton*, 5> m_toolButtons {};
    std::array<QMenu*, 5> m_toolMenus {};
    std::array<QAction*, ExtensionEntryCount> m_extensionEntries {};
    QAction* m_extensionSeparator = nullptr;
    QWidget* m_viewport = nullptr;
    CanvasWidget* m_canvasWidget = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QWidget* m_selectionPanel = nullptr; // Frame1
    std::array<QLineEdit*, 4> m_selectionBoxes {};
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QLineEdit* m_text3 = nullptr;
    QComboBox* m_penWidths = nullptr;
    QComboBox* m_penModes = nullptr;
    QLabel* m_foreSwatch = nullptr;
    QLabel* m_backSwatch = nullptr;
    std::array<controls::FlatBtn*, 2> m_undoButtons {};
    QWidget* m_centrePanel = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_label9 = nullptr;
    QLabel* m_busy = nullptr; // Animat1
};

}
