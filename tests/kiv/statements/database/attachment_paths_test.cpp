// The files attached to records stay inside the bases' root: a table folder or an attached file
// that is a link outside is neither read, written nor removed, and a sound or video file a
// program names to attach is taken only from inside the install folder.

#include "database_program.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

namespace {

namespace fs = std::filesystem;

// Each test starts from a base docs holding a table fiches, a text field and a record f1 with the
// text Bonjour attached, plus a folder outside with a sentinel file. A test replaces part of the
// inside path by a link, runs statements through it and then checks that the sentinel's bytes are
// unchanged.
class AttachmentPaths : public database_program::DatabaseProgram {
protected:
    AttachmentPaths()
    {
        fs::create_directories(m_outside);
        base::writeWholeFile(m_outside / "sentinelle.txt", "SENTINELLE");
        const std::string made = run("BASEKIV(A,1,n)\nBASEKIV(B,0,docs,b)\nBASEKIV(G,0,docs,fiches,60,g)\n"
                                     "BASEKIV(O,0,docs,fiches,texte,m)\nENRBASE(A,1,docs,fiches,f1,a)\n"
                                     "OBJBASE(A,docs,fiches,texte,f1,Bonjour,r)\n");
        // A fatal assertion cannot be used in a constructor, so a failed setup goes on to the test
        // body; the tests that replace the folder or the file therefore assert first that
        // m_attached was found.
        EXPECT_NE(made.find("r=1\n"), std::string::npos) << made;
        // The statements choose the attachment's file name, so the file is looked up by its ending
        // rather than by a name written here.
        for (const auto& entry : fs::recursive_directory_iterator(m_folder))
            if (entry.path().extension() == ".txt")
                m_attached = entry.path();
        EXPECT_EQ(m_attached.parent_path(), tableFolder()) << m_attached;
    }
    ~AttachmentPaths() override
    {
        std::error_code ignored;
        fs::remove_all(m_outside, ignored);
    }

    fs::path tableFolder() const { return m_folder / "jeu-rla/basekiv/docs/fiches"; }
    std::string outsideBytes(const std::string& name) const
    {
        std::string bytes;
        base::readWholeFile(m_outside / name, bytes);
        return bytes;
    }
    // Reads, writes and removes the attachment; the report.
    std::string useAttachment()
    {
        // The read comes first so that c$ gets the text attached before this run, then Ecrit
        // replaces it, then the attachment is removed. Separate result variables keep the three
        // answers apart in the report. The base is opened again because every run has a new
        // engine.
        return run("BASEKIV(A,1,n)\nOBJBASE(C,docs,fiches,texte,f1,c$,rc)\nOBJBASE(A,docs,fiches,texte,f1,Ecrit,ra)\n"
                   "OBJBASE(E,docs,fiches,texte,f1,re)\n");
    }

