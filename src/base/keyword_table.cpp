/*
 * Keeps the name of each keyword by number, starting from built-in defaults, and lets a keyword
 * file replace the names of the statement range. The keyword list is included twice with different
 * macros, once for the numbers and once for the names, and a compile-time check ties the two
 * together. Names are stored in the file by position, so reading and writing must cover the same
 * range in the same order.
 */
#include "base/keyword_table.h"

#include "base/data_file.h"
#include "base/replacing_file.h"
#include "base/start_writes.h"
#include "base/text.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace base {

namespace {

// The numbers of the keyword list, which must run 0, 1, 2 ... in its order.
constexpr int listedNumbers[] = {
#define KIV_FUNCTION(number, name) number,
#define KIV_STATEMENT(number, name, letters, pairs) number,
#define KIV_TWIN(number, name, other) number,
#define KIV_OWN_STEPS(number, name, letters) number,
#include "base/keywords.def"
#undef KIV_FUNCTION
#undef KIV_STATEMENT
#undef KIV_TWIN
#undef KIV_OWN_STEPS
};

// The names are indexed by their place in the list, so a gap or swap in the numbers would give
// keywords the wrong names; this stops the build instead.
constexpr bool numberedInOrder()
{
    for (int place = 0; place < static_cast<int>(std::size(listedNumbers)); ++place)
        if (listedNumbers[place] != place)
            return false;
    return std::size(listedNumbers) == KeywordCount;
}

static_assert(numberedInOrder(), "base/keywords.def numbers its lines 0, 1, 2 ... in order");

}

const std::array<std::string_view, KeywordCount>& defaultKeywordNames()
{
    static constexpr std::array<std::string_view, KeywordCount> names {
#define KIV_FUNCTION(number, name) #name,
#define KIV_STATEMENT(number, name, letters, pairs) #name,
#define KIV_TWIN(number, name, other) #name,
#define KIV_OWN_STEPS(number, name, letters) #name,
#include "base/keywords.def"
#undef KIV_FUNCTION
#undef KIV_STATEMENT
#undef KIV_TWIN
#undef KIV_OWN_STEPS
    };
    return names;
}

KeywordTable::KeywordTable()
{
    std::copy(defaultKeywordNames().begin(), defaultKeywordNames().end(), m_names.begin());
}

const std::string& KeywordTable::name(int number) const
{
    // Static, so that the reference returned for a number out of range stays valid.
    static const std::string none;
    if (number < 0 || number >= KeywordCount)
        return none;
    return m_names[number];
}

void KeywordTable::setName(int number, std::string name)
{
    if (number >= 0 && number < KeywordCount)
        m_names[number] = std::move(name);
}

// The range is inclusive and cut to the table; the lowest matching number wins, and an empty range
// gives -1.
int KeywordTable::numberOf(std::string_view name, int first, int last) const
{
    first = std::max(first, 0);
    last = std::min(last, KeywordCount - 1);
    for (int number = first; number <= last; ++number) {
        if (m_names[number] == name)
            return number;
    }
    return -1;
}

// When the file runs out, the previous name is copied, and the test below then turns that repeat
// into the default. An empty name, or one equal to its neighbour before it, also falls back to the
// default.
void KeywordTable::readStatementNames(DataFileReader& reader)
{
    for (int number = FirstStatementKeyword; number <= LastStatementKeyword; ++number) {
        std::string value;
        if (reader.read(value))
            m_names[number] = trimBlanks(TextView(value)).bytes();
        else
            m_names[number] = m_names[number - 1];
        if (m_names[number].empty() || m_names[number] == m_names[number - 1])
            m_names[number] = defaultKeywordNames()[number];
    }
}

KeywordFileResult KeywordTable::loadOrCreate(const std::filesystem::path& keywordFile, StartWrites& writes)
{
    std::error_code error;
    if (std::filesystem::exists(keywordFile, error) && !writes.writeAgain()) {
        auto reader = DataFileReader::open(keywordFile);
        if (!reader)
            return KeywordFileResult::Unreadable;
        readStatementNames(*reader);
        return KeywordFileResult::Read;
    }
    // Whether the file exists is unknown here, so nothing is written over it.
    if (error)
        return KeywordFileResult::Unreadable;
    return writes.write(keywordFile, fileBytes()) ? KeywordFileResult::Created : KeywordFileResult::NotCreated;
}

std::string KeywordTable::fileBytes() const
{
    DataFileWriter writer;
    for (int number = FirstStatementKeyword; number <= LastStatementKeyword; ++number)
        writer.write(m_names[number]);
    return writer.bytes();
}

bool KeywordTable::save(const std::filesystem::path& keywordFile, std::string* error) const
{
    return writeWholeFile(keywordFile, fileBytes(), error);
}

}
