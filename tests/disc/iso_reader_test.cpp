/*
 * Builds images with FL_ISO9660Writer or outside tools, reads them back with IsoReader and
 * compares the answers with known content. The damage test changes a few bytes of a good image and
 * expects a refusal, while another test takes isoinfo as the independent witness for two other
 * image makers. Queries and extraction are checked against files whose bytes the test made itself.
 * The last test kills child processes in mid-extraction and looks at what is left on disk. Each
 * test works in a temporary folder named after its process id and removes it on its last line, so
 * a failed ASSERT leaves the folder behind.
 */
#include "disc/iso_reader.h"

#include "disc/bytes.h"
#include "disc/iso_project.h"
#include "disc/iso_tree.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

using namespace disc;

namespace {

namespace fs = std::filesystem;

// An image of one directory SUB holding one file, to damage.
struct SmallImage {
    std::string bytes;
    std::size_t subRecord = 0;  // offset of SUB's record in the root
    std::size_t fileRecord = 0; // offset of the file's record in SUB
};

// Finds the two records by following the image's own sector numbers, so the offsets hold wherever
// the writer places the directories. The folder must exist already, since f.txt and small.iso are
// written into it.
SmallImage makeImage(const fs::path& folder)
{
    std::ofstream(folder / "f.txt") << "contenu";
    FL_ISO9660Writer project;
    project.NewDir("\\", "SUB");
    project.AddFile((folder / "f.txt").string(), "\\SUB\\");
    project.CreateISO((folder / "small.iso").string(), false);
    SmallImage image { disc::testing::readFile(folder / "small.iso") };
    const auto* data = reinterpret_cast<const std::uint8_t*>(image.bytes.data());
    // The primary volume descriptor is sector 16, the root's directory record starts at its byte
    // 156, and a record keeps its first sector at byte 2: 32768 + 156 + 2 = 32926.
    const std::uint32_t root = le32(data + 16 * 2048 + 156 + 2);
    // A directory begins with the records of itself and of its parent, 34 bytes each, so the first
    // real entry is at byte 68.
    image.subRecord = root * 2048 + 68;
    const std::uint32_t sub = le32(data + image.subRecord + 2);
    image.fileRecord = sub * 2048 + 68;
    return image;
}

// Rewrites the same damaged.iso on each call and reads it with a fresh reader, so no state passes
// from one case to the next. The error text is copied out on success too, when the caller gives a
// place for it.
bool opens(const fs::path& folder, const std::string& bytes, std::string* error = nullptr)
{
    std::ofstream(folder / "damaged.iso", std::ios::binary) << bytes;
    IsoReader reader;
    const bool ok = reader.ReadISO((folder / "damaged.iso").string());
    if (error)
        *error = reader.error();
    return ok;
}

}

