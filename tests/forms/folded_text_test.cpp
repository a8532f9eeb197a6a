#include "forms/folded_text.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Texts built from pieces that fold in every way the compare knows: mixed case, accents, a
// NUL, pairs whose code point folds (Deseret), a lone high surrogate before a unit above the
// low surrogates, and long shared prefixes that outrun the folded start.
std::vector<QString> randomTexts(int count)
{
    const std::vector<QString> pieces {
        QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("Z"), QStringLiteral("é"),
        QStringLiteral("É"), QStringLiteral("ß"), QStringLiteral("ſ"), QStringLiteral("Ω"), QStringLiteral("ω"),
        QString(QChar(0)), QStringLiteral("\U00010400"), QStringLiteral("\U00010428"), QStringLiteral("\U0001F600"),
        QString(QChar(0xD801)), QString(QChar(0xFF21)), QString(QChar(0xDC28)), QStringLiteral(" "),
        QStringLiteral("9"), QStringLiteral("Programme de "), QStringLiteral("programme DE "),
    };
    std::mt19937 random(5);
    std::vector<QString> texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        const int length = static_cast<int>(random() % 8);
        for (int k = 0; k < length; ++k)
            text += pieces[random() % pieces.size()];
        texts.push_back(text);
    }
    return texts;
}

}

// Every pair of texts is ordered as the plain case-blind compare orders it.
TEST(FoldedText, OrdersAsTheCaseBlindCompare)
{
    const std::vector<QString> texts = randomTexts(700);
    std::vector<forms::FoldedText> folded;
    for (const QString& text : texts)
        folded.emplace_back(text);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t k = 0; k < texts.size(); ++k)
            ASSERT_EQ(caseBlindLess(folded[i], folded[k]), QString::compare(texts[i], texts[k], Qt::CaseInsensitive) < 0)
                << "texts " << i << " and " << k;
}
