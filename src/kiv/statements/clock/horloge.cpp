/*
 * Runs the HORLOGE statement: one option letter picks a wait, a clock text, a duration text or
 * work on a timer of the run window. Letters A to C, L and M are handled at once, while D to K
 * share a step that reads their numbers into engine.ArgValues, the timer first. A timer's tag is
 * the text "key:argument", which D and G write, J hands back as two numbers and K turns into a
 * procedure call. The timers belong to engine.RunWindow, which can be null; timer settings are
 * then skipped.
 */
#include "kiv/statements/clock/horloge.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/shared/operand_reader.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <thread>

namespace kiv {

namespace {

std::string twoDigits(long long n)
{
    std::string text = std::to_string(n);
    return text.size() < 2 ? "0" + text : text;
}

std::string nowText(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[32];
    // strftime returns 0 when the text does not fit, and buffer is then unspecified, so the result
    // is an empty text.
    return std::strftime(buffer, sizeof buffer, format, &local) ? std::string(buffer) : std::string();
}

// Whole seconds and fraction come from a single clock reading, so they belong to the same moment.
// The float cast keeps about 7 digits: after 65536 seconds (18:12:16) the steps are 1/128 second,
// and 86399.999 rounds to 86400.
double secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&t, &local);
    const double fraction = duration<double>(now.time_since_epoch()).count() - std::floor(duration<double>(now.time_since_epoch()).count());
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

// Waits while window messages run; a stopped program stops waiting.
void wait(Engine& engine, double milliseconds)
{
    const auto count = truncateToInt32(milliseconds);
    if (!count || *count <= 0)
        return;
    // The steady clock keeps the wait's length right when the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(*count);
    while (std::chrono::steady_clock::now() < deadline && engine.ProgramCounter != 0) {
        if (engine.RunWindow)
            engine.RunWindow->pumpMessages();
        // Sleeps are 5 ms at most, so messages and a stop are noticed soon; a wait of 12 ms sleeps
        // about 5, 5 and 2.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(deadline - std::chrono::steady_clock::now(), std::chrono::milliseconds(5)));
    }
}

// Both parts lose their decimals: 120.9 and 7.5 give "120:7", the form readTag takes apart.
std::string tagOf(double key, double argument)
{
    return numberToTrimmedText(std::trunc(key)) + ":" + numberToTrimmedText(std::trunc(argument));
}

struct Tag {
    int key = 0;
    double argument = 0;
};

// Splits at the first colon: "120:7" gives key 120 and argument 7. A tag without a colon is all
// argument and gets key 0, which K takes as no procedure to call.
Tag readTag(base::TextView text)
{
    const base::Text tag = trimSpaces(text);
    const auto colon = tag.find(':');
    const auto whole = [](base::TextView part) { return roundHalfEven(base::leadingNumber(part, TextNumber)); };
    if (colon == base::Text::npos)
        return { 0, whole(tag) };
    const double key = whole(tag.substr(0, colon));
    return { wholeInRange(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), whole(tag.substr(colon + 1)) };
}

void execHorloge(Engine& engine)
{
    StatementOperands in(engine);
    ScriptWindow* window = engine.RunWindow;
    const std::uint8_t letter = engine.ReadOptionLetter();
    switch (letter) {
    case 'A':
        if (const auto ms = in.number())
            wait(engine, *ms);
        return;
    case 'B':
        in.storeTextResult(base::TextView(nowText("%H:%M:%S")));
        return;
    case 'C':
        in.storeTextResult(base::TextView(nowText("%d/%m/%Y")));
        return;
    case 'L': {
        const auto seconds = in.number();
        // The limits keep the value well inside long long before it is split into minutes and
        // seconds.
        if (seconds)
            in.storeTextResult(base::TextView(minutesAndSeconds(clampedWhole(*seconds, -1'000'000'000'000'000, 1'000'000'000'000'000))));
        return;
    }
    case 'M':
        engine.StoreNumResult(secondsSinceMidnight());
        return;
    default:
        break;
    }
    // This test also keeps letter - 'D' inside the eight entries of counts.
    if (letter < 'D' || letter > 'K')
        return;
    const int counts[] = { 4, 2, 2, 3, 1, 1, 1, 1 };
    if (!in.numbers(counts[letter - 'D'], true))
        return;
    const auto& v = engine.ArgValues;
    const int timer = wholeInRange(v[0], 0, 4);
    switch (letter) {
    case 'D':
        // An interval below 1 leaves the tag alone too, so D changes both or neither.
        if (v[1] >= 1 && window) {
            window->setTimerInterval(timer, wholeInRange(v[1], 1, std::numeric_limits<int>::max()));
            window->setTimerTag(timer, tagOf(v[2], v[3]));
        }
        return;
    case 'E':
        if (window)
            window->setTimerOn(timer, wholeInRange(v[1], 0, 1) == 1);
        return;
    case 'F':
        if (v[1] >= 1 && window)
            window->setTimerInterval(timer, wholeInRange(v[1], 1, std::numeric_limits<int>::max()));
        return;
    case 'G':
        if (window)
            window->setTimerTag(timer, tagOf(v[1], v[2]));
        return;
    case 'H':
        engine.StoreNumResult(window && window->timerOn(timer).value_or(false) ? 1 : 0);
        return;
    case 'I':
        engine.StoreNumResult(window ? window->timerInterval(timer).value_or(0) : 0);
        return;
    case 'J': {
        const Tag tag = readTag(base::TextView(window ? window->timerTag(timer).value_or(std::string()) : std::string()));
        engine.StoreNumResult(tag.key);
        // J gives two results, key then argument; the second is stored only if the first went
        // well.
        if (engine.ScriptError == 0)
            engine.StoreNumResult(tag.argument);
        return;
    }
    default: { // K
        const Tag tag = readTag(base::TextView(window ? window->timerTag(timer).value_or(std::string()) : std::string()));
        if (tag.key != 0)
            callProcedure(engine, tag.key, wholeInRange(tag.argument, -32768, 32767));
        return;
    }
    }
}

}

// Minutes do not carry into hours: 3725 gives "62:05".
std::string minutesAndSeconds(long long seconds)
{
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void registerClockStatements(Engine& engine)
{
    engine.registerStatement(opcode::HORLOGE, execHorloge);
}

}
