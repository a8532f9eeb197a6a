// CDARCHIVE against software drives: every option, with the values, files and
// error codes a program gets, and the progress of its jobs on the chosen bar.

#include "program_run.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "base/windows1252.h"
#include "disc/iso_project.h"
#include "disc/iso_tree.h"
#include "disc/software_drive.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/disc/disc_progress.h"
#include "support/accented_names.h"

#include <fstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using disc::testing::readFile;
using disc::testing::SoftwareDrives;
using filetests::ProgramRun;

// A run window with two progress bars in each array; it keeps what was set.
class BarWindow : public kiv::ScriptWindow {
public:
    // Answers for the "Visible" property of elements 0 and 1 and gives nullopt for the rest. The
    // array name plays no part, so both bar arrays look alike to the code under test.
    std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) override
    {
        // Visibility goes back as the text "True" or "False", taken from hidden at the moment of
        // the call, so a test can hide the bars between two runs.
        if (property == "Visible" && element <= 1)
            return std::string(hidden ? "False" : "True");
        (void)array;
        return std::nullopt;
    }
    // Keeps each change as one line such as "Cpbar(1).Value=0", in call order, so that a test can
    // compare the sequence as well as the values. It accepts any array, element or property.
    bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) override
    {
        sets.push_back(std::string(array) + "(" + std::to_string(element) + ")." + std::string(property) + "=" + std::string(text));
        return true;
    }
    void showMessagePanel(std::string_view) override {}
    // The highest loaded element is 1 in any array. A program that chooses element 5 is therefore
    // brought back to element 1.
    int controlUpperBound(std::string_view) override { return 1; }
    // Counts the calls, so a test can tell that events were handled during a job even when no bar
    // was chosen and sets stays empty.
    void pumpMessages() override { ++pumped; }

    bool hidden = false;
    std::vector<std::string> sets;
    int pumped = 0;
};

// Fixture that joins a program run to two software drives and a recording window. A test prepares
// discs and files, runs a script through run(), then checks the report, the drives' logs, the
// files and the bar changes.
class Cdarchive : public ProgramRun {
protected:
    // Members are constructed before this body runs, so bars already exists when its address is
    // taken. It has to be a member, since the pointer is used by each later run.
    Cdarchive() { window = &bars; }

    // An ISO image of two files made by the system's own builder.
    std::string makeImage(const fs::path& path)
    {
        // Both source files stay in the install folder after the image is built. Later steps count
        // on that: un.txt serves as a file that is not an image, and as a file to add to a
        // project.
        std::ofstream(m_folder / "un.txt", std::ios::binary) << "premier fichier";
        // 5,000 bytes is more than two sectors of 2,048 (4,096), so this file takes three, the
        // last partly filled. Copying it out has to respect the length and not the sector count.
        std::ofstream(m_folder / "deux.txt", std::ios::binary) << std::string(5000, 'd');
        disc::FL_ISO9660Writer project;
        project.setVolumeID("ESSAI");
        EXPECT_TRUE(project.AddFile((m_folder / "un.txt").string(), "\\"));
        EXPECT_TRUE(project.AddFile((m_folder / "deux.txt").string(), "\\"));
        EXPECT_TRUE(project.CreateISO(path.string(), false));
        // Returns the bytes as they are on disk, which tests compare with a copied, burned or
        // converted image.
        return readFile(path);
    }

    // The image in raw sectors of 2,352 bytes: sync bytes, mode 1 and the 2,048 bytes of data each.
    static std::string rawSectors(const std::string& image)
    {
        std::string raw;
        // The image length must be a multiple of 2,048: a shorter last piece would make replace()
        // shrink that sector below 2,352 bytes. An image of 4,096 bytes gives two sectors, 4,704
        // bytes in all.
        for (std::size_t at = 0; at < image.size(); at += 2048) {
            std::string sector(2352, '\0');
            // Fills bytes 1 to 10; bytes 0 and 11 stay zero, which completes the 12-byte sync
            // pattern.
            std::fill(sector.begin() + 1, sector.begin() + 11, '\xFF');
            sector[15] = 1;
            // Data takes bytes 16 to 2063. The 288 bytes after it stay zero, so no
            // error-correction data is present in these sectors.
            sector.replace(16, 2048, image.substr(at, 2048));
            raw += sector;
        }
        return raw;
    }

