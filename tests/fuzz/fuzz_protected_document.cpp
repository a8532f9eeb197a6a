// The documents panel's protected documents on any bytes: a file opens within the format's
// bound or is refused, and a document protected under a password opens again, whole, under
// that password only.

#include "documents/protected_document.h"

#include <cstdlib>
#include <string>

namespace {

base::TextCipher documentCipher()
{
    base::TextCipher cipher;
    cipher.setKey("TRENDLYKOP");
    return cipher;
}

void checkOpening(std::string_view file, const base::TextCipher& cipher)
{
    const auto opened = documents::openProtectedDocument(file, documents::transformedPassword("secret"), cipher);
    if (opened.status != documents::OpenStatus::Opened && !opened.rtf.empty())
        std::abort();
}

// The first line is the password as typed, the rest the document.
void checkProtection(std::string_view bytes, const base::TextCipher& cipher)
{
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string password = documents::transformedPassword(bytes.substr(0, end));
    const std::string_view rtf = end == std::string_view::npos ? std::string_view {} : bytes.substr(end + 1);
    if (password.empty())
        return;
    const std::string file = documents::protectDocument(rtf, password, cipher);
    const auto opened = documents::openProtectedDocument(file, password, cipher);
    if (opened.status != documents::OpenStatus::Opened || opened.rtf != rtf)
        std::abort();
    const auto refused = documents::openProtectedDocument(file, password + "X", cipher);
    if (refused.status != documents::OpenStatus::Refused || !refused.rtf.empty())
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const base::TextCipher cipher = documentCipher();
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        checkOpening(bytes, cipher);
    else
        checkProtection(bytes, cipher);
    return 0;
}
