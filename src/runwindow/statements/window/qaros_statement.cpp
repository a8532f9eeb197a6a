/*
 * Dresses the run window with its title band, buttons, side panels and bottom band, and changes
 * those parts afterwards, one option letter per call. Option A comes first: open() loads the
 * pictures, shows the parts for a style from 0 to 7, sizes the window and lets layOut() place
 * everything around the viewport. Later options adjust single controls, and many of them depend on
 * the style in force. What must last between calls lives in the window's DesktopLook and in the
 * controls themselves, since the Look built for a call is temporary. Letters not handled here are
 * passed on to the dialogs.
 */
#include "runwindow/statements/window/qaros_statement.h"

#include "qttext/qt_text.h"
#include "runwindow/desktop_look.h"
#include "runwindow/handler_tag.h"
#include "runwindow/message_panel.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "forms/shapes.h"
#include "gfx/picture.h"

#include <QDate>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <filesystem>

namespace runwindow {

namespace {

// Slot of option N to its title-bar button.
constexpr int slotButtons[] = { 0, 1, 2, 6, 7, 3, 4 };

struct Look {
    StatementIo& io;
    RunWindow& window;
    DesktopLook& look;

    // Finds a part by name, with an index for parts that come in numbered sets. Callers use the
    // result at once, so the name and index must exist in the look.
    forms::Control* c(const char* name, int index = -1) const { return look.control(name, index); }
    void show(const char* name, int index = -1) const { c(name, index)->setVisible(true); }
    void hide(const char* name, int index = -1) const { c(name, index)->setVisible(false); }

    // Gives a null image for an empty name or anything that is not a regular file, and callers
    // then keep the picture already in place. The error code overload keeps a failed file check
    // from throwing.
    QImage pictureFile(const base::Text& text) const
    {
        const std::filesystem::path file = io.filePath(text);
        std::error_code ignored;
        if (text.empty() || !std::filesystem::is_regular_file(file, ignored))
            return {};
        return gfx::loadPicture(io.openFoundFile(file), file);
    }

    void open()
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        // The style carries two choices: style % 4 picks one of four layouts, and a style above 3
        // picks the variant with the row of buttons. Style 6, for example, is layout 2 in that
        // variant.
        const int style = kiv::wholeInRange((*v)[0], 0, 7);
        c("Label3")->setProperty("ForeColor", 0);
        for (const char* name : { "Label4", "Label6", "Label2" })
            c(name)->setProperty("ForeColor", 0xDFDFDF);
        c("Label1")->setProperty("ForeColor", 0xBFBFBF);
        c("Shape1")->setProperty("BackColor", 0);
        look.loadPictures();
        const int strip = kiv::wholeInRange((*v)[1], 0, 320);
        const auto line = io.text();
        if (!line)
            return;

