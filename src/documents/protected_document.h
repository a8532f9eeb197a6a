#pragma once

// Protected documents: an RTF document kept under a password, readable only with that password
// under the same cipher key (the machine identifier). The file is compressed text: line 1 the
// enciphered transformed password, then the compressed RTF as two characters a byte, 1000 bytes
// a line, lines ended by CR LF. This is obfuscation, not encryption.

#include "base/text_cipher.h"

#include "base/text_encoding.h"

#include <string>
#include <string_view>

namespace documents {

// The password as typed, blanks removed at both ends, inner blanks made "a", in capitals.
std::string transformedPassword(base::TextView typed);

// A plain document begins with "{\rtf"; any other file is taken for a protected one.
bool isPlainDocument(std::string_view fileBytes);

// The bytes of a protected document holding rtf.
std::string protectDocument(std::string_view rtf, std::string_view transformed, const base::TextCipher& cipher);

enum class OpenStatus {
    Opened,
    Empty,   // the file expands to nothing: nothing is shown
    Refused, // the password line does not match
};

struct OpenedDocument {
    OpenStatus status = OpenStatus::Refused;
    std::string rtf; // empty when the data do not expand
};

OpenedDocument openProtectedDocument(std::string_view fileBytes, std::string_view transformed, const base::TextCipher& cipher);

}
