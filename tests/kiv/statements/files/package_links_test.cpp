// The package statements and a folder of the package swapped again and again for a link to
// a folder outside the install folder while they run: nothing outside is read, written,
// unpacked into, packed, removed or run.

#include "outside_folder.h"
#include "support/rounds_until_reached.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using filetests::OutsideFolder;

// Adds one to counter when e$ holds the text, whatever its case.
std::string countHolding(const std::string& text, const std::string& counter)
{
    // The result passes through c, which every use overwrites, so two counters in one round can
    // share it. With "page" and "d" it gives CONDITION(M,e$,2,page,1,0,c) and then d=d+c. The
    // leading tabs put both lines inside the REPETE loop around them.
    return "\tCONDITION(M,e$,2," + text + ",1,0,c)\n\t" + counter + "=" + counter + "+c\n";
}

class PackageLinks : public OutsideFolder {
protected:
    PackageLinks() { programName = "Jeu \xC9t\xE9.bin"; }

    // This is the program's name with -rla in place of .bin. Both spellings must change together,
    // or the swapped folder is no longer the one the statements use.
    const fs::path m_package = m_folder / "Jeu \u00c9t\u00e9-rla";
};

TEST_F(PackageLinks, PagesAreNeverReadWrittenOrDeletedThroughASwappedLink)
{
    placeOutside("code7.php");
    fs::create_directories(m_package / "www");
    // This turns true once d leaves 0. Without it, t=0 would also hold for statements that never
    // reached any folder.
    bool reached = false;
    std::string report;
    {
        // The swapper lives only for this block, so the outside folder is checked after it is
        // gone.
        const qaros::test::FolderSwapper swapper(m_package / "www", m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            // e$ is emptied first in every round, so a text loaded in an earlier round is not
            // counted again when a load gives nothing. The text stored, "page", is read back to
            // raise d, while "sentinelle" could only come from outside and raises t.
            report = run("e$(X,)\nt=0\nd=0\nREPETE(I,1000)\n"
                         "\te$(X,)\n\tESCRIPT(A,0,7,a)\n\tSI(T,a=1)\n\t\tESCRIPT(C,0,7,e$)\n\tSI(F)\n" + countHolding("sentinelle", "t")
                         + "\tESCRIPT(B,0,7)\n\tESCRIPT(D,0,7,page \xC9t\xE9)\n\tESCRIPT(C,0,7,e$)\n" + countHolding("page", "d")
                         + "REPETE(B)\n");
            // Each round makes a new report, so t is checked here, whereas reached keeps a success
            // from an earlier round.
            EXPECT_TRUE(holds(report, "t=0")) << report;
            reached = reached || !holds(report, "d=0");
        }, [&] { return reached; });
    }
    expectOutsideUntouched("pages");
    EXPECT_TRUE(reached) << "the folder inside was never reached\n" << report;
}

// What was packed is unpacked again inside, where the sentinel would show.
TEST_F(PackageLinks, ArchivesAreNeverPackedFromOrRemovedThroughASwappedLink)
{
    placeOutside("Polices.rlc");
    const fs::path common = m_folder / "Ressources" / "Commun";
    struct Case {
        const char* name;
        // This is the folder that changes places with the link. The last case swaps the parent,
        // because Polices.rlc lies directly in it.
        fs::path swapped;
        const char* body;
    };
    const Case cases[] = {
        { "package", m_package, "\tRLA(D,0,d)\n\tCOMPRESSER(D,Jeu \xC9t\xE9-rla.bin,V\xE9rif,v)\n" },
        { "resource folder", common / "Polices", "\tRLC(F,0,Polices,f)\n\tCOMPRESSER(D,Ressources/Commun/Polices.rlc,V\xE9rif,v)\n" },
        { "resource archive", common, "\tRLC(D,Polices)\n" },
    };
    for (const Case& c : cases) {
        std::error_code ignored;
        // Every case starts from empty folders, otherwise an archive or a V\xE9rif folder left by
        // the case before could be taken for its result.
        fs::remove_all(m_folder, ignored);
        remakeOutside();
        fs::create_directories(m_package);
        fs::create_directories(common / "Polices");
        // The file has the sentinel's name but other bytes, so the content of an unpacked copy
        // tells which folder was packed.
        std::ofstream(m_package / "sentinelle.txt") << "dedans\r\n";
        std::ofstream(common / "Polices" / "sentinelle.txt") << "dedans\r\n";
        std::string report;
        {
            const qaros::test::FolderSwapper swapper(c.swapped, m_outside);
            report = run("REPETE(I,1000)\n" + std::string(c.body) + "REPETE(B)\n");
        }
        expectOutsideUntouched(c.name);
        expectNothingReadInside(c.name);
        // Meeting the link must not count as a script error. The newline in the prefix makes the
        // whole value be compared.
        EXPECT_TRUE(report.starts_with("ScriptError=0\n")) << c.name << "\n" << report;
    }
}