        window.setCaption("");
        c("Image3")->setTag(base::TextView(std::to_string(style)));
        c("Label2")->setProperty("Caption", kiv::trimSpaces(*line));
        c("Label3")->setProperty("Caption", qttext::fromQString(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"))));
        c("Label4")->setProperty("Caption", common::VersionTitle);
        c("Label1")->setProperty("Caption", common::WindowTitle);
        // Message numbers for Image7 0 to 4. Buttons 6 and 7 get no tip here; option N sets theirs
        // through slots 3 and 4.
        const int tips[] = { 8, 322, 200, 8, 368 };
        for (int i = 0; i < 5; ++i)
            c("Image7", i)->setToolTipText(base::TextView(common::languageText(tips[i])));

        // Both bottom bands are hidden first because an earlier opening may have used the other
        // one. Band 1 returns to height 37 here, and layOut() gives it the strip height when there
        // is a strip.
        hide("Image9", 0);
        hide("Image9", 1);
        c("Image9", 1)->resize(c("Image9", 1)->width(), 37);
        const int b = strip > 0 ? 1 : 0;
        forms::Control* bottom = c("Image9", b);
        for (const char* name : { "Shape1", "Image3", "Image1", "Image4", "Image5", "Image6", "Image10" })
            show(name);
        bottom->setVisible(true);
        bottom->lower();
        // Button 5 is left out: its picture serves titleButton() as the default for slots 0 to 4.
        for (int i : { 0, 1, 2, 3, 4, 6, 7 })
            show("Image7", i);
        for (const char* name : { "Label1", "Label2", "Label3", "Label4", "Label5", "Label6" })
            show(name);
        hide("Image8");
        // Without the two labels the filler starts at the left edge. This move has to come before
        // layOut(), which works out the filler's width from its left edge.
        if (style > 3) {
            c("Image1")->move(0, c("Image1")->y());
            hide("Label1");
            hide("Label6");
        }
        switch (style % 4) {
        case 1:
            for (const char* name : { "Image6", "Image10", "Image5", "Label2" })
                hide(name);
            break;
        case 2:
            show("Image11");
            show("Image12");
            hide("Image6");
            break;
        case 3:
            for (const char* name : { "Image6", "Image10", "Image5", "Label2" })
                hide(name);
            show("Image13");
            show("Image14");
            hide("Image17");
            break;
        default: break;
        }
        look.chromeOn = true;
        window.frameStyle() = 1;
        window.pumpMessages();
        for (forms::Control* part : { static_cast<forms::Control*>(&window), window.viewport(), window.sheet() })
            part->setProperty("BackColor", lookBackColour);

        const QScreen* screen = QGuiApplication::primaryScreen();
        // Takes the full screen rectangle, not the part left free by task bars, and falls back to
        // 1024 by 768 when Qt reports no screen. The window must have this size before layOut()
        // reads its client width and height.
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        window.setGeometry(area);
        layOut(style, strip);
        io.storeNumber(lookBackColour);
    }

    // Places every part from the client size, so the window must already have its final size.
    // strip is the height of the bottom band, or 0 for a plain edge that reserves 5 pixels. With a
    // client area of 1024 by 768, layout 0 and no strip, the viewport starts at y 192 and is 768 -
    // 192 - 5 = 571 high.
    void layOut(int style, int strip)
    {
        const int sw = window.clientWidth();
        const int sh = window.clientHeight();
        if (strip > 0)
            c("Image9", 1)->resize(c("Image9", 1)->width(), strip);
        const int thin = strip > 0 ? strip : 5;
        forms::Control* visual = window.viewport();
        switch (style % 4) {
        case 1: visual->setGeometry(0, 140, sw, sh - 140 - thin); break;
        case 2:
            visual->setGeometry(257, 199, sw - 257, sh - 199 - thin);
            // Limited to 0 so that a low window cannot give a negative height. The same guard
            // protects the other computed sizes below.
            c("Image12")->resize(c("Image12")->width(), std::max(0, sh - 240 - thin));
            break;
        case 3:
            visual->setGeometry(0, 116, sw - 229, sh - 116 - thin);
            c("Image14")->resize(c("Image14")->width(), std::max(0, sh - 148 - (strip > 0 ? strip : 0)));
            break;
        default: visual->setGeometry(0, 192, sw, sh - 192 - thin); break;
        }
        // The sheet starts one pixel above the viewport and is one pixel taller, so its bottom
        // edge still meets the viewport's.
        window.sheet()->setGeometry(0, -1, visual->width(), visual->height() + 1);
        for (forms::Control* bar : { window.horizontalBar(), window.verticalBar() })
            setProperty(bar, "Value", 0);
        window.placeScrollBars();
        window.messagePanel().centre(sw, sh);

        forms::Control* bottom = c("Image9", strip > 0 ? 1 : 0);
        c("Shape1")->resize(sw, c("Shape1")->height());
        // Uses the band's current height, which is why the strip height had to be applied at the
        // top of this method.
        bottom->setGeometry(0, sh - bottom->height(), sw, bottom->height());
        c("Image4")->move(sw - 237, c("Image4")->y());
        for (const char* name : { "Image13", "Image14", "Image17" })
            c(name)->move(sw - 231, c(name)->y());
        // Must follow the move of Image4, whose left edge is where the filler ends. At width 1024
        // Image4 sits at 787, so a filler starting at 0 becomes 787 wide.
        fitFiller();
        c("Image7", 3)->move(sw - 40, c("Image7", 3)->y());
        c("Image7", 4)->move(sw - 48, c("Image7", 4)->y());
        c("Label3")->move(sw - 201, c("Label3")->y());
        c("Image5")->resize(std::max(0, sw - c("Image5")->x()), c("Image5")->height());
        c("Label5")->resize(std::max(0, c("Image4")->x() - 248), c("Label5")->height());
        c("Image8")->move(sw - 44, c("Image8")->y());

        SheetPages& pages = window.pages();
        pages.pageCount = 0;
        // The page width is taken from the viewport just placed, so this cannot move above the
        // layout switch.
        pages.pageWidth = visual->width();
        window.fitSheetScrollBars();
        pages.layoutPending = 1;
        window.markOpened();
    }

    // The filler from its left edge to the right end of the title band.
    void fitFiller() const
    {
        c("Image1")->resize(std::max(0, c("Image4")->x() - c("Image1")->x()), c("Image1")->height());
    }

    // Reads both operands before touching the label, so a failed one leaves the old title and
    // alignment. Option C reads the caption back from the same label.
    void titleLine()
    {
        const auto alignment = io.number();
        if (!alignment)
            return;
        const auto title = io.text();
        if (!title)
            return;
        const int a = kiv::wholeInRange(*alignment, 0, 2);
        c("Label5")->setProperty("Alignment", a);
        c("Label5")->setProperty("Caption", kiv::trimSpaces(*title));
    }

    // Gives a title-bar button its tip, handler tag and picture. The slot is not the control
    // index: slot 3, for instance, is Image7 6.
    void titleButton()
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        const int slot = kiv::wholeInRange((*v)[0], 0, 6);
        const base::Text tag = formatHandlerTag(kiv::wholeInRange((*v)[1], 0, 65535), kiv::wholeInRange((*v)[2], 0, 65535));
        const auto tip = io.text();
        if (!tip)
            return;
        const auto file = io.text();
        if (!file)
            return;
        // Checked only after all operands are read, so the statement consumes the same operands in
        // every style. Above style 3 only slot 6, which is Image7 4, can be changed.
        if (look.style() > 3 && slot != 6)
            return;
        auto* button = look.image("Image7", slotButtons[slot]);
        // The default picture goes in first, so a file that is missing or cannot be loaded leaves
        // the default and not the picture of an earlier call. Slots 5 and 6 keep their own
        // pictures throughout.
        if (slot <= 4)
            button->setPicture(look.image("Image7", 5)->picture());
        button->setToolTipText(kiv::trimSpaces(*tip));
        button->setTag(tag);
        if (slot <= 4)
            if (const QImage picture = pictureFile(kiv::trimSpaces(*file)); !picture.isNull())
                button->setPicture(picture);
    }

