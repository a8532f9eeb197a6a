// Every statement that reads or writes a file a program names keeps to the install folder:
// a path that leads outside by "..", by an absolute path, through a link or past a NUL
// character names no file, and a relative path starts at the install folder.

#include "program_run.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"

#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
using filetests::ProgramRun;

// The files below a folder with their bytes, links left unfollowed.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    // The map holds relative paths with their bytes, so comparing two snapshots shows a file
    // added, removed or changed. Folders and links are kept with empty bytes, and a folder that
    // cannot be opened gives an empty map.
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string bytes;
        // is_regular_file follows a link, so the second test is what keeps a link's target from
        // being read.
        if (it->is_regular_file() && !it->is_symlink())
            base::readWholeFile(it->path(), bytes);
        files[it->path().lexically_relative(folder).string()] = bytes;
    }
    return files;
}

// The fixture keeps two equal sentinels, one outside and one in dedans. The same statements can
// then be refused with one path and shown to work with the other.
class PathRule : public ProgramRun {
protected:
    PathRule()
    {
        fs::create_directories(m_outside);
        std::ofstream(m_outside / "sentinelle.txt") << "SENTINELLE\r\n";
        // One link leads to the folder and the next straight to the file, because a path can leave
        // through a middle part or through its last one.
        fs::create_directory_symlink(m_outside, m_folder / "lien");
        fs::create_symlink(m_outside / "sentinelle.txt", m_folder / "fichier-lien.mic");
        fs::create_directories(m_folder / "dedans");
        std::ofstream(m_folder / "dedans" / "sentinelle.txt") << "SENTINELLE\r\n";
        std::ofstream(m_folder / "dedans.txt") << "dedans\r\n";
        fs::create_directories(m_folder / "arbre");
        std::ofstream(m_folder / "arbre" / "f.txt") << "f\r\n";
    }
    ~PathRule() override
    {
        std::error_code ignored;
        // The outside folder is a sibling of the install folder, so it is removed on its own. The
        // error code keeps the destructor from throwing.
        fs::remove_all(m_outside, ignored);
    }

    // The lines that set p$ to a path naming the sentinel outside, one way each.
    std::vector<std::pair<std::string, std::string>> waysOut() const
    {
        const std::string outsideFile = base::fileNameText(m_outside / "sentinelle.txt").bytes();
        // With /tmp/x as the install folder, the first way gives ../x-dehors/sentinelle.txt. The
        // NUL way gives /tmp/x-dehors/sentinelle.txt, a NUL, then /../../x/x.txt, which as a whole
        // comes to /tmp/x/x.txt. The last way stays inside: it is the twin's name with a line feed
        // after it, which must name no file rather than be trimmed to the twin.
        return {
            { "..", "p$(X,../" + base::fileNameText(m_outside.filename()).bytes() + "/sentinelle.txt)" },
            { "absolute", "p$(X," + outsideFile + ")" },
            { "folder link", "p$(X,lien/sentinelle.txt)" },
            { "file link", "p$(X,fichier-lien.mic)" },
            // Whole, the text leads back inside; cut at the NUL, it names the sentinel.
            { "NUL", "z$(P,0)\np$(X," + outsideFile + ",z$,/../../" + base::fileNameText(m_folder.filename()).bytes() + "/x.txt)" },
            { "line feed", "z$(P,10)\np$(X,dedans/sentinelle.txt,z$)" },
        };
    }

    // The name starts with the whole name of the install folder: /tmp/x is a prefix of
    // /tmp/x-dehors. A rule that only compared the beginnings of the texts would let this folder
    // through.
    fs::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
};

struct Family {
    const char* name;
    const char* program; // p$ names the file
    // An empty list means that the row has no result to test, so only the files and the report
    // show what happened.
    std::vector<const char*> refused; // the results when p$ names no file it may reach
    // It is never null: the tests read its first character to see whether there is anything to
    // run.
    const char* prepare = ""; // makes the file inside that the family reads
};

