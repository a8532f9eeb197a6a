// The file statements where the user may not write or read: read-only files
// and folders. Root passes every permission, so these run as a user who is
// not root (the "as_user" test runs them so).

#include "program_run.h"

#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using filetests::ProgramRun;

// Tests make their files with write and only then take rights away, because a later write to the
// same place would fail. The destructor gives the rights back.
class Permissions : public ProgramRun {
protected:
    void SetUp() override
    {
        // The effective user is the one the system checks on file access. A skip in SetUp leaves
        // out the test body, but the destructor still runs.
        if (geteuid() == 0)
            GTEST_SKIP() << "root passes every permission";
    }
    ~Permissions() override
    {
        // Writable again, so the run's folder can go.
        std::error_code ignored;
        // A folder that cannot be read is passed over instead of ending the walk, and errors are
        // dropped so that the destructor does not throw.
        for (const auto& entry : fs::recursive_directory_iterator(m_folder, fs::directory_options::skip_permission_denied, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        // These are the folders that the tests lock, and a test that locks another one should add
        // it here. A name that the current test did not make only sets the ignored error.
        for (const char* folder : { "lecture", "secret", "ressources/commun/basekiv" })
            fs::permissions(m_folder / folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    }

    void write(const fs::path& relative, const std::string& bytes) const
    {
        fs::create_directories((m_folder / relative).parent_path());
        std::ofstream(m_folder / relative) << bytes;
    }
    void readOnly(const fs::path& relative) const
    {
        // Only the write bits go, for example 0755 becomes 0555. A folder can still be listed and
        // its files read, but no entry can be added, renamed or removed.
        fs::permissions(m_folder / relative, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    }
};

TEST_F(Permissions, AFileTheUserCannotWriteIsReadOnly)
{
    write("libre.txt", "a");
    write("garde.txt", "b");
    readOnly("garde.txt");
    // libre.txt keeps its write bits and serves as the control, so the different answers for
    // garde.txt come from the missing ones.
    const std::string report = run("RFICHIER(U,libre.txt,u1)\nRFICHIER(U,garde.txt,u2)\nRFICHIER(D,libre.txt,d1)\nRFICHIER(D,garde.txt,d2)\n");
    // Every file of the system is an archive (32); read-only adds 1, and D classes only single attributes.
    for (const char* line : { "u1=32", "u2=33", "d1=3", "d2=4" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
}

TEST_F(Permissions, AChannelOnAReadOnlyFileOnlyReadsIt)
{
    write("garde.txt", "garde\r\n");
    readOnly("garde.txt");
    // Modes 0, 1 and 3 want to write and are refused, while mode 2 only reads and opens. STOCKE
    // and FERME still run on the refused channels.
    const std::string report = run("l$(X,)\nOUVRE(A,1,0,garde.txt,r0)\nSTOCKE(A,1,neuf)\nFERME(A,1)\n"
                                   "OUVRE(A,2,1,garde.txt,r1)\nSTOCKE(A,2,fin)\nFERME(A,2)\nOUVRE(A,3,3,garde.txt,r3)\nSTOCKE(C,3,0,4,zzzz)\nFERME(A,3)\n"
                                   "OUVRE(A,4,2,garde.txt,r2)\nCHARGE(A,4,l$,f)\nFERME(A,4)\n");
    for (const char* line : { "r0=0", "r1=0", "r3=0", "r2=1", "l$=garde" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    // Using a channel that did not open must not count as a script error.
    EXPECT_EQ(m_engine->ScriptError, 0);
    std::ifstream kept(m_folder / "garde.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "garde\r\n") << "the file is as it was";
}

TEST_F(Permissions, FileChangesInAReadOnlyFolderFailAndLoseNothing)
{
    write("lecture/dedans.txt", "garde");
    write("source.txt", "nouveau");
    // dedans.txt itself stays writable. Deleting it fails because that needs the right to write in
    // its folder.
    readOnly("lecture");
    // GFICHIER D gives no result here, so GFICHIER A asks afterwards whether the folder was made.
    const std::string report = run("GFICHIER(J,lecture/dedans.txt,j)\nGFICHIER(H,source.txt,lecture/copie.txt,h)\n"
                                   "GFICHIER(I,source.txt,lecture/deplace.txt,i)\nGFICHIER(D,lecture/sous)\nGFICHIER(A,lecture/sous,a)\n"
                                   "OUVRE(A,1,0,lecture/neuf.txt,o)\nSTOCKE(A,1,neuf)\nFERME(A,1)\n");
    for (const char* line : { "j=0", "h=0", "i=0", "a=0", "o=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_TRUE(fs::exists(m_folder / "lecture" / "dedans.txt"));
    EXPECT_TRUE(fs::exists(m_folder / "source.txt")) << "a move that cannot write keeps its source";
    EXPECT_FALSE(fs::exists(m_folder / "lecture" / "copie.txt"));
    EXPECT_FALSE(fs::exists(m_folder / "lecture" / "neuf.txt"));
}

TEST_F(Permissions, AFolderTheUserCannotReadHasNoSizeAndNoEntries)
{
    write("secret/a.txt", "0123456789");
    // Without any right the folder can be neither listed nor passed through, so even the 10 bytes
    // of a.txt are out of reach and octets is 0.
    fs::permissions(m_folder / "secret", fs::perms::none);
    const std::string report = run("RFICHIER(I,0,secret,taille)\nRFICHIER(C,secret,txt,nombre)\nRFICHIER(A,secret/a.txt,octets)\n");
    for (const char* line : { "taille=0", "nombre=0", "octets=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
}

TEST_F(Permissions, AnAttributeOfAFileTheUserDoesNotOwnStaysAsItWas)
{
    // A file of the system: the user may read it, not change its mode.
    const fs::path theirs = "/etc/passwd";
    // The test only means something for a user without this right, so it stops at once otherwise.
    ASSERT_NE(access(theirs.c_str(), W_OK), 0) << "the user may not write it";
    const auto before = fs::status(theirs).permissions();
    // Two different attribute values are tried, then d must be 4, the class that the read-only
    // garde.txt gets. apres=1 shows that the program went on after the refusals.
    const std::string report = run("RFICHIER(E,/etc/passwd,3)\nRFICHIER(E,/etc/passwd,0)\nRFICHIER(D,/etc/passwd,d)\napres=1\n");
    for (const char* line : { "d=4", "apres=1" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_EQ(m_engine->ScriptError, 0);
    EXPECT_EQ(fs::status(theirs).permissions(), before);
}

TEST_F(Permissions, ADatabaseFolderTheUserCannotWriteTakesNoNewBaseAndKeepsItsBases)
{
    const std::string clients = "clients\r\n01-02-2026\r\n0\r\n";
    write("ressources/commun/basekiv/clients.bkv", clients);
    // The clients folder has to exist before its parent is locked, as it could not be made
    // afterwards.
    fs::create_directories(m_folder / "ressources/commun/basekiv/clients");
    // Only the folder is locked, and clients.bkv could still be written, so its bytes are compared
    // at the end.
    readOnly("ressources/commun/basekiv");
    const std::string report = run("BASEKIV(A,0,n)\nBASEKIV(B,0,achats,b)\n");
    for (const char* line : { "n=1", "b=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_FALSE(fs::exists(m_folder / "ressources/commun/basekiv/achats.bkv"));
    std::ifstream kept(m_folder / "ressources/commun/basekiv/clients.bkv", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), clients) << "the base is as it was";
}

}