    // Checks each line on its own and carries on after a miss, so one run shows every wrong
    // answer, each with the full report.
    void expectLines(const std::string& report, std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    }

    // The scripts reach these two as /dev/sr0 and /dev/sr1; /dev/sr9 stands for a drive that does
    // not exist.
    SoftwareDrives drives { 2 };
    BarWindow bars;
};

} // namespace

TEST_F(Cdarchive, DrivesAndDiscs)
{
    drives.drive(0).loadBlankCd(true);
    drives.drive(1).loadPressedCd(disc::Bytes(2048 * 40, 1));
    const std::string report = run(
        "l$(X,)\nv$(X,)\np$(X,)\nr$(X,)\nl2$(X,)\nv2$(X,)\np2$(X,)\nr2$(X,)\nm$(X,)\nm1$(X,)\nm9$(X,)\n"
        "CDARCHIVE(A,n)\nCDARCHIVE(B,1,l$,v$,p$,r$)\nCDARCHIVE(B,2,l2$,v2$,p2$,r2$)\n"
        "CDARCHIVE(C,/DEV/SR0,c)\nCDARCHIVE(C,/dev/sr0:,c2)\nCDARCHIVE(D,/dev/sr0,0,d0)\nCDARCHIVE(D,/dev/sr9,1,d9)\n"
        "CDARCHIVE(G,/dev/sr0,m$,m)\nCDARCHIVE(G,/dev/sr1,m1$,m1)\nCDARCHIVE(G,/dev/sr9,m9$,m9)\n"
        "CDARCHIVE(H,/dev/sr0,h)\nCDARCHIVE(H,/dev/sr1,h1)\n"
        "CDARCHIVE(I,/dev/sr0,1,cap,used)\nCDARCHIVE(I,/dev/sr0,0,capk,usedk)\nCDARCHIVE(I,/dev/sr1,1,cap1,used1)\n");
    expectLines(report, { "n=2", "l$=/dev/sr1", "v$=QAROS   ", "p$=SOFT WRITER     ", "r$=1.00", "l2$=", "r2$=", "c=1", "c2=0",
                            "d0=0", "d9=1", "m$=CD-RW", "m=3", "m1$=CD-ROM", "m1=1", "m9$=", "m9=0", "h=1", "h1=0",
                            "cap=702", "used=0", "capk=718848", "usedk=0", "used1=0" });
    // An absent drive is an ordinary answer and not a script error.
    EXPECT_EQ(m_engine->ScriptError, 0);
}

TEST_F(Cdarchive, ALiteralTextTargetStopsWithErrorOne)
{
    drives.drive(0).loadBlankCd();
    // The targets are filled in order, so a$ and b$ already hold their values when the third one,
    // lit, is found not to be a text variable. The program stops there and x=1 is not run.
    std::string report = run("a$(X,)\nb$(X,)\nCDARCHIVE(B,0,a$,b$,lit,d$)\nx=1\n");
    expectLines(report, { "a$=/dev/sr0", "b$=QAROS   " });
    EXPECT_FALSE(holds(report, "x=1"));
    EXPECT_EQ(m_engine->ScriptError, 1);

    report = run("CDARCHIVE(G,/dev/sr0,lit,m)\n");
    EXPECT_EQ(m_engine->ScriptError, 1);
    // The target is checked before the drive is asked about its disc, so a refused statement sends
    // no such command. The log also covers the first run, which sends none either.
    EXPECT_EQ(drives.drive(0).count(0x51), 0) << "the disc is not read";
}

TEST_F(Cdarchive, TraysAndLocks)
{
    // Has to be a reference: the counters and the log change inside the fixture's drive while the
    // script runs.
    auto& drive = drives.drive(0);
    drive.loadBlankCd();
    run("CDARCHIVE(E,/dev/sr0,0,1)\nCDARCHIVE(E,/dev/sr0,1,1)\nCDARCHIVE(E,/dev/sr9,0,1)\n");
    // Of the three statements just the first opens a tray: the second is about the lock and the
    // third names an absent drive.
    EXPECT_EQ(drive.ejects, 1);
    EXPECT_EQ(drive.count(0x1E), 0) << "the drive reports its medium locked already";
    run("CDARCHIVE(E,/dev/sr0,1,0)\n");
    // last() gives a null pointer when the command was never sent, so the test must stop here
    // before the next line reads through it.
    ASSERT_NE(drive.last(0x1E), nullptr);
    EXPECT_EQ(drive.last(0x1E)->cdb[4], 0);
}

