// The files attached to records stay inside the bases' root: a table folder or an attached file
// that is a link outside is neither read, written nor removed.

#include "database_program.h"

#include "base/replacing_file.h"

namespace {

namespace fs = std::filesystem;

class AttachmentPaths : public database_program::DatabaseProgram {
protected:
    AttachmentPaths()
    {
        fs::create_directories(m_outside);
        base::writeWholeFile(m_outside / "sentinelle.txt", "SENTINELLE");
        const std::string made = run("BASEKIV(A,1,n)\nBASEKIV(B,0,docs,b)\nBASEKIV(G,0,docs,fiches,60,g)\n"
                                     "BASEKIV(O,0,docs,fiches,texte,m)\nENRBASE(A,1,docs,fiches,f1,a)\n"
                                     "OBJBASE(A,docs,fiches,texte,f1,Bonjour,r)\n");
        EXPECT_NE(made.find("r=1\n"), std::string::npos) << made;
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
        return run("BASEKIV(A,1,n)\nOBJBASE(C,docs,fiches,texte,f1,c$,rc)\nOBJBASE(A,docs,fiches,texte,f1,Ecrit,ra)\n"
                   "OBJBASE(E,docs,fiches,texte,f1,re)\n");
    }

    fs::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
    fs::path m_attached;
};

TEST_F(AttachmentPaths, ATableFolderLinkedOutsideIsNotReached)
{
    ASSERT_FALSE(m_attached.empty());
    const std::string name = m_attached.filename().string();
    base::writeWholeFile(m_outside / name, "SENTINELLE");
    fs::remove_all(tableFolder());
    fs::create_directory_symlink(m_outside, tableFolder());
    const std::string report = useAttachment();
    EXPECT_EQ(report.find("SENTINELLE"), std::string::npos) << report;
    EXPECT_EQ(outsideBytes(name), "SENTINELLE");
    EXPECT_EQ(outsideBytes("sentinelle.txt"), "SENTINELLE");
}

TEST_F(AttachmentPaths, AnAttachedFileLinkedOutsideIsNotReached)
{
    ASSERT_FALSE(m_attached.empty());
    fs::remove(m_attached);
    fs::create_symlink(m_outside / "sentinelle.txt", m_attached);
    const std::string report = run("BASEKIV(A,1,n)\nOBJBASE(C,docs,fiches,texte,f1,c$,rc)\nOBJBASE(A,docs,fiches,texte,f1,Ecrit,ra)\n");
    EXPECT_EQ(report.find("SENTINELLE"), std::string::npos) << report;
    EXPECT_EQ(outsideBytes("sentinelle.txt"), "SENTINELLE");
}

TEST_F(AttachmentPaths, AnAttachmentInsideIsReadWrittenAndRemoved)
{
    const std::string report = useAttachment();
    for (const char* line : { "c$=Bonjour\n", "rc=1\n", "ra=1\n", "re=1\n" })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
}

}
