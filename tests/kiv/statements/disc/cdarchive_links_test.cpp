// CDARCHIVE and a folder swapped again and again for a link to a folder outside the install
// folder while it runs: no image outside is read, and no file outside is replaced or made.

#include "outside_folder.h"
#include "support/rounds_until_reached.h"

#include "disc/iso_project.h"
#include "disc/software_drive.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
using filetests::OutsideFolder;

// Adds one to counter when the number is value.
std::string countEqual(const std::string& number, int value, const std::string& counter)
{
    return "\tCONDITION(K," + number + ",2," + std::to_string(value) + ",1,0,c)\n\t" + counter + "=" + counter + "+c\n";
}

class CdarchiveLinks : public OutsideFolder {
protected:
    // An image of the files named, each holding its name.
    static void makeImage(const fs::path& image, std::initializer_list<const char*> names)
    {
        disc::FL_ISO9660Writer project;
        project.setVolumeID("ESSAI");
        for (const char* name : names) {
            const fs::path file = image.parent_path() / name;
            std::ofstream(file, std::ios::binary) << name;
            EXPECT_TRUE(project.AddFile(file.string(), "\\"));
        }
        EXPECT_TRUE(project.CreateISO(image.string(), false));
        for (const char* name : names)
            fs::remove(image.parent_path() / name);
    }

    // The install folder and the folder outside afresh: bascule/sentinelle.txt, an image
    // image.iso of one file, and a raw image of one sector; the image in the drive.
    void makeInstallFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        remakeOutside();
        fs::create_directories(m_folder / "bascule");
        std::ofstream(m_folder / "bascule" / "sentinelle.txt") << "dedans\r\n";
        makeImage(m_folder / "image.iso", { "a.txt" });
        fs::copy_file(m_folder / "image.iso", m_folder / "bascule" / "image.iso");
        std::string sector(2352, '\0');
        std::fill(sector.begin() + 1, sector.begin() + 11, '\xFF');
        sector[15] = 1;
        std::ofstream(m_folder / "brut.bin", std::ios::binary) << sector;
        std::ofstream(m_folder / "a.txt") << "alpha";
        const std::string image = fileBytes(m_folder / "image.iso");
        drives.drive(0).loadPressedCd(disc::Bytes(image.begin(), image.end()));
    }

    disc::testing::SoftwareDrives drives { 1 };
};

TEST_F(CdarchiveLinks, NothingOutsideIsReadOrWrittenThroughASwappedLink)
{
    struct Case {
        const char* name;
        const char* body;
        bool imageOutside; // an image of two files outside, which no listing may read, and one of one file inside
    };
    const Case cases[] = {
        { "copied entry", "\tCDARCHIVE(S,image.iso,d,f)\n\tCDARCHIVE(X,\\A.TXT,bascule/sentinelle.txt,x)\n", false },
        { "image", "\tCDARCHIVE(N,vol)\n\tCDARCHIVE(O,a.txt,o)\n\tCDARCHIVE(Q,bascule/sentinelle,q)\n", false },
        { "converted image", "\tCDARCHIVE(M,brut.bin,bascule/sentinelle,m)\n", false },
        { "copied data track", "\tCDARCHIVE(K,/dev/sr0,bascule/sentinelle,k)\n", false },
        { "image read", "\tCDARCHIVE(S,bascule/image.iso,d,f)\n", true },
    };
    for (const Case& c : cases) {
        makeInstallFolder();
        if (c.imageOutside)
            makeImage(m_outside / "image.iso", { "a.txt", "b.txt" });
        bool readInside = false;
        std::string report;
        {
            const qaros::test::FolderSwapper swapper(m_folder / "bascule", m_outside);
            qaros::test::runRoundsUntilReached(1, [&] {
                report = run("t=0\nu=0\nREPETE(I,1000)\n" + std::string(c.body) + countEqual("f", 2, "t") + countEqual("f", 1, "u")
                    + "REPETE(B)\n");
                EXPECT_TRUE(holds(report, "t=0")) << c.name << ": an image outside was read\n" << report;
                EXPECT_TRUE(report.starts_with("ScriptError=0\n")) << c.name << "\n" << report;
                readInside = readInside || !holds(report, "u=0");
            }, [&] { return readInside || !c.imageOutside; });
        }
        fs::remove(m_outside / "image.iso");
        expectOutsideUntouched(c.name);
        EXPECT_FALSE(c.imageOutside && !readInside) << c.name << ": the image inside was never read\n" << report;
    }
}

