/*
 * Creates the images, labels and background shape of the desktop look once, stacks them, and from
 * then on finds them by name and index in the window. Two constant tables hold the design places;
 * the constructor, loadPictures and reset all walk them, so a control's data is written in one
 * spot. reset puts everything back to hidden, empty and in place, while loadPictures only fills in
 * the pictures and shows nothing. The style number is not a member but lives in the tag of Image3.
 */
#include "runwindow/desktop_look.h"

#include "runwindow/look_pictures.h"

#include "base/text.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/shapes.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>

namespace runwindow {

namespace {

// One image of the look. An index of -1 means a single control rather than an element of an array,
// and the measures are pixels in the window.
struct Place {
    const char* name;
    int index;
    int picture; // 0: none
    bool stretch;
    int left, top, width, height;
};

// The look's images: picture, stretch and design place.
constexpr std::array<Place, 22> singlePlaces { {
    { "Image9", 1, 151, true, 0, 0, 32, 37 },
    { "Image17", -1, 139, false, 800, 272, 231, 8 },
    { "Image12", -1, 133, true, 0, 240, 257, 32 },
    { "Image14", -1, 137, true, 800, 148, 231, 129 },
    { "Image13", -1, 135, false, 800, 103, 231, 45 },
    { "Image7", 3, 0, false, 1000, 0, 40, 24 },
    { "Image8", -1, 165, false, 928, 22, 44, 59 },
    { "Image7", 5, 163, false, 272, 232, 32, 32 },
    { "Image1", -1, 127, true, 488, 0, 297, 116 },
    { "Image7", 7, 159, false, 611, 35, 32, 32 },
    { "Image7", 6, 159, false, 521, 35, 32, 32 },
    { "Image7", 0, 157, false, 251, 33, 32, 32 },
    { "Image7", 2, 161, false, 430, 34, 32, 32 },
    { "Image7", 1, 159, false, 341, 35, 32, 32 },
    { "Image7", 4, 0, false, 992, 28, 48, 48 },
    { "Image4", -1, 143, false, 792, 0, 237, 139 },
    { "Image9", 0, 149, true, 0, 0, 32, 11 },
    { "Image6", -1, 147, true, 0, 150, 416, 50 },
    { "Image10", -1, 129, false, 0, 120, 420, 80 },
    { "Image3", -1, 141, false, 0, 0, 664, 116 },
    { "Image11", -1, 131, false, 0, 192, 256, 48 },
    { "Image5", -1, 145, true, 416, 120, 649, 80 },
} };

// One label of the look, with its font size in points. Captions given here are only the starting
// text that reset restores.
struct LabelPlace {
    const char* name;
    int left, top, width, height;
    double points;
    int alignment;
    const char* caption;
};

constexpr std::array<LabelPlace, 6> labelPlaces { {
    { "Label5", 248, 123, 537, 17, 9, 0, "" },
    { "Label4", 8, 2, 449, 17, 9, 0, "" },
    { "Label6", 24, 59, 185, 17, 9.75, 0, "qaros.localhost" },
    { "Label1", 22, 37, 193, 40, 15.75, 0, "" },
    { "Label3", 832, 116, 201, 17, 9, 2, "" },
    { "Label2", 24, 130, 145, 17, 9, 0, "" },
} };

// The geometry is read before the picture is set and put back afterwards, so a stretched picture
// fills its design place whatever setPicture does to the size. An unstretched image keeps the size
// setPicture leaves it with. Number 0 leaves the image as it was, which is the case for elements 3
// and 4 of Image7.
void setPicture(forms::Image* image, int number, bool stretch)
{
    if (!image || number == 0)
        return;
    const QRect place = image->geometry();
    image->setProperty("Stretch", stretch);
    image->setPicture(lookPicture(number));
    if (stretch)
        image->setGeometry(place);
}

}

DesktopLook::DesktopLook(forms::Form& window)
    : m_window(window)
{
    window.add<forms::Shape>("Shape1");
    for (const Place& place : singlePlaces)
        window.add<forms::Image>(place.name, place.index);
    for (int i = 0; i < rowButtonCount; ++i) {
        window.add<forms::Image>("Image15", i);
        window.add<forms::Image>("Image16", i);
    }
    for (const LabelPlace& place : labelPlaces)
        window.add<forms::Label>(place.name);
    // Sent to the back in the look's stacking order, topmost first, so all lie below the viewport.
    const auto lower = [this](const char* name, int index = -1) { control(name, index)->lower(); };
    // Each lower() call puts its control beneath all its siblings, so the one lowered first ends
    // up highest of the group and Shape1, lowered last, lies at the very bottom. Every control of
    // the look is lowered exactly once; one added to the tables needs a call here too, at its
    // place in the order, or it stays above the rest.
    lower("Image9", 1);
    lower("Image17");
    lower("Label5");
    lower("Label4");
    // All the buttons go down before the Image15 sockets, so each button stays above its socket.
    for (int i = 0; i < rowButtonCount; ++i)
        lower("Image16", i);
    for (int i = 0; i < rowButtonCount; ++i)
        lower("Image15", i);
    for (const char* name : { "Label6", "Label1", "Image12", "Image14", "Label3", "Image13" })
        lower(name);
    for (const auto& [name, index] : std::initializer_list<std::pair<const char*, int>> { { "Image7", 3 }, { "Image8", -1 },
             { "Image7", 5 }, { "Image1", -1 }, { "Image7", 7 }, { "Image7", 6 }, { "Label2", -1 }, { "Image7", 0 },
             { "Image7", 2 }, { "Image7", 1 }, { "Image7", 4 }, { "Image4", -1 }, { "Image9", 0 }, { "Image6", -1 },
             { "Image10", -1 }, { "Image3", -1 }, { "Image11", -1 }, { "Image5", -1 }, { "Shape1", -1 } })
        lower(name, index);
    // reset dereferences every control it looks up, so it can run only once all of them have been
    // added.
    reset();
}

forms::Control* DesktopLook::control(const char* name, int index) const
{
    return m_window.control(name, index);
}

forms::Image* DesktopLook::image(const char* name, int index) const
{
    return dynamic_cast<forms::Image*>(control(name, index));
}

// An empty tag, or one that does not begin with a number, leaves the value at 0. from_chars skips
// no blanks, so "3" gives 3 and " 3" gives 0, while text after the digits is ignored.
int DesktopLook::style() const
{
    const std::string tag = control("Image3")->tag().bytes();
    int value = 0;
    std::from_chars(tag.data(), tag.data() + tag.size(), value);
    return value;
}

int DesktopLook::titleButtonIndex(const forms::Control& c) const
{
    return base::equalsIgnoringCase(base::TextView(c.name()), "Image7") ? c.index() : -1;
}

int DesktopLook::rowButtonIndex(const forms::Control& c) const
{
    return base::equalsIgnoringCase(base::TextView(c.name()), "Image16") ? c.index() : -1;
}

// A stretched picture keeps the geometry the image has at this moment, not the one in the table,
// so images moved since the last reset stay where they are.
void DesktopLook::loadPictures()
{
    for (const Place& place : singlePlaces)
        setPicture(image(place.name, place.index), place.picture, place.stretch);
    for (int i = 0; i < rowButtonCount; ++i) {
        setPicture(image("Image15", i), 153, false);
        setPicture(image("Image16", i), 155, true);
    }
}

void DesktopLook::reset()
{
    chromeOn = false;
    helpFolder.clear();
    for (const Place& place : singlePlaces) {
        forms::Image* i = image(place.name, place.index);
        // The picture is cleared before the geometry is set, so any resizing that comes with a
        // picture change cannot outlast the design size.
        i->setPicture({});
        i->setGeometry(place.left, place.top, place.width, place.height);
        i->setVisible(false);
        // Comparing with a string_view compares the characters; two plain char pointers would
        // compare addresses. The launcher buttons start with a handler tag of key 0 and argument
        // 0, except element 5, which starts empty like the other images.
        i->setTag(place.name == std::string_view("Image7") && place.index != 5 ? "0:0" : "");
        i->setToolTipText("");
    }
    for (int i = 0; i < rowButtonCount; ++i) {
        forms::Image* socket = image("Image15", i);
        socket->setPicture({});
        // Sockets are 91 wide but only 88 apart, so neighbours overlap by 3 pixels. Element 7
        // starts at 616 and its button at 646, which centres the 32-pixel button to within a
        // pixel.
        socket->setGeometry(88 * i, 0, 91, 116);
        socket->setVisible(false);
        forms::Image* button = image("Image16", i);
        button->setPicture({});
        button->setGeometry(30 + 88 * i, 33, 32, 32);
        button->setVisible(false);
        button->setTag("0:0");
        button->setToolTipText("");
    }
    for (const LabelPlace& place : labelPlaces) {
        forms::Control* label = control(place.name);
        label->setGeometry(place.left, place.top, place.width, place.height);
        label->setProperty("BackStyle", 0);
        label->setProperty("FontName", "Arial");
        label->setProperty("FontSize", place.points);
        label->setProperty("FontBold", true);
        label->setProperty("ForeColor", 0);
        label->setProperty("Alignment", place.alignment);
        label->setProperty("Caption", place.caption);
        label->setVisible(false);
    }
    forms::Control* shape = control("Shape1");
    shape->setGeometry(0, 0, 793, 198);
    shape->setProperty("BackStyle", 1);
    shape->setProperty("BorderStyle", 0);
    shape->setVisible(false);
    control("Image3")->setTag("");
}

}