    // Moves the filler's left edge to make room for 2 to 5 buttons, then refits its width so the
    // right end stays put. A count of 3 picks entry 1, so the filler starts at 488.
    void roundButtonCount()
    {
        const auto n = io.number();
        if (!n || look.style() > 3)
            return;
        static constexpr int lefts[] = { 383, 488, 576, 663 };
        c("Image1")->move(lefts[kiv::wholeInRange(*n, 2, 5) - 2], c("Image1")->y());
        fitFiller();
    }

    // Swaps Image8 and Image7 4: 1 shows the cover on top and hides the button, 0 does the
    // reverse, so one of the two is visible after each call.
    void helpCover()
    {
        const auto n = io.number();
        if (!n)
            return;
        const bool cover = kiv::wholeInRange(*n, 0, 1) == 1;
        c("Image8")->setVisible(cover);
        c("Image7", 4)->setVisible(!cover);
        if (cover)
            c("Image8")->raise();
    }

    // Joins the install folder and three names with slashes and keeps the path for option R if it
    // exists. An operand error keeps the earlier path and stores nothing, while a path that is not
    // found empties it and stores 0.
    void helpFolder()
    {
        std::string path = base::fileNameText(window.installFolder()).bytes();
        for (int i = 0; i < 3; ++i) {
            const auto name = io.text();
            if (!name)
                return;
            path += "/" + kiv::trimSpaces(*name).bytes();
        }
        std::error_code ignored;
        const bool found = std::filesystem::exists(io.filePath(base::TextView(path)), ignored);
        look.helpFolder = found ? path : std::string();
        io.storeNumber(found ? 1 : 0);
    }

