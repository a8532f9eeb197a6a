/*
 * Tests the slider skin by what it paints and by how the sliders still behave. A test builds a
 * SliderWindow, gets a skin prepared by SliderSkinFor, and calls Attatch_Slider, which is the step
 * that takes over the sliders found in the window. Send then feeds mouse events straight to a
 * slider, and grabbed images are searched for the known colours of the pictures. The later tests
 * cover what is left alone and what happens when the skin or the window goes first.
 */
#include "skin_pictures.h"
#include "tarvel/factory.h"
#include "tarvel/subclass_router.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tarvel {
namespace {

using test::CountColour;
using test::Rgb;
using test::SaveForLooking;
using test::SkinPicture;

// Colours expected in the slider pictures. The tests recognise the track and the thumb's state by
// counting pixels of exactly these values, so a changed picture needs new values here.
const QRgb Track = Rgb(210, 210, 210);
const QRgb NormalThumb = Rgb(128, 128, 128);
const QRgb HotThumb = Rgb(168, 168, 168);
const QRgb ThumbCorner = Rgb(238, 238, 238);

// A shown window with three sliders, all at 20 in a range of 0 to 100. Their fixed sizes keep
// grabs taken before and after skinning comparable.
struct SliderWindow {
    SliderWindow()
    {
        auto* layout = new QHBoxLayout(&widget);
        horizontal = Add(layout, Qt::Horizontal, QSize(200, 30));
        untouched = Add(layout, Qt::Horizontal, QSize(200, 30));
        // The skin skips a slider whose "Tag" property is "NO", which makes this one the control
        // sample.
        untouched->setProperty("Tag", "NO");
        vertical = Add(layout, Qt::Vertical, QSize(30, 200));
        widget.resize(520, 240);
        widget.show();
    }

    static QSlider* Add(QHBoxLayout* layout, Qt::Orientation orientation, QSize size)
    {
        auto* slider = new QSlider(orientation);
        slider->setRange(0, 100);
        slider->setValue(20);
        slider->setFixedSize(size);
        layout->addWidget(slider);
        return slider;
    }

    QWidget widget;
    // Owned by the widget through its layout, so these pointers are valid only as long as the
    // window is.
    QSlider* horizontal;
    QSlider* untouched;
    QSlider* vertical;
};

// Returns a skin with its window and all four pictures set but not yet attached, so a test can
// still change a property before calling Attatch_Slider. The caller owns the skin, and destroying
// it undoes the skinning.
std::unique_ptr<_clsRCMSlider> SliderSkinFor(QWidget& window)
{
    auto skin = CreateInstance<_clsRCMSlider>(CLSID_clsRCMSlider);
    skin->p_OParentObj(&window);
    skin->p_ISldHThumb(SkinPicture(122));
    skin->p_ISldHTrack(SkinPicture(123));
    skin->p_ISldVThumb(SkinPicture(124));
    skin->p_ISldVTrack(SkinPicture(125));
    return skin;
}

// Delivers one event synchronously, built as the class Qt expects for its type: a handler of Enter
// casts to QEnterEvent, so a plain QEvent would not do. Types other than Enter and Leave are sent
// as left button events.
void Send(QWidget* widget, QEvent::Type type, QPointF at = QPointF(5, 5))
{
    if (type == QEvent::Enter) {
        QEnterEvent enter(at, at, at);
        QCoreApplication::sendEvent(widget, &enter);
    } else if (type == QEvent::Leave) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    } else {
        // The held buttons describe the state after the event: left down for a press, none for a
        // release.
        const bool press = type == QEvent::MouseButtonPress;
        QMouseEvent mouse(type, at, widget->mapToGlobal(at), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &mouse);
    }
}

TEST(SliderSkin, DrawsTrackAndThumbFromThePictures)
{
    SliderWindow window;
    const auto skin = SliderSkinFor(window.widget);
    skin->Attatch_Slider();
    for (QSlider* slider : { window.horizontal, window.vertical }) {
        const QImage image = slider->grab().toImage();
        SaveForLooking(image, slider == window.vertical ? "slider_vertical" : "slider_horizontal");
        // The limits are far below the real areas, so the test depends on the right picture being
        // used and not on exact geometry.
        EXPECT_GT(CountColour(image, Track), 100);
        EXPECT_GT(CountColour(image, NormalThumb), 20);
        EXPECT_EQ(CountColour(image, HotThumb), 0);
        // The background is the colour of the thumb picture's corner pixel.
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, ThumbCorner & 0xFFFFFF);
    }
    EXPECT_EQ(window.widget.focusWidget(), window.vertical); // the last slider found keeps the focus
}

