#include "app/font_configuration.h"

#include <QFontDatabase>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Filled while the configuration is still being read, the database would read it a second time.
TEST(FontConfiguration, DatabaseIsFilledOnceTheConfigurationIsRead)
{
    std::promise<void> configuration;
    const auto filled = app::fillFontDatabaseAhead(configuration.get_future().share());
    EXPECT_EQ(filled.wait_for(200ms), std::future_status::timeout);
    configuration.set_value();
    ASSERT_EQ(filled.wait_for(60s), std::future_status::ready);
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

}
