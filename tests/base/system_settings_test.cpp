#include "base/system_settings.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemSettings, DefaultsAndOverrides)
{
    const auto root = qaros::test::scratchFolder("settings");
    const auto defaults = base::loadSystemSettings(base::InstallFolder(root));
    EXPECT_EQ(defaults.fallbackMachineId, "5061724839");
    EXPECT_EQ(defaults.defaultDocumentKey, "TRENDLYKOP");
    EXPECT_EQ(defaults.cipherKey, "BRODIK");
    EXPECT_EQ(defaults.defaultFileCipherKey, "TRUMAL");

    ASSERT_TRUE(base::writeWholeFile(root / "Reglages.dat", "CipherKey = AUTRE \r\nunknown=1\r\nno equals\r\nfallbackmachineid=1234567890\r\n"));
    const auto settings = base::loadSystemSettings(base::InstallFolder(root));
    EXPECT_EQ(settings.cipherKey, "AUTRE");
    EXPECT_EQ(settings.fallbackMachineId, "1234567890");
    EXPECT_EQ(settings.defaultDocumentKey, "TRENDLYKOP");
}

}
