/*
 * Carries out one option letter per call, on a frame that marks the speaker's place and on the
 * host's speech player. A short-lived struct ties the statement's operands to that frame, so even
 * a call that only speaks makes the frame if it is missing. When operands cannot be read, the
 * option has no effect.
 */
#include "runwindow/statements/sound/vocal_statement.h"

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "base/number_text.h"

#include "qttext/qt_text.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sound/speech_player.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>

namespace runwindow {

namespace {

// The speaker's place on the sheet, made hidden on first use.
QFrame& speakerFrame(StatementHost& host)
{
    // Without a sheet the window itself is the parent. Only direct children of the current parent
    // are searched, so a frame made on the window is not found once a sheet exists.
    QWidget* sheet = host.sheet() ? static_cast<QWidget*>(host.sheet()) : static_cast<QWidget*>(&host.windowControl());
    auto* frame = sheet->findChild<QFrame*>("Parle", Qt::FindDirectChildrenOnly);
    if (!frame) {
        frame = new QFrame(sheet);
        frame->setObjectName("Parle");
        frame->setFrameShape(QFrame::Box);
        frame->hide();
    }
    return *frame;
}

struct Vocal {
    StatementIo& io;
    StatementHost& host;
    QFrame& frame = speakerFrame(host);

    bool placeFromOperands()
    {
        const auto v = io.numbers(4, true);
        if (!v)
            return false;
        // A negative width or height becomes 0.
        frame.setGeometry(pixelCoordinate(placedX(host, Layer::Sheet, (*v)[0])), pixelCoordinate((*v)[1]),
            std::max(pixelCoordinate((*v)[2]), 0), std::max(pixelCoordinate((*v)[3]), 0));
        return true;
    }

    void storePlace()
    {
        // The order is x, y, width, height; the first refused store ends the list.
        for (const double v : { reportedX(host, Layer::Sheet, frame.x()), double(frame.y()), double(frame.width()),
                 double(frame.height()) })
            if (!io.storeNumber(rounded(v)))
                return;
    }

    void say(int voice, const std::string& text)
    {
        // A text of spaces alone stops here, so it does not cut the speech in progress. Voices 0
        // and 1 become the player's modes 1 and 2.
        const std::string trimmed = kiv::trimSpaces(base::TextView(text)).bytes();
        if (!trimmed.empty())
            host.speechPlayer().speak(trimmed, voice + 1);
    }
};

}

void execVocal(StatementIo& io, StatementHost& host)
{
    Vocal v { io, host };
    switch (io.option()) {
    case 'A':
        if (v.placeFromOperands()) {
            v.frame.raise();
            v.frame.show();
        }
        break;
    case 'B':
        if (const auto a = io.numbers(1, true))
            v.frame.setVisible(kiv::wholeInRange((*a)[0], 0, 1) == 1);
        break;
    case 'C':
        if (const auto a = io.numbers(1, true)) {
            if (kiv::wholeInRange((*a)[0], 0, 1) == 0)
                v.frame.raise();
            else
                v.frame.lower();
        }
        break;
    case 'D': v.placeFromOperands(); break;
    // Asks for the frame's state relative to its parent, so a shown frame answers 1 even while the
    // window is hidden.
    case 'E': io.storeNumber(v.frame.isVisibleTo(v.frame.parentWidget()) ? 1 : 0); break;
    case 'F': v.storePlace(); break;
    case 'G': {
        const auto a = io.numbers(1, true);
        if (!a)
            return;
        if (const auto text = io.text())
            v.say(kiv::wholeInRange((*a)[0], 0, 1), text->bytes());
        break;
    }
    case 'H': host.speechPlayer().stop(); break;
    case 'I':
        if (const auto a = io.numbers(1, true))
            v.say(kiv::wholeInRange((*a)[0], 0, 1), qttext::fromQString(QGuiApplication::clipboard()->text()).bytes());
        break;
    default: break;
    }
}

}
