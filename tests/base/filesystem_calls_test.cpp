// Reads the sources under src/ and finds every std::filesystem call that
// throws on failure: a free function or an iterator constructed without a
// std::error_code argument, a range-for over a directory iterator (its
// increment throws), and the throwing queries of a directory entry. A
// failing call must answer through its error code, never end the process.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The free functions and constructors that have a std::error_code overload.
const char* const throwingFunctions = "exists|is_directory|is_regular_file|is_symlink|is_empty|is_other|is_fifo|is_socket"
                                      "|is_block_file|is_character_file|file_size|hard_link_count|create_directories"
                                      "|create_directory|create_symlink|create_directory_symlink|create_hard_link|remove"
                                      "|remove_all|rename|copy|copy_file|copy_symlink|canonical|weakly_canonical|absolute"
                                      "|relative|proximate|last_write_time|status|symlink_status|equivalent|permissions"
                                      "|space|read_symlink|current_path|temp_directory_path|resize_file"
                                      "|directory_iterator|recursive_directory_iterator";

// The directory-entry queries that throw when called without an error code.
const char* const throwingEntryQueries = "is_directory|is_regular_file|is_symlink|is_other|file_size|hard_link_count"
                                         "|last_write_time|symlink_status";

std::string readWhole(const fs::path& file)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty text.
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The text with comments and string literals blanked, line breaks kept.
std::string codeOnly(const std::string& text)
{
    // Characters are overwritten in place and never removed, so a position in the result is the
    // same position in the source and lineAt can count lines from it.
    std::string code = text;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            while (i < code.size() && code[i] != '\n')
                code[i++] = ' ';
        } else if (code.compare(i, 2, "/*") == 0) {
            // A comment that never closes is blanked to the end of the text: find gives npos, min
            // cuts it to size - 2, and adding 2 gives the size.
            const std::size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
            for (; i < end; ++i)
                if (code[i] != '\n')
                    code[i] = ' ';
        } else if (code.compare(i, 2, "R\"") == 0 && (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1])))) {
            // A raw literal: R"delimiter( ... )delimiter"
            const std::size_t open = code.find('(', i);
            // The closing mark is built from the delimiter: R"sample( ends only at )sample", so
            // quotes inside the literal do not end it.
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = std::min(code.find(close, open), code.size() - close.size()) + close.size();
            for (; i < end; ++i)
                if (code[i] != '\n')
                    code[i] = ' ';
        } else if (code[i] == '"' || (code[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(code[i - 1]))))) {
            // An apostrophe right after a hexadecimal digit separates digits, as in 1'000, and
            // does not get here. The quotes themselves stay in the result; only what is between
            // them is blanked.
            const char quote = code[i++];
            for (; i < code.size() && code[i] != quote; ++i) {
                // The backslash is blanked and stepped over, and the character after it is blanked
                // below without being compared, so \" does not end the literal.
                if (code[i] == '\\')
                    code[i++] = ' ';
                if (i < code.size() && code[i] != '\n')
                    code[i] = ' ';
            }
        }
    }
    return code;
}

// The top-level arguments of the call whose "(" is at open.
std::vector<std::string> argumentsAt(const std::string& code, std::size_t open)
{
    // Starts with one empty argument to append to; each top-level comma opens the next. "(p, f(a,
    // b))" gives "p" and "f(a, b)", as the inner comma is met at depth 2.
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{') {
            // Only the outermost bracket is dropped. Nested ones stay part of the argument's text.
            if (depth++ == 0)
                continue;
        } else if (c == ')' || c == ']' || c == '}') {
            // The bracket that matches the first one ends the call, so the code after it is not
            // read.
            if (--depth == 0)
                break;
        } else if (c == ',' && depth == 1) {
            arguments.emplace_back();
            continue;
        }
        arguments.back() += c;
    }
    for (auto& argument : arguments) {
        const auto first = argument.find_first_not_of(" \t\n");
        const auto last = argument.find_last_not_of(" \t\n");
        argument = first == std::string::npos ? std::string() : argument.substr(first, last - first + 1);
    }
    // A call with empty brackets has no argument rather than one empty one; the test for the end
    // iterator relies on it.
    if (arguments.size() == 1 && arguments[0].empty())
        arguments.clear();
    return arguments;
}