TEST(SliderSkin, TheThumbIsHotUnderTheMouseAndNormalOnceReleasedOrLeft)
{
    SliderWindow window;
    const auto skin = SliderSkinFor(window.widget);
    skin->Attatch_Slider();
    QSlider* slider = window.horizontal;
    // Grabs the slider anew on each call, so it reports the thumb as painted at that moment.
    const auto hot = [&] { return CountColour(slider->grab().toImage(), HotThumb) > 20; };

    Send(slider, QEvent::Enter);
    EXPECT_TRUE(hot());
    SaveForLooking(slider->grab().toImage(), "slider_hot");
    Send(slider, QEvent::Leave);
    EXPECT_FALSE(hot());

    Send(slider, QEvent::Enter);
    const int before = slider->value();
    // With the value at 20, x = 190 of 200 lies far to the right of the thumb, so the press lands
    // on the track and moves the value.
    Send(slider, QEvent::MouseButtonPress, QPointF(190, 15));
    EXPECT_FALSE(hot());
    EXPECT_NE(slider->value(), before); // the control still handles the press itself
    Send(slider, QEvent::Enter);
    EXPECT_FALSE(hot()); // no hot thumb while the button is held
    Send(slider, QEvent::MouseButtonRelease, QPointF(190, 15));
    EXPECT_FALSE(hot());
    Send(slider, QEvent::Enter);
    EXPECT_TRUE(hot());
}

// Counts presses and returns false, so that the event travels on to the slider.
class PressCounter final : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

TEST(SliderSkin, WatchersInstalledBeforeTheSkinStillSeeTheMouse)
{
    SliderWindow window;
    PressCounter counter;
    window.horizontal->installEventFilter(&counter);
    const auto skin = SliderSkinFor(window.widget);
    skin->Attatch_Slider();
    Send(window.horizontal, QEvent::MouseButtonPress, QPointF(190, 15));
    Send(window.horizontal, QEvent::MouseButtonRelease, QPointF(190, 15));
    // Exactly one: the skin neither hides the press from an older filter nor shows it twice when
    // passing it on.
    EXPECT_EQ(counter.presses, 1);
}

TEST(SliderSkin, ABackColourReplacesTheThumbCorner)
{
    SliderWindow window;
    const auto skin = SliderSkinFor(window.widget);
    // Pure green reads the same in RGB and BGR order, so the expected value needs no conversion.
    skin->p_BackColor(0x00FF00);
    skin->Attatch_Slider();
    EXPECT_EQ(window.vertical->grab().toImage().pixel(0, 0) & 0xFFFFFF, Rgb(0, 255, 0) & 0xFFFFFF);

    skin->p_BackColor(-1); // a system colour of index 255: black
    EXPECT_EQ(skin->p_BackColor(), 0);
}

TEST(SliderSkin, SlidersTaggedNoAndMissingPicturesAreLeftAlone)
{
    SliderWindow window;
    const QImage plain = window.untouched->grab().toImage();
    const QImage plainHorizontal = window.horizontal->grab().toImage();
    {
        // One missing picture is enough to stop the whole skin: only the vertical track is empty,
        // yet the horizontal slider stays plain too. The block destroys this skin before the
        // complete one is attached.
        auto incomplete = SliderSkinFor(window.widget);
        incomplete->p_ISldVTrack(QImage());
        incomplete->Attatch_Slider();
        EXPECT_EQ(window.horizontal->grab().toImage(), plainHorizontal);
    }
    const auto skin = SliderSkinFor(window.widget);
    skin->Attatch_Slider();
    EXPECT_EQ(window.untouched->grab().toImage(), plain);
    // No router child means that the slider was never hooked, which an unchanged picture alone
    // would not prove.
    EXPECT_TRUE(window.untouched->findChildren<SubclassRouter*>().empty());
}

TEST(SliderSkin, AHiddenSliderDoesNotSeeTheMouse)
{
    SliderWindow window;
    const auto skin = SliderSkinFor(window.widget);
    skin->Attatch_Slider();
    window.horizontal->hide();
    const int before = window.horizontal->value();
    // sendEvent reaches a hidden widget as well, so it is the skin that has to keep the press from
    // the slider; otherwise the value would move as in the hot thumb test.
    Send(window.horizontal, QEvent::MouseButtonPress, QPointF(190, 15));
    Send(window.horizontal, QEvent::MouseButtonRelease, QPointF(190, 15));
    EXPECT_EQ(window.horizontal->value(), before);
}

TEST(SliderSkin, ReleasingTheSkinRestoresThePlainSlider)
{
    SliderWindow window;
    const QImage plain = window.horizontal->grab().toImage();
    auto skin = SliderSkinFor(window.widget);
    skin->Attatch_Slider();
    EXPECT_NE(window.horizontal->grab().toImage(), plain);
    // Destroying the skin must remove its routers at once: the next check runs without any turn of
    // the event loop.
    skin.reset();
    EXPECT_TRUE(window.widget.findChildren<SubclassRouter*>().empty());
    EXPECT_EQ(window.horizontal->grab().toImage(), plain);
}

TEST(SliderSkin, TheWindowMayGoBeforeItsSkin)
{
    auto window = std::make_unique<SliderWindow>();
    auto skin = SliderSkinFor(window->widget);
    skin->Attatch_Slider();
    // The window and its sliders go while still skinned. The skin must notice this, so that its
    // parent reads as null and its own destruction does not touch the dead widgets.
    window.reset();
    EXPECT_EQ(skin->p_OParentObj(), nullptr);
    skin.reset();
}

}
}
