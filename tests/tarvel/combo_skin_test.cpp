/*
 * Attaches a skin to the combo boxes of a window and judges it by the pixels of grabbed images:
 * the button face tells the state, a corner pixel the frame colour. Window places combo boxes at
 * several depths, AttachedSkin() prepares and attaches a skin, and events sent straight to a
 * control change its state. The skin object has to live as long as its look is wanted, since
 * releasing it restores the plain control. The last test varies the order in which skin, window
 * and control are destroyed.
 */
#include "skin_pictures.h"
#include "tarvel/colour.h"
#include "tarvel/factory.h"
#include "tarvel/subclass_router.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tarvel {
namespace {

using test::CountColour;
using test::FromBgr;
using test::Rgb;
using test::SaveForLooking;
using test::SkinPicture;

// Faces of the four button states of picture 117 (unused, normal, hot, disabled).
const QRgb NormalFace = Rgb(45, 80, 123);
const QRgb HotFace = Rgb(105, 140, 183);
const QRgb DisabledFace = Rgb(150, 150, 150);
const QRgb Magenta = Rgb(255, 0, 255);

// A container standing for an image combo: its combo box is a window inside it.
class ImageComboHost final : public QWidget {
    Q_OBJECT
public:
    // The combo box is a child placed by hand, without a layout, so it stays 140 x 26 whatever the
    // size of the host.
    ImageComboHost()
        : inner(new QComboBox(this))
    {
        inner->addItems({ "C:", "D:" });
        inner->setGeometry(0, 0, 140, 26);
    }
    QComboBox* inner;
};

// A control of the window that wraps its combo box and watches its input, as the forms do.
class WrappingComboBox final : public QWidget {
    Q_OBJECT
public:
    // The filter is installed while the control is built, before a skin can reach the combo box,
    // so pressesSeen tells whether input still arrives here once a skin is attached.
    WrappingComboBox()
        : inner(new QComboBox(this))
    {
        inner->addItems({ "Un", "Deux" });
        inner->setGeometry(0, 0, 140, 26);
        inner->installEventFilter(this);
        setFixedSize(140, 26);
    }
    QComboBox* inner;
    int pressesSeen = 0;

protected:
    // Returns false after counting, so that the event goes on to the combo box.
    bool eventFilter(QObject*, QEvent* event) override
    {
        pressesSeen += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

// The Qt parents own the controls, so these pointers are valid only while widget lives, and a test
// may delete a control on its own.
struct Window {
    Window()
    {
        auto* layout = new QVBoxLayout(&widget);
        first = AddCombo(layout);
        auto* frame = new QFrame;
        auto* frameLayout = new QVBoxLayout(frame);
        nested = AddCombo(frameLayout);
        layout->addWidget(frame);
        untouched = AddCombo(layout);
        untouched->setProperty("Tag", "NO");
        lowerCaseTag = AddCombo(layout);
        // The tag is compared with its case: this box is expected to be skinned although it is
        // tagged.
        lowerCaseTag->setProperty("Tag", "no");
        imageCombo = new ImageComboHost;
        imageCombo->setFixedSize(140, 26);
        layout->addWidget(imageCombo);
        widget.resize(200, 220);
        widget.show();
    }

    static QComboBox* AddCombo(QVBoxLayout* layout)
    {
        auto* combo = new QComboBox;
        combo->addItems({ "Un", "Deux", "Trois" });
        // One size for all, so that the same pixel thresholds suit each box.
        combo->setFixedSize(140, 26);
        layout->addWidget(combo);
        return combo;
    }

    QWidget widget;
    QComboBox* first;
    QComboBox* nested;
    QComboBox* untouched;
    QComboBox* lowerCaseTag;
    ImageComboHost* imageCombo;
};

// Window and picture are set first because attaching without a picture does nothing. The caller
// has to keep the returned pointer, as its destruction takes the skin off again.
std::unique_ptr<_clsRCMCombo> AttachedSkin(QWidget& window)
{
    auto skin = CreateInstance<_clsRCMCombo>(CLSID_clsRCMCombo);
    skin->p_OParentObj(&window);
    skin->p_IComboImg(SkinPicture(117));
    skin->Attatch_ComboBox();
    return skin;
}

QRgb FrameOf(const QImage& image)
{
    // The mask drops the alpha byte, so the result can be compared with a plain colour.
    return image.pixel(0, 0) & 0xFFFFFF;
}

TEST(ComboSkin, DrawsItsFourButtonStatesFromThePicture)
{
    ASSERT_FALSE(SkinPicture(117).isNull());
    Window window;
    const auto skin = AttachedSkin(window.widget);
    // No colour was given, so these are the defaults. The frame colour reads -1 until attaching
    // has succeeded.
    EXPECT_EQ(skin->p_FrameColor(), 0x333333);
    EXPECT_EQ(skin->p_FrameHighLite(), 0x777777);
    EXPECT_EQ(skin->p_TransparentColor(), 0xFF00FF);
    EXPECT_EQ(skin->p_FrameStyle(), FrameFlat);
    QComboBox* combo = window.first;

    struct Expected {
        const char* name;
        QRgb face;
        QRgb frame;
    };
    // 0x80000010 asks for system colour 16. A weight of 18 out of 255 takes about 7 % of it and
    // the rest from the highlight 0x777777, so the hot frame stays close to the highlight.
    const QRgb hotFrame = FromBgr(std::uint32_t(BlendColor(std::int32_t(0x80000010u), 0x777777, 18)));
    // The expected face must cover more than 40 pixels and each other face fewer than 3, which
    // rules out a mix of states. Magenta must be gone altogether, and two opposite corners must
    // show the frame colour.
    const auto check = [&](const Expected& expected) {
        const QImage image = combo->grab().toImage();
        SaveForLooking(image, std::string("combo_") + expected.name);
        EXPECT_GT(CountColour(image, expected.face), 40) << expected.name;
        for (const QRgb other : { NormalFace, HotFace, DisabledFace }) {
            if (other != expected.face) {
                EXPECT_LT(CountColour(image, other), 3) << expected.name;
            }
        }
        EXPECT_EQ(CountColour(image, Magenta), 0) << expected.name;
        EXPECT_EQ(FrameOf(image), expected.frame & 0xFFFFFF) << expected.name;
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1) & 0xFFFFFF, expected.frame & 0xFFFFFF);
    };

