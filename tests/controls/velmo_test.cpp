/*
 * Checks a skin that redraws a window's frame, combo boxes and sliders from numbered bitmaps.
 * Attach chooses the style and records its colour in SkinBackColour; Combo and slidat then dress
 * the boxes and sliders found in the window, and destroying the Velmo takes those skins off again.
 * SkinBackColour and SkinAttachBusy are shared by all the tests, so RunWindow sets the colour to 0
 * first. The results are read as pixels from grabbed pictures, compared without their alpha byte.
 */
#include "controls/velmo.h"

#include "forms/list_box.h"
#include "support/reference_image.h"
#include "support/test_output.h"
#include "tarvel/colour.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace controls {
namespace {

const std::filesystem::path Pictures = QAROS_SOURCE_DIR "/resources/tarvel";

int CountColour(const QImage& image, QRgb colour)
{
    // Only exact matches count, so blended pixels along edges are left out. Callers therefore ask
    // for more than some number of pixels, or for none.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

// The skin's colours keep red in the lowest byte while Qt keeps it in the third: 0x0000FF becomes
// qRgb(255, 0, 0).
QRgb FromBgr(std::int32_t colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A shown window of 600 x 400 with one combo box and one slider. The layout makes both children of
// the widget, which deletes them.
struct RunWindow {
    RunWindow()
    {
        auto* layout = new QVBoxLayout(&widget);
        combo = new QComboBox;
        combo->addItems({ "Un", "Deux" });
        combo->setFixedSize(140, 26);
        layout->addWidget(combo);
        slider = new QSlider(Qt::Horizontal);
        slider->setFixedSize(200, 30);
        layout->addWidget(slider);
        widget.resize(600, 400);
        widget.show();
        // The colour outlives the Velmo that set it, so without this a test would start with the
        // colour of the one before.
        SkinBackColour = 0;
    }
    QWidget widget;
    QComboBox* combo;
    QSlider* slider;
};

TEST(Velmo, SkinPicturesHaveTheirSizes)
{
    struct Size {
        int number, width, height;
    };
    const Size sizes[] = { { 81, 300, 24 }, { 82, 310, 25 }, { 83, 150, 4 }, { 84, 45, 5 }, { 85, 54, 23 },
        { 86, 60, 24 }, { 87, 45, 15 }, { 88, 300, 25 }, { 89, 237, 183 }, { 90, 4, 132 }, { 91, 5, 60 },
        { 92, 4, 150 }, { 93, 5, 60 }, { 101, 250, 28 }, { 102, 192, 9 }, { 103, 8, 231 }, { 104, 8, 231 },
        { 108, 57, 19 }, { 109, 126, 23 }, { 110, 200, 23 }, { 111, 60, 7 }, { 112, 7, 50 }, { 113, 7, 50 },
        { 114, 60, 15 }, { 115, 64, 16 }, { 116, 60, 15 }, { 117, 60, 15 }, { 122, 18, 12 }, { 123, 15, 4 },
        { 124, 24, 9 }, { 125, 4, 15 } };
    for (const Size& size : sizes) {
        // A file that is missing or unreadable gives a null image of size 0 x 0, which fails with
        // its number.
        const QImage picture(QString::fromStdString((Pictures / (std::to_string(size.number) + ".bmp")).string()));
        EXPECT_EQ(picture.size(), QSize(size.width, size.height)) << size.number;
    }
    // The caption buttons beside the close button: minimise, maximise and restore, its size.
    for (const int buttons : { 86, 87, 108 }) {
        const QImage close(QString::fromStdString((Pictures / (std::to_string(buttons) + ".bmp")).string()));
        for (const char* role : { "-reduire", "-agrandir", "-restaurer" }) {
            const QImage picture(
                QString::fromStdString((Pictures / (std::to_string(buttons) + role + ".bmp")).string()));
            EXPECT_EQ(picture.size(), close.size()) << buttons << role;
            // The same size alone would also pass for a copy of the close button's picture.
            EXPECT_NE(picture, close) << buttons << role;
        }
    }
}

TEST(Velmo, AttachGivesTheStyleBackColourAndKeepsTheClientSize)
{
    struct Case {
        std::int32_t style;
        std::int32_t backColour;
    };
    // Style 1 is the one with the darker colour. Style 4 is attached here without the second
    // constructor argument, which changes its outcome in a later test.
    for (const Case& c : { Case { 0, 0xEEEEEE }, { 1, 0x666666 }, { 2, 0xEEEEEE }, { 3, 0xEEEEEE }, { 4, 0xEEEEEE } }) {
        RunWindow window;
        Velmo velmo(Pictures);
        velmo.Attach(&window.widget, c.style);
        // The flag has to be back at 0 once Attach returns.
        EXPECT_EQ(SkinAttachBusy, 0);
        EXPECT_EQ(SkinBackColour, c.backColour) << c.style;
        EXPECT_EQ(window.widget.palette().color(QPalette::Window).rgb() & 0xFFFFFF, FromBgr(c.backColour) & 0xFFFFFF);
        // The frame is painted round the client area, which keeps its size.
        EXPECT_EQ(window.widget.contentsRect().size(), QSize(600, 400)) << c.style;
        // The frame is added outside the 600 x 400, so the widget itself must have grown.
        EXPECT_GT(window.widget.height(), 400) << c.style;
        EXPECT_TRUE(window.widget.windowFlags().testFlag(Qt::FramelessWindowHint));
    }
}

TEST(Velmo, EveryFrameStyleLooksAsItsReference)
{
    for (int style = 0; style < 4; ++style) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Ouvrir"));
        bar->addMenu(QStringLiteral("&Edition"))->addAction(QStringLiteral("&Copier"));
        bar->addMenu(QStringLiteral("&Aide"))->addAction(QStringLiteral("A &propos"));
        layout->setMenuBar(bar);
        layout->addWidget(new QLabel(QStringLiteral("Zone cliente")));
        window.setWindowTitle(QStringLiteral("Programme Kiv"));
        window.resize(420, 240);
        window.show();
        // Declared after the window, so it is destroyed first, while the window still exists.
        Velmo velmo(Pictures);
        velmo.Attach(&window, style);
        EXPECT_EQ(window.contentsRect().size(), QSize(420, 240)) << style;
        // The frame is part of the widget, so grabbing the window takes it in; a frame drawn by
        // the desktop would be missing.
        qaros::test::ExpectMatchesReference(window.grab().toImage(),
            QAROS_SOURCE_DIR "/tests/controls/references/velmo_frame_style_" + std::to_string(style) + ".png");
    }
}

TEST(Velmo, OtherStylesAttachNothingAndKeepTheLastBackColour)
{
    RunWindow window;
    Velmo velmo(Pictures);
    velmo.Attach(&window.widget, 7);
    EXPECT_EQ(SkinBackColour, 0);
    // An unknown style still sets the window's palette from the shared colour, here the 0 left by
    // RunWindow.
    EXPECT_EQ(window.widget.palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0u);

    // Gives the shared colour a known value other than 0, so that the next check can see whether
    // style 4 replaces it.
    velmo.Attach(&window.widget, 1);
    const std::int16_t allowed = 1;
    // With this argument style 4 sets no colour, so 0x666666 remains; without it, style 4 gives
    // 0xEEEEEE.
    Velmo withStyle4(Pictures, &allowed);
    withStyle4.Attach(&window.widget, 4); // style 4 allowed: no such style, nothing set
    EXPECT_EQ(SkinBackColour, 0x666666);
    velmo.Attach(nullptr, 2); // no window: nothing but the busy flag
    EXPECT_EQ(SkinAttachBusy, 0);
}

TEST(Velmo, CaptionWithoutFrameSkinDoesNothing)
{
    Velmo velmo(Pictures);
    // Nothing is expected of the picture: the test passes if this call, made before any window is
    // known, and the one after Attach both return.
    velmo.Caption("Fen\xEAtre");
    RunWindow window;
    velmo.Attach(&window.widget, 0);
    velmo.Caption("Fen\xEAtre");
}

TEST(Velmo, CombosTakeTheButtonOfTheAttachedStyle)
{
    // Colours from the faces of the two buttons. Counting their pixels tells which button was
    // drawn.
    const QRgb style0Face = qRgb(45, 80, 123);
    const QRgb style2HotFace = qRgb(84, 157, 101); // button 114 in its hot state
    {
        RunWindow window;
        Velmo velmo(Pictures);
        velmo.Combo(0, &window.widget); // before any Attach: style 0
        const QImage image = window.combo->grab().toImage();
        EXPECT_GT(CountColour(image, style0Face), 40);
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u); // colour 0: black frame
    }
    {
        RunWindow window;
        Velmo velmo(Pictures);
        velmo.Attach(&window.widget, 2);
        velmo.Combo(0, &window.widget);
        // The hot state follows the pointer, so its arrival is sent as an event and the real mouse
        // plays no part.
        QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
        QCoreApplication::sendEvent(window.combo, &enter);
        const QImage image = window.combo->grab().toImage();
        image.save(QString::fromStdString((qaros::test::outputFolder() / "velmo_combo_style2_hot.png").string()));
        EXPECT_EQ(CountColour(image, style0Face), 0);
        EXPECT_GT(CountColour(image, style2HotFace), 40);
        // In the hot state the frame is not the colour 0 passed to Combo but a blend. One of its
        // parts is a system colour, so the expected value is worked out here and not written as a
        // constant.
        const QRgb hotFrame = FromBgr(tarvel::BlendColor(std::int32_t(0x80000010u), 0x25AC68, 18));
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, hotFrame & 0xFFFFFF);
    }
}

