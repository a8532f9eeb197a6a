#pragma once

// A list item's text with the start of its case-folded form packed into three words, so that
// the case-blind order of two texts that differ early is read from the words alone, without
// reaching the texts' characters.

#include <QString>

#include <array>
#include <cstdint>

namespace forms {

class FoldedText {
public:
    explicit FoldedText(QString text);

    const QString& text() const { return m_text; }

    // The order of QString::compare(a.text(), b.text(), Qt::CaseInsensitive) < 0.
    friend bool caseBlindLess(const FoldedText& a, const FoldedText& b);

private:
    static constexpr int UnitsPerWord = 3;
    static constexpr int UnitBits = 21;

    QString m_text;
    // The folded value of each of the first nine UTF-16 units, three to a word, the first in
    // the high bits; 0 past the end.
    std::array<std::uint64_t, 3> m_start {};
};

}
