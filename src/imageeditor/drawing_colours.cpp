// The pen panel: the draw-mode and width lists and the two colour swatches.

#include "imageeditor/image_editor_window.h"
#include "imageeditor/number_entry.h"

#include "forms/control.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace imageeditor {

void ImageEditorWindow::penModeClick()
{
    // List entries 0 to 3: copy pen, mask pen, merge not pen, merge pen.
    constexpr int modes[] = { 13, 9, 12, 15 };
    // The list text starts as an entry number: entry 2 gives mode 12. Text that gives no number,
    // or one outside 0 to 3, leaves the mode as it was.
    const std::optional<int> n = typedShort(qttext::fromQString(m_penModes->currentText()));
    if (n && *n >= 0 && *n <= 3)
        m_state.PenDrawMode = modes[*n];
}

void ImageEditorWindow::penWidthClick()
{
    m_state.PenWidth = typedNumber(qttext::fromQString(m_penWidths->currentText()));
    // A typed 0 becomes a width of 1.
    if (m_state.PenWidth == 0)
        m_state.PenWidth = 1;
}

void ImageEditorWindow::swatchClick(bool foreground)
{
    // The reference lets one path serve both swatches; closing the chooser without a pick leaves
    // the colour unchanged.
    std::uint32_t& colour = foreground ? m_state.ForegroundColour : m_state.BackgroundColour;
    if (const auto picked = dialogs().chooseColour(colour))
        colour = *picked;
    showColours();
}

bool ImageEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && (watched == m_foreSwatch || watched == m_backSwatch)) {
        swatchClick(watched == m_foreSwatch);
        // A left release on a swatch is used up here; all other events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}
