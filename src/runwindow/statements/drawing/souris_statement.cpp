/*
 * Carries out the mouse statements of a run, with the option letter choosing the step. The
 * pointer's shape and visibility are held in an object kept in the host's family states, so they
 * last from one statement to the next. The zones and the last event live in the host's mouse
 * input, and the options here edit or report them in place. Zones of the sheet are stored with the
 * page offset added to x, which is taken off again when they are read.
 */
#include "runwindow/statements/drawing/souris_statement.h"

#include "base/number_text.h"
#include "runwindow/input/mouse_input.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "forms/control.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

// The pointer the run asked for: the hourglass, and the cursor's display count, hidden below 0.
// At most one override cursor of its own is on the application's stack; it goes with the run
// window, so no run leaves the pointer changed or hidden behind it.
class RunPointer {
public:
    RunPointer() = default;
    // A copy would believe that it had pushed the cursor too, and would restore it a second time.
    RunPointer(const RunPointer&) = delete;
    RunPointer& operator=(const RunPointer&) = delete;
    ~RunPointer()
    {
        // Taken off only if this object put one on, so a run that left the pointer alone does not
        // remove someone else's override.
        if (m_pushed)
            QGuiApplication::restoreOverrideCursor();
    }

    void setWaiting(bool waiting)
    {
        m_waiting = waiting;
        apply();
    }
    void show(bool shown)
    {
        // Calls add up: after two hides the count is -2, and one show brings it to -1, which is
        // still hidden. Likewise, a show at 0 makes the next hide leave the pointer visible.
        m_displayCount += shown ? 1 : -1;
        apply();
    }

private:
    void apply()
    {
        const bool any = m_displayCount < 0 || m_waiting;
        if (!any) {
            if (m_pushed)
                QGuiApplication::restoreOverrideCursor();
            m_pushed = false;
            return;
        }
        // Hiding wins over the hourglass. Since m_waiting is kept, the hourglass comes back once
        // the count reaches 0 again.
        const QCursor shape(m_displayCount < 0 ? Qt::BlankCursor : Qt::WaitCursor);
        // Changed in place when already pushed, so that a single restore is enough to undo it.
        if (m_pushed)
            QGuiApplication::changeOverrideCursor(shape);
        else
            QGuiApplication::setOverrideCursor(shape);
        m_pushed = true;
    }

    bool m_waiting = false;
    int m_displayCount = 0;
    bool m_pushed = false;
};

// A value written into the zone table: rounded, kept out when it is no 16-bit integer.
void write16(std::int16_t& field, double value)
{
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined. A value of 40000, or one that is not a number, leaves the field as it was.
    const double r = std::nearbyint(value);
    if (r >= -32768 && r <= 32767)
        field = static_cast<std::int16_t>(r);
}

struct Souris {
    StatementIo& io;
    StatementHost& host;

    MouseInput& mouse() { return host.mouse(); }

    // Reads t, z and count - 2 more numbers; the zone and the operands.
    std::optional<std::pair<std::reference_wrapper<MouseZone>, std::vector<double>>> zone(int count, int& target)
    {
        // The zone is returned by reference, so callers write straight into the mouse table. The
        // operands still hold the target and the zone at 0 and 1, so a caller's own values start
        // at index 2.
        auto a = io.numbers(count, true);
        if (!a)
            return std::nullopt;
        // The target goes out separately because the caller needs it to choose the x offset.
        target = kiv::wholeInRange((*a)[0], 0, mouseTargetCount - 1);
        const int z = kiv::wholeInRange((*a)[1], 0, mouseZoneCount - 1);
        return std::pair(std::ref(mouse().zones[std::size_t(target)][std::size_t(z)]), std::move(*a));
    }

    // Sheet zones move with the page offset; other targets have none.
    double offset(int target) const { return target == sheetMouseTarget ? host.pages().pageOffset : 0; }

    void writeRectangle(MouseZone& z, int target, const std::vector<double>& a, std::size_t first)
    {
        // An x of 100 with a page offset of 500 is stored as 600. The four edges are written one
        // by one, so an edge that does not fit in 16 bits keeps its old value while the others
        // change.
        write16(z.left, a[first] + offset(target));
        write16(z.top, a[first + 1]);
        write16(z.right, a[first + 2] + offset(target));
        write16(z.bottom, a[first + 3]);
    }

    // The run window's edges on the screen: its place and outer size.
    QRect screenEdges() const { return host.windowControl().frameGeometry(); }

