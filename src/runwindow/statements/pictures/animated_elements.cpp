/*
 * Finds an element by number and gives the clip and animated-picture statements one way to set it
 * up and to check its file. Set-up reads its operands before it touches the element, so an operand
 * error changes no control. A bad file is answered with 0 here, so callers store just their own
 * success value.
 */
#include "runwindow/statements/pictures/animated_elements.h"

#include "base/number_text.h"
#include "base/text_encoding.h"
#include "kiv/engine/script_path.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/install_folder.h"
#include "forms/control.h"

#include <filesystem>

namespace runwindow {

namespace {

// An ordinary file that is not hidden.
bool loadableFile(const std::filesystem::path& file)
{
    // The error_code overload turns a failed query into a plain false instead of an exception.
    std::error_code error;
    return !file.empty() && std::filesystem::is_regular_file(file, error) && !error
        && !base::fileNameText(file.filename()).starts_with('.');
}

}

forms::Control* AnimatedElements::element(double n) const
{
    return host.ensuredElement(kind, toInt32(n));
}

void AnimatedElements::setUp(int count, const std::function<void(forms::Control*, const std::vector<double>&)>& configure) const
{
    const auto p = io.numbers(count, true);
    if (!p)
        return;
    forms::Control* e = element((*p)[0]);
    // Index 0 is the element number, so the position starts at index 1.
    place(host, layer, e, *p, 1);
    configure(e, *p);
    zOrder(e, 0);
    // Shown last, so a hidden element appears with its new place and settings.
    setProperty(e, "Visible", true);
}

std::optional<AnimatedElements::FileOperands> AnimatedElements::fileOperands() const
{
    const auto e = elementOperand(io, host, kind);
    if (!e)
        return std::nullopt;
    const auto text = io.text();
    if (!text)
        return std::nullopt;
    base::Text path = kiv::trimSpaces(*text);
    const std::filesystem::path file = io.filePath(path);
    if (!loadableFile(file)) {
        io.storeNumber(0);
        return std::nullopt;
    }
    return FileOperands { *e, std::move(path), base::Text(kiv::pathText(file)) };
}

void callElement(forms::Control* element, std::string_view method, std::vector<forms::Value> args)
{
    if (!element)
        return;
    forms::Value result;
    element->call(method, args, result);
}

}