// A file added to the project from a swapped folder is read into the image only from inside;
// each run replaces the image, which is looked at after each.
TEST_F(CdarchiveLinks, AnAddedFileIsNeverReadIntoTheImageThroughASwappedLink)
{
    makeInstallFolder();
    int built = 0;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "bascule", m_outside);
        // 100 runs, then more until a few images were built from the file inside.
        qaros::test::runRoundsUntilReached(100, [&] {
            const std::string report = run("CDARCHIVE(N,vol)\nCDARCHIVE(O,bascule/sentinelle.txt,o)\nCDARCHIVE(Q,Image \xC9t\xE9,q)\n");
            EXPECT_TRUE(report.starts_with("ScriptError=0\n")) << report;
            built += holds(report, "q=1");
            EXPECT_EQ(fileBytes(m_folder / "Image \u00c9t\u00e9.iso").find("SENTINELLE"), std::string::npos) << "read from outside";
        }, [&] { return built >= 3; });
    }
    expectOutsideUntouched("added file");
    expectNothingReadInside("added file");
    EXPECT_GE(built, 3) << "the file inside was never read";
}

// The size of a file added to the project is taken from the file inside: a large file outside,
// reached through the swapped folder, would show in the project's size.
TEST_F(CdarchiveLinks, AnAddedFilesSizeIsNeverTakenThroughASwappedLink)
{
    makeInstallFolder();
    std::ofstream(m_folder / "bascule" / "Grand \u00c9t\u00e9.bin") << "petit";
    std::ofstream(m_outside / "Grand \u00c9t\u00e9.bin").close();
    fs::resize_file(m_outside / "Grand \u00c9t\u00e9.bin", 64 << 20);
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "bascule", m_outside);
        report = run("t=0\nu=0\nREPETE(I,2000)\n\tCDARCHIVE(N,vol)\n\tCDARCHIVE(O,bascule/Grand \xC9t\xE9.bin,o)\n"
                     "\tCDARCHIVE(P,p)\n\tCONDITION(K,p,4,64,1,0,c)\n\tt=t+c\n" + countEqual("o", 1, "u") + "REPETE(B)\n");
    }
    fs::remove(m_outside / "Grand \u00c9t\u00e9.bin");
    expectOutsideUntouched("added file's size");
    EXPECT_TRUE(holds(report, "t=0")) << "a size was taken outside\n" << report;
    EXPECT_FALSE(holds(report, "u=0")) << "the file inside was never added\n" << report;
    EXPECT_TRUE(report.starts_with("ScriptError=0\n")) << report;
}


// A burn writes its work image in the temp folder and removes it after: a temp folder swapped
// for a link leading outside never has the image written or removed through it.
TEST_F(CdarchiveLinks, TheWorkImageIsNeverWrittenOrRemovedThroughASwappedTempFolder)
{
    makeInstallFolder();
    placeOutside("temp.iso");
    fs::create_directories(m_folder / "temp");
    int burned = 0;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "temp", m_outside);
        // 50 burns, then more until a few were made in the temp folder inside.
        for (int i = 0; (i < 50 || burned < 3) && i < 1000 && !HasFailure(); ++i) {
            drives.drive(0).loadBlankCd();
            const std::string report = run("CDARCHIVE(N,vol)\nCDARCHIVE(O,a.txt,o)\nCDARCHIVE(R,/dev/sr0,0,r)\n");
            EXPECT_TRUE(report.starts_with("ScriptError=0\n")) << report;
            burned += holds(report, "r=1");
        }
    }
    expectOutsideUntouched("work image");
    EXPECT_GE(burned, 3) << "no burn was ever made";
}

}