TEST_F(Cdarchive, ErasesRewritableDiscsAndWaitsOnlySoLongForTheDrive)
{
    auto& drive = drives.drive(0);
    drive.loadBlankCd(true);
    std::string report = run("CDARCHIVE(J,/dev/sr0,1,full)\nCDARCHIVE(J,/dev/sr0,0,quick)\n");
    expectLines(report, { "full=1", "quick=1" });
    // Collects the low three bits of byte 1 of each erase command, which hold the erase type. The
    // script's option runs the other way: 1, a full erase, sends type 0, and 0, a quick one, sends
    // type 1.
    std::vector<int> types;
    for (const auto& command : drive.log)
        if (command.cdb[0] == 0xA1)
            types.push_back(command.cdb[1] & 7);
    EXPECT_EQ(types, (std::vector<int> { 0, 1 }));

    // A drive that never comes back after the erase gives 0 after a bounded wait.
    drive.log.clear();
    // A first run that succeeds, made to count how many 0x00 commands come before the erase. The
    // log has to be cleared first, or the erases above would end the count too early.
    run("CDARCHIVE(J,/dev/sr0,1,x)\n");
    int before = 0;
    for (const auto& command : drive.log) {
        if (command.cdb[0] == 0xA1)
            break;
        before += command.cdb[0] == 0x00;
    }
    // The count is passed on so that the checks before the erase still succeed and the failure
    // begins with the wait after it. With a count of 0 the statement could give up before erasing,
    // and the wait would go untested.
    drive.failCommand(0x00, 2, 0x3A, 1, before);
    report = run("CDARCHIVE(J,/dev/sr0,1,gone)\n");
    expectLines(report, { "gone=0" });
    // The limit is 660,000 ms of pauses as counted by the software drives, not time on the clock.
    // The total is not reset here, so pauses of the earlier erases may count towards it.
    EXPECT_LE(drives.pausedMs, 11 * 60 * 1000);

    // A write-once disc is refused before any command that changes the disc or the speed is sent.
    // Clearing the log makes the two zero counts below speak of this run alone.
    drive.loadBlankCd(false);
    drive.log.clear();
    report = run("CDARCHIVE(J,/dev/sr0,1,no)\n");
    expectLines(report, { "no=0" });
    EXPECT_EQ(drive.count(0xA1), 0);
    EXPECT_EQ(drive.count(0xBB), 0);
}

TEST_F(Cdarchive, CopiesTheDataTrackToAnImageShownOnTheBar)
{
    const std::string image = makeImage(m_folder / "source.iso");
    drives.drive(0).loadPressedCd(disc::Bytes(image.begin(), image.end()));
    // "copie" has no extension and gets ".iso"; "AUSSI.Iso" already ends in it, in other letter
    // case, and is kept as typed.
    const std::string report = run("CDARCHIVE(F,0,5)\nCDARCHIVE(K,/dev/sr0,copie,k)\nCDARCHIVE(K,/dev/sr0,AUSSI.Iso,k2)\n"
                                   "CDARCHIVE(K,/dev/sr9,autre,k3)\n");
    expectLines(report, { "k=1", "k2=1", "k3=0" });
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole binary images.
    EXPECT_TRUE(readFile(m_folder / "copie.iso") == image);
    EXPECT_TRUE(readFile(m_folder / "AUSSI.Iso") == image);
    EXPECT_FALSE(fs::exists(m_folder / "autre.iso"));
    // The element is clamped to the highest loaded one; each job starts the bar at 0 of 100.
    ASSERT_GE(bars.sets.size(), 3u);
    EXPECT_EQ(bars.sets[0], "Cpbar(1).Value=0");
    EXPECT_EQ(bars.sets[1], "Cpbar(1).max=100");
    // The last change comes from the second copy. The statement on the absent drive after it fails
    // before it touches the bar, or a new "Value=0" would follow.
    EXPECT_EQ(bars.sets.back(), "Cpbar(1).Value=100");

    // An audio disc has no data track to copy.
    drives.drive(0).tocTracks[0].control = 0;
    drives.drive(0).rawSectors[0] = disc::Bytes(2352, 0x11);
    expectLines(run("CDARCHIVE(K,/dev/sr0,audio,k4)\n"), { "k4=0" });
}