// A program that prints what it says, or leaves a mark, made runnable.
void writeProgram(const fs::path& file, const std::string& body)
{
    // The stream is a temporary that closes at the end of this statement, so the program is
    // complete and no longer open for writing when it is run.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(PackageLinks, OnlyAProgramInsideIsRunWhileItsFolderIsSwapped)
{
    // The mark lies beside the outside folder, not in it, so it stays apart from the files that
    // are swapped in.
    const fs::path mark = m_outside.string() + "-marque";
    fs::create_directories(m_package / "code-ext");
    writeProgram(m_package / "code-ext" / "outil.exe", "printf dedans");
    writeProgram(m_package / "code-ext" / "lance.exe", ":");
    writeProgram(m_outside / "outil.exe", "printf dehors");
    writeProgram(m_outside / "lance.exe", ": >" + mark.string());
    bool reached = false;
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_package / "code-ext", m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            // The first EXECUTE hands back what the program printed, so its text tells which
            // folder it ran from. The second gives no result, so only the mark can show that the
            // outside program was started.
            report = run("e$(X,)\nt=0\nd=0\nREPETE(I,400)\n\tEXECUTE(D,0,0,outil,,e$)\n" + countHolding("dehors", "t")
                + countHolding("dedans", "d") + "\tEXECUTE(B,Jeu \xC9t\xE9-rla/code-ext/lance.exe)\nREPETE(B)\n");
            EXPECT_TRUE(holds(report, "t=0")) << report;
            reached = reached || !holds(report, "d=0");
        }, [&] { return reached; });
    }
    // Started ones have had the time to leave their mark.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(mark)) << "a program outside was started";
    // Removing a file that does not exist is no error, so this also works when no mark was left.
    fs::remove(mark);
    fs::remove(m_outside / "outil.exe");
    fs::remove(m_outside / "lance.exe");
    EXPECT_TRUE(reached) << "the folder inside was never reached\n" << report;
}

// A download service that answers every address with the same package.
class PackageDownloads : public kiv::DownloadService {
public:
    bool downloadBytes(std::string_view, std::string& bytes) override
    {
        // The address is ignored and the answer is the same every time, so a missing file never
        // comes from a failed download.
        bytes = "paquet";
        return true;
    }
};

TEST_F(PackageLinks, DownloadsAreNeverWrittenThroughASwappedLink)
{
    PackageDownloads fake;
    // The fixture keeps only a pointer, so fake has to live through every run of this test.
    downloads = &fake;
    // The program now sits in a folder of its own, the one that the first case swaps.
    programName = "Jeux \xC9t\xE9/Jeu.bin";
    webAddress = "http://serveur/jeux/jeu.bin";
    struct Case {
        const char* name;
        const char* swapped;
        const char* statement;
    };
    const Case cases[] = {
        { "web package", "Jeux \u00c9t\u00e9", "\tRLA(G,r)\n" },
        { "package address", "temp", "\tRLA(H,http://serveur/paquet.bin,r)\n" },
    };
    for (const Case& c : cases) {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        remakeOutside();
        fs::create_directories(m_folder / "Jeux \u00c9t\u00e9");
        fs::create_directories(m_folder / "temp");
        bool reached = false;
        std::string report;
        {
            const qaros::test::FolderSwapper swapper(m_folder / c.swapped, m_outside);
            qaros::test::runRoundsUntilReached(1, [&] {
                // n adds up the results of 300 rounds, so a single download that succeeds is
                // enough to move it from 0.
                report = run("n=0\nREPETE(I,300)\n" + std::string(c.statement) + "\tn=n+r\nREPETE(B)\n");
                reached = reached || !holds(report, "n=0");
            }, [&] { return reached; });
        }
        expectOutsideUntouched(c.name);
        EXPECT_TRUE(reached) << c.name << ": the folder inside was never reached\n" << report;
    }
}

}
