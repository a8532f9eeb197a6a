#include "forms/folded_text.h"

#include <algorithm>
#include <utility>

namespace forms {

// Each unit is folded as QString::compare folds it: a low surrogate after a high one as the
// code point of the pair, any other unit on its own.
FoldedText::FoldedText(QString text)
    : m_text(std::move(text))
{
    const qsizetype length = std::min<qsizetype>(m_text.size(), UnitsPerWord * static_cast<qsizetype>(m_start.size()));
    QChar previous;
    for (qsizetype i = 0; i < length; ++i) {
        const QChar unit = m_text[i];
        const char32_t point = unit.isLowSurrogate() && previous.isHighSurrogate() ? QChar::surrogateToUcs4(previous, unit) : unit.unicode();
        previous = unit;
        const int shift = UnitBits * (UnitsPerWord - 1 - static_cast<int>(i % UnitsPerWord));
        m_start[static_cast<std::size_t>(i / UnitsPerWord)] |= std::uint64_t { QChar::toCaseFolded(point) } << shift;
    }
}

// Where the starts differ they decide: a shorter text's 0 past its end sorts like the end of
// a text. Equal starts leave it to the full compare.
bool caseBlindLess(const FoldedText& a, const FoldedText& b)
{
    for (std::size_t k = 0; k < a.m_start.size(); ++k)
        if (a.m_start[k] != b.m_start[k])
            return a.m_start[k] < b.m_start[k];
    return QString::compare(a.m_text, b.m_text, Qt::CaseInsensitive) < 0;
}

}
