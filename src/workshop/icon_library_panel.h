#pragma once

// Picture35: the icon sets programs can use, the host window's two built-in
// lists and the pictures of "ressources/icones/<size>".

#include <QWidget>

#include <array>

class QListWidget;

namespace controls {
class FlatBtn;
}

namespace workshop {

struct IconLibraryLayout;
struct WorkshopState;

class IconLibraryPanel : public QWidget {
    Q_OBJECT
public:
    IconLibraryPanel(WorkshopState& state, QWidget* parent);

    void layOut(const IconLibraryLayout& layout);

    // Set 0 and 1 the built-in lists of 16 and 32 pixels, 2 to 8 the folders 16 to 128.
    void showIconSet(int set);
    // Empties the view, as closing the editor panel does.
    void emptyView();

    QListWidget* view() const { return m_view; }
    // The buttons in their order on the panel: N16, N32, 16, 22, 32, 48, 64, 96, 128.
    controls::FlatBtn* setButton(int set) const { return m_buttons[set]; }

private:
    WorkshopState& m_state;
    QListWidget* m_view = nullptr;
    std::array<controls::FlatBtn*, 9> m_buttons {};
};

}
