#include "database/micro_files.h"

#include "base/number_text.h"
#include "base/text.h"

#include <cmath>
#include <limits>

namespace database {

using ::base::appendLine;

namespace {

class MicroReader {
public:
    explicit MicroReader(const std::string& bytes)
        : m_bytes(bytes)
    {
    }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    std::string line()
    {
        if (atEnd())
            return {};
        auto end = m_bytes.find('\n', m_at);
        if (end == std::string::npos)
            end = m_bytes.size();
        std::string text = m_bytes.substr(m_at, end - m_at);
        m_at = end + 1;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        return text;
    }
    double number() { return kiv::regionalNumber(line()); }
    // A count line, never below 0 and never more than what the rest of the file can hold.
    std::size_t count()
    {
        const double n = std::trunc(number());
        const double left = static_cast<double>(m_bytes.size() - std::min(m_at, m_bytes.size()));
        return n > 0 ? static_cast<std::size_t>(std::min(n, left)) : 0;
    }
    std::string text()
    {
        const double length = std::trunc(number());
        if (!(length > 0))
            return {};
        const auto n = static_cast<std::size_t>(std::min(length, static_cast<double>(m_bytes.size() - std::min(m_at, m_bytes.size()))));
        std::string chars = m_bytes.substr(std::min(m_at, m_bytes.size()), n);
        m_at += n;
        chars.resize(chars.size() >= 2 ? chars.size() - 2 : 0);
        return chars;
    }

private:
    const std::string& m_bytes;
    std::size_t m_at = 0;
};

// A text as its length plus 2 and the text; the empty text as the single line 0.
void addText(std::string& bytes, const std::string& text)
{
    if (text.empty()) {
        appendLine(bytes, printNumber(0));
        return;
    }
    appendLine(bytes, printNumber(static_cast<double>(text.size()) + 2));
    appendLine(bytes, text);
}

// Elements 1 to the upper bound of an array whose element 0 is unused.
template <typename T>
std::size_t upperBound(const std::vector<T>& elements)
{
    return elements.empty() ? 0 : elements.size() - 1;
}

void addBase(std::string& bytes, const MicroBase& base)
{
    for (const auto& texts : base.texts) {
        appendLine(bytes, printNumber(static_cast<double>(upperBound(texts))));
        for (std::size_t i = 1; i < texts.size(); ++i)
            addText(bytes, texts[i]);
    }
    for (const auto& numbers : base.numbers) {
        appendLine(bytes, printNumber(static_cast<double>(upperBound(numbers))));
        for (std::size_t i = 1; i < numbers.size(); ++i)
            appendLine(bytes, printNumber(numbers[i]));
    }
}

MicroBase readBase(MicroReader& reader)
{
    MicroBase base;
    for (auto& texts : base.texts) {
        const std::size_t count = reader.count();
        if (count > 0)
            texts.assign(1, std::string());
        for (std::size_t i = 0; i < count && !reader.atEnd(); ++i)
            texts.push_back(reader.text());
    }
    for (auto& numbers : base.numbers) {
        const std::size_t count = reader.count();
        if (count > 0)
            numbers.assign(1, 0.0);
        for (std::size_t i = 0; i < count && !reader.atEnd(); ++i)
            numbers.push_back(reader.number());
    }
    return base;
}

}

std::string printNumber(double value)
{
    if (std::isfinite(value) && std::fabs(value) < 1e15)
        value = std::nearbyint(value * 1e15) / 1e15;
    if (value == 0)
        value = 0;
    return kiv::numberToText(value) + " ";
}

std::string microBasesBytes(int flag, int first, int count, const std::vector<MicroBase>& bases)
{
    std::string bytes;
    appendLine(bytes, printNumber(flag));
    appendLine(bytes, printNumber(first));
    appendLine(bytes, printNumber(count));
    for (int n = first + 1; n <= count && n < static_cast<int>(bases.size()); ++n)
        addBase(bytes, bases[static_cast<std::size_t>(n)]);
    return bytes;
}

std::optional<MicroBasesFile> readMicroBases(const std::string& bytes)
{
    MicroReader reader(bytes);
    MicroBasesFile file;
    file.flag = static_cast<int>(kiv::clampedWhole(reader.number(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (file.flag > 1)
        return std::nullopt;
    file.first = static_cast<int>(kiv::ClampValue(std::trunc(reader.number()), 0, 255));
    file.count = static_cast<int>(kiv::ClampValue(std::trunc(reader.number()), 0, 255));
    for (int n = file.first + 1; n <= file.count && !reader.atEnd(); ++n)
        file.bases.push_back(readBase(reader));
    return file;
}

std::string textArrayBytes(const std::vector<std::string>& elements)
{
    std::string bytes;
    appendLine(bytes, printNumber(2));
    appendLine(bytes, printNumber(static_cast<double>(upperBound(elements))));
    for (std::size_t i = 1; i < elements.size(); ++i)
        addText(bytes, elements[i]);
    return bytes;
}

std::string numberArrayBytes(const std::vector<double>& elements)
{
    std::string bytes;
    appendLine(bytes, printNumber(3));
    appendLine(bytes, printNumber(static_cast<double>(upperBound(elements))));
    for (std::size_t i = 1; i < elements.size(); ++i)
        appendLine(bytes, printNumber(elements[i]));
    return bytes;
}

MicroArrayFile readMicroArray(const std::string& bytes)
{
    MicroReader reader(bytes);
    MicroArrayFile file;
    file.kind = static_cast<int>(kiv::clampedWhole(reader.number(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const std::size_t count = reader.count();
    if (count == 0)
        return file;
    if (file.kind == 2) {
        file.texts.assign(1, std::string());
        for (std::size_t i = 0; i < count && !reader.atEnd(); ++i)
            file.texts.push_back(reader.text());
    } else if (file.kind == 3) {
        file.numbers.assign(1, 0.0);
        for (std::size_t i = 0; i < count && !reader.atEnd(); ++i)
            file.numbers.push_back(reader.number());
    }
    return file;
}

std::string varTableBytes(const std::vector<std::string>& elements)
{
    std::string bytes;
    for (const auto& element : elements)
        appendLine(bytes, element);
    return bytes;
}

std::vector<std::string> readVarTable(const std::string& bytes)
{
    std::vector<std::string> lines;
    MicroReader reader(bytes);
    while (!reader.atEnd())
        lines.push_back(reader.line());
    return lines;
}

}
