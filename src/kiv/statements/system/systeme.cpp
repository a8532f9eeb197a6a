// SYSTEME: the machine's names and address, free memory, the start bar, the
// language, the date, the environment; the trash emptied, the session ended.

#include "kiv/statements/system/system_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/system/machine_facts.h"

#include "base/system_facts.h"
#include "base/trash.h"
#include "base/text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

extern char** environ;

namespace kiv {

namespace {

bool isRefused(char option)
{
    switch (option) {
    case 'A': case 'D': case 'F': case 'H': case 'I': case 'J':
        return true;
    default:
        return false;
    }
}

std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[40]; // room for any int the fields may hold
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

// Entry n (from 1) of the process's environment; empty past its end and for 0.
base::Text environmentEntry(std::int64_t n)
{
    if (n < 1)
        return {};
    for (std::int64_t i = 1; environ && environ[i - 1]; ++i)
        if (i == n)
            return base::fromUtf8(environ[i - 1]);
    return {};
}

} // namespace

void execSysteme(Engine& engine)
{
    StatementOperands in(engine);
    const char option = in.option();
    if (isRefused(option) && refusedInRestrictedMode(engine))
        return;
    const EngineHost* host = engine.host();
    switch (option) {
    case 'A':
        for (const auto& value : { base::hostName(), base::userName(), base::hostAddress() }) {
            const auto target = in.textVariable();
            if (!target)
                return;
            in.storeText(*target, base::TextView(value));
        }
        break;
    case 'B': {
        // The count of a 32-bit signed number of bytes, in MiB, plus 1.
        const auto bytes = std::min<std::uint64_t>(machine::availableMemory(), 0x7FFFFFFF);
        in.storeNumber(static_cast<double>(bytes / 1024 / 1024 + 1));
        break;
    }
    case 'C': {
        const auto facts = host ? host->screenFacts() : EngineHost::ScreenFacts {};
        for (const int value : { facts.taskbarEdge, facts.taskbarLeft, facts.taskbarTop, facts.taskbarWidth, facts.taskbarHeight })
            if (!in.storeNumber(value))
                return;
        break;
    }
    case 'D': case 'E': case 'J': {
        const auto target = in.textVariable();
        if (!target)
            return;
        const std::string value = option == 'D' ? machine::languageIdentifier() : option == 'E' ? todayText() : base::windowsVersionName();
        in.storeText(*target, base::TextView(value));
        break;
    }
    case 'F':
        base::emptyTrash();
        break;
    case 'G':
        // The screen saver belongs to the session around the desktop, which a program leaves alone.
        in.whole(0, 1);
        break;
    case 'H': {
        const auto n = in.whole(0, 255);
        const auto target = in.textVariable();
        if (target)
            in.storeText(*target, environmentEntry(*n));
        break;
    }
    case 'I': {
        const auto how = in.whole(0, 2);
        if (how && host)
            host->endSession(static_cast<int>(*how));
        break;
    }
    case 'K':
        if (engine.RunWindow)
            engine.RunWindow->pumpMessages();
        break;
    default:
        break;
    }
}

} // namespace kiv
