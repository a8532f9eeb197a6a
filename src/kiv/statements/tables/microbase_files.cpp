// MICROBASE M, N, U: micro database files (".mic") and text compression.

#include "kiv/statements/tables/micro_bases.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/held_texts.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/shared/package_folder.h"

#include "base/compression.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "database/micro_files.h"

namespace kiv {

namespace {

using namespace micro;

// A compressed text expands to at most what a text of the engine can hold, and its line end.
constexpr std::size_t maxExpandedText = string_slots::MaxTextLength + 2;

// The name with the extension ".mic" in place of its own; M lower-cases the
// file's own name (never the folders that lead to it).
base::Text microFileName(const base::Text& operand, bool lowerCaseName)
{
    base::Text name = base::trimBlanks(operand);
    if (lowerCaseName) {
        const auto slash = name.find_last_of("/\\");
        const std::size_t start = slash == base::Text::npos ? 0 : slash + 1;
        name = name.substr(0, start) + base::lowerCase(name.substr(start));
    }
    if (name.ends_with(".mic"))
        return name;
    const std::size_t n = name.size();
    if (n >= 4 && name[n - 4] == '.')
        return name.substr(0, n - 4) + ".mic";
    if (n >= 3 && name[n - 3] == '.')
        return name.substr(0, n - 3) + ".mic";
    return name + ".mic";
}

// The file's first line names its kind: 0 or 1 a base file, 2 or 3 an array
// file. Any other first line is not a micro database file.
int fileKind(const std::string& bytes)
{
    const base::Text line = base::trimBlanks(base::TextView(bytes).substr(0, bytes.find_first_of("\r\n")));
    if (line.size() == 1 && line[0] >= '0' && line[0] <= '3')
        return line[0] - '0';
    return -1;
}

// The file at a path scriptPath() found, read or replaced inside the install folder held open.
bool readFile(const Engine& engine, const std::filesystem::path& path, std::string& bytes)
{
    const base::FileDescriptor file = openFoundFile(engine, path);
    return scriptFileExists(file, base::TextView(pathText(path.filename()))) && base::readOpenFile(file, bytes);
}

bool saveFile(const Engine& engine, const std::filesystem::path& path, const std::string& bytes)
{
    if (pathText(path.filename()).starts_with('.'))
        return false;
    base::ConfinedEntry entry = scriptRoot(engine).entryOnDisk(path);
    base::ReplacingFile file(std::move(entry.folder), std::move(entry.name), entry.path);
    return file.write(bytes) && file.commit();
}

// A save in restricted mode stops the run; the caller returns at once.
bool saveRefused(Engine& engine, std::int64_t mode)
{
    return mode == 0 && refusedInRestrictedMode(engine);
}

void baseFile(Engine& engine, StatementOperands& in, HeldTexts& held)
{
    const auto mode = in.whole(0, 1);
    if (!mode || saveRefused(engine, *mode))
        return;
    const auto n = in.whole(0, lastBase);
    const auto name = in.text();
    if (!name)
        return;
    auto& bases = engine.MicroBases;
    const int count = baseCount(bases);
    const int b = static_cast<int>(*n);
    const auto path = scriptPath(engine, microFileName(*name, true));
    if (b > count) {
        in.storeNumber(0);
        return;
    }
    if (*mode == 0) {
        const std::string bytes = b == 0 ? database::microBasesBytes(0, 0, count, bases) : database::microBasesBytes(1, b - 1, b, bases);
        in.storeNumber(saveFile(engine, path, bytes) ? 1 : 0);
        return;
    }
    std::string bytes;
    const int kind = readFile(engine, path, bytes) ? fileKind(bytes) : -1;
    const auto file = kind == 0 || kind == 1 ? database::readMicroBases(bytes) : std::nullopt;
    if (!file) {
        in.storeNumber(0);
        return;
    }
    // The base operand decides: base 0 takes the table the header describes,
    // a base 1 to 255 takes the file's first base.
    if (b == 0) {
        std::size_t loaded = 0;
        for (std::size_t i = 0; i < file->bases.size() && static_cast<std::size_t>(file->first) + 1 + i <= static_cast<std::size_t>(file->count); ++i)
            loaded += heldCost(file->bases[i]);
        held.replace(engine, loaded, heldCost(bases));
        bases.assign(static_cast<std::size_t>(file->count) + 1, database::MicroBase {});
        for (std::size_t i = 0; i < file->bases.size(); ++i)
            if (const auto at = static_cast<std::size_t>(file->first) + 1 + i; at < bases.size())
                bases[at] = file->bases[i];
    } else {
        held.replace(engine, file->bases.empty() ? 0 : heldCost(file->bases.front()), heldCost(bases[static_cast<std::size_t>(b)]));
        bases[static_cast<std::size_t>(b)] = file->bases.empty() ? database::MicroBase {} : file->bases.front();
    }
    in.storeNumber(1);
}

void arrayFile(Engine& engine, StatementOperands& in, HeldTexts& held)
{
    const auto mode = in.whole(0, 1);
    if (!mode || saveRefused(engine, *mode))
        return;
    const auto n = in.whole(1, lastBase);
    const auto array = in.whole(0, 5);
    const auto name = in.text();
    if (!name)
        return;
    database::MicroBase* base = baseAt(engine.MicroBases, *n);
    if (!base) {
        in.storeNumber(0);
        return;
    }
    const int a = static_cast<int>(*array);
    const auto path = scriptPath(engine, microFileName(*name, false));
    if (*mode == 0) {
        const std::string bytes = isTextArray(a) ? database::textArrayBytes(texts(*base, a)) : database::numberArrayBytes(numbers(*base, a));
        in.storeNumber(saveFile(engine, path, bytes) ? 1 : 0);
        return;
    }
    std::string bytes;
    const int kind = readFile(engine, path, bytes) ? fileKind(bytes) : -1;
    if (kind != (isTextArray(a) ? 2 : 3)) {
        in.storeNumber(0);
        return;
    }
    auto file = database::readMicroArray(bytes);
    if (isTextArray(a)) {
        held.replace(engine, heldCost(file.texts), heldCost(texts(*base, a)));
        texts(*base, a) = std::move(file.texts);
    } else {
        held.replace(engine, base::listCost<double>(file.numbers.capacity()), base::listCost<double>(numbers(*base, a).capacity()));
        numbers(*base, a) = std::move(file.numbers);
    }
    in.storeNumber(1);
}

// The text as one line (the text and CR LF) compressed or expanded, less the
// last two characters of the result: a compressed text is the compressed
// line, and expanding it gives the line back.
std::string compressedText(const std::string& text, bool expand)
{
    if (!expand)
        return base::compressBytes(text + "\r\n");
    std::string line;
    if (!base::expandBytes(text, line, maxExpandedText) || line.size() < 2)
        return {};
    line.resize(line.size() - 2);
    return line;
}

void textCompression(Engine& engine, StatementOperands& in)
{
    const auto mode = in.whole(0, 1);
    if (!mode || saveRefused(engine, *mode))
        return;
    const auto text = in.text();
    const auto target = in.textVariable();
    if (!target)
        return;
    std::string result;
    if (const auto folder = packageFolderText(engine); folder && !text->empty()) {
        makeFoundFolder(engine, scriptPath(engine, *folder));
        result = compressedText(text->bytes(), *mode == 1);
    }
    // Straight into the variable's slot: a control bound to it is not updated.
    engine.storeText(target->slot, base::TextView(result));
}

} // namespace

void execMicrobaseFiles(Engine& engine, HeldTexts& held, char option)
{
    StatementOperands in(engine);
    switch (option) {
    case 'M': baseFile(engine, in, held); break;
    case 'N': arrayFile(engine, in, held); break;
    case 'U': textCompression(engine, in); break;
    default: break;
    }
}

} // namespace kiv