TEST(Velmo, AComboAfterStyle4StaysPlain)
{
    RunWindow window;
    Velmo velmo(Pictures);
    velmo.Attach(&window.widget, 4);
    // Taken after Attach, which changes the window's colours, so that any difference would come
    // from Combo alone.
    const QImage plain = window.combo->grab().toImage();
    velmo.Combo(0, &window.widget);
    EXPECT_EQ(window.combo->grab().toImage(), plain);
}

TEST(Velmo, SlidersAndCombosAreRestoredWhenVelmoGoes)
{
    RunWindow window;
    QImage plainCombo;
    QImage plainSlider;
    {
        Velmo velmo(Pictures);
        velmo.Attach(&window.widget, 0);
        // Taken with the window already attached, so the last comparison covers just what Combo
        // and slidat put on.
        plainCombo = window.combo->grab().toImage();
        plainSlider = window.slider->grab().toImage();
        velmo.Combo(0x0000FF, &window.widget);
        velmo.slidat(0x00FF00, &window.widget);
        const QImage slider = window.slider->grab().toImage();
        // The slider's corner shows the colour passed to slidat, and the combo's corner the one
        // passed to Combo.
        EXPECT_EQ(slider.pixel(0, 0) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);
        EXPECT_GT(CountColour(slider, qRgb(210, 210, 210)), 100);
        EXPECT_EQ(window.combo->grab().toImage().pixel(0, 0) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
        // Afterwards the box must return to its plain look, not to the first skin.
        velmo.Combo(0x0000FF, &window.widget); // a second skin replaces the first
    }
    EXPECT_EQ(window.combo->grab().toImage(), plainCombo);
    EXPECT_EQ(window.slider->grab().toImage(), plainSlider);
}

TEST(Velmo, ComboBoxesOfTheFormsAreSkinnedAndStillRaiseTheirEvents)
{
    RunWindow window;
    auto* combo = new forms::ComboBox(&window.widget);
    combo->addItem("Un");
    combo->setGeometry(10, 300, 140, 26);
    // A child made after its window was shown stays hidden until it is shown itself.
    combo->show();
    // The events are raised by the outer control, but the box that is drawn and pressed is the
    // QComboBox inside it.
    auto* inner = combo->findChild<QComboBox*>();
    int mouseDowns = 0;
    combo->on("MouseDown", [&](forms::Event&) { ++mouseDowns; });
    const auto press = [&] {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(inner, &event);
        // Closes the list the press may have opened, so that the next press meets the box in the
        // same state.
        inner->hidePopup();
    };
    press();
    const int unskinned = mouseDowns;
    // With no event at all the last check would compare 0 with 0 and pass.
    ASSERT_GT(unskinned, 0);

    Velmo velmo(Pictures);
    velmo.Combo(0, &window.widget);
    EXPECT_GT(CountColour(inner->grab().toImage(), qRgb(45, 80, 123)), 40);
    press();
    // One press may raise more than one event. What matters is that the skinned box adds as many
    // again: 1 becomes 2, or 2 becomes 4.
    EXPECT_EQ(mouseDowns, 2 * unskinned);
}

TEST(Velmo, TheWindowMayGoFirst)
{
    // Held by pointer so that it can be destroyed before the Velmo, against the usual order of
    // locals.
    auto window = std::make_unique<RunWindow>();
    Velmo velmo(Pictures);
    velmo.Attach(&window->widget, 1);
    velmo.Combo(0, &window->widget);
    velmo.slidat(0, &window->widget);
    // The Velmo still has a frame, a combo box and a slider in hand. The test passes if neither
    // this nor the Velmo's own end, just after, reaches for a deleted widget.
    window.reset();
}

}
}
