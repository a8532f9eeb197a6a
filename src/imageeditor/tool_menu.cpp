// The tool bar's menus: every entry arrives here by its key and chooses a
// canvas tool, an effect, or runs a transform or command at once.

#include "forms/control.h"
#include "imageeditor/canvas_widget.h"
#include "imageeditor/effects.h"
#include "imageeditor/image_editor_window.h"
#include "imageeditor/number_entry.h"
#include "imageeditor/pixel_transforms.h"
#include "imageeditor/work_pictures.h"

#include "base/install_folder.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "gfx/picture.h"

#include <QLineEdit>

namespace imageeditor {

using common::languageText;

namespace {

base::Text boxText(const QLineEdit* box)
{
    return qttext::fromQString(box->text());
}

// The window's pointer is the hourglass while a command runs.
class BusyPointer {
public:
    // The destructor restores the pointer on every way out of toolMenuClick, early returns
    // included. Branches that open a dialog or hand over to a canvas tool call release sooner;
    // unsetting the cursor a second time does no harm.
    explicit BusyPointer(QWidget& window) : m_window(window) { m_window.setCursor(Qt::WaitCursor); }
    ~BusyPointer() { m_window.unsetCursor(); }
    void release() { m_window.unsetCursor(); }

private:
    QWidget& m_window;
};

}

// Ignores keys while no picture is loaded. Undo and redo are handled first and leave the current
// tool active; any other key, even one matching no branch, cancels it.
void ImageEditorWindow::toolMenuClick(const std::string& key)
{
    if (m_state.PictureLoaded == 0)
        return;
    if (key == "undo" || key == "redo") {
        key == "undo" ? undoCanvas() : redoCanvas();
        placeCentreGuides();
        return;
    }
    cancelTool();
    m_canvasWidget->unsetCursor();
    BusyPointer pointer(*this);

    // Zero means the key names no effect, and the chain below is tried. An effect is not applied
    // here: its number goes into ToolOption and the effect tool is started.
    if (const int effect = effectNumber(key)) {
        pointer.release();
        // These two keys reset their step to a fixed amount each time they are chosen.
        if (key == "adbright")
            m_state.BrightenStep = 10;
        if (key == "addarker")
            m_state.DarkenStep = -10;
        m_state.ToolOption = effect;
        startAreaTool(EffectTool);
        return;
    }
    if (key == "arc de cercle" || key == "etaler" || key == "spray" || key == "ligne") {
        m_state.ToolKind = key == "arc de cercle" ? ArcTool : key == "etaler" ? SmudgeTool : key == "spray" ? SprayTool : LineTool;
        // These four tools start out waiting for a press; the freehand and colour picker branches
        // leave AwaitingPress as it is.
        m_state.AwaitingPress = 1;
    } else if (key == "tracer") {
        m_state.ToolKind = FreehandTool;
    } else if (key == "extraire couleur") {
        m_state.ToolKind = ColourPickerTool;
    } else if (key == "remplir") {
        pointer.release();
        m_state.FloodFillType = 8;
        m_state.ToolKind = FloodFillTool;
    } else if (key == "arreter") {
        pointer.release();
        m_state.ToolKind = NoTool;
        m_state.AwaitingPress = 0;
        placeCentreGuides();
        m_selectionPanel->hide();
        m_rubberBandShown = false;
        m_canvasWidget->update();
    } else if (key == "d\xE9grade") {
        // The hex escape in the key ends at "g", which is no hex digit, so the accented letter is
        // the single byte E9. The same word in UTF-8 would not match.
        pointer.release();
        chooseGradient();
    } else if (key == "grille") {
        pointer.release();
        chooseGrid();
    } else if (key == "rectangle") {
        pointer.release();
        chooseRectangle();
    } else if (key == "ellipse") {
        pointer.release();
        chooseEllipse();
    } else if (key == "encadrement") {
        pointer.release();
        chooseFadingFrame();
    } else if (key == "texte3d") {
        // The text is placed at the selection's corner, so without a shown selection there is
        // nothing to do.
        if (!m_selectionShown)
            return;
        saveUndoSnapshot();
        dialogs().designTextArt(m_canvas, m_canvasFont, m_selection.x(), m_selection.y());
        common::runPendingMessages();
        commitCanvas();
    } else if (key == "remplacer") {
        saveUndoSnapshot();
        resetSelection();
        // Pixels of the background colour take the foreground colour, over the whole canvas.
        replaceColour(m_canvas, m_state.BackgroundColour, m_state.ForegroundColour);
        commitCanvas();
    } else if (key == "effacefeuille") {
        // The flag is raised for this one call and must be lowered again, or it would still be set
        // for later new sheets.
        m_state.NewSheetNoPrompt = 1;
        newEditorSheet();
        m_state.NewSheetNoPrompt = 0;
        placeCentreGuides();
    } else if (key == "memoriser") {
        memorise();
    } else if (key == "pivoter a gauche") {
        saveUndoSnapshot();
        resetSelection();
        resetScrollBars();
        // The picture is replaced only when surface 3 could be made; otherwise surface 1 stays as
        // it was.
        if (rotateLeft(m_surfaces[1], m_surfaces[3]))
            replacePictureFromSurface3();
        showSize();
        placeCentreGuides();
    } else if (key == "extraire") {
        if (!m_selectionShown)
            return;
        saveUndoSnapshot();
        resetScrollBars();
        // The crop reads m_selection, so the selection may be reset only afterwards. If the crop
        // fails, neither the reset nor the replacement runs.
        if (cropInto(m_surfaces[1], m_surfaces[3], m_selection.x(), m_selection.y(), m_selection.width(), m_selection.height())) {
            resetSelection();
            replacePictureFromSurface3();
        }
        showSize();
        m_selectionPanel->hide();
        placeCentreGuides();
    } else if (key == "dimentions") {
        resizeToTypedSize();
    } else if (key == "miroir horizontal" || key == "miroir vertical" || key == "reflet horizontal" || key == "reflet vertical") {
        saveUndoSnapshot();
        resetSelection();
        // Only the mirrors reset the scroll bars; the reflections leave the view where it is.
        if (key.starts_with("miroir"))
            resetScrollBars();
        if (key == "miroir horizontal")
            mirrorHorizontal(m_surfaces[1]);
        else if (key == "miroir vertical")
            mirrorVertical(m_surfaces[1]);
        else if (key == "reflet horizontal")
            reflectHorizontal(m_surfaces[1]);
        else
            reflectVertical(m_surfaces[1]);
        refreshCanvas();
    } else if (key == "objets") {
        pointer.release();
        toggleLibraryPanel();
    } else if (key == "loupe") {
        pointer.release();
        toggleMagnifier();
    }
}

// Arms a tool that works on an area: a 10 by 10 rubber band in the top-left corner with the anchor
// at its centre (5, 5), waiting for a press. ShapeFilled is cleared for tools other than the three
// shapes, so the shape choosers set it before calling here.
void ImageEditorWindow::startAreaTool(int kind, bool oval)
{
    if (kind != RectangleTool && kind != RoundedRectangleTool && kind != EllipseTool)
        m_state.ShapeFilled = 0;
    m_state.ToolKind = kind;
    m_rubberBandOval = oval;
    m_rubberBand = QRect(0, 0, 10, 10);
    m_state.AnchorX = 5;
    m_state.AnchorY = 5;
    m_state.AwaitingPress = 1;
}

// Asks in turn for the gradient's kind, its two colours and, for some kinds, a further parameter.
// The kind is stored at once, so a cancelled first question leaves ToolOption at 0; the tool
// starts only when each question asked has been answered.
void ImageEditorWindow::chooseGradient()
{
    m_state.ToolOption = dialogs().choose({ 4, { languageText(278), languageText(279), languageText(280), languageText(281), languageText(286), languageText(361) } });
    if (m_state.ToolOption == 0)
        return;
    const auto colours = dialogs().chooseGradientColours({ m_state.GradientColour1, m_state.GradientColour2 });
    if (!colours)
        return;
    m_state.GradientColour1 = colours->first;
    m_state.GradientColour2 = colours->second;
    // Kinds 8 and 9 keep this 8 without a further question. Kinds below 8, and kind 10, replace it
    // with the answer: kind 7 asks, kind 9 does not.
    m_state.ToolParameter = 8;
    if (m_state.ToolOption < 8 || m_state.ToolOption == 10) {
        m_state.ToolParameter = dialogs().choose({ 2, { languageText(282), languageText(284), languageText(283) } });
        if (m_state.ToolParameter == 0)
            return;
    }
    startAreaTool(GradientTool);
}

// Answers are stored as they come. Cancelling at the distance keeps the new kind and rate, but the
// grid tool is not started.
void ImageEditorWindow::chooseGrid()
{
    m_state.ToolOption = dialogs().choose({ 4, { languageText(287), languageText(288), languageText(289), languageText(290), languageText(363), languageText(364) } });
    if (m_state.ToolOption == 0)
        return;
    const auto rate = dialogs().prompt(languageText(291) + " (4 - 128)", "64");
    if (!rate)
        return;
    // The range in the prompt's text repeats the limits passed here; change both together. The
    // same holds for the other prompts that show a range.
    m_state.ToolParameter = typedShortWithin(*rate, m_state.ToolParameter, 4, 128);
    const auto distance = dialogs().prompt(languageText(285) + " (2 - 256)", base::TextView(std::to_string(m_state.GridSpacing)));
    if (!distance)
        return;
    m_state.GridSpacing = typedShortWithin(*distance, m_state.GridSpacing, 2, 256);
    startAreaTool(GridTool);
}

void ImageEditorWindow::chooseRectangle()
{
    const int choice = dialogs().choose({ 2, { languageText(292), languageText(294), languageText(293) } });
    if (choice == 0)
        return;
    // Choice 7 is the filled rectangle, marked by -1; choice 8 is the rounded one, and any other
    // non-zero choice gives a plain rectangle.
    m_state.ShapeFilled = choice == 7 ? -1 : 0;
    if (choice == 8) {
        m_state.ToolKind = RoundedRectangleTool;
        const auto radius = dialogs().prompt(languageText(291) + " (4-100)", base::TextView(std::to_string(m_state.CornerRadius)));
        if (!radius)
            return;
        m_state.CornerRadius = typedNumberWithin(*radius, 4, 100);
    } else {
        m_state.ToolKind = RectangleTool;
    }
    startAreaTool(m_state.ToolKind);
}

void ImageEditorWindow::chooseEllipse()
{
    const int choice = dialogs().choose({ 0, { languageText(295), languageText(296) } });
    if (choice == 0)
        return;
    // Choice 6 fills the ellipse. The value is set first because startAreaTool keeps it for this
    // tool kind.
    m_state.ShapeFilled = choice == 6 ? -1 : 0;
    startAreaTool(EllipseTool, true);
}

void ImageEditorWindow::chooseFadingFrame()
{
    // The selection is dropped before the first question, so it is gone even when the user
    // cancels.
    resetSelection();
    m_state.ToolOption = dialogs().choose({ 0, { languageText(297), languageText(298) } });
    if (m_state.ToolOption == 0)
        return;
    const auto width = dialogs().prompt(languageText(299) + " (4 - 100)", "8");
    if (!width)
        return;
    m_state.ToolParameter = typedShortWithin(*width, m_state.ToolParameter, 4, 100);
    startAreaTool(FadingFrameTool);
}

// Stores the picture in a temp file (choice 6) or brings it back from there (choice 7); other
// choices do nothing more. The hourglass set by toolMenuClick is removed before the question. JPEG
// loses detail even at quality 100, so the picture brought back may differ slightly from the one
// stored.
void ImageEditorWindow::memorise()
{
    unsetCursor();
    resetSelection();
    const auto memo = tempFolder() / "mtemp.jpg";
    const int choice = dialogs().choose({ 2, { languageText(300), languageText(18), languageText(301) } });
    const WorkPictures work(m_settings.launch.installFolder);
    if (choice == 6) {
        work.save(memo, m_surfaces[1].image(), gfx::Jpeg, 100);
    } else if (choice == 7) {
        // The check and the load use the same open descriptor, so both concern the same file even
        // if the name is replaced in between. The undo snapshot waits until the file is known to
        // be there.
        const base::FileDescriptor memorised = work.open(memo);
        if (!memorised || !base::isRegularFile(memorised))
            return;
        saveUndoSnapshot();
        resetScrollBars();
        m_canvasVisible = true;
        showEditorPicture(gfx::loadPicture(memorised, memo));
        placeCentreGuides();
    }
}

// Scales the picture to the size typed in the two boxes. The hourglass is lifted for the question
// and set again for the work; toolMenuClick's BusyPointer removes it at the end.
void ImageEditorWindow::resizeToTypedSize()
{
    resetSelection();
    unsetCursor();
    const int choice = dialogs().choose({ 0, { boxText(m_text1) + " x " + boxText(m_text2), languageText(18) } });
    if (choice != 7)
        return;
    setCursor(Qt::WaitCursor);
    const int width = typedNumberWithin(boxText(m_text1), 10, 2000);
    const int height = typedNumberWithin(boxText(m_text2), 10, 2000);
    // When the number used differs from the one typed, the box is rewritten to show the size in
    // effect.
    if (typedNumber(boxText(m_text1)) != width)
        m_text1->setText(QString::number(width));
    if (typedNumber(boxText(m_text2)) != height)
        m_text2->setText(QString::number(height));
    saveUndoSnapshot();
    resetScrollBars();
    // An unchanged size must skip the scaling: scaleInto would still resample, with a step of (w -
    // 1) / w, 0.99 at 100 columns, and soften the picture.
    if (width != m_surfaces[1].width() || height != m_surfaces[1].height()) {
        if (scaleInto(m_surfaces[1], m_surfaces[3], width, height))
            replacePictureFromSurface3();
    }
    placeCentreGuides();
}

}
