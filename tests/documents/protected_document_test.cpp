/*
 * Seals an RTF text with a password and a machine cipher, then opens it again and compares status
 * and text. Passwords go through transformedPassword on both sides, so variants that normalise
 * alike open the same file. The sealed file is a compressed run of CR LF lines: the encrypted
 * password first, then the compressed document at two characters per byte. The damaged cases build
 * such files by hand, to separate a wrong password from bad data.
 */
#include "documents/protected_document.h"

#include "base/compression.h"

#include <gtest/gtest.h>

#include <random>

namespace documents {
namespace {

base::TextCipher keyed(std::string key)
{
    base::TextCipher cipher;
    cipher.setKey(std::move(key));
    return cipher;
}

const std::string document = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b secret\\b0  text\\par}";

TEST(ProtectedDocument, OpensOnlyWithItsPasswordOnTheSameMachine)
{
    const base::TextCipher machine = keyed("0123456789");
    const std::string file = protectDocument(document, transformedPassword("Mon secret"), machine);
    EXPECT_FALSE(isPlainDocument(file));

    const struct {
        const char* typed;
        OpenStatus status;
    } cases[] = {
        { "Mon secret", OpenStatus::Opened },
        { "  Mon secret  ", OpenStatus::Opened },
        { "MON SECRET", OpenStatus::Opened },
        { "monasecret", OpenStatus::Opened },
        { "mon secre", OpenStatus::Refused },
        { "", OpenStatus::Refused },
    };
    for (const auto& c : cases) {
        const OpenedDocument opened = openProtectedDocument(file, transformedPassword(c.typed), machine);
        EXPECT_EQ(opened.status, c.status) << c.typed;
        // A refusal must also leave rtf empty, so no part of the document comes out with the
        // status.
        EXPECT_EQ(opened.rtf, c.status == OpenStatus::Opened ? document : "") << c.typed;
    }
    const OpenedDocument elsewhere = openProtectedDocument(file, transformedPassword("Mon secret"), keyed("9876543210"));
    EXPECT_EQ(elsewhere.status, OpenStatus::Refused) << "another machine identifier";
}

TEST(ProtectedDocument, TransformedPassword)
{
    EXPECT_EQ(transformedPassword("  a b  "), "AAB");
    EXPECT_EQ(transformedPassword("\xe9t\xe9"), "\xc9T\xc9");
    EXPECT_EQ(transformedPassword("   "), "");
}

TEST(ProtectedDocument, DataLinesHoldAThousandBytes)
{
    std::mt19937 random(7);
    for (const std::size_t wanted : { std::size_t { 1000 }, std::size_t { 1001 } }) {
        // Incompressible bytes whose compressed form is near the wanted length.
        std::string rtf;
        // Grows past the wanted compressed size, then trims back a byte at a time. Compressed size
        // can jump over a value, so the assertion after the loops confirms the exact length. The
        // fixed seed repeats the same bytes on each run.
        while (base::compressBytes(rtf).size() < wanted)
            rtf += static_cast<char>(random());
        while (base::compressBytes(rtf).size() > wanted)
            rtf.pop_back();
        ASSERT_EQ(base::compressBytes(rtf).size(), wanted);
        const base::TextCipher cipher = keyed("KEY");
        std::string inner;
        ASSERT_TRUE(base::expandBytes(protectDocument(rtf, "PW", cipher), inner, 1 << 20));
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < inner.size();) {
            const std::size_t end = inner.find("\r\n", at);
            ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
            lines.push_back(inner.substr(at, end - at));
            at = end + 2;
        }
        // 1000 bytes fill one data line of 2000 characters after the password line; byte 1001
        // starts another, holding 2 characters.
        ASSERT_EQ(lines.size(), wanted == 1000 ? 2u : 3u);
        EXPECT_EQ(lines[1].size(), 2000u);
        if (wanted == 1001) {
            EXPECT_EQ(lines[2].size(), 2u);
        }
        // The explicit length 6 keeps the NUL in the forbidden set; without it the string would
        // end before it.
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].find_first_of(std::string(" ,\"\r\n\0", 6)), std::string::npos);
        EXPECT_EQ(openProtectedDocument(protectDocument(rtf, "PW", cipher), "PW", cipher).rtf, rtf);
    }
}

TEST(ProtectedDocument, DamagedFiles)
{
    const base::TextCipher cipher = keyed("KEY");
    EXPECT_TRUE(isPlainDocument("{\\rtf1 x}"));
    EXPECT_FALSE(isPlainDocument("{\\RTF1 x}"));
    EXPECT_EQ(openProtectedDocument("not compressed", "PW", cipher).status, OpenStatus::Refused);
    EXPECT_EQ(openProtectedDocument(base::compressBytes(""), "PW", cipher).status, OpenStatus::Empty);
    // The password line is right and only the data are bad, so the status is Opened, not Refused.
    const std::string damaged = base::compressBytes(cipher.encrypt("PW") + "\r\nzz\r\n");
    const OpenedDocument opened = openProtectedDocument(damaged, "PW", cipher);
    EXPECT_EQ(opened.status, OpenStatus::Opened);
    EXPECT_EQ(opened.rtf, "") << "data that do not expand give an empty document";
}

}
}
