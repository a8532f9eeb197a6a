/*
 * Turns a command line into options, a program file into blocks of source, and the memory of an
 * engine into printed lines. Bad options and unreadable programs end the same way: a message on
 * standard error, then an empty optional for the caller to test. The report does not ask the
 * engine for its variables; it walks their records in the memory blocks and follows them to the
 * text slots or array elements, so it depends on the record layout. RunFolder alone holds
 * something to be released, its temporary folder.
 */
#include "run_report.h"

#include "base/data_folders.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"

#include <iostream>
#include <random>
#include <sstream>

namespace kivdriver {

using namespace kiv;

namespace {

void usage(const char* driver, bool windowOptions)
{
    std::cerr << "usage: " << driver << " [--install-folder DIR] [--answer N] [--restricted]"
              << (windowOptions ? " [--capture shot.png | --play] [--statements]" : "") << " <program.kiv | program.kivs | program.bin>\n";
}

// Any kind other than KindNumericArray is read as a text array, so the caller must already have
// dealt with plain numbers and texts.
void reportArray(std::ostream& out, Engine& engine, const std::string& name, Address record, int kind)
{
    MemoryBlocks& blocks = engine.blocks();
    const auto print = [&](int i, int j, int bound2, const std::string& value) {
        // A second bound of 0 means one index is printed, so an array whose second bound is really
        // 0 looks one-dimensional too.
        const std::string index = bound2 > 0 ? std::to_string(i) + "," + std::to_string(j) : std::to_string(i);
        out << name << "[" << index << "]=" << value << "\n";
    };
    if (kind == variable::KindNumericArray) {
        const Address elements = blocks.peekInt32(record + 20);
        // Address 0 means the array has no elements yet, so it adds no line to the report.
        if (elements == 0)
            return;
        const int bound1 = blocks.peekInt16(elements);
        const int bound2 = blocks.peekInt16(elements + 2);
        for (int i = 0; i <= bound1; ++i) {
            // Bounds are inclusive and rows are contiguous. With bounds 2 and 3, element (1,2) has
            // flat index 1 * 4 + 2 = 6 and lies 6 + 48 = 54 bytes into the block, past the 6 bytes
            // kept for the bounds.
            for (int j = 0; j <= bound2; ++j)
                print(i, j, bound2, engine.numberText(blocks.peekDouble(elements + 6 + 8 * (i * (bound2 + 1) + j))));
        }
        return;
    }
    const int firstSlot = blocks.peekInt16(record + 14);
    if (firstSlot == 0)
        return;
    const int bound1 = blocks.peekInt16(record + 16);
    const int bound2 = blocks.peekInt16(record + 18);
    // A named constant, so that the conditional below can yield a reference when bytes() returns
    // one; a temporary string there would force a copy of every text.
    const std::string none;
    for (int i = 0; i <= bound1; ++i) {
        for (int j = 0; j <= bound2; ++j) {
            const int slot = firstSlot + i * (bound2 + 1) + j;
            // The array may reserve slots that StringSlots has not grown to hold; those elements
            // print as empty instead of being indexed past the end.
            print(i, j, bound2, slot < static_cast<int>(engine.StringSlots.size()) ? engine.StringSlots[slot].bytes() : none);
        }
    }
}

}

// Blocks of plain source, each starting at a line that begins with "!" after a line that does
// not, so that the header lines of a block ("!\t---", "!\tName", "!\t---") stay together.
std::vector<std::string> sourceBlocks(const std::string& text)
{
    std::vector<std::string> blocks;
    bool afterHeaderLine = false;
    std::size_t start = 0;
    // A final line break starts no extra empty line, because start then equals the size. Empty
    // text gives no block at all.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        start = end + 1;
        const bool headerLine = line.starts_with('!');
        // Text before the first "!" line still needs a block to go into, hence the test for an
        // empty list. Lines are rejoined with "\r\n" even if the source had a bare "\n".
        if ((headerLine && !afterHeaderLine) || blocks.empty())
            blocks.emplace_back();
        else
            blocks.back() += "\r\n";
        blocks.back() += line;
        afterHeaderLine = headerLine;
    }
    return blocks;
}

std::optional<Options> parseOptions(int argc, char** argv, const char* driver, bool windowOptions)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--install-folder" && hasValue) {
            // The value is whatever comes next, even if it begins with "--".
            options.installFolder = argv[++i];
        } else if (arg == "--answer" && hasValue) {
            // std::stoi throws both for text that is no number and for one that overflows int;
            // either ends in the usage message.
            try {
                options.answer = std::stoi(argv[++i]);
                options.answerGiven = true;
            } catch (const std::exception&) {
                usage(driver, windowOptions);
                return std::nullopt;
            }
        } else if (windowOptions && arg == "--capture" && hasValue) {
            options.capture = argv[++i];
        } else if (windowOptions && arg == "--play") {
            options.play = true;
        } else if (arg == "--restricted") {
            options.restricted = true;
        } else if (windowOptions && arg == "--statements") {
            // This is also the one option that makes a program name unnecessary, as the last check
            // shows.
            options.listStatements = true;
        } else if (arg.starts_with("--") || !options.program.empty()) {
            // Also reached by an option whose value is missing at the end of the line, by a window
            // option given to a driver without a window, and by a second program name.
            usage(driver, windowOptions);
            return std::nullopt;
        } else {
            options.program = arg;
        }
    }
    if (options.program.empty() && !options.listStatements) {
        usage(driver, windowOptions);
        return std::nullopt;
    }
    return options;
}

