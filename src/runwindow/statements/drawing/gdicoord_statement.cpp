#include "runwindow/statements/drawing/gdicoord_statement.h"

#include "base/leading_number.h"
#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "gfx/rounding.h"

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

constexpr int maxCapacity = 65535;
constexpr int maxCount = 32767;

std::string pointFileText(const GdiPoints& list)
{
    std::string text;
    base::appendLine(text, std::to_string(list.count));
    for (int i = 0; i < list.count; ++i) {
        base::appendLine(text, std::to_string(list.points[static_cast<std::size_t>(i)].x));
        base::appendLine(text, std::to_string(list.points[static_cast<std::size_t>(i)].y));
    }
    return text;
}

// The values of a point file: fields end at a line end or a comma; each is its leading number
// with its exponent, rounded halves to even and held to 32 bits.
std::vector<std::int32_t> pointFileValues(const std::string& text)
{
    std::vector<std::int32_t> values;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(",\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view field = std::string_view(text).substr(start, end - start);
        values.push_back(base::roundToInt32(base::leadingNumber(field, { .exponent = base::Exponent::E })));
        // A CR LF ends one field, not two.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return values;
}

struct GdiCoord {
    StatementIo& io;
    GdiPoints& list;

    void resize(int n)
    {
        list.points.resize(static_cast<std::size_t>(n));
        list.count = std::clamp(list.count, 0, n);
    }

    void append()
    {
        const auto a = io.numbers(2, true);
        if (!a || list.count >= maxCount)
            return;
        ++list.count;
        if (list.count > list.capacity())
            list.points.resize(static_cast<std::size_t>(list.count));
        list.points[static_cast<std::size_t>(list.count - 1)] = { toInt32((*a)[0]), toInt32((*a)[1]) };
    }

    void readPoint()
    {
        const auto a = io.numbers(1, true);
        if (!a)
            return;
        const int i = kiv::wholeInRange((*a)[0], 0, list.count);
        const PolygonPoint p = i >= 1 ? list.points[static_cast<std::size_t>(i - 1)] : PolygonPoint {};
        if (io.storeNumber(p.x))
            io.storeNumber(p.y);
    }

    void setPoint()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        if (const int i = kiv::wholeInRange((*a)[0], 0, list.count); i >= 1)
            list.points[static_cast<std::size_t>(i - 1)] = { toInt32((*a)[1]), toInt32((*a)[2]) };
    }

    // 1 when the file holds the list afterwards. Without a list nothing is written and an
    // existing file is kept.
    bool save(const std::filesystem::path& file)
    {
        if (list.capacity() == 0)
            return false;
        return io.writeFoundFile(file, pointFileText(list));
    }

    // 1 when the list was read; a file that cannot be read, or whose count is outside 0..32767,
    // leaves the list as it was.
    bool load(const std::filesystem::path& file)
    {
        std::string text;
        if (!base::readOpenFile(io.openFoundFile(file), text))
            return false;
        const std::vector<std::int32_t> values = pointFileValues(text);
        const int count = values.empty() ? 0 : values[0];
        if (count < 0 || count > maxCount)
            return false;
        list.points.assign(static_cast<std::size_t>(count), {});
        list.count = count;
        // A file that ends early repeats its last value.
        std::int32_t last = count;
        auto next = [&, k = std::size_t { 1 }]() mutable {
            if (k < values.size())
                last = values[k++];
            return last;
        };
        for (PolygonPoint& p : list.points) {
            p.x = next();
            p.y = next();
        }
        return true;
    }

    void file()
    {
        const auto a = io.numbers(1, true);
        if (!a)
            return;
        const bool saving = kiv::wholeInRange((*a)[0], 0, 1) == 1;
        if (saving && io.refusedInRestrictedMode())
            return;
        const auto text = io.text();
        if (!text)
            return;
        const base::Text path = kiv::trimSpaces(*text);
        if (path.empty()) {
            io.storeNumber(0);
            return;
        }
        const std::filesystem::path target = io.filePath(path);
        io.storeNumber((saving ? save(target) : load(target)) ? 1 : 0);
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto a = io.numbers(1, true))
                resize(kiv::wholeInRange((*a)[0], 2, maxCapacity));
            return;
        case 'B': io.storeNumber(list.capacity()); return;
        case 'C':
            if (const auto a = io.numbers(1, true)) {
                if (kiv::wholeInRange((*a)[0], 0, 1) == 1)
                    list.points.assign(list.points.size(), {});
                else
                    list.points.clear();
                list.count = 0;
            }
            return;
        case 'D': append(); return;
        case 'E': io.storeNumber(list.count); return;
        case 'F': readPoint(); return;
        case 'G': setPoint(); return;
        case 'H': file(); return;
        default: return;
        }
    }
};

}

void execGdiCoord(StatementIo& io, StatementHost& host)
{
    GdiCoord statement { io, drawingState(host).gdiPoints };
    statement.run(io.option());
}

}