TEST_F(Cdarchive, BurnsAnImageFile)
{
    const std::string image = makeImage(m_folder / "disque.iso");
    auto& drive = drives.drive(0);
    drive.loadBlankCd();
    std::string report = run("CDARCHIVE(F,1,0)\nCDARCHIVE(L,/dev/sr0,1,disque.iso,essai)\n");
    expectLines(report, { "essai=1" });
    EXPECT_TRUE(drive.image.empty()) << "a test write writes nothing";
    ASSERT_GE(bars.sets.size(), 2u);
    EXPECT_EQ(bars.sets[0], "Cpbar2(0).Value=0");
    EXPECT_EQ(bars.sets[1], "Cpbar2(0).max=100");

    drive.loadBlankCd();
    // The first burn closes the disc, so the second must not succeed on it. The text file exists
    // and is still refused, which tells a file of the wrong kind from a missing one.
    report = run("CDARCHIVE(L,/dev/sr0,0,disque.iso,b)\nCDARCHIVE(L,/dev/sr0,0,disque.iso,again)\n"
                 "CDARCHIVE(L,/dev/sr0,0,un.txt,t)\nCDARCHIVE(L,/dev/sr0,0,absent.iso,a)\n");
    expectLines(report, { "b=1", "t=0", "a=0" });
    EXPECT_TRUE(std::string(drive.image.begin(), drive.image.end()) == image);
    EXPECT_EQ(drive.ejects, 2);
    EXPECT_EQ(drive.discStatus, 2) << "closed after writing";
    // Rules out success and leaves open what else the statement answers for a closed disc.
    EXPECT_FALSE(holds(report, "again=1"));
}

TEST_F(Cdarchive, ConvertsARawImage)
{
    const std::string image = makeImage(m_folder / "source.iso");
    const std::string raw = rawSectors(image);
    // The same bytes under two names: the .BIN file converts and the .raw file does not, so the
    // extension decides, in any letter case.
    std::ofstream(m_folder / "disque.BIN", std::ios::binary) << raw;
    std::ofstream(m_folder / "disque.raw", std::ios::binary) << raw;
    const std::string report = run("CDARCHIVE(M,disque.BIN,sortie,m)\nCDARCHIVE(M,disque.raw,autre,m2)\n"
                                   "CDARCHIVE(M,absent.bin,autre,m3)\n");
    expectLines(report, { "m=1", "m2=0", "m3=0" });
    // Equal to the image the raw sectors were made from: the 16 bytes before and the 288 after
    // each block of data are gone.
    EXPECT_TRUE(readFile(m_folder / "sortie.iso") == image);
    EXPECT_FALSE(fs::exists(m_folder / "autre.iso"));
    const std::string listing = disc::testing::runProgram({ "isoinfo", "-l", "-i", (m_folder / "sortie.iso").string() });
    EXPECT_NE(listing.find("UN.TXT"), std::string::npos) << listing;
}

