#pragma once

// The run window's archive progress bar: placed, coloured and shown by a
// program, moved by the folder archives while it is visible, hidden again.

#include "kiv/engine/script_window.h"

namespace forms {
class Form;
class ProgressBar;
}

namespace runwindow {

class ArchiveProgress {
public:
    explicit ArchiveProgress(forms::Form& window);

    // Places the bar (in the window's scale), sets its range to 0..1 and its
    // value to 0, colours it and shows it in front of everything.
    void show(const kiv::ScriptWindow::ArchiveProgressPlacement& placement);
    void hide();
    bool visible() const;
    // An archive at entry value of maximum.
    void set(int value, int maximum);

    forms::ProgressBar& bar() { return *m_bar; }

private:
    forms::ProgressBar* m_bar;
};

}
