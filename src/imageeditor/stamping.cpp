// The picture library opened and closed over the editor, and the library
// picture taken as a stamp, placed and stamped on the canvas.

#include "imageeditor/canvas_widget.h"
#include "imageeditor/image_editor_window.h"
#include "imageeditor/picture_library.h"

#include "gfx/block_transfer.h"
#include "gfx/picture.h"

namespace imageeditor {

// Works as a switch. Closing also frees surface 3, which holds the picture taken as a stamp.
// Opening cancels the current tool first, even when no picture is loaded and the panel therefore
// stays hidden.
void ImageEditorWindow::toggleLibraryPanel()
{
    if (m_library->isVisible()) {
        m_library->hide();
        m_library->clearPreview();
        m_surfaces[3].free();
        return;
    }
    cancelTool();
    if (m_state.PictureLoaded == 0)
        return;
    m_library->move((width() - m_library->width()) / 2, (height() - m_library->height()) / 2);
    m_library->show();
    m_library->raise();
    if (!m_library->opened())
        m_library->open(m_settings.launch.installFolder / "image");
}

// Loads the file into surface 3 and arms the stamp tool at the top-left corner. The transparent
// colour is stored before the checks, so it changes even when the picture is refused.
void ImageEditorWindow::takeLibraryPicture(const std::filesystem::path& file, std::uint32_t transparent)
{
    const QImage picture = gfx::loadPicture(file);
    m_stampTransparentColour = transparent;
    // A stamp larger than the picture is refused, which keeps w1 - w3 and h1 - h3 in pressStamp
    // and moveStamp from going negative.
    if (picture.isNull() || picture.width() > m_surfaces[1].width() || picture.height() > m_surfaces[1].height())
        return;
    m_selectionPanel->hide();
    m_selectionShown = false;
    if (!m_surfaces[3].create(picture.width(), picture.height()))
        return;
    m_surfaces[3].copyFrom(picture);
    m_state.ToolKind = StampTool;
    m_rubberBandOval = false;
    m_rubberBand = QRect(0, 0, picture.width(), picture.height());
    m_rubberBandShown = true;
    m_state.AwaitingPress = 1;
    m_state.AnchorX = 0;
    m_state.AnchorY = 0;
    m_canvasWidget->update();
}

// A press with bit 0 of button set places the stamp; another press draws it at the anchor reached
// so far. Placing clears AwaitingPress, which lets moveStamp follow the pointer.
void ImageEditorWindow::pressStamp(int button, int x, int y)
{
    const int w1 = m_surfaces[1].width(), h1 = m_surfaces[1].height();
    const int w3 = m_surfaces[3].width(), h3 = m_surfaces[3].height();
    if (button & 1) {
        if (m_state.AwaitingPress != 1 || (x == m_state.AnchorX && y == m_state.AnchorY))
            return;
        m_state.AwaitingPress = 0;
        // Keeps the stamp inside the right edge: with w1 = 640, w3 = 100 and x = 600 the anchor
        // becomes 540.
        m_state.AnchorX = w1 < w3 + x ? w1 - w3 : x;
        m_state.AnchorY = h1 < h3 + y ? h1 - h3 : y;
        return;
    }
    // The snapshot must come before the transfer, which changes the canvas.
    saveUndoSnapshot();
    gfx::blockTransfer(m_canvas, m_state.AnchorX, m_state.AnchorY, m_surfaces[3].image(), 0, 0, w3, h3, m_stampTransparentColour);
    commitCanvas();
}

// Drags the stamp while bit 0 of button is held, once a press has cleared AwaitingPress. The
// anchor is limited as in pressStamp, and the rubber band moves with it.
void ImageEditorWindow::moveStamp(int button, int x, int y)
{
    if (m_state.AwaitingPress == 1 || (x == m_state.AnchorX && y == m_state.AnchorY) || (button & 1) == 0)
        return;
    const int w1 = m_surfaces[1].width(), h1 = m_surfaces[1].height();
    const int w3 = m_surfaces[3].width(), h3 = m_surfaces[3].height();
    m_state.AnchorX = x + w3 > w1 ? w1 - w3 : x;
    m_state.AnchorY = y + h3 > h1 ? h1 - h3 : y;
    m_rubberBand.moveTo(m_state.AnchorX, m_state.AnchorY);
    m_canvasWidget->update();
}

}
