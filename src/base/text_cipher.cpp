#include "base/text_cipher.h"

#include <array>

namespace base {

namespace {

constexpr int AlphabetSize = static_cast<int>(CipherAlphabet.size());
static_assert(AlphabetSize == 76);

constexpr std::array<int, 256> alphabetIndex()
{
    std::array<int, 256> index {};
    index.fill(-1);
    for (int i = 0; i < AlphabetSize; ++i)
        index[static_cast<unsigned char>(CipherAlphabet[i])] = i;
    return index;
}

constexpr auto AlphabetIndex = alphabetIndex();

int indexOf(char c)
{
    return AlphabetIndex[static_cast<unsigned char>(c)];
}

}

std::string TextCipher::encrypt(std::string_view text) const
{
    std::string result;
    result.reserve(text.size());
    size_t keyPosition = 0;
    for (const char ch : text) {
        const int c = indexOf(ch);
        const int k = m_key.empty() ? -1 : indexOf(m_key[keyPosition]);
        if (c < 0 || k < 0)
            result += ch;
        else
            result += CipherAlphabet[((k - c) % AlphabetSize + AlphabetSize) % AlphabetSize];
        if (!m_key.empty())
            keyPosition = (keyPosition + 1) % m_key.size();
    }
    return result;
}

}