TEST_F(Cdarchive, BuildsBurnsAndReadsIsoImages)
{
    std::ofstream(m_folder / "a.txt", std::ios::binary) << "alpha";
    std::ofstream(m_folder / "b.txt", std::ios::binary) << std::string(70000, 'b');
    auto& drive = drives.drive(0);
    drive.loadBlankCd();
    fs::create_directories(m_folder / "temp");
    // A leftover work image from an earlier burn. It must not hinder the burns below and must be
    // gone at the end.
    std::ofstream(m_folder / "temp" / "temp.iso") << "reste";
    // The order matters. Options O, P, Q and R come first with no project and give 0; N then
    // starts one, and the same options work. The files are added before Q writes archive.iso, and
    // S has to open it before T to X can ask about its contents.
    const std::string report = run(
        "e$(X,)\nf$(X,)\nz$(X,)\nd$(X,)\n"
        "CDARCHIVE(O,a.txt,o0)\nCDARCHIVE(P,p0)\nCDARCHIVE(Q,rien,q0)\nCDARCHIVE(R,/dev/sr0,0,r0)\n"
        "CDARCHIVE(N,)\nCDARCHIVE(O,a.txt,o1)\nCDARCHIVE(O,a.txt,o2)\nCDARCHIVE(O,b.txt,o3)\nCDARCHIVE(O,,o4)\n"
        "CDARCHIVE(P,p1)\nCDARCHIVE(Q,archive,q1)\n"
        "CDARCHIVE(S,archive.txt,s0,s1)\nCDARCHIVE(S,archive.iso,dirs,files)\n"
        "CDARCHIVE(T,,hasdirs,hasfiles)\nCDARCHIVE(U,1,,u1)\nCDARCHIVE(U,0,,u0)\n"
        "CDARCHIVE(V,1,0,e$)\nCDARCHIVE(V,1,2,f$)\nCDARCHIVE(V,1,3,z$)\nCDARCHIVE(V,0,1,d$)\n"
        "CDARCHIVE(W,\\b.txt,w)\nCDARCHIVE(W,,w0)\n"
        "CDARCHIVE(X,\\B.TXT,copie.txt,x)\nCDARCHIVE(X,\\absent.txt,copie.txt,x2)\n"
        "CDARCHIVE(R,/dev/sr0,0,r1)\n");
    // A file added twice is refused (o2=0). The size p1 is 0 with 70,005 bytes added, so 0 does
    // not mean an empty project. Entries count from 1, and number 0 answers like the first: 0
    // gives A.TXT, 2 gives B.TXT, 3 is past the end and gives an empty text.
    expectLines(report, { "o0=0", "p0=0", "q0=0", "r0=0", "o1=1", "o2=0", "o3=1", "o4=0", "p1=0", "q1=1", "s0=0",
                            "s1=0", "dirs=1", "files=2", "hasdirs=0", "hasfiles=1", "u1=2", "u0=0", "e$=A.TXT",
                            "f$=B.TXT", "z$=", "d$=", "w=70000", "w0=0", "x2=0", "r1=1" });
    EXPECT_EQ(m_engine->ScriptError, 0);
    EXPECT_FALSE(fs::exists(m_folder / "rien.iso"));
    EXPECT_EQ(readFile(m_folder / "copie.txt"), std::string(70000, 'b')) << "a missing entry leaves the earlier copy";
    EXPECT_FALSE(fs::exists(m_folder / "temp" / "temp.iso")) << "the temporary image goes whatever happened";

    // The image names the volume "RACINE" and the system's identifiers.
    const std::string described = disc::testing::runProgram({ "isoinfo", "-d", "-i", (m_folder / "archive.iso").string() });
    for (const char* field : { "Volume id: RACINE", "System id: WIN32", "Publisher id: QAROS", "Application id: KIV" })
        EXPECT_NE(described.find(field), std::string::npos) << described;
    // An ISO 9660 image keeps sectors 0 to 15 for the system and begins its descriptors at sector
    // 16, so anything worth reading needs more than 17 sectors.
    EXPECT_GT(drive.image.size(), 17u * 2048);
    EXPECT_EQ(drive.sessionsClosed, 1);
}

TEST_F(Cdarchive, AccentedLettersOfTheVolumeAndTheNamesBecomeTheirPlainLetters)
{
    // The install folder lies under a path with capitals, blanks and accents.
    const fs::path top = m_folder;
    // Moves the install folder one level down for this test; top keeps the first one for the last
    // line.
    m_folder = top / qaros::test::accentedFolder;
    fs::create_directories(m_folder);
    const fs::path music = m_folder / "Musique \u00c9t\u00e9";
    fs::create_directories(music);
    std::ofstream(music / "\u00c9t\u00e9 No\u00ebl.mp3", std::ios::binary) << "chanson";
    std::ofstream(music / "\u0152uvre Fran\u00e7aise.txt", std::ios::binary) << "texte";
    // The script is in Windows-1252 while the files above were made with Unicode names, so each
    // name has to be converted to be found. "Fran\xE7" is cut from "aise" because the letter a is
    // a hexadecimal digit and would be taken into the escape.
    const std::string report = run("CDARCHIVE(N,\xC9T\xC9)\n"
                                   "CDARCHIVE(O,Musique \xC9t\xE9\\\xC9t\xE9 No\xEBl.mp3,o1)\n"
                                   "CDARCHIVE(O,Musique \xC9t\xE9\\\x8Cuvre Fran\xE7" "aise.txt,o2)\n"
                                   "CDARCHIVE(Q,\xC9t\xE9,q)\n");
    expectLines(report, { "o1=1", "o2=1", "q=1" });
    const std::string image = (m_folder / "\u00c9t\u00e9.iso").string();
    const std::string described = disc::testing::runProgram({ "isoinfo", "-d", "-i", image });
    // The line end in the searched text makes sure that nothing follows the three letters.
    EXPECT_NE(described.find("Volume id: ETE\n"), std::string::npos) << described;
    const std::string listing = disc::testing::runProgram({ "isoinfo", "-l", "-i", image });
    EXPECT_NE(listing.find("ETE_NOEL.MP3;1"), std::string::npos) << listing;
    // The ligature becomes two letters, the blank an underscore, and the name is cut to eight
    // characters: OEUVRE_FRANCAISE gives OEUVRE_F.
    EXPECT_NE(listing.find("OEUVRE_F.TXT;1"), std::string::npos) << listing;
    const std::string copied = disc::testing::runProgram({ "isoinfo", "-i", image, "-x", "/ETE_NOEL.MP3;1" });
    EXPECT_EQ(copied, "chanson");
    // m_folder is shared with the base class, so it goes back to the folder the fixture began
    // with.
    m_folder = top;
}