// Each case damages its own copy of the image, so a refusal comes from that one change. The
// undamaged image must open first; otherwise the refusals below would prove nothing.
TEST(IsoReader, ChecksEveryExtentLengthAndLoop)
{
    const fs::path folder = fs::temp_directory_path() / ("qaros-iso-reader-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const SmallImage image = makeImage(folder);
    ASSERT_TRUE(opens(folder, image.bytes));

    std::string error;
    std::string looping = image.bytes;
    // The root's first sector, read again from the descriptor because SmallImage keeps record
    // offsets and not sector numbers.
    const auto root = le32(reinterpret_cast<const std::uint8_t*>(looping.data()) + 16 * 2048 + 156 + 2);
    putLe32(reinterpret_cast<std::uint8_t*>(looping.data()) + image.subRecord + 2, root); // SUB points at the root
    EXPECT_FALSE(opens(folder, looping, &error));
    EXPECT_NE(error.find("leads back"), std::string::npos);

    std::string outside = image.bytes;
    // Byte 10 of a record is the data length. 1 << 30 claims 1 GiB, far more than this image
    // holds, while the first sector stays valid.
    putLe32(reinterpret_cast<std::uint8_t*>(outside.data()) + image.fileRecord + 10, 1u << 30); // a file past the end
    EXPECT_FALSE(opens(folder, outside));

    std::string farDirectory = image.bytes;
    // The largest positive 32-bit sector number: multiplied by 2048 it no longer fits 32 bits, so
    // a reader computing offsets in 32 bits could wrap back into the image.
    putLe32(reinterpret_cast<std::uint8_t*>(farDirectory.data()) + image.subRecord + 2, 0x7FFFFFFF);
    EXPECT_FALSE(opens(folder, farDirectory));

    std::string badRecord = image.bytes;
    // The fixed part of a directory record takes 33 bytes before the name, so a length of 20
    // cannot be true.
    badRecord[image.fileRecord] = 20; // shorter than a record can be
    EXPECT_FALSE(opens(folder, badRecord));

    std::string badName = image.bytes;
    // The name starts at byte 33 of the record; a separator inside it would turn one name into a
    // path.
    badName[image.fileRecord + 33] = '/';
    EXPECT_FALSE(opens(folder, badName));

    // SUB renamed "..": extracted, it would land above the target folder.
    std::string parentName = image.bytes;
    auto* named = reinterpret_cast<std::uint8_t*>(parentName.data());
    const std::size_t at = image.subRecord;
    // Byte 32 is the length of the name, which drops from 3 to 2. The record's own length stays,
    // so the records after it are still found.
    named[at + 32] = 2;
    named[at + 33] = '.';
    named[at + 34] = '.';
    EXPECT_FALSE(opens(folder, parentName, &error));
    EXPECT_NE(error.find("leads elsewhere"), std::string::npos) << error;

    // A path table record naming a parent not listed before it.
    std::string badParent = image.bytes;
    auto* table = reinterpret_cast<std::uint8_t*>(badParent.data());
    // Byte 140 of the descriptor gives the sector of the little-endian path table.
    const std::size_t pathTable = le32(table + 16 * 2048 + 140) * 2048;
    // The root's entry takes 10 bytes: 8 fixed, a one-byte name and a padding byte. SUB's entry
    // therefore starts at 10, with its parent number at 16 and its name at 18. The check makes
    // sure the next write hits the right field.
    ASSERT_EQ(badParent.substr(pathTable + 18, 3), "SUB");
    // Parents are numbered by their place in the table; this one lists two directories, so 9 names
    // none of them.
    putLe16(table + pathTable + 16, 9);
    EXPECT_FALSE(opens(folder, badParent, &error));
    EXPECT_NE(error.find("parent"), std::string::npos) << error;

    // A second directory record for SUB's extent: each level would be walked
    // again for every such record, so the image is refused.
    std::string shared = image.bytes;
    auto* data = reinterpret_cast<std::uint8_t*>(shared.data());
    // The first byte of a record is its length, so the copy lands directly behind the original,
    // where the next record is looked for.
    std::copy_n(data + image.subRecord, data[image.subRecord], data + image.subRecord + data[image.subRecord]);
    data[image.subRecord + data[image.subRecord] + 33] = 'T'; // another name, the same directory
    EXPECT_FALSE(opens(folder, shared, &error));
    EXPECT_NE(error.find("listed twice"), std::string::npos) << error;

    // Cut 100 bytes into sector 16, so the volume descriptor is there but incomplete.
    EXPECT_FALSE(opens(folder, image.bytes.substr(0, 16 * 2048 + 100)));
    // 40000 bytes reach past the end of sector 16 at 34816, so the refusal must come from the
    // content and not from the size.
    EXPECT_FALSE(opens(folder, std::string(40000, 'x')));
    fs::remove_all(folder);
}

namespace {

// What `isoinfo -l` lists: the folders ("\A\B\") and the files as the
// reader's file list gives them (path, 0, first sector, 0, size).
void isoinfoListing(const fs::path& image, std::set<std::string>& folders, std::set<std::string>& files)
{
    std::istringstream lines(disc::testing::runProgram({ "isoinfo", "-l", "-i", image.string() }));
    std::string current;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Directory listing of ", 0) == 0) {
            // The heading text is 21 characters long; what follows is the path, "/A/B/", turned
            // into the reader's "\A\B\" form.
            current = line.substr(21);
            std::replace(current.begin(), current.end(), '/', '\\');
            folders.insert(current);
            continue;
        }
        const auto open = line.find('[');
        const auto close = line.find("]  ");
        // A line starting with '-' is a plain file. Directory lines, blank lines and lines without
        // the bracketed sector are passed over.
        if (line.empty() || line[0] != '-' || open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream before(line.substr(0, open));
        std::string field, size;
        // The size is the fifth field before the bracket, after the permissions and three numbers,
        // so the loop keeps the last field it read.
        for (int n = 0; n < 5 && before >> field; ++n)
            size = field;
        // stoul skips the blanks after the bracket and stops at the first character that is no
        // digit, which leaves the first number alone.
        const std::string extent = std::to_string(std::stoul(line.substr(open + 1)));
        std::string name = line.substr(close + 3);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        // The version goes before the dot, as the dot is last only once the version is gone:
        // "README.;1" becomes "README." and then "README".
        if (name.size() >= 2 && name.compare(name.size() - 2, 2, ";1") == 0)
            name.erase(name.size() - 2);
        if (name.size() > 1 && name.back() == '.')
            name.pop_back();
        files.insert(current + name + '\0' + extent + '\0' + size);
    }
}

}

