#include "disc/iso_reader.h"

#include "disc/bytes.h"
#include "disc/iso_project.h"
#include "disc/iso_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace disc;

namespace {

namespace fs = std::filesystem;

// An image of one directory SUB holding one file, to damage.
struct SmallImage {
    std::string bytes;
    std::size_t subRecord = 0;  // offset of SUB's record in the root
    std::size_t fileRecord = 0; // offset of the file's record in SUB
};

SmallImage makeImage(const fs::path& folder)
{
    std::ofstream(folder / "f.txt") << "contenu";
    FL_ISO9660Writer project;
    project.NewDir("\\", "SUB");
    project.AddFile((folder / "f.txt").string(), "\\SUB\\");
    project.CreateISO((folder / "small.iso").string(), false);
    SmallImage image { disc::testing::readFile(folder / "small.iso") };
    const auto* data = reinterpret_cast<const std::uint8_t*>(image.bytes.data());
    const std::uint32_t root = le32(data + 16 * 2048 + 156 + 2);
    image.subRecord = root * 2048 + 68;
    const std::uint32_t sub = le32(data + image.subRecord + 2);
    image.fileRecord = sub * 2048 + 68;
    return image;
}

bool opens(const fs::path& folder, const std::string& bytes, std::string* error = nullptr)
{
    std::ofstream(folder / "damaged.iso", std::ios::binary) << bytes;
    IsoReader reader;
    const bool ok = reader.open((folder / "damaged.iso").string());
    if (error)
        *error = reader.error();
    return ok;
}

}

TEST(IsoReader, ChecksEveryExtentLengthAndLoop)
{
    const fs::path folder = fs::temp_directory_path() / ("qaros-iso-reader-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const SmallImage image = makeImage(folder);
    ASSERT_TRUE(opens(folder, image.bytes));

    std::string error;
    std::string looping = image.bytes;
    const auto root = le32(reinterpret_cast<const std::uint8_t*>(looping.data()) + 16 * 2048 + 156 + 2);
    putLe32(reinterpret_cast<std::uint8_t*>(looping.data()) + image.subRecord + 2, root); // SUB points at the root
    EXPECT_FALSE(opens(folder, looping, &error));
    EXPECT_NE(error.find("leads back"), std::string::npos);

    std::string outside = image.bytes;
    putLe32(reinterpret_cast<std::uint8_t*>(outside.data()) + image.fileRecord + 10, 1u << 30); // a file past the end
    EXPECT_FALSE(opens(folder, outside));

    std::string farDirectory = image.bytes;
    putLe32(reinterpret_cast<std::uint8_t*>(farDirectory.data()) + image.subRecord + 2, 0x7FFFFFFF);
    EXPECT_FALSE(opens(folder, farDirectory));

    std::string badRecord = image.bytes;
    badRecord[image.fileRecord] = 20; // shorter than a record can be
    EXPECT_FALSE(opens(folder, badRecord));

    std::string badName = image.bytes;
    badName[image.fileRecord + 33] = '/';
    EXPECT_FALSE(opens(folder, badName));

    // A second directory record for SUB's extent: each level would be walked
    // again for every such record, so the image is refused.
    std::string shared = image.bytes;
    auto* data = reinterpret_cast<std::uint8_t*>(shared.data());
    std::copy_n(data + image.subRecord, data[image.subRecord], data + image.subRecord + data[image.subRecord]);
    data[image.subRecord + data[image.subRecord] + 33] = 'T'; // another name, the same directory
    EXPECT_FALSE(opens(folder, shared, &error));
    EXPECT_NE(error.find("listed twice"), std::string::npos) << error;

    EXPECT_FALSE(opens(folder, image.bytes.substr(0, 16 * 2048 + 100)));
    EXPECT_FALSE(opens(folder, std::string(40000, 'x')));
    fs::remove_all(folder);
}