TEST_F(Cdarchive, CopiesAFileOutOfAnImageAndListsStayAfterARefusedOpen)
{
    std::ofstream(m_folder / "a.txt", std::ios::binary) << "alpha";
    // Longer than the new content, 14 bytes against 5, so a copy that did not cut the old file
    // would leave a visible tail.
    std::ofstream(m_folder / "copie.txt", std::ios::binary) << "ancien contenu";
    // Opening absent.iso fails with zero counts, yet the V after it still lists A.TXT from
    // img.iso: a refused open does not drop the image opened before.
    std::string report = run("f$(X,)\nCDARCHIVE(N,vol)\nCDARCHIVE(O,a.txt,o)\nCDARCHIVE(Q,img.iso,q)\n"
                             "CDARCHIVE(S,img.iso,d,f)\nCDARCHIVE(U,1,\\,u)\nCDARCHIVE(X,\\a.txt,copie.txt,x)\n"
                             "CDARCHIVE(S,absent.iso,d2,f2)\nCDARCHIVE(V,1,1,f$)\n");
    expectLines(report, { "q=1", "d=1", "f=1", "u=1", "x=1", "d2=0", "f2=0", "f$=A.TXT" });
    EXPECT_EQ(readFile(m_folder / "copie.txt"), "alpha");
}

// An entry the image does not hold answers 0 and leaves the user's file byte for byte.
TEST_F(Cdarchive, AMissingEntryLeavesTheTargetAsItWas)
{
    std::ofstream(m_folder / "a.txt", std::ios::binary) << "alpha";
    const char bytes[] = "Photo Été\r\n\0\xFF fin";
    // The length is given because the bytes hold a zero in the middle, where a plain conversion to
    // std::string would stop. The 1 taken off is the closing zero of the literal.
    const std::string mine(bytes, sizeof bytes - 1);
    std::ofstream(m_folder / "Théâtre Été.txt", std::ios::binary) << mine;
    const std::string target = base::utf8ToWindows1252("Théâtre Été.txt");
    // The second path names an entry that exists but ends in a separator, so it does not stand for
    // a file and gets 0 as well.
    const std::string report = run("CDARCHIVE(N,vol)\nCDARCHIVE(O,a.txt,o)\nCDARCHIVE(Q,img.iso,q)\nCDARCHIVE(S,img.iso,d,f)\n"
                                   "CDARCHIVE(X,\\absent.txt," + target + ",x)\nCDARCHIVE(X,\\A.TXT\\," + target + ",x2)\n");
    expectLines(report, { "q=1", "f=1", "x=0", "x2=0" });
    EXPECT_EQ(readFile(m_folder / "Théâtre Été.txt"), mine);
}

// Only a regular file is added: a named pipe answers 0 at once, without waiting for a writer.
TEST_F(Cdarchive, OnlyARegularFileIsAdded)
{
    std::ofstream(m_folder / "Photo \u00c9t\u00e9.txt", std::ios::binary) << "alpha";
    ASSERT_EQ(::mkfifo((m_folder / "Tube \u00c9t\u00e9").c_str(), 0600), 0);
    fs::create_directory(m_folder / "Dossier \u00c9t\u00e9");
    // The regular file is typed in other letter case, accents included, and is still found, so the
    // two zeros come from the kind of file and not from the spelling.
    const std::string report = run("CDARCHIVE(N,vol)\nCDARCHIVE(O,Tube \xC9t\xE9,o1)\nCDARCHIVE(O,Dossier \xC9t\xE9,o2)\n"
                                   "CDARCHIVE(O,photo \xC9T\xC9.TXT,o3)\nCDARCHIVE(Q,img.iso,q)\n");
    expectLines(report, { "o1=0", "o2=0", "o3=1", "q=1" });
}