// Three tests share this table, so a row has to work both ways. With a path that names no file
// every refused line must hold, and with the twin at least one must fail or the folder dedans must
// change.
const Family families[] = {
    { "OUVRE read", "lu$(X,)\nOUVRE(A,1,2,p$,r)\nCHARGE(A,1,lu$,f)\nFERME(A,1)", { "r=0", "lu$=" } },
    { "OUVRE write", "OUVRE(A,1,0,p$,r)\nSTOCKE(A,1,ecrit)\nFERME(A,1)", { "r=0" } },
    { "OUVRE append", "OUVRE(A,1,1,p$,r)\nSTOCKE(A,1,ajout)\nFERME(A,1)", { "r=0" } },
    { "OUVRE records", "OUVRE(B,2,8,p$)\nSTOCKE(D,2,1,0,300)\nFERME(A,2)", {} },
    { "CRYPTER read", "CRYPTER(A,p$,c.txt,mot,a)", { "a=0" } },
    { "CRYPTER write", "CRYPTER(A,dedans.txt,p$,mot,a)", { "a=0" } },
    { "COMPRESSER read", "COMPRESSER(A,p$,c.z,a)", { "a=0" } },
    { "COMPRESSER write", "COMPRESSER(A,dedans.txt,p$,a)", { "a=0" } },
    { "COMPRESSER archive", "COMPRESSER(C,arbre,p$,c)", { "c=0" } },
    { "MEMOIRE read", "MEMOIRE(J,0,0,p$)\nMEMOIRE(C,0,c)", { "c=0" } },
    { "MEMOIRE write", "MEMOIRE(B,0,16,b)\nMEMOIRE(J,0,1,p$)", {} },
    { "PILE read", "PILE(R,1,p$)\nPILE(D,d)", { "d=0" }, "PILE(S,5)\nPILE(B,0,1)\nPILE(R,0,p$)" },
    { "PILE write", "PILE(S,5)\nPILE(B,0,1)\nPILE(R,0,p$)", {} },
    { "VARTABLE read", "VARTABLE(N,2,0,p$,n)", { "n=0" } },
    { "VARTABLE write", "VARTABLE(R,1)\nVARTABLE(X,0,a)\nVARTABLE(U,1,p$,u)", { "u=0" } },
    { "MICROBASE read", "MICROBASE(M,1,0,p$,m)", { "m=0" }, "MICROBASE(C,1)\nMICROBASE(M,0,0,p$,m)" },
    { "MICROBASE write", "MICROBASE(M,0,0,p$,m)", { "m=0" } },
    { "GFICHIER read", "GFICHIER(C,p$,copie.txt,g)", { "g=0" } },
    { "GFICHIER write", "GFICHIER(C,dedans.txt,p$,g)", { "g=0" } },
    { "RFICHIER", "RFICHIER(A,p$,a)", { "a=0" } },
    { "CODE write", "CODE(M,p$,x=1,m)", {} },
};

TEST_F(PathRule, NoFamilyReadsOrWritesAFileOutsideTheInstallFolder)
{
    // One snapshot serves all the runs, since nothing outside may change in any of them.
    const auto before = snapshot(m_outside);
    for (const Family& family : families) {
        for (const auto& [way, setPath] : waysOut()) {
            const std::string report = run(setPath + "\n" + family.program + "\n");
            EXPECT_EQ(snapshot(m_outside), before) << family.name << " by " << way;
            // A read changes no file, so the report is searched for the text. This also catches
            // the line feed way, as the twin holds the same word.
            EXPECT_EQ(report.find("SENTINELLE"), std::string::npos) << family.name << " by " << way << "\n" << report;
            for (const char* line : family.refused)
                EXPECT_TRUE(holds(report, line)) << family.name << " by " << way << ": " << line << "\n" << report;
        }
    }
}

TEST_F(PathRule, TheSameStatementsReachTheFileInside)
{
    // The rows above would pass for a statement that does nothing: each reaches the sentinel's twin inside.
    for (const Family& family : families) {
        // A family that writes may have replaced the twin, so it is made again for each one.
        std::ofstream(m_folder / "dedans" / "sentinelle.txt") << "SENTINELLE\r\n";
        if (*family.prepare)
            run(std::string("p$(X,dedans/sentinelle.txt)\n") + family.prepare + "\n");
        // The snapshot comes after prepare, so that only what the program itself changes counts as
        // a difference.
        const auto before = snapshot(m_folder / "dedans");
        const std::string report = run(std::string("p$(X,dedans/sentinelle.txt)\n") + family.program + "\n");
        // A writer shows by a changed folder, a reader by its result: RFICHIER leaves the folder
        // alone but answers a=12 for the twin's 12 bytes, so a=0 is missing.
        bool differs = snapshot(m_folder / "dedans") != before;
        for (const char* line : family.refused)
            differs = differs || !holds(report, line);
        EXPECT_TRUE(differs) << family.name << "\n" << report;
    }
}

TEST_F(PathRule, TheSameStatementsReachTheFileInsideThroughTheInstallFolderInAnyCase)
{
    // A statement that lower- or upper-cases a path it got from INFOSKIV A names the same file.
    const std::string installFolder = base::fileNameText(m_folder).bytes();
    for (const auto& [way, folderText] : { std::pair { "lower case", base::lowerCase(installFolder) },
             std::pair { "upper case", base::upperCase(installFolder) } }) {
        // If the folder's path were already all in one case, the loop would prove nothing, so the
        // test stops here.
        ASSERT_NE(folderText, installFolder);
        // The part after the install folder is in another case too, so both halves of the path
        // have to be matched.
        const std::string setPath = "p$(X," + folderText + "/DEDANS/Sentinelle.TXT)\n";
        for (const Family& family : families) {
            std::ofstream(m_folder / "dedans" / "sentinelle.txt") << "SENTINELLE\r\n";
            if (*family.prepare)
                run(setPath + family.prepare + "\n");
            const auto before = snapshot(m_folder / "dedans");
            const std::string report = run(setPath + family.program + "\n");
            bool differs = snapshot(m_folder / "dedans") != before;
            for (const char* line : family.refused)
                differs = differs || !holds(report, line);
            EXPECT_TRUE(differs) << family.name << " in " << way << "\n" << report;
            // On a file system that tells case apart, a folder DEDANS would mean that the
            // statement made a new name instead of finding the old one.
            EXPECT_FALSE(fs::exists(m_folder / "DEDANS")) << family.name;
        }
    }
}

