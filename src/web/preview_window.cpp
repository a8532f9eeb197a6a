/*
 * Runs a borderless browser dialog whose buttons drive one web view. The constructor builds the
 * widgets at a default size; load then applies the caller's rectangle and address and starts the
 * navigation, so the public fields must be filled before it. The start address is kept apart from
 * adresse, which lets the S button return to it after any browsing.
 */
#include "web/preview_window.h"

#include "forms/control.h"
#include "web/web_view.h"

#include "base/text.h"
#include "controls/flat_button.h"


namespace web {

namespace {

constexpr int PreviewTwipsPerPixel = 15;

// Integer division cuts towards zero, unlike the rounding panel::pixels: 1000 twips give 66 pixels
// here and 67 there.
int previewPixels(std::int32_t twips)
{
    return twips / PreviewTwipsPerPixel;
}

}

base::Text previewAddress(const base::Text& address)
{
    // Only the first four characters decide, in either case. Anything else is taken as a local
    // path: C:\site\a.htm becomes C:/site/a.htm.
    if (base::lowerCase(address.substr(0, 4)) == "http")
        return address;
    base::Text local = base::trimBlanks(address);
    for (char& c : local)
        if (c == '\\')
            c = '/';
    return local;
}

PreviewWindow::PreviewWindow(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName("Frmsit1");
    setModal(true);
    setStyleSheet("QDialog { background: white; }");
    m_frame = new QWidget(this);
    m_frame->setObjectName("Picture3");
    m_frame->setStyleSheet("background: black;");
    m_frame->setGeometry(0, 0, previewPixels(15135), previewPixels(9165));
    m_view = createWebView(m_frame);
    m_view->setObjectName("Web1");
    // The buttons start at 60, 420, 780 and 1140 twips, that is 4, 28, 52 and 76 pixels. Each is
    // 24 pixels wide, so they form a row without gaps.
    m_close = addButton("X", 60);
    m_close->setObjectName("Label4");
    m_close->on("Click", [this](forms::Event&) { clickClose(); });
    const char* const captions[3] = { "<", ">", "S" };
    for (int i = 0; i < 3; ++i) {
        m_buttons[static_cast<std::size_t>(i)] = addButton(captions[i], 420 + 360 * i);
        m_buttons[static_cast<std::size_t>(i)]->setObjectName(QString("FlatBtn1_%1").arg(i));
        // The index is captured by value, since i is gone when the click comes, and must match the
        // cases of clickButton.
        m_buttons[static_cast<std::size_t>(i)]->on("Click", [this, i](forms::Event&) { clickButton(i); });
    }
    resize(previewPixels(15135), previewPixels(9165));
}

controls::FlatBtn* PreviewWindow::addButton(const char* caption, int left)
{
    auto* button = new controls::FlatBtn(this);
    button->setGeometry(previewPixels(left), previewPixels(60), previewPixels(360), previewPixels(280));
    button->setCaption(caption);
    button->setColor(0xFFFFFF);
    button->setButtonBackColor(0xFFFFFF);
    button->setButtonForeColor(0);
    button->setMouseOnColor(12888469);
    QFont font("Arial");
    font.setPointSizeF(8.25);
    font.setBold(true);
    button->setCaptionFont(font);
    button->raise();
    return button;
}

void PreviewWindow::load()
{
    setGeometry(previewPixels(Px), previewPixels(py), previewPixels(lg), previewPixels(ht));
    m_frame->setGeometry(0, 0, previewPixels(lg), previewPixels(ht));
    // The view overhangs its black frame by 30 twips on every side.
    m_view->setGeometry(previewPixels(-30), previewPixels(-30), previewPixels(lg + 60), previewPixels(ht + 60));
    // The buttons share the dialog with m_frame and must stay above it to be seen and clicked.
    m_close->raise();
    for (auto* button : m_buttons)
        button->raise();
    m_startAddress = previewAddress(adresse);
    m_view->navigate(qttext::toQString(m_startAddress));
}

void PreviewWindow::clickButton(int index)
{
    switch (index) {
    case 0: m_view->back(); break;
    case 1: m_view->forward(); break;
    case 2:
        m_view->stop();
        m_view->navigate(qttext::toQString(m_startAddress));
        break;
    default: break;
    }
}

void PreviewWindow::clickClose()
{
    // accept hides the dialog and ends exec() but does not destroy the view, so loading is stopped
    // first.
    m_view->stop();
    accept();
}

}