// The install folder written in lower or in upper case, inside absolute paths, names the files
// in it: a file is added, an image written and read back, a raw image converted.
TEST_F(Cdarchive, TheInstallFolderIsFoundInAnyLetterCase)
{
    const std::string image = makeImage(m_folder / "source.iso");
    const std::string raw = rawSectors(image);
    std::ofstream(m_folder / "Disque.BIN", std::ios::binary) << raw;
    const std::string written = base::fileNameText(m_folder).bytes();
    for (const std::string& folder : { base::lowerCase(written), base::upperCase(written) }) {
        SCOPED_TRACE(folder);
        // Both results of the earlier pass are removed, or the checks at the end of the second
        // pass could be met by files of the first.
        fs::remove(m_folder / "Image.iso");
        fs::remove(m_folder / "Sortie.iso");
        const std::string report = run("CDARCHIVE(N,vol)\nCDARCHIVE(O," + folder + "/un.txt,o)\nCDARCHIVE(Q," + folder
            + "/Image.iso,q)\nCDARCHIVE(S," + folder + "/Image.iso,d,f)\nCDARCHIVE(M," + folder + "/Disque.BIN," + folder
            + "/Sortie,m)\n");
        expectLines(report, { "o=1", "q=1", "f=1", "m=1" });
        // Looks under the folder's real spelling, so an image written to a second folder in lower
        // or upper case would not pass.
        EXPECT_TRUE(fs::exists(m_folder / "Image.iso"));
        EXPECT_TRUE(readFile(m_folder / "Sortie.iso") == image);
    }
}

TEST_F(Cdarchive, ProgressShowsOnlyOnAChosenVisibleBarAndEventsRunAllTheSame)
{
    makeImage(m_folder / "source.iso");
    std::ofstream(m_folder / "a.txt", std::ios::binary) << std::string(200000, 'a');
    // No F statement here, so no bar is chosen: the jobs must leave the window's controls alone
    // and still let events run.
    run("CDARCHIVE(N,vol)\nCDARCHIVE(O,a.txt,o)\nCDARCHIVE(S,source.iso,d,f)\nCDARCHIVE(X,\\deux.txt,sortie.txt,x)\n");
    EXPECT_TRUE(bars.sets.empty());
    EXPECT_GT(bars.pumped, 0);

    bars.hidden = true;
    run("CDARCHIVE(F,0,0)\nCDARCHIVE(N,vol)\nCDARCHIVE(O,a.txt,o)\nCDARCHIVE(Q,img.iso,q)\n");
    // The two lines come from the start of the job, which sets the bar to 0 of 100 even when it is
    // hidden; the steps that would follow are left out. The list was empty before this run, so it
    // can be compared whole.
    EXPECT_EQ(bars.sets, (std::vector<std::string> { "Cpbar(0).Value=0", "Cpbar(0).max=100" })) << "a hidden bar is not moved";
}

TEST_F(Cdarchive, RestrictedModeRefusesWhatWritesAndAnswersTheRest)
{
    drives.drive(0).loadBlankCd();
    // The last argument, 1, turns restricted mode on. Counting drives and asking about a disc
    // still answer, while the conversion ends the program with one notice, so x=1 is not reached.
    const std::string report = run("CDARCHIVE(A,n)\nCDARCHIVE(H,/dev/sr0,h)\nCDARCHIVE(M,a.bin,b.iso,m)\nx=1\n", 1);
    expectLines(report, { "n=2", "h=0" });
    EXPECT_FALSE(holds(report, "x=1"));
    EXPECT_EQ(host.notices, 1);
}

TEST(CdarchivePercent, OfAMaximum)
{
    // The maximum comes first and the value second: 50 of 200 is 50 * 100 / 200 = 25.
    EXPECT_EQ(kiv::percentOfMaximum(200, 50), 25);
    EXPECT_EQ(kiv::percentOfMaximum(300, 300), 100);
    // A job with nothing to do has a maximum of 0; the answer is 0 and no division by zero takes
    // place.
    EXPECT_EQ(kiv::percentOfMaximum(0, 10), 0);
}
