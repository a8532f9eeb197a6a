#include "controls/klbtab.h"

namespace controls {

namespace {

constexpr int twipsPerPixel = 15;

// A line has no horizontal position of its own: it belongs to no tab.
bool hasLeft(const forms::Control& control)
{
    return control.typeName() != "Line";
}

int leftTwips(const forms::Control& control)
{
    return control.x() * twipsPerPixel;
}

void moveByTwips(forms::Control& control, int twips)
{
    control.move(control.x() + twips / twipsPerPixel, control.y());
}

bool tabStopOf(const forms::Control& control)
{
    return control.property("TabStop").toBool();
}

}

std::string KLBTab::controlKey(const forms::Control& control)
{
    std::string key = control.name();
    if (control.index() >= 0)
        key += "(" + std::to_string(control.index()) + ")";
    return key;
}

int KLBTab::findContainedControl(const std::string& key) const
{
    const std::vector<forms::Control*> contained = containedControls();
    for (std::size_t p = 0; p < contained.size(); ++p) {
        if (controlKey(*contained[p]) == key)
            return int(p);
    }
    return -1;
}

void KLBTab::collectTabControls(bool hide)
{
    TabRecord& tab = m_tabs[std::size_t(m_current)];
    tab.controls.clear();
    const bool runMode = ambientUserMode();
    for (forms::Control* control : containedControls()) {
        const int v = hasLeft(*control) ? leftTwips(*control) : -hideOffsetTwips;
        if (v <= outOfSightTwips)
            continue;
        tab.controls.push_back({ controlKey(*control), tabStopOf(*control) });
        if (hide) {
            moveByTwips(*control, -hideOffsetTwips);
            if (runMode)
                control->setProperty("TabStop", false);
        }
    }
}

void KLBTab::showTabControls()
{
    const std::vector<forms::Control*> contained = containedControls();
    const bool runMode = ambientUserMode();
    for (const ControlEntry& entry : m_tabs[std::size_t(m_current)].controls) {
        const int p = findContainedControl(entry.key);
        if (p < 0)
            continue;
        forms::Control& control = *contained[std::size_t(p)];
        if (leftTwips(control) < outOfSightTwips)
            moveByTwips(control, hideOffsetTwips);
        if (runMode)
            control.setProperty("TabStop", entry.savedTabStop);
    }
}

void KLBTab::prepareHiddenControls()
{
    const std::vector<forms::Control*> contained = containedControls();
    for (TabRecord& tab : m_tabs) {
        for (ControlEntry& entry : tab.controls) {
            const int p = findContainedControl(entry.key);
            if (p < 0)
                continue;
            forms::Control& control = *contained[std::size_t(p)];
            if (leftTwips(control) < outOfSightTwips) {
                entry.savedTabStop = tabStopOf(control);
                control.setProperty("TabStop", false);
            }
        }
    }
}

}
