#pragma once

// Frmgadget: the bar of three icons at the top right of the screen that
// stands in for the hidden desktop. Icon 0 runs a program chosen in the
// program chooser, icon 1 opens the documentation, icon 2 (in the middle)
// closes the bar and so brings the desktop back.

#include "common/common_dialog.h"
#include "launcher/stored_program_launch.h"

#include <QImage>

#include <array>
#include <filesystem>
#include <functional>

class QLabel;
class QMovie;

namespace forms {
class PictureBox;
}

namespace gadget {

struct GadgetServices {
    std::filesystem::path installFolder;
    launcher::LaunchContext launch;
    // Shows the documentation viewer modally.
    std::function<void()> showDocumentation;
};

class GadgetWindow : public common::CommonDialog {
    Q_OBJECT
public:
    explicit GadgetWindow(GadgetServices services);

    void loadWindow();
    // A click on icon 0, 1 or 2.
    void clickIcon(int index);

    forms::PictureBox& icon(int index) const { return *m_icons[static_cast<std::size_t>(index)]; }
    QLabel* busyAnimation() const { return m_animation; }
    bool runBusy() const { return m_runBusy; }

private:
    void runChosenProgram();
    void showIcons(bool shown);

    GadgetServices m_services;
    std::array<forms::PictureBox*, 3> m_icons {};
    QLabel* m_animation = nullptr;
    QMovie* m_movie = nullptr;
    bool m_runBusy = false;
};

// The pictures of the three icons, drawn by code: 0 run, 1 documentation, 2 show the desktop.
QImage gadgetIcon(int index, int size);

// Shows the gadget window modally; returns when it has closed.
void showGadgetWindow(GadgetServices services);

}
