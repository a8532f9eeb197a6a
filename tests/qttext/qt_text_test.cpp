/*
 * Fixes, mostly at compile time, which text and path types may pass to and from Qt strings, then
 * checks at run time that the conversions lose nothing they can hold. A static_assert that fails
 * stops the build, so a new overload or implicit conversion that opens a forbidden way shows up
 * before a test runs.
 */
#include "qttext/qt_text.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

namespace fs = std::filesystem;

// True when the call compiles for T, implicit conversions included.
template <typename T>
concept ShownAsAPath = requires(const T& t) { qttext::pathToQString(t); };
template <typename T>
concept ShownAsAText = requires(const T& t) { qttext::toQString(t); };

static_assert(ShownAsAPath<fs::path> && !ShownAsAPath<std::string> && !ShownAsAPath<const char*>);
static_assert(!ShownAsAText<std::string> && ShownAsAText<base::TextView> && !ShownAsAText<fs::path> && !ShownAsAText<QString>);
// A program's text reaches Qt through qttext only.
static_assert(ShownAsAText<base::Text> && !ShownAsAPath<base::Text>);
// What the user types is a program's text from where it enters.
static_assert(std::is_same_v<decltype(qttext::fromQString(QString())), base::Text>);
static_assert(!std::is_constructible_v<QString, base::Text> && !std::is_convertible_v<base::Text, QString>);
static_assert(!std::is_constructible_v<QByteArray, base::Text> && !std::is_constructible_v<QUrl, base::Text>);

TEST(QtText, EveryWindows1252ByteComesBackAsItself)
{
    // All 256 values, the zero byte and the ones Windows-1252 leaves undefined included.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(qttext::fromQString(qttext::toQString(base::TextView(all))), base::Text(all));
    EXPECT_EQ(qttext::toQString("prix \x80 \x9C" "uvre \xAB\xC9t\xE9\xBB"), QString::fromUtf8("prix € œuvre «Été»"));
    // The emoji is two UTF-16 units in a QString, so counting units would give two marks for it.
    EXPECT_EQ(qttext::fromQString(QString::fromUtf8("日本 😀")), "?? ?"); // one mark a character
}

TEST(QtText, APathIsShownAndOpenedAsItsNameOnDisk)
{
    const fs::path photo = fs::path("/tmp") / base::fileNamePath("Photo \xC9t\xE9.JPG");
    EXPECT_EQ(qttext::pathToQString(photo), QString::fromUtf8("/tmp/Photo Été.JPG"));
    EXPECT_EQ(qttext::pathFromQString(qttext::pathToQString(photo)), photo);
    EXPECT_EQ(qttext::fileUrl(photo).toLocalFile(), QString::fromUtf8("/tmp/Photo Été.JPG"));
}

}
