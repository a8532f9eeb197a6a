/*
 * Checks FL_ImageConverter by wrapping known 2048-byte user data into raw 2352-byte sectors and
 * expecting ConvertBINtoISO to give the same data back. rawImage builds the sources in memory, the
 * fixture writes them to a scratch folder, and the output is compared with the bytes that went in.
 * Refusals and a cancel are judged by the return code and by what is left in the target file. The
 * round trip also needs the isoinfo program.
 */
#include "disc/image_converter.h"

#include "disc/iso_project.h"
#include "disc/iso_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace disc;
using disc::testing::readFile;
using disc::testing::runProgram;

namespace {

namespace fs = std::filesystem;

class ImageConverter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests within one process share the name, so TearDown has to remove it.
        folder = fs::temp_directory_path() / ("qaros-image-converter-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    fs::path folder;
};

// Raw sectors around 2048-byte user data: sync, address, mode, then for
// mode 2 the subheader; the error-correction bytes are left as filler.
std::string rawImage(const std::string& userData, int mode, std::uint8_t submode = 0x08)
{
    std::string raw;
    // User data has to be a multiple of 2048 bytes: with a shorter last piece the replace below
    // would shrink the sector to less than 2352 bytes.
    for (std::size_t at = 0; at < userData.size(); at += 2048) {
        std::string sector(2352, char(0x55));
        // The length is given because the pattern starts with a zero byte, where a plain C string
        // would end.
        sector.replace(0, 12, std::string("\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0", 12));
        // Addresses start at 150, with 75 sectors to the second: the first sector gets 0, 2, 0 and
        // sector 75 gets 0, 3, 0.
        const std::size_t lba = at / 2048 + 150;
        sector[12] = char(lba / 4500);
        sector[13] = char(lba / 75 % 60);
        sector[14] = char(lba % 75);
        sector[15] = char(mode);
        // Mode 0 also takes offset 24 but gets no subheader, so its bytes 16 to 23 keep the
        // filler.
        const std::size_t offset = mode == 1 ? 16 : 24;
        if (mode == 2) {
            // The four bytes are stored twice, which puts the submode at bytes 18 and 22.
            for (int copy = 0; copy < 2; ++copy)
                sector.replace(16 + 4 * copy, 4, std::string { 0, 0, char(submode), 0 });
        }
        sector.replace(offset, 2048, userData.substr(at, 2048));
        raw += sector;
    }
    return raw;
}

}

TEST_F(ImageConverter, TurnsRawImagesOfBothModesBackIntoTheIso)
{
    std::ofstream(folder / "notes.txt") << "des notes";
    FL_ISO9660Writer project;
    project.NewDir("\\", "DOCS");
    project.AddFile((folder / "notes.txt").string(), "\\DOCS\\");
    ASSERT_TRUE(project.CreateISO((folder / "source.iso").string(), false));
    const std::string iso = readFile(folder / "source.iso");
    const std::string listed = runProgram({ "isoinfo", "-l", "-i", (folder / "source.iso").string() });
    ASSERT_NE(listed.find("NOTES.TXT;1"), std::string::npos);

    for (const int mode : { 1, 2 }) {
        SCOPED_TRACE(mode);
        // A trailing partial sector is dropped.
        write(folder / "image.bin", rawImage(iso, mode) + std::string(1000, 'x'));
        FL_ImageConverter converter;
        std::vector<int> progress;
        converter.Progress = [&](std::int16_t percent, bool&) { progress.push_back(percent); };
        ASSERT_EQ(converter.ConvertBINtoISO((folder / "image.bin").string(), (folder / "back.iso").string()),
            FL_ImageConverter::Converted);
        EXPECT_TRUE(readFile(folder / "back.iso") == iso);
        EXPECT_EQ(runProgram({ "isoinfo", "-l", "-i", (folder / "back.iso").string() }), listed);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 100);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    }
}

TEST_F(ImageConverter, OneSectorGivesItsUserDataAndOneProgress)
{
    std::string data(2048, '\0');
    for (std::size_t n = 0; n < data.size(); ++n)
        data[n] = char(n);
    write(folder / "one.bin", rawImage(data, 1));
    FL_ImageConverter converter;
    std::vector<int> progress;
    converter.Progress = [&](std::int16_t percent, bool&) { progress.push_back(percent); };
    EXPECT_EQ(converter.ConvertBINtoISO((folder / "one.bin").string(), (folder / "one.iso").string()), FL_ImageConverter::Converted);
    EXPECT_TRUE(readFile(folder / "one.iso") == data);
    EXPECT_EQ(progress, std::vector<int> { 100 });
}

TEST_F(ImageConverter, RefusedSourcesLeaveTheTargetAsItWas)
{
    const std::string data(2048 * 3, 'd');
    // Submode 0x28 adds bit 0x20 to the default 0x08; that bit marks a form 2 sector, whose user
    // data is not 2048 bytes.
    write(folder / "form2.bin", rawImage(data, 2, 0x28));
    write(folder / "mode0.bin", rawImage(data, 0));
    write(folder / "plain.iso", data);
    // Fourteen bytes hold the whole sync pattern but end before the mode byte at offset 15.
    write(folder / "short.bin", rawImage(data, 1).substr(0, 14));
    const struct {
        const char* source;
        std::int32_t result;
    } cases[] = {
        { "form2.bin", FL_ImageConverter::UnsupportedMode },
        { "mode0.bin", FL_ImageConverter::UnsupportedMode },
        { "plain.iso", FL_ImageConverter::NotRawImage },
        { "short.bin", FL_ImageConverter::NotRawImage },
        { "missing.bin", FL_ImageConverter::NotRawImage },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        write(folder / "target.iso", "kept");
        FL_ImageConverter converter;
        EXPECT_EQ(converter.ConvertBINtoISO((folder / c.source).string(), (folder / "target.iso").string()), c.result);
        EXPECT_EQ(readFile(folder / "target.iso"), "kept");
    }
    FL_ImageConverter converter;
    write(folder / "good.bin", rawImage(data, 1));
    EXPECT_EQ(converter.ConvertBINtoISO((folder / "good.bin").string(), (folder / "no" / "such" / "target.iso").string()),
        FL_ImageConverter::TargetNotWritten);
}

TEST_F(ImageConverter, CancelKeepsWhatWasWritten)
{
    const std::string data(2048 * 20, 'c');
    write(folder / "long.bin", rawImage(data, 1));
    FL_ImageConverter converter;
    int calls = 0;
    // The flag is false on the first call and true on the second. A final count of 2 shows that
    // nothing is reported after the cancel, and 12 of the 20 sectors are in the file by then.
    converter.Progress = [&](std::int16_t, bool& cancel) { cancel = ++calls == 2; };
    EXPECT_EQ(converter.ConvertBINtoISO((folder / "long.bin").string(), (folder / "long.iso").string()), FL_ImageConverter::Cancelled);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(fs::file_size(folder / "long.iso"), 12u * 2048u);
}
