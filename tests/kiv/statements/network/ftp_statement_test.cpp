// FTP against a real server on the loopback address: every option, with the
// files checked on the server's side and on the program's.

#include "loopback_ftp_server.h"
#include "support/folder_swapper.h"
#include "program_run.h"
#include "support/file_bytes.h"

#include "kiv/statements/network/ftp_client.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using filetests::ProgramRun;

class FtpStatement : public ProgramRun {
protected:
    FtpStatement()
    {
        fs::create_directories(m_remote / "sub");
        std::ofstream(m_remote / "a.txt", std::ios::binary) << "alpha\r\n";
        std::ofstream(m_remote / "sub" / "b.bin", std::ios::binary) << std::string("\0\1\2\3", 4);
        std::ofstream(m_folder / "envoi.txt", std::ios::binary) << "envoye\n";
        std::ofstream(m_folder / "recu.txt", std::ios::binary) << "ancien contenu plus long";
    }
    ~FtpStatement() override
    {
        std::error_code ignored;
        fs::remove_all(m_remote, ignored);
    }

    // The program with "{port}" standing for the server's port, as the signed 16-bit value a
    // program gives for it (a port above 32767 is given as a negative number).
    std::string withPort(std::string source) const
    {
        const int port = m_server.port() > 32767 ? m_server.port() - 65536 : m_server.port();
        for (auto at = source.find("{port}"); at != std::string::npos; at = source.find("{port}"))
            source.replace(at, 6, std::to_string(port));
        return source;
    }

    fs::path m_remote = fs::temp_directory_path() / ("qaros-ftp-" + std::to_string(::getpid()));
    networktests::LoopbackFtpServer m_server { (fs::create_directories(m_remote), m_remote) };
};