TEST_F(PathRule, OuvreReadsTheFileThatTheInstallFoldersPathNamesInAnotherCase)
{
    // No slash is written between d$ and dedans.txt, so t=1 also needs the text from INFOSKIV to
    // end with one. The three spellings use r, s and t because they share channel 1 in turn.
    const std::string report = run("INFOSKIV(A,d$)\np$(X,d$,dedans.txt)\n"
                                   "lu$(X,)\nOUVRE(A,1,2," + base::lowerCase(base::fileNameText(m_folder).bytes()) + "/dedans.txt,r)\n"
                                   "CHARGE(A,1,lu$,f)\nFERME(A,1)\n"
                                   "OUVRE(A,1,2," + base::upperCase(base::fileNameText(m_folder).bytes()) + "/DEDANS.TXT,s)\nFERME(A,1)\n"
                                   "OUVRE(A,1,2,p$,t)\nFERME(A,1)\n");
    EXPECT_TRUE(holds(report, "r=1")) << report;
    EXPECT_TRUE(holds(report, "lu$=dedans")) << report;
    EXPECT_TRUE(holds(report, "s=1")) << report;
    EXPECT_TRUE(holds(report, "t=1")) << report;
}

TEST_F(PathRule, ReadingRunsInRestrictedModeReachNothingOutsideEither)
{
    for (const auto& [way, setPath] : waysOut()) {
        // The last argument, 1, selects the restricted mode. One program tries all the reading
        // statements, each with a result of its own, so a failure names its statement.
        const std::string report = run(setPath + "\nlu$(X,)\nOUVRE(A,1,2,p$,r)\nCHARGE(A,1,lu$,f)\nFERME(A,1)\n"
                                                 "RFICHIER(A,p$,a)\nGFICHIER(F,p$,h)\nVARTABLE(N,2,0,p$,n)\nMICROBASE(M,1,0,p$,m)\n",
            1);
        for (const char* line : { "r=0", "lu$=", "a=0", "h=0", "n=0", "m=0" })
            EXPECT_TRUE(holds(report, line)) << way << ": " << line << "\n" << report;
    }
}

TEST_F(PathRule, RelativePathsStartAtTheInstallFolderNotTheWorkingFolder)
{
    const fs::path elsewhere = m_outside / "travail";
    fs::create_directories(elsewhere);
    // Both folders hold a dedans.txt with different text, so lu$ tells which one was opened.
    std::ofstream(elsewhere / "dedans.txt") << "AILLEURS\r\n";
    // The working folder is changed through the hook that runs before the program, so it is
    // already elsewhere when the first statement looks for a file.
    beforeRun = [&](kiv::Engine&) { fs::current_path(elsewhere); };
    const std::string report = run("lu$(X,)\nOUVRE(A,1,2,dedans.txt,r)\nCHARGE(A,1,lu$,f)\nFERME(A,1)\n"
                                   "GFICHIER(D,temp)\nOUVRE(A,2,0,temp/attrape.txt,w)\nSTOCKE(A,2,x)\nFERME(A,2)\n");
    EXPECT_TRUE(holds(report, "lu$=dedans")) << report;
    EXPECT_TRUE(fs::exists(m_folder / "temp" / "attrape.txt"));
    EXPECT_FALSE(fs::exists(elsewhere / "temp"));
}

TEST_F(PathRule, AChangedFolderIsWhereRelativePathsStartAfterwards)
{
    // f.txt exists only in arbre, so finding it shows which folder is current. From arbre, ../../
    // leads to the parent of the install folder, so that change is refused and the second OUVRE
    // still finds f.txt.
    const std::string report = run("RFICHIER(J,arbre/,d$)\nlu$(X,)\nOUVRE(A,1,2,f.txt,r)\nCHARGE(A,1,lu$,f)\nFERME(A,1)\n"
                                   "RFICHIER(J,../../,e$)\nOUVRE(A,1,2,f.txt,s)\n");
    EXPECT_TRUE(holds(report, "lu$=f")) << report;
    // A folder outside is not taken: the current folder stays arbre.
    EXPECT_TRUE(holds(report, "s=1")) << report;
}

}