RunFolder::RunFolder(const std::filesystem::path& named)
{
    if (!named.empty()) {
        // m_temporaryTop stays empty here, which is what keeps the destructor from deleting a
        // folder the user named.
        m_path = named;
        return;
    }
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 100 && m_temporaryTop.empty(); ++attempt) {
        const auto candidate = std::filesystem::temp_directory_path() / ("kivrun-" + std::to_string(random()));
        // create_directory returns false for a folder that already exists, so a name in use is
        // never adopted, and later deleted, as ours.
        if (std::filesystem::create_directory(candidate, error))
            m_temporaryTop = candidate;
    }
    if (m_temporaryTop.empty())
        return;
    // m_temporaryTop is already set, so the destructor cleans up even if these inner folders
    // cannot be made; path() is then empty.
    const auto folder = m_temporaryTop / "Donn\u00e9es \u00c9l\u00e8ve" / "qaros";
    if (!std::filesystem::create_directories(folder, error))
        return;
    m_path = folder;
    base::createDataFolders(base::InstallFolder(m_path));
}

RunFolder::~RunFolder()
{
    if (m_temporaryTop.empty())
        return;
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the process.
    std::filesystem::remove_all(m_temporaryTop, ignored);
}

std::optional<ProgramText> readProgram(const std::filesystem::path& file, const char* driver)
{
    ProgramFileResult read;
    const std::string extension = base::lowerCase(file.extension().string());
    if (extension == ".bin") {
        read = readProgramFile(file);
    } else if (extension == ".kivs") {
        std::string text;
        if (!base::readWholeFile(file, text)) {
            std::cerr << driver << ": cannot read " << file.string() << "\n";
            return std::nullopt;
        }
        // The status keeps its default value on this path, so the checks below rely on a fresh
        // ProgramFileResult counting as a success.
        read.program.blocks = sourceBlocks(text);
    } else {
        std::string text;
        if (!base::readWholeFile(file, text)) {
            std::cerr << driver << ": cannot read " << file.string() << "\n";
            return std::nullopt;
        }
        read = parseProgramText(text);
    }
    if (read.status == ProgramFileStatus::Unreadable) {
        std::cerr << driver << ": cannot read " << file.string() << "\n";
        return std::nullopt;
    }
    if (!read) {
        std::cerr << driver << ": cannot read " << file.string() << ": " << read.message << "\n";
        return std::nullopt;
    }
    if (read.program.blocks.empty()) {
        std::cerr << driver << ": " << file.string() << " holds no block\n";
        return std::nullopt;
    }
    return read.program;
}

std::string dialogLine(const std::string& text)
{
    std::string line = "dialog: ";
    // Each break character becomes one space, so "Oui\r\nNon" gives two spaces between the words
    // and the dialog stays on one line.
    for (const char c : text)
        line += (c == '\r' || c == '\n') ? ' ' : c;
    return line + "\n";
}

void writeRunReport(std::ostream& out, Engine& engine, int compileErrorLine)
{
    out << "ScriptError=" << engine.ScriptError << "\n";
    out << "CompileErrorLine=" << compileErrorLine << "\n";
    MemoryBlocks& blocks = engine.blocks();
    for (int number = 1; number <= variable::MaxNumber; ++number) {
        const Address record = variableRecordAddr(number);
        // A number byte of 0 marks a record that no variable uses; numbering starts at 1.
        if (blocks.peekByte(record + variable::NumberOffset) == 0)
            continue;
        const std::string& name = engine.memory().VariableNames[number];
        switch (const int kind = blocks.peekByte(record + variable::KindOffset)) {
        case variable::KindNumber:
            out << name << "=" << engine.numberText(blocks.peekDouble(record + variable::ValueOffset)) << "\n";
            break;
        case variable::KindText:
            out << name << "=" << engine.StringSlots[blocks.peekByte(record + variable::SlotOffset)].bytes() << "\n";
            break;
        default:
            reportArray(out, engine, name, record, kind);
            break;
        }
    }
}

std::string runReport(Engine& engine, int compileErrorLine)
{
    // Unlike writing straight to a stream, this holds the whole report in memory.
    std::ostringstream out;
    writeRunReport(out, engine, compileErrorLine);
    return out.str();
}

}