// Both tools must be installed along with isoinfo, for a failed maker fails the test. The tree is
// made without colliding names.
TEST(IsoReader, ListsImagesOfOtherToolsAsIsoinfoDoes)
{
    const fs::path folder = fs::temp_directory_path() / ("qaros-iso-tools-" + std::to_string(::getpid()));
    const auto tree = disc::testing::makeIsoTree(folder / "tree", false);
    const std::vector<std::pair<std::string, std::vector<std::string>>> makers {
        { "genisoimage", { "genisoimage", "-quiet", "-o", (folder / "genisoimage.iso").string(), tree.root.string() } },
        { "xorriso", { "xorriso", "-outdev", (folder / "xorriso.iso").string(), "-map", tree.root.string(), "/" } },
    };
    for (const auto& [name, command] : makers) {
        SCOPED_TRACE(name);
        int exitCode = -1;
        disc::testing::runProgram(command, &exitCode);
        ASSERT_EQ(exitCode, 0);
        const fs::path image = folder / (name + ".iso");
        std::set<std::string> folders, files;
        isoinfoListing(image, folders, files);
        // The tree holds 1008 files. This guards against a listing that could not be parsed, where
        // two empty sets would compare equal.
        ASSERT_GT(files.size(), 1000u);

        IsoReader reader;
        ASSERT_TRUE(reader.ReadISO(image.string())) << reader.error();
        const std::vector<std::string> listed = reader.Fichier();
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
        // The set comparison above would hide an entry listed twice, so the count is checked as
        // well.
        EXPECT_EQ(std::size_t(reader.Filescount()), files.size());
        std::set<std::string> listedFolders;
        for (const std::string& path : reader.GetSubDirs("\\"))
            listedFolders.insert(path);
        // Walks down the folders with a work list, since GetSubDirs gives one level at a time.
        std::vector<std::string> pending(listedFolders.begin(), listedFolders.end());
        while (!pending.empty()) {
            const std::string path = pending.back();
            pending.pop_back();
            for (const std::string& sub : reader.GetSubDirs(path)) {
                // The lists begin with an empty string, which is no folder. insert tells whether
                // the path is new, so a folder is queued once and the walk ends.
                if (!sub.empty() && listedFolders.insert(sub).second)
                    pending.push_back(sub);
            }
        }
        // The empty string came in with the root's own list. The root itself is nobody's
        // subfolder, so it is added by hand to match isoinfo's "/" heading.
        listedFolders.erase("");
        listedFolders.insert("\\");
        EXPECT_EQ(listedFolders, folders);
        EXPECT_EQ(std::size_t(reader.Dirscount()), folders.size());
        const std::string described = disc::testing::runProgram({ "isoinfo", "-d", "-i", image.string() });
        const auto size = described.find("Volume size is: ");
        ASSERT_NE(size, std::string::npos);
        EXPECT_EQ(reader.VolumeSize(), std::stol(described.substr(size + 16)));
        const auto field = [&](const std::string& label) {
            const auto at = described.find(label + ": ");
            // Takes the text between "label: " and the end of that line. A label that isoinfo does
            // not print gives "?", which shows up in the comparison.
            return at == std::string::npos ? std::string("?") : described.substr(at + label.size() + 2, described.find('\n', at) - at - label.size() - 2);
        };
        EXPECT_EQ(reader.VolumeID(), field("Volume id"));
        EXPECT_EQ(reader.SystemID(), field("System id"));
        EXPECT_EQ(reader.ApplicationID(), field("Application id"));
        EXPECT_EQ(reader.PublisherID(), field("Publisher id"));
    }
    fs::remove_all(folder);
}

