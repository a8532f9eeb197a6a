#pragma once

// Frmsit1, the small preview browser: a borderless modal window filled by a
// web view, with four buttons over its top left corner: back, forward, back
// to the start address, and close. The caller gives the address and the
// rectangle it covers.

#include "base/text_encoding.h"

#include <QDialog>

#include <array>
#include <cstdint>

namespace controls {
class FlatBtn;
}

namespace web {

class WebView;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* parent = nullptr);

    // Set before load: the address (a web address or a local file's full
    // path) and the window's left, top, height and width in twips.
    base::Text adresse;
    std::int32_t Px = 0;
    std::int32_t py = 0;
    std::int32_t ht = 0;
    std::int32_t lg = 0;

    // Places the window and opens the address; exec() then shows it modally.
    void load();

    // The buttons: 0 back, 1 forward, 2 stop and back to the start address.
    void clickButton(int index);
    // The close button: stops loading and closes.
    void clickClose();

    const base::Text& startAddress() const { return m_startAddress; }
    WebView* webView() const { return m_view; }
    controls::FlatBtn* button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    controls::FlatBtn* closeButton() const { return m_close; }

private:
    controls::FlatBtn* addButton(const char* caption, int left);

    QWidget* m_frame = nullptr;
    WebView* m_view = nullptr;
    controls::FlatBtn* m_close = nullptr;
    std::array<controls::FlatBtn*, 3> m_buttons {};
    base::Text m_startAddress;
};

// The address the preview opens: a web address as given, anything else
// trimmed with its backslashes made slashes.
base::Text previewAddress(const base::Text& address);

}