    // Shows the first 1 to 8 pairs and hides none. Going from 5 to 3 therefore needs hideRow() in
    // between, or all 5 stay visible.
    void showRow()
    {
        const auto n = io.number();
        if (!n || look.style() < 4)
            return;
        for (int i = 0; i < kiv::wholeInRange(*n, 1, 8); ++i) {
            show("Image15", i);
            show("Image16", i);
        }
    }

    void hideRow()
    {
        if (look.style() < 4)
            return;
        for (int i = 0; i < rowButtonCount; ++i) {
            hide("Image15", i);
            hide("Image16", i);
        }
    }

    void rowHandler()
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        const auto tip = io.text();
        if (!tip || look.style() < 4)
            return;
        // The program counts row buttons from 1 and the controls from 0, so button 3 is Image16 2.
        forms::Control* button = c("Image16", kiv::wholeInRange((*v)[0], 1, 8) - 1);
        button->setTag(formatHandlerTag((*v)[1], (*v)[2]));
        button->setToolTipText(*tip);
    }

    void rowPicture()
    {
        const auto n = io.number();
        if (!n)
            return;
        const auto file = io.text();
        if (!file || look.style() < 4)
            return;
        // There is no default picture here: a file that gives no image leaves the button as it
        // was.
        if (const QImage picture = pictureFile(kiv::trimSpaces(*file)); !picture.isNull())
            look.image("Image16", kiv::wholeInRange(*n, 1, 8) - 1)->setPicture(picture);
    }

    // Sets where Image17 divides the side panel, with 0 meaning no divider. Image14 above it is
    // sized to match: position 400 makes it 400 - 148 = 252 high, and 0 in a client height of 768
    // makes it 627.
    void divider()
    {
        const auto n = io.number();
        if (!n)
            return;
        const int height = window.clientHeight();
        const int position = kiv::wholeInRange(*n, 0, height);
        if (position > 0) {
            c("Image17")->move(c("Image17")->x(), position);
            c("Image17")->setVisible(true);
            c("Image14")->resize(c("Image14")->width(), std::max(0, position - 148));
        } else {
            c("Image17")->setVisible(false);
            c("Image14")->resize(c("Image14")->width(), std::max(0, height - 141));
        }
    }

    void run(char option)
    {
        switch (option) {
        case 'A': open(); return;
        case 'B': titleLine(); return;
        case 'C': io.storeText(base::TextView(c("Label5")->property("Caption").toText())); return;
        case 'N': titleButton(); return;
        case 'O': roundButtonCount(); return;
        case 'P': helpCover(); return;
        case 'Q': helpFolder(); return;
        case 'R': io.storeText(base::TextView(look.helpFolder)); return;
        case 'S': showRow(); return;
        case 'T': hideRow(); return;
        case 'U': rowHandler(); return;
        case 'V': rowPicture(); return;
        case 'W': divider(); return;
        // The returned flag is dropped, so a letter that neither switch knows does nothing.
        default: runQarosDialog(option, io, window); return;
        }
    }
};

}

void execQaros(StatementIo& io, RunWindow& window)
{
    // The option letter is taken before any operand is read, as it decides how many operands
    // follow and of what type.
    Look { io, window, window.look() }.run(io.option());
}

}