TEST_F(FtpStatement, EveryOptionActsOnTheServerAndTheInstallFolder)
{
    ASSERT_GT(m_server.port(), 0);
    const std::string report = run(withPort(
        "d$(X,)\nf$(X,)\ne$(X,)\ne2$(X,)\nf2$(X,)\nr$(X,)\n"
        "FTP(B,s0)\nFTP(D,d0)\nFTP(Q,{port})\nFTP(C,127.0.0.1,kiv,secret,c)\nFTP(B,s1)\nFTP(D,d1)\n"
        "FTP(G,0,g)\nFTP(H,nd,nf)\nFTP(I,0,d$)\nFTP(J,0,f$,fs)\nFTP(I,1,e$)\nFTP(I,40000,e2$)\nFTP(J,7,f2$,fs2)\n"
        "FTP(L,deux.txt,envoi.txt,l0)\nFTP(G,1,g1)\nFTP(H,nd1,nf1)\n"
        "FTP(K,a.txt,recu.txt,k)\nFTP(L,up.txt,envoi.txt,l)\nFTP(P,neuf,p)\nFTP(N,up.txt,neuf/renomme.txt,n)\n"
        "FTP(F,neuf,f)\nFTP(G,0,g2)\nFTP(J,0,r$,rs)\nFTP(F,,froot)\n"
        "FTP(M,a.txt,m)\nFTP(M,a.txt,m2)\nFTP(K,absent.txt,manque.txt,kmiss)\nFTP(F,absent,fmiss)\n"
        "FTP(P,vide,p2)\nFTP(F,vide,fv)\nFTP(G,0,gv)\nFTP(H,hv1,hv2)\nFTP(F,/,fr)\nFTP(O,vide,o)\n"
        "FTP(E)\nFTP(D,d2)\nFTP(K,neuf/renomme.txt,apres.txt,knc)\n"));
    for (const char* line : { "s0=0", "d0=0", "c=1", "s1=1", "d1=1", "g=1", "nd=1", "nf=1", "d$=sub", "f$=a.txt",
             "fs=7", "e$=", "e2$=", "f2$=", "fs2=0", "l0=1", "g1=1", "nd1=1", "nf1=2", "k=1", "l=1", "p=1", "n=1", "f=1", "g2=1",
             "r$=renomme.txt", "rs=7", "froot=1", "m=1", "m2=0", "kmiss=0", "fmiss=0", "p2=1", "fv=1", "gv=1",
             "hv1=0", "hv2=0", "fr=1", "o=1", "d2=0", "knc=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_EQ(m_engine->ScriptError, 0);
    EXPECT_EQ(fileBytes(m_folder / "recu.txt"), "alpha\r\n") << "the download replaces the older, longer file";
    EXPECT_EQ(fileBytes(m_remote / "neuf" / "renomme.txt"), "envoye\n");
    EXPECT_EQ(fileBytes(m_remote / "deux.txt"), "envoye\n");
    EXPECT_FALSE(fs::exists(m_remote / "a.txt"));
    EXPECT_FALSE(fs::exists(m_remote / "up.txt"));
    EXPECT_FALSE(fs::exists(m_remote / "vide"));
    EXPECT_TRUE(fs::exists(m_remote / "sub" / "b.bin"));
    EXPECT_FALSE(fs::exists(m_folder / "manque.txt")) << "a missing remote file leaves no local file";
    EXPECT_FALSE(fs::exists(m_folder / "apres.txt")) << "no transfer without a connection";
}

TEST_F(FtpStatement, RefusedLoginsBadHostsAndPathsOutsideTheInstallFolderGiveZero)
{
    ASSERT_GT(m_server.port(), 0);
    const fs::path outside = m_remote.parent_path() / ("qaros-ftp-outside-" + std::to_string(::getpid()));
    const std::string report = run(withPort(
        "FTP(Q,{port})\nFTP(C,127.0.0.1,kiv,mauvais,c1)\nFTP(D,d1)\nFTP(C,hote.invalid,kiv,secret,c2)\n"
        "FTP(C,127.0.0.1,kiv,secret,c3)\nFTP(K,a.txt," + outside.string() + ",k1)\nFTP(K,a.txt,../fuite.txt,k2)\n"
        "FTP(L,copie.txt,/etc/hostname,l1)\n"));
    for (const char* line : { "c1=0", "d1=0", "c2=0", "c3=1", "k1=0", "k2=0", "l1=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(m_folder.parent_path() / "fuite.txt"));
    EXPECT_FALSE(fs::exists(m_remote / "copie.txt")) << "no file outside the install folder goes out";
}

// A remote file downloaded again and again into a folder swapped with a link to a folder
// outside: nothing is ever written outside.
TEST_F(FtpStatement, ADownloadIsNeverStoredThroughAFolderLinkSwappedIn)
{
    ASSERT_GT(m_server.port(), 0);
    const fs::path outside = m_folder.string() + "-dehors";
    fs::create_directories(outside);
    fs::create_directories(m_folder / "bascule");
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "bascule", outside);
        report = run(withPort("FTP(Q,{port})\nFTP(C,127.0.0.1,kiv,secret,c)\nREPETE(I,40)\n\tFTP(K,a.txt,bascule/Re\xE7u \xC9t\xE9.txt,k)\n"
                              "REPETE(B)\nFTP(E)\n"));
    }
    const bool writtenOutside = !fs::is_empty(outside);
    fs::remove_all(outside);
    EXPECT_TRUE(holds(report, "c=1")) << report;
    EXPECT_FALSE(writtenOutside);
}

// A name with a line break would add a command to the control connection.
TEST_F(FtpStatement, NamesWithLineBreaksSendNothing)
{
    ASSERT_GT(m_server.port(), 0);
    kiv::FtpClient client;
    ASSERT_TRUE(client.connect("127.0.0.1", m_server.port(), "kiv", "secret"));
    EXPECT_FALSE(client.remove("a.txt\r\nDELE sub/b.bin"));
    EXPECT_FALSE(client.makeFolder("x\nMKD y"));
    EXPECT_FALSE(client.connect("127.0.0.1", m_server.port(), "kiv\r\nDELE a.txt", "secret"));
    EXPECT_TRUE(fs::exists(m_remote / "a.txt"));
    EXPECT_TRUE(fs::exists(m_remote / "sub" / "b.bin"));
    EXPECT_FALSE(fs::exists(m_remote / "y"));
}

// kivrun holds a C++ library of its own and loads the FTP module, which uses the shared one:
// a login, a listing and both transfers go through the two.
TEST_F(FtpStatement, AKivrunProcessTransfersThroughTheModule)
{
    ASSERT_GT(m_server.port(), 0);
    const fs::path program = m_folder / "transfert.kivs";
    std::ofstream(program, std::ios::binary) << withPort(
        "!\tKIV\nf$(X,)\nFTP(Q,{port})\nFTP(C,127.0.0.1,kiv,secret,c)\nFTP(G,0,g)\nFTP(J,0,f$,fs)\n"
        "FTP(K,a.txt,recu.txt,k)\nFTP(L,deux.txt,envoi.txt,l)\nFTP(E)\n");
    const std::string command = std::string(QAROS_KIVRUN) + " --install-folder '" + m_folder.string() + "' '" + program.string() + "'";
    std::string report;
    if (FILE* output = popen(command.c_str(), "r")) {
        char buffer[256];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
            report.append(buffer, read);
        EXPECT_EQ(pclose(output), 0) << "the run ended with an error\n" << report;
    }
    for (const char* line : { "c=1", "g=1", "f$=a.txt", "fs=7", "k=1", "l=1" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_EQ(fileBytes(m_folder / "recu.txt"), "alpha\r\n");
    EXPECT_EQ(fileBytes(m_remote / "deux.txt"), "envoye\n");
}

TEST_F(FtpStatement, ARestrictedRunReadsTheStateButReachesNoServer)
{
    ASSERT_GT(m_server.port(), 0);
    std::string report = run(withPort("n$(X,)\nFTP(Q,{port})\nFTP(B,b)\nFTP(D,d)\nFTP(H,h1,h2)\nFTP(I,0,n$)\nFTP(J,0,n$,j)\n"
                                      "FTP(C,127.0.0.1,kiv,secret,c)\napres=1\n"),
        1);
    for (const char* line : { "b=0", "d=0", "h1=0", "h2=0", "j=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_FALSE(holds(report, "apres=1")) << report;
    EXPECT_FALSE(holds(report, "c=1")) << report;
    EXPECT_EQ(host.notices, 1);
}

}