// The names the file declares as error codes or file statuses (variables and parameters).
std::set<std::string> declaredNames(const std::string& code, const std::regex& type)
{
    std::set<std::string> names;
    // The first group of the expression must capture the name. Names are gathered for the whole
    // file without regard to scope.
    for (std::sregex_iterator it(code.begin(), code.end(), type), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

std::string lastName(const std::string& expression)
{
    // Takes the identifier that ends the expression: "result.error" gives "error", while "f(x)"
    // ends in a bracket and gives an empty string, which is never a declared name.
    static const std::regex name(R"(([A-Za-z_]\w*)\s*$)");
    std::smatch match;
    return std::regex_search(expression, match, name) ? match[1].str() : std::string();
}

int lineAt(const std::string& code, std::size_t position)
{
    // Line numbers start at 1, so the line breaks before the position are counted and one is
    // added.
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

// "file:line: call" for each throwing call of the source text.
std::vector<std::string> throwingCalls(const std::string& fileName, const std::string& text)
{
    const std::string code = codeOnly(text);
    static const std::regex errorCodeType(R"(error_code\s*&?\s*([A-Za-z_]\w*))");
    static const std::regex statusType(R"(file_status\s*&?\s*([A-Za-z_]\w*))");
    // Catches statuses declared with auto, as in "read = entry.symlink_status(", where the type
    // name does not appear.
    static const std::regex statusRead(R"(([A-Za-z_]\w*)\s*=\s*[\w:.>\s-]*status\s*\()");
    const auto errorCodes = declaredNames(code, errorCodeType);
    auto statuses = declaredNames(code, statusType);
    statuses.merge(declaredNames(code, statusRead));
    // The overloads that do not throw take the error code last, so the last argument alone
    // decides.
    const auto passesErrorCode = [&](const std::vector<std::string>& arguments) {
        return !arguments.empty() && errorCodes.count(lastName(arguments.back())) > 0;
    };
    // A query of a file status already read throws nothing.
    const auto asksAStatus = [&](const std::vector<std::string>& arguments) {
        // Also accepts a status read within the argument, as in is_directory(symlink_status(p,
        // error)). The inner call is matched on its own and must pass its own error code.
        return arguments.size() == 1
            && (statuses.count(arguments[0]) > 0 || std::regex_search(arguments[0], std::regex(R"(status\s*\()")));
    };

    std::vector<std::string> found;
    const auto note = [&](std::size_t position, const std::string& what) {
        found.push_back(fileName + ":" + std::to_string(lineAt(code, position)) + ": " + what);
    };

    // fs::exists(p), std::filesystem::directory_iterator it(p), fs::directory_iterator(p)...
    const std::regex freeCall(std::string(R"(\b(?:fs|filesystem)::()") + throwingFunctions + R"()\b\s*(?:[A-Za-z_]\w*\s*)?\()");
    for (std::sregex_iterator it(code.begin(), code.end(), freeCall), end; it != end; ++it) {
        // The match ends on the opening bracket, so its last character is where the arguments
        // start.
        const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
        const auto arguments = argumentsAt(code, open);
        const std::string function = (*it)[1];
        const bool iterator = function.find("directory_iterator") != std::string::npos;
        if (iterator && arguments.empty())
            continue; // the end iterator
        if (passesErrorCode(arguments) || asksAStatus(arguments))
            continue;
        // The matched text already ends in "(", so "...)" completes it to "fs::exists(...)".
        note(static_cast<std::size_t>(it->position()), it->str() + "...)");
    }

    // for (const auto& entry : fs::directory_iterator(folder, error)): its increment throws.
    static const std::regex rangeFor(R"(\bfor\s*\([^;{}]*[^:]:\s*(?:std::)?(?:fs|filesystem)::(?:recursive_)?directory_iterator\b)");
    for (std::sregex_iterator it(code.begin(), code.end(), rangeFor), end; it != end; ++it)
        note(static_cast<std::size_t>(it->position()), "range-for over a directory iterator");

    // entry.is_directory(), entry->file_size()...
    const std::regex entryQuery(std::string(R"((?:\.|->)\s*()") + throwingEntryQueries + R"()\s*\(\s*\))");
    for (std::sregex_iterator it(code.begin(), code.end(), entryQuery), end; it != end; ++it)
        note(static_cast<std::size_t>(it->position()), it->str());
    // The calls come grouped by form, not sorted by line: free calls, then range-fors, then entry
    // queries.
    return found;
}

TEST(FilesystemCalls, TheRuleFindsEveryThrowingFormAndPassesTheErrorCodeForms)
{
    const std::string sample = R"sample(
        std::error_code error;
        fs::file_status state = fs::status(p, error);
        fs::exists(p);
        std::filesystem::create_directories(p / "a");
        fs::exists(p, error);
        fs::exists(state);
        const auto read = entry.symlink_status(error);
        fs::is_directory(read);
        fs::is_directory(fs::symlink_status(p, error));
        fs::remove(
            p);
        fs::directory_iterator it(p), end;
        fs::directory_iterator good(p, error), last;
        for (const auto& entry : fs::directory_iterator(p, error)) {}
        for (fs::directory_iterator e(p, error), none; e != none; e.increment(error)) {}
        entry.is_directory();
        entry.is_directory(error);
        fs::rename(a, b, error);
        // fs::exists(p) in a comment
        const char* text = "fs::exists(p)";
        fs::path(p).filename();
    )sample";
    const std::vector<std::string> expected = {
        "s.cpp:4: fs::exists(...)",
        "s.cpp:5: filesystem::create_directories(...)",
        "s.cpp:11: fs::remove(...)",
        "s.cpp:13: fs::directory_iterator it(...)",
        "s.cpp:15: range-for over a directory iterator",
        "s.cpp:17: .is_directory()",
    };
    EXPECT_EQ(throwingCalls("s.cpp", sample), expected);
}

TEST(FilesystemCalls, NoSourceCallsAThrowingFileSystemFunction)
{
    const fs::path sources = fs::path(QAROS_SOURCE_DIR) / "src";
    std::vector<std::string> found;
    std::error_code error;
    int files = 0;
    // The walk keeps to the rule it checks: the iterator is constructed and advanced with the
    // error code. A failure ends the loop and is reported by the ASSERT after it.
    for (fs::recursive_directory_iterator it(sources, error), end; !error && it != end; it.increment(error)) {
        const auto extension = it->path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        ++files;
        const std::string text = readWhole(it->path());
        // Spares the regular expressions for texts that hold neither word.
        if (text.find("filesystem") == std::string::npos && text.find("fs::") == std::string::npos)
            continue;
        const auto calls = throwingCalls(it->path().lexically_relative(QAROS_SOURCE_DIR).string(), text);
        found.insert(found.end(), calls.begin(), calls.end());
    }
    ASSERT_FALSE(error) << error.message();
    // Guards against an empty success: a walk over the wrong folder would find no throwing call
    // either.
    EXPECT_GT(files, 500);
    std::ostringstream list;
    // All calls go into one message, so a single run shows every place to change.
    for (const auto& call : found)
        list << call << '\n';
    EXPECT_TRUE(found.empty()) << found.size() << " throwing file-system calls (use the std::error_code forms):\n" << list.str();
}

}
