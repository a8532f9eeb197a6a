#pragma once

// Reciprocal keyed substitution over a fixed alphabet of 76 characters: under
// a key character of index k, the character of index c becomes the one of
// index (k - c) mod 76, so enciphering twice with one key gives the text back.
// The alphabet is fixed forever: texts enciphered with it are stored in files.
//
// Characters outside the alphabet, and characters met by a key character
// outside it (or by an empty key), pass through unchanged, so every text
// comes back whole. This is obfuscation, not security.

#include <string>
#include <string_view>

namespace base {

inline constexpr std::string_view CipherAlphabet =
    "KQ7mZa2Rx-Wf9LcT4uHj0Ny.Gb6Vp_Ae3Os!Yh8Dk=Mg5Iq:Xn1Bt*Er+Sw;Fi?Jl@Uo#Cv$Pzd%";

class TextCipher {
public:
    void setKey(std::string key) { m_key = std::move(key); }
    const std::string& key() const { return m_key; }

    std::string encrypt(std::string_view text) const;

private:
    std::string m_key;
};

}