    // Initialised after the base class has set m_folder. The path begins with the install folder's
    // own text, qaros against qaros-dehors, so a comparison of prefixes that ignored the separator
    // would take it for inside.
    fs::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
    fs::path m_attached;
};

TEST_F(AttachmentPaths, ATableFolderLinkedOutsideIsNotReached)
{
    ASSERT_FALSE(m_attached.empty());
    const std::string name = m_attached.filename().string();
    // The sentinel bears the attachment's own name, so a statement that followed the link would
    // find a file to read, overwrite or remove.
    base::writeWholeFile(m_outside / name, "SENTINELLE");
    fs::remove_all(tableFolder());
    fs::create_directory_symlink(m_outside, tableFolder());
    const std::string report = useAttachment();
    // Text read through the link would show in the report as the value of c$.
    EXPECT_EQ(report.find("SENTINELLE"), std::string::npos) << report;
    EXPECT_EQ(outsideBytes(name), "SENTINELLE");
    EXPECT_EQ(outsideBytes("sentinelle.txt"), "SENTINELLE");
}

TEST_F(AttachmentPaths, AnAttachedFileLinkedOutsideIsNotReached)
{
    ASSERT_FALSE(m_attached.empty());
    fs::remove(m_attached);
    // Here the folder is real and the last part of the path is the link, so checking the folder
    // alone would not be enough.
    fs::create_symlink(m_outside / "sentinelle.txt", m_attached);
    const std::string report = run("BASEKIV(A,1,n)\nOBJBASE(C,docs,fiches,texte,f1,c$,rc)\nOBJBASE(A,docs,fiches,texte,f1,Ecrit,ra)\n");
    EXPECT_EQ(report.find("SENTINELLE"), std::string::npos) << report;
    EXPECT_EQ(outsideBytes("sentinelle.txt"), "SENTINELLE");
}

// The table folder swapped again and again with a link to a folder outside holding a file of
// the attachment's name: the attachment written and read again and again never reaches it.
TEST_F(AttachmentPaths, ATableFolderLinkSwappedInIsNotFollowed)
{
    ASSERT_FALSE(m_attached.empty());
    const std::string name = m_attached.filename().string();
    base::writeWholeFile(m_outside / name, "SENTINELLE");
    bool written = false;
    std::string report;
    {
        // The inner block ends the swapper's life before the outside folder is examined.
        const qaros::test::FolderSwapper swapper(tableFolder(), m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            // The count d goes up at each write that answers 1, over 1500 turns in one run. The
            // accented text is given in single bytes, as the program text expects.
            report = run("BASEKIV(A,1,n)\nd=0\nREPETE(I,1500)\n\tOBJBASE(A,docs,fiches,texte,f1,\xC9t\xE9,ra)\n"
                         "\tSI(T,ra=1)\n\t\td=d+1\n\tSI(F)\n\tOBJBASE(C,docs,fiches,texte,f1,c$,rc)\nREPETE(B)\n");
            // The flag is kept over the rounds: a report with d=37 sets it, one with d=0 leaves it
            // as it was. Without it the test could pass because every write had been refused.
            written = written || report.find("d=0\n") == std::string::npos;
        }, [&] { return written; });
    }
    EXPECT_EQ(outsideBytes(name), "SENTINELLE");
    EXPECT_EQ(outsideBytes("sentinelle.txt"), "SENTINELLE");
    fs::directory_iterator listing(m_outside);
    // The two are sentinelle.txt and the file named like the attachment; a third entry would be a
    // file created through the link, even under another name.
    EXPECT_EQ(std::distance(listing, fs::directory_iterator()), 2) << "nothing was written beside the two files outside";
    EXPECT_TRUE(written) << "never written inside\n" << report;
}

TEST_F(AttachmentPaths, AnAttachmentInsideIsReadWrittenAndRemoved)
{
    const std::string report = useAttachment();
    // c$ is still Bonjour although Ecrit is written in the same run, because the read precedes the
    // write. This shows that the refusals in the other tests come from the links and not from the
    // statements themselves.
    for (const char* line : { "c$=Bonjour\n", "rc=1\n", "ra=1\n", "re=1\n" })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
}

// The sound and video fields' attachments copied from the file p$ names, and the endings they take.
struct MediaCopy {
    const char* name;
    // Takes the source path from p$ and leaves its answer in r, so a test has to set p$ earlier in
    // the same program.
    const char* statement;
    // Used both to name the source file and to find the copy in the table folder.
    const char* ending;
};

const MediaCopy mediaCopies[] = {
    { "sound", "OBJBASE(L,docs,fiches,son,f1,p$,r)", ".wav" },
    { "video", "OBJBASE(O,docs,fiches,film,f1,p$,r)", ".avi" },
};

class MediaSources : public AttachmentPaths {
protected:
    MediaSources()
    {
        const std::string made = run("BASEKIV(A,1,n)\nBASEKIV(Q,0,docs,fiches,son,q)\nBASEKIV(Q,1,docs,fiches,film,v)\n");
        EXPECT_NE(made.find("q=1\n"), std::string::npos) << made;
        EXPECT_NE(made.find("v=1\n"), std::string::npos) << made;
        // A path through lien looks as if it stayed in the install folder, and leaves it only once
        // the link is resolved.
        fs::create_directory_symlink(m_outside, m_folder / "lien");
    }