    check({ "normal", NormalFace, FromBgr(0x333333) });

    // sendEvent() delivers at once, so the next grab already shows the new state and no real mouse
    // is needed.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(combo, &enter);
    check({ "hot", HotFace, hotFrame });

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(combo, &leave);
    check({ "left", NormalFace, FromBgr(0x333333) });

    // Each state is left again before the next begins, so a hot face can be put down to a single
    // cause.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(combo, &focusIn);
    check({ "focused", HotFace, hotFrame });
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(combo, &focusOut);
    check({ "focus_lost", NormalFace, FromBgr(0x333333) });

    combo->showPopup();
    check({ "dropped", HotFace, hotFrame });
    combo->hidePopup();

    // Disabling changes the face only; the frame keeps its normal colour.
    combo->setEnabled(false);
    check({ "disabled", DisabledFace, FromBgr(0x333333) });
}

TEST(ComboSkin, SkinsNestedAndInnerCombosButNotThoseTaggedNo)
{
    Window window;
    // Taken before attaching, to prove afterwards that the exempted box did not change by a pixel.
    const QImage plainUntouched = window.untouched->grab().toImage();
    const auto skin = AttachedSkin(window.widget);

    for (QComboBox* combo : { window.nested, window.lowerCaseTag, window.imageCombo->inner })
        EXPECT_GT(CountColour(combo->grab().toImage(), NormalFace), 40);
    const QImage untouched = window.untouched->grab().toImage();
    EXPECT_EQ(CountColour(untouched, NormalFace), 0);
    EXPECT_EQ(untouched, plainUntouched);
    SaveForLooking(window.widget.grab().toImage(), "combo_window");

    // In Qt a disabled parent disables its children, so the inner combo box must change its face
    // without a call of its own.
    window.imageCombo->setEnabled(false);
    EXPECT_GT(CountColour(window.imageCombo->inner->grab().toImage(), DisabledFace), 40);
}

TEST(ComboSkin, SkinsTheComboBoxAControlWrapsAndKeepsItsInput)
{
    Window window;
    auto* wrapped = new WrappingComboBox;
    auto* wrappedNo = new WrappingComboBox;
    wrappedNo->setProperty("Tag", "NO"); // on the control only, not on the combo box it wraps
    // The window is already on screen, so controls added now are shown by hand before the skin
    // attaches.
    window.widget.layout()->addWidget(wrapped);
    window.widget.layout()->addWidget(wrappedNo);
    wrapped->show();
    wrappedNo->show();
    const auto skin = AttachedSkin(window.widget);
    EXPECT_GT(CountColour(wrapped->inner->grab().toImage(), NormalFace), 40);
    EXPECT_EQ(CountColour(wrappedNo->inner->grab().toImage(), NormalFace), 0);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(wrapped->inner, &press);
    // Exactly one: the press still reaches the filter of the control, and reaches it once.
    EXPECT_EQ(wrapped->pressesSeen, 1);
    // A left press can open the list, so it is closed before the test ends.
    wrapped->inner->hidePopup();
}

TEST(ComboSkin, ColoursGivenBeforeAttachingAreTranslated)
{
    Window window;
    auto skin = CreateInstance<_clsRCMCombo>(CLSID_clsRCMCombo);
    skin->p_FrameColor(-1); // cannot be translated: black, and it stays black when attaching
    skin->p_FrameHighLite(std::int32_t(0x80000010u));
    // The getters return the translated colour, not the value that was given.
    EXPECT_EQ(skin->p_FrameColor(), 0);
    EXPECT_EQ(skin->p_FrameHighLite(), GetSysColor(16));
    skin->p_OParentObj(&window.widget);
    skin->p_IComboImg(SkinPicture(117));
    skin->Attatch_ComboBox();
    EXPECT_EQ(FrameOf(window.first->grab().toImage()), 0u);
    EXPECT_EQ(skin->GetLngColor(std::int32_t(0x80000005u)), GetSysColor(5));
    EXPECT_EQ(skin->GetLngColor(0x123456), 0x123456);
}

TEST(ComboSkin, WithoutKeyColourTheButtonImageIsCopiedWhole)
{
    Window window;
    const auto skin = AttachedSkin(window.widget);
    // Set after attaching, and it holds from the next painting on. With -1 no colour is left out,
    // so the magenta of the picture shows.
    skin->p_TransparentColor(-1);
    EXPECT_GT(CountColour(window.first->grab().toImage(), Magenta), 0);
}

TEST(ComboSkin, NothingHappensWithoutWindowOrPicture)
{
    Window window;
    const QImage plain = window.first->grab().toImage();
    auto skin = CreateInstance<_clsRCMCombo>(CLSID_clsRCMCombo);
    skin->p_OParentObj(&window.widget);
    skin->Attatch_ComboBox();
    // Still -1: attaching stopped before the default colours were filled in.
    EXPECT_EQ(skin->p_FrameColor(), -1);
    EXPECT_EQ(window.first->grab().toImage(), plain);
}

TEST(ComboSkin, ReleasingTheSkinRestoresThePlainControl)
{
    Window window;
    const QImage plain = window.first->grab().toImage();
    auto skin = AttachedSkin(window.widget);
    EXPECT_NE(window.first->grab().toImage(), plain);
    // A skinned combo box carries one SubclassRouter child. Releasing the skin has to remove it at
    // once, because no events are run before the next check.
    EXPECT_EQ(window.first->findChildren<SubclassRouter*>().size(), 1);
    skin.reset();
    EXPECT_TRUE(window.widget.findChildren<SubclassRouter*>().empty());
    EXPECT_EQ(window.first->grab().toImage(), plain);
}

TEST(ComboSkin, AttachingAgainSubclassesEachComboOnce)
{
    Window window;
    const auto skin = AttachedSkin(window.widget);
    skin->Attatch_ComboBox();
    EXPECT_EQ(window.first->findChildren<SubclassRouter*>().size(), 1);
    EXPECT_GT(CountColour(window.first->grab().toImage(), NormalFace), 40);
}

TEST(ComboSkin, TheWindowMayGoBeforeOrAfterItsSkin)
{
    {
        auto window = std::make_unique<Window>();
        auto skin = AttachedSkin(window->widget);
        window.reset();
        // The skin outlives its window here and must no longer hold a pointer to it.
        EXPECT_EQ(skin->p_OParentObj(), nullptr);
        skin->Attatch_ComboBox(); // no window: nothing
    }
    {
        auto window = std::make_unique<Window>();
        auto skin = AttachedSkin(window->widget);
        QApplication::setActiveWindow(&window->widget);
        window->first->setFocus();
        delete window->first; // one skinned control goes on its own, with the focus
        // This box was attached when it was deleted, so the release has to pass over controls that
        // are gone.
        skin.reset();
        window.reset();
    }
    {
        auto window = std::make_unique<Window>();
        auto skin = AttachedSkin(window->widget);
        QApplication::setActiveWindow(&window->widget);
        window->nested->setFocus();
        window.reset(); // the whole window goes while a skinned control has the focus
        skin.reset();
    }
}

}
}

#include "combo_skin_test.moc"
