// The sizes read from the two listing forms of an FTP server.

#include "kiv/statements/network/ftp_client.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(FtpListing, ASizeIsTheDigitsItsFieldStartsWith)
{
    struct Case {
        const char* field;
        std::uint64_t size;
    };
    const Case cases[] = {
        { "12abc", 12 }, { "007", 7 }, { "4294967296", 4294967296u }, { "1E3", 1 }, { "-5", 0 }, { "+5", 0 },
        { ".5", 0 }, { "", 0 }, { "inf", 0 }, { "0x10", 0 }, { "1e400", 1 }, { "&H1F", 0 }, { "True", 0 },
    };
    for (const Case& c : cases) {
        const auto machine = kiv::parseFtpListing("type=file;size=" + std::string(c.field) + "; \xC9t\xE9.txt\r\n", true);
        ASSERT_EQ(machine.size(), 1u) << c.field;
        EXPECT_EQ(machine[0].size, c.size) << c.field;
        EXPECT_EQ(machine[0].name, "\xC9t\xE9.txt");
        if (*c.field == '\0')
            continue; // a Unix line has no empty field
        const auto listed = kiv::parseFtpListing("-rw-r--r-- 1 u g " + std::string(c.field) + " Jan 1 12:00 Th\xE9\xE2tre \xC9t\xE9\r\n", false);
        ASSERT_EQ(listed.size(), 1u) << c.field;
        EXPECT_EQ(listed[0].size, c.size) << c.field;
        EXPECT_EQ(listed[0].name, "Th\xE9\xE2tre \xC9t\xE9");
    }
}

}