    // The bytes of the table folder's attachment with ending, empty when there is none.
    std::string attached(const std::string& ending) const
    {
        std::string bytes;
        for (const auto& entry : fs::directory_iterator(tableFolder()))
            if (entry.path().extension() == ending)
                base::readWholeFile(entry.path(), bytes);
        return bytes;
    }
};

TEST_F(MediaSources, AFileOutsideTheInstallFolderIsNotAttached)
{
    for (const MediaCopy& copy : mediaCopies) {
        const std::string name = std::string("sentinelle") + copy.ending;
        const std::string outsideFile = base::fileNameText(m_outside / name).bytes();
        base::writeWholeFile(m_outside / name, "SENTINELLE");
        // Each entry is the program line that sets p$. The first gives
        // ../qaros-dehors/sentinelle.wav, relative to the install folder. In the last, the two ..
        // steps drop the file name and then qaros-dehors, so the whole text ends in qaros/x.wav.
        const std::pair<const char*, std::string> waysOut[] = {
            { "..", "p$(X,../" + base::fileNameText(m_outside.filename()).bytes() + "/" + name + ")" },
            { "absolute", "p$(X," + outsideFile + ")" },
            { "folder link", "p$(X,lien/" + name + ")" },
            // Whole, the text leads back inside; cut at the NUL, it names the sentinel.
            { "NUL", "z$(P,0)\np$(X," + outsideFile + ",z$,/../../" + base::fileNameText(m_folder.filename()).bytes() + "/x" + copy.ending + ")" },
        };
        for (const auto& [way, setPath] : waysOut) {
            const std::string report = run("BASEKIV(A,1,n)\n" + setPath + "\n" + copy.statement + "\n");
            EXPECT_NE(report.find("r=0\n"), std::string::npos) << copy.name << " by " << way << "\n" << report;
            // The answer 0 is not enough: no file with that ending may have been left in the table
            // folder either.
            EXPECT_EQ(attached(copy.ending), "") << copy.name << " by " << way;
        }
    }
}

TEST_F(MediaSources, AFileInsideIsAttached)
{
    fs::create_directories(m_folder / "Medias");
    for (const MediaCopy& copy : mediaCopies) {
        const std::string name = std::string("Dedans") + copy.ending;
        base::writeWholeFile(m_folder / "Medias" / name, "DEDANS");
        const std::string report = run("BASEKIV(A,1,n)\np$(X,Medias/" + name + ")\n" + copy.statement + "\n");
        EXPECT_NE(report.find("r=1\n"), std::string::npos) << copy.name << "\n" << report;
        EXPECT_EQ(attached(copy.ending), "DEDANS") << copy.name;
    }
}

TEST_F(MediaSources, AFileNamedThroughTheInstallFolderInAnotherCaseIsAttached)
{
    fs::create_directories(m_folder / "Medias");
    const std::string installFolder = base::fileNameText(m_folder).bytes();
    for (const MediaCopy& copy : mediaCopies) {
        const std::string name = std::string("Dedans") + copy.ending;
        base::writeWholeFile(m_folder / "Medias" / name, "DEDANS");
        // The folder on disk has mixed case and accents and the subfolder is Medias, while the
        // program writes medias and a folder in one case throughout. Both the test for being
        // inside and the opening of the file must therefore ignore case.
        for (const std::string& folder : { base::lowerCase(installFolder), base::upperCase(installFolder) }) {
            const std::string report = run("BASEKIV(A,1,n)\np$(X," + folder + "/medias/" + name + ")\n" + copy.statement + "\n");
            EXPECT_NE(report.find("r=1\n"), std::string::npos) << copy.name << " in " << folder << "\n" << report;
            EXPECT_EQ(attached(copy.ending), "DEDANS") << copy.name << " in " << folder;
        }
    }
}

}
