/*
 * Drives a progress bar that the constructor adds to the window and hides at once. show places,
 * resets and reveals it, set moves it, and hide takes it away without removing it. Range and value
 * are held by the bar's properties; this class keeps just a pointer to it.
 */
#include "runwindow/archive_progress.h"

#include "common/window_shape.h"
#include "forms/form.h"
#include "forms/progress_bar.h"

#include <QProgressBar>

#include <algorithm>
#include <utility>

namespace runwindow {

ArchiveProgress::ArchiveProgress(forms::Form& window)
    : m_bar(window.add<forms::ProgressBar>("XArchiv"))
{
    m_bar->setVisible(false);
}

void ArchiveProgress::show(const kiv::ScriptWindow::ArchiveProgressPlacement& placement)
{
    // The bar's own style codes; codes it does not know leave its style as it is.
    const std::pair<const char*, int> styles[] = { { "Orientation", placement.orientation },
        { "Appearance", placement.appearance }, { "BorderStyle", placement.borderStyle } };
    for (const auto& [name, code] : styles)
        if (code == 0 || code == 1)
            m_bar->setProperty(name, code);
    m_bar->setProperty("Left", placement.left);
    m_bar->setProperty("Top", placement.top);
    m_bar->setProperty("Width", placement.width);
    m_bar->setProperty("Height", placement.height);
    m_bar->setProperty("Max", 1);
    m_bar->setProperty("Min", 0);
    // The value goes back to 0 after the range is set, so nothing of an earlier archive remains.
    m_bar->setProperty("Value", 0);
    common::SetProgressBarColours(*m_bar->bar(), placement.backColour, placement.barColour);
    m_bar->raise();
    m_bar->setVisible(true);
    m_bar->raise();
    m_bar->update();
}

void ArchiveProgress::hide()
{
    m_bar->setVisible(false);
}

bool ArchiveProgress::visible() const
{
    return m_bar->isShownFlag();
}

void ArchiveProgress::set(int value, int maximum)
{
    // An archive without entries has no usable range, so the bar stays as it was.
    if (maximum < 1)
        return;
    // Max first when it grows, so that the value always fits the range.
    m_bar->setProperty("Min", 0);
    m_bar->setProperty("Max", std::max(maximum, 1));
    // Overshooting values stop at the ends: 7 of 5 shows 5, and -1 shows 0.
    m_bar->setProperty("Value", std::clamp(value, 0, maximum));
    m_bar->update();
}

}