TEST(IsoReader, AnswersQueriesAndExtractsInPieces)
{
    const fs::path folder = fs::temp_directory_path() / ("qaros-iso-queries-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string big(100000, '\0');
    // With n * 7 alone the bytes would repeat every 256, making all sectors alike. The n / 251
    // term shifts the pattern, so a neighbouring sector read in place of the right one is noticed.
    for (std::size_t n = 0; n < big.size(); ++n)
        big[n] = char(n * 7 + n / 251);
    std::ofstream(folder / "README", std::ios::binary) << big;
    std::ofstream(folder / "EMPTY", std::ios::binary);
    FL_ISO9660Writer project;
    project.setVolumeID("ARCHIVE");
    ASSERT_TRUE(project.NewDir("\\", "A"));
    ASSERT_TRUE(project.NewDir("\\A\\", "B"));
    ASSERT_TRUE(project.AddFile((folder / "README").string(), "\\A\\"));
    ASSERT_TRUE(project.AddFile((folder / "EMPTY").string(), "\\"));
    const fs::path path = folder / "queries.iso";
    ASSERT_TRUE(project.CreateISO(path.string(), false));

    IsoReader reader;
    // Before any image is read, the queries answer with empty results instead of failing.
    EXPECT_EQ(reader.CurrentISO(), "");
    EXPECT_TRUE(reader.GetSubDirs("\\").empty());
    ASSERT_TRUE(reader.ReadISO(path.string())) << reader.error();
    EXPECT_EQ(reader.CurrentISO(), path.string());
    EXPECT_EQ(reader.VolumeID(), "ARCHIVE");
    // The root counts as a directory: root, A and B.
    EXPECT_EQ(reader.Dirscount(), 3);
    // Index 0 of these lists is an empty string and the real entries start at 1.
    EXPECT_EQ(reader.GetSubDirs("\\"), (std::vector<std::string> { "", "\\A\\" }));
    // Paths are matched without regard to case, and the answer carries the case stored in the
    // image. Below, "\a" without its closing backslash is accepted too.
    EXPECT_EQ(reader.GetSubDirs("\\a\\"), (std::vector<std::string> { "", "\\A\\B\\" }));
    EXPECT_TRUE(reader.HasSubDirs("\\"));
    EXPECT_FALSE(reader.HasSubDirs("\\A\\B\\"));
    EXPECT_EQ(reader.GetSubFiles("\\a"), (std::vector<std::string> { "", "README" }));
    EXPECT_FALSE(reader.HasSubFiles("\\A\\B"));
    EXPECT_EQ(reader.GetFilesize("\\a\\readme"), 100000);
    // A missing file gives 0, the same answer as an empty file would.
    EXPECT_EQ(reader.GetFilesize("\\A\\NONE"), 0);
    // The files of the root come before those of its folders.
    ASSERT_EQ(reader.Filescount(), 2);
    // The explicit length keeps the zero byte that ends the path; without it the string would stop
    // at "\EMPTY" and the lengths would differ.
    EXPECT_EQ(reader.Fichier()[0].substr(0, 7), std::string("\\EMPTY\0", 7));

    std::vector<int> progress;
    reader.ReadProgress = [&](std::int16_t percent) { progress.push_back(percent); };
    EXPECT_TRUE(reader.ReadFileToStr("\\A\\README") == big);
    // Two calls mean two pieces: 65536 of 100000 bytes is 65.5 percent, reported as 66, then the
    // rest.
    EXPECT_EQ(progress, (std::vector<int> { 66, 100 }));
    progress.clear();
    EXPECT_EQ(reader.ReadFileToStr("\\EMPTY"), "");
    EXPECT_TRUE(progress.empty());
    ASSERT_TRUE(reader.ReadFileToFile("\\A\\README", (folder / "out").string()));
    EXPECT_TRUE(disc::testing::readFile(folder / "out") == big);
    // The entry is looked up before the target is created, so a wrong name leaves no empty file
    // behind.
    EXPECT_FALSE(reader.ReadFileToFile("\\A\\NONE", (folder / "none").string()));
    EXPECT_FALSE(fs::exists(folder / "none"));

    std::string dated = disc::testing::readFile(path);
    // The creation date is at byte 813 of the descriptor, as 16 digits from year to hundredths.
    // Replacing 16 characters by 16 keeps every later offset; the hundredths do not appear in the
    // answer.
    dated.replace(16 * 2048 + 813, 16, "2024031512345600");
    std::ofstream(folder / "dated.iso", std::ios::binary) << dated;
    IsoReader datedReader;
    ASSERT_TRUE(datedReader.ReadISO((folder / "dated.iso").string()));
    EXPECT_EQ(datedReader.VolumeCreationDate(), "15,03,2024 12:34:56");

    // A file that is no image leaves the image read before in place.
    std::ofstream(folder / "not.iso") << std::string(40000, 'x');
    EXPECT_FALSE(reader.ReadISO((folder / "not.iso").string()));
    EXPECT_EQ(reader.CurrentISO(), path.string());
    EXPECT_EQ(reader.Dirscount(), 3);
    EXPECT_TRUE(reader.ReadFileToStr("\\A\\README") == big);
    fs::remove_all(folder);
}

// An extraction killed at any moment leaves the file it replaces whole: either the old file or
// the whole entry, never a missing or a torn file.
TEST(IsoReader, AKilledExtractionLeavesTheOldOrTheNewFileWhole)
{
    const fs::path folder = fs::temp_directory_path() / ("qaros-iso-killed-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // 24 MiB, to make the extraction last long enough for kills to fall inside it.
    const std::string entry(24 << 20, 'n');
    std::ofstream(folder / "Été.bin", std::ios::binary) << entry;
    FL_ISO9660Writer project;
    ASSERT_TRUE(project.AddFile((folder / "Été.bin").string(), "\\"));
    const fs::path image = folder / "grand.iso";
    ASSERT_TRUE(project.CreateISO(image.string(), false));
    IsoReader reader;
    ASSERT_TRUE(reader.ReadISO(image.string())) << reader.error();
    ASSERT_EQ(reader.Filescount(), 1);
    // The name is taken from the reader, because the writer may store "Été.bin" in another form.
    // Entry 0 is the empty string.
    const std::string name = "\\" + reader.GetSubFiles("\\")[1];

    const fs::path target = folder / "Théâtre Été.txt";
    const std::string old = "l'ancien fichier de l'utilisateur";
    // A child extracts; one whole extraction gives the time over which the kills are spread.
    const auto extractInChild = [&] {
        const pid_t child = fork();
        if (child == 0) {
            IsoReader own;
            // The child leaves through _exit, so it neither runs the parent's exit handlers nor
            // flushes buffers copied by the fork. Status 0 means both the reading and the
            // extraction succeeded.
            _exit(own.ReadISO(image.string()) && own.ReadFileToFile(name, target.string()) ? 0 : 1);
        }
        return child;
    };
    // The temporary stream is closed at the end of this statement, so the old content is on file
    // before the child starts.
    std::ofstream(target, std::ios::binary | std::ios::trunc) << old;
    const auto started = std::chrono::steady_clock::now();
    const pid_t whole = extractInChild();
    ASSERT_GE(whole, 0);
    int status = 0;
    waitpid(whole, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(disc::testing::readFile(target) == entry);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    // The fixed seed repeats the same draws on each run; the delays still vary with the measured
    // time.
    std::mt19937 random(20240315);
    int killedDuring = 0;
    for (int round = 0; round < 20; ++round) {
        std::ofstream(target, std::ios::binary | std::ios::trunc) << old;
        const pid_t child = extractInChild();
        ASSERT_GE(child, 0);
        // The + 1 makes the full duration a possible delay and keeps the divisor above zero.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (took.count() + 1)));
        // A child that has already finished stays a zombie until waitpid, so its process id cannot
        // have passed to another process.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        killedDuring += WIFSIGNALED(status);
        const std::string now = disc::testing::readFile(target);
        // readFile gives an empty string for a missing file, which equals neither content, so a
        // vanished target fails here too.
        EXPECT_TRUE(now == old || now == entry) << "round " << round << ": " << now.size() << " bytes";
    }
    // Without one real kill in mid-run the rounds would have tested nothing but finished
    // extractions.
    EXPECT_GT(killedDuring, 0) << "some kills came before the extraction ended";
    fs::remove_all(folder);
}