    void moveCursor()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        const QWidget* inner = host.clientArea() ? host.clientArea() : &host.windowControl();
        const int x = kiv::wholeInRange((*a)[0], 0, inner->width());
        const int y = kiv::wholeInRange((*a)[1], 0, inner->height());
        const QRect edges = screenEdges();
        QCursor::setPos(edges.left() + x, edges.top() + y);
    }

    void readCursor()
    {
        const QPoint at = QCursor::pos();
        const QRect edges = screenEdges();
        const int left = edges.left(), top = edges.top();
        // Added up rather than taken from QRect::right() and bottom(), which are one less for
        // historical reasons in Qt.
        const int right = left + edges.width(), bottom = top + edges.height();
        // Outside the window an axis reads 0 by itself. With a left of 100 and a width of 400, a
        // pointer at 350 gives 250 and one at 501 gives 0, whatever y is.
        const int x = at.x() < left || at.x() > right ? 0 : at.x() - left;
        const int y = at.y() < top || at.y() > bottom ? 0 : at.y() - top;
        if (io.storeNumber(x))
            io.storeNumber(y);
    }

    std::optional<int> flag()
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return kiv::wholeInRange(*n, 0, 1);
    }

    void run(char option)
    {
        // Filled in by zone() for the options that work on a zone.
        int t = 0;
        switch (option) {
        case 'A':
            if (const auto f = flag())
                host.familyStates().get<RunPointer>().setWaiting(*f == 1);
            return;
        case 'B':
            // Operands after the target and the zone: button, left, top, right, bottom, key and
            // argument.
            if (auto r = zone(9, t)) {
                MouseZone& z = r->first;
                const auto& a = r->second;
                write16(z.button, kiv::wholeInRange(a[2], 0, 2));
                writeRectangle(z, t, a, 3);
                write16(z.key, a[7]);
                write16(z.argument, a[8]);
            }
            return;
        case 'C':
            if (auto r = zone(3, t))
                write16(r->first.get().button, kiv::wholeInRange(r->second[2], 0, 2));
            return;
        case 'D':
            if (auto r = zone(6, t))
                writeRectangle(r->first, t, r->second, 2);
            return;
        case 'E':
            if (auto r = zone(4, t)) {
                write16(r->first.get().key, r->second[2]);
                write16(r->first.get().argument, r->second[3]);
            }
            return;
        case 'F':
            // The whole zone goes back to its defaults, key and argument included.
            if (auto r = zone(2, t))
                r->first.get() = MouseZone {};
            return;
        case 'G':
            if (auto r = zone(2, t)) {
                const MouseZone& z = r->first;
                // This is the offset of the moment, so edges written under another page offset
                // read differently now.
                const double d = offset(t);
                io.storeNumber(z.left - d) && io.storeNumber(z.top) && io.storeNumber(z.right - d) && io.storeNumber(z.bottom);
            }
            return;
        case 'H':
            if (auto r = zone(2, t))
                io.storeNumber(r->first.get().key) && io.storeNumber(r->first.get().argument);
            return;
        // A key of 0 means that the zone has no procedure to run.
        case 'I':
            if (auto r = zone(2, t))
                if (r->first.get().key != 0)
                    io.runAfterStatement(r->first.get().key, r->first.get().argument);
            return;
        case 'J':
            if (auto r = zone(2, t))
                io.storeNumber(r->first.get().button);
            return;
        case 'K':
            // The flag belongs to a whole target and leaves its zones as they are.
            if (const auto a = io.numbers(2, true))
                mouse().zonesOff[std::size_t(kiv::wholeInRange((*a)[0], 0, mouseTargetCount - 1))]
                    = static_cast<std::int16_t>(kiv::wholeInRange((*a)[1], 0, 1));
            return;
        case 'L': {
            const MouseRecord& last = mouse().last;
            io.storeNumber(last.source) && io.storeNumber(last.button) && io.storeNumber(last.x) && io.storeNumber(last.y);
            return;
        }
        case 'M': moveCursor(); return;
        case 'N': readCursor(); return;
        case 'O':
            // Counted, not switched: see RunPointer::show.
            if (const auto f = flag())
                host.familyStates().get<RunPointer>().show(*f == 1);
            return;
        default: return;
        }
    }
};

}

void execSouris(StatementIo& io, StatementHost& host)
{
    Souris statement { io, host };
    statement.run(io.option());
}

}
