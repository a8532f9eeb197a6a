// The program marker of web pages on any page: the names it reads, and the pages that
// attaching, detaching and rewriting give. A page without a marker lists no program; a name
// attached is in the page; a marker rewritten on a page without one reads back its names.

#include "web/program_marker.h"

#include "base/text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A name as the editor attaches it: lower-case letters, digits and "_".
bool plainName(const std::string& name)
{
    if (name.empty())
        return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(64);
    std::vector<std::string> names;
    for (int k = input.ConsumeIntegralInRange(0, 4); k > 0; --k)
        names.push_back(input.ConsumeRandomLengthString(32));
    const std::string page = input.ConsumeRemainingBytesAsString();

    const bool marked = web::hasProgramMarker(page);
    const std::vector<std::string> listed = web::readProgramMarker(page);
    if (!marked && !listed.empty())
        std::abort();

    const std::string entry = "-" + web::markerProgramName(name) + "-";
    if (const auto attached = web::attachProgram(page, name)) {
        if (base::lowerCase(*attached).find(entry) == std::string::npos)
            std::abort();
        (void)web::detachProgram(*attached, name);
    }
    (void)web::detachProgram(page, name);

    // A marker of one name of one character reads as none: its list is shorter than 3 characters.
    const bool readable = !names.empty() && std::all_of(names.begin(), names.end(), plainName)
        && !(names.size() == 1 && names[0].size() == 1);
    const auto rewritten = web::rewriteProgramMarker(page, names);
    if (rewritten && !marked && readable && web::readProgramMarker(*rewritten) != names)
        std::abort();
    return 0;
}
