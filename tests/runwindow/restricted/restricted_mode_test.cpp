// Restricted mode, statement by statement: every option of every family that writes a file,
// runs a program, reaches the network or changes the system is run once in restricted mode in
// the run window, and must stop the run before it acts. The run ends at the statement (the line
// after it never runs), the user is told once, the install folder is left as it was, no download
// is asked for and no loopback connection is made; nothing is printed. A family that adds such an option adds its row.

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/compiler/program.h"
#include "kiv/engine/download_service.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/statements/engine_statements.h"
#include "kiv/driver/run_report.h"

#include "base/file_operations.h"
#include "audio/wav_file.h"
#include "base/install_folder.h"
#include "base/keyword_table.h"
#include "runwindow/engine_link.h"
#include "runwindow/run_window.h"

#include "support/memory_budget_limit.h"
#include "support/test_output.h"
#include "base/text_encoding.h"

#include <QApplication>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

namespace {

struct Row {
    const char* family;
    const char* statement; // "{url}" stands for an address on the loopback server
};

const Row refusedRows[] = {
    // Files and folders.
    { "files", "OUVRE(A,1,0,neuf.txt,r)" }, { "files", "OUVRE(A,1,1,old.txt,r)" }, { "files", "STOCKE(A,1,texte)" },
    { "files", "STOCKE(B,1,5)" }, { "files", "OUVRE(A,1,3,old.txt,r)\nSTOCKE(C,1,0,4,abcd)" },
    { "files", "OUVRE(A,1,3,old.txt,r)\nSTOCKE(D,1,0,0,7)" },
    { "files", "RFICHIER(E,old.txt,0)" }, { "files", "RFICHIER(O,old.txt)" },
    { "files", "GFICHIER(B,old.txt,neuf.txt,x)" }, { "files", "GFICHIER(C,old.txt,copie.txt,x)" },
    { "files", "GFICHIER(D,autre)" }, { "files", "GFICHIER(E,dossier,x)" },
    { "files", "GFICHIER(G,old.txt,neuf.txt,x)" }, { "files", "GFICHIER(H,old.txt,copie.txt,x)" },
    { "files", "GFICHIER(I,old.txt,neuf.txt,x)" }, { "files", "GFICHIER(J,old.txt,x)" },
    { "files", "GFICHIER(K,.,dossier,txt,x)" }, { "files", "GFICHIER(L,.,txt,x)" },
    { "files", "GFICHIER(M,.,n,txt,x)" }, { "files", "GFICHIER(N,.,dossier,txt,x)" },
    { "files", "GFICHIER(O,old.txt,old.txt,x)" }, { "files", "GFICHIER(P,old.txt,old.txt,x)" },
    { "files", "COMPRESSER(A,old.txt,neuf.zz,x)" }, { "files", "COMPRESSER(B,old.zz,neuf.txt,x)" },
    { "files", "COMPRESSER(C,dossier,paquet.zim,x)" }, { "files", "COMPRESSER(D,archive.zim,sortie,x)" },
    { "files", "COMPRESSER(G,archive.zim,x)" }, { "files", "COMPRESSER(H,0,x$)" },
    { "files", "COMPRESSER(J,archive.zim,sortie.txt,dedans.txt,x)" },
    { "files", "CRYPTER(A,old.txt,chiffre.txt,cle,x)" }, { "files", "CRYPTER(B,protege.txt,clair.txt,cle,x)" },
    // Sound files.
    { "sound", "WAV(B,1,0,sortie.wav,x)" }, { "sound", "WAV(B,2,3,sortie.mp3,x)" },
    { "video", "AVI(A,0,5,.,film,x)" }, { "video", "AVI(B,x)" }, { "video", "AVI(C,x)" },
    // Tables and memory banks kept in files.
    { "tables", "MICROBASE(M,0,0,base,x)" }, { "tables", "MICROBASE(N,0,1,0,base,x)" },
    { "tables", "MICROBASE(U,0,texte,x$)" }, { "tables", "VARTABLE(N,1,1,table.txt,x)" },
    { "tables", "VARTABLE(N,1,2,table.txt,x)" }, { "tables", "VARTABLE(U,1,cases.txt,x)" },
    { "tables", "PILE(R,0,pile.txt)" }, { "memory", "MEMOIRE(J,0,1,banque.bin)" },
    // The system, programs and the network.
    { "system", "SYSTEME(A,x$,y$,z$)" }, { "system", "SYSTEME(D,x$)" }, { "system", "SYSTEME(F)" },
    { "system", "SYSTEME(H,1,x$)" }, { "system", "SYSTEME(I,0)" }, { "system", "SYSTEME(J,x$)" },
    { "system", "INFOSKIV(C,x)" }, { "system", "INFOSKIV(E)" }, { "system", "INFOSKIV(J,1)" },
    { "system", "INFOSKIV(J,0)" }, { "system", "EXECUTE(A,0,0,touch cree.txt,x$)" },
    { "system", "EXECUTE(B,lance.sh)" }, { "system", "EXECUTE(C,old.txt)" },
    { "system", "EXECUTE(D,0,0,lance,un,x$)" },
    { "system", "APACHE(C,1)" }, { "system", "APACHE(C,0)" },
    { "network", "FTP(A,1)" }, { "network", "FTP(Q,{port})\nFTP(C,127.0.0.1,kiv,secret,x)" }, { "network", "FTP(E)" },
    { "network", "FTP(F,/,x)" }, { "network", "FTP(G,0,x)" }, { "network", "FTP(K,a.txt,recu.txt,x)" },
    { "network", "FTP(L,a.txt,old.txt,x)" }, { "network", "FTP(M,a.txt,x)" }, { "network", "FTP(N,a.txt,b.txt,x)" },
    { "network", "FTP(O,dossier,x)" }, { "network", "FTP(P,dossier,x)" },
    { "network", "TELECHARGE(A,1)" }, { "network", "TELECHARGE(C,{url}x.txt,x$)" },
    { "network", "TEXTE(A,1,10,10,100,20,Arial,9,x,0,1,1,16777215,0,0,0)\nTELECHARGE(I,0,1,1,{url}x.txt)" },
    { "network", "TELECHARGE(D,0,1,1,{url}x.txt)" }, { "network", "TELECHARGE(E,{url}x.txt,neuf.txt)" },
    { "network", "TELECHARGE(F,0,1,{url}x.rtf)" }, { "network", "TELECHARGE(G,0,{url}x.png)" },
    { "network", "TELECHARGE(H,1,{url}x.png)" }, { "network", "RESEAU(C,127.0.0.1,x)" },
    { "network", "RESEAU(D,127.0.0.1,x$)" }, { "network", "RESEAU(E,0,0,127.0.0.1)" },
    { "network", "RESEAU(F,0,0,5000,2000,{url})" },
    // Discs: erasing, burning and the images written on the computer.
    { "disc", "CDARCHIVE(J,/dev/sr0,1,x)" }, { "disc", "CDARCHIVE(K,/dev/sr0,copie.iso,x)" },
    { "disc", "CDARCHIVE(L,/dev/sr0,0,image.iso,x)" }, { "disc", "CDARCHIVE(M,image.bin,sortie.iso,x)" },
    { "disc", "CDARCHIVE(N,vol)\nCDARCHIVE(O,old.txt,x)\nCDARCHIVE(Q,sortie.iso,x)" },
    { "disc", "CDARCHIVE(N,vol)\nCDARCHIVE(O,old.txt,x)\nCDARCHIVE(R,/dev/sr0,0,x)" },
    { "disc", "CDARCHIVE(S,image.iso,d,f)\nCDARCHIVE(X,\\OLD.TXT,sortie.txt,x)" },
    // Packages and their pages.
    { "packages", "RLC(A,x$)" }, { "packages", "RLC(C,autre)" }, { "packages", "RLC(D,images)" },
    { "packages", "RLC(E,images)" }, { "packages", "RLC(F,0,images,x)" },
    { "packages", "RLC(F,1,sons,x)" },
    { "packages", "RLA(A)" }, { "packages", "RLA(B)" }, { "packages", "RLA(D,0,x)" }, { "packages", "RLA(D,1,x)" },
    { "packages", "RLA(G,x)" }, { "packages", "RLA(H,{url}x.bin,x)" },
    { "packages", "DSCRIPT(A,0,2,0,x)\n#\ntexte\n#" },
    { "packages", "ESCRIPT(A,0,1,x)" }, { "packages", "ESCRIPT(B,0,1)" }, { "packages", "ESCRIPT(C,0,1,x$)" },
    { "packages", "ESCRIPT(D,0,1,autre)" }, { "packages", "ESCRIPT(E,0,1,x$)" },
    // Code compiled, stored and written while the program runs.
    { "code", "CODE(D,x=1,k)" }, { "code", "CODE(I,20,bloc.kiv,x)" }, { "code", "CODE(M,bloc.kiv,x=1,x)" },
    { "code", "CODE(S,prog.bin,1,x)" },
    // Databases: the common root, deleting and copying in and out.
    { "database", "BASEKIV(A,0,x)" }, { "database", "BASEKIV(B,1,base,x)" }, { "database", "BASEKIV(B,2,base,x)" },
    { "database", "BASEKIV(G,1,base,table,40,x)" }, { "database", "BASEKIV(G,2,base,table,40,x)" },
    { "database", "GESBASE(D,base,x)" }, { "database", "GESBASE(G,base,x)" },
    { "database", "GESBASE(I,base,sortie,x)" }, { "database", "GESBASE(J,entree,autre,x)" },
    { "database", "OBJBASE(L,base,table,son,cle,son.wav,x)" },
    { "database", "OBJBASE(O,base,table,film,cle,film.avi,x)" },
    // Run-window families that save what they show.
    { "text boxes", "TEXTE(Z,1,0,sortie.txt,x)" }, { "text boxes", "FTEXTE(Z,1,0,sortie.txt,x)" },
    { "rich text", "RTF(F,1,0,sortie.rtf)" }, { "rich text", "EDITEUR(W,1,sortie.txt)" },
    { "rich text", "FEDITEUR(W,1,sortie.txt)" }, { "code editors", "SCRIPT(R,1,sortie.txt)" },
    { "code editors", "FSCRIPT(R,1,sortie.txt)" },
    { "web", "NAVIGATEUR(O,1,0)" }, { "web", "FNAVIGATEUR(O,1,1)" },
    { "web", "NAVIGATEUR(K,1,{url}page.html)" }, { "web", "FNAVIGATEUR(K,1,{url}page.html)" },
    { "web", "NAVIGATEUR(L,1)" }, { "web", "FNAVIGATEUR(L,1)" },
    { "web", "NAVIGATEUR(N,1)" }, { "web", "FNAVIGATEUR(N,1)" },
    { "grids", "GRILLE(W,1,1,sortie.grd)" }, { "grids", "FGRILLE(W,1,1,sortie.grd)" },
    { "pictures", "IMAGE(L,0,0,sortie.bmp)" },
    { "pictures", "IMAGE(L,0,5,sortie.cbm)" },
    { "page layout", "PAO(X,0,cadres.pao,x)" }, { "page layout", "PAO(C,a,b,1,1,0,0,5,5,p)\nPAGEPAO(R,1,page.pao,x)" },
    { "page layout", "BANQUEPAO(D,1,0,banque.pao,x)" },
    { "3d", "SCENE3D(A,0)\nOBJET3D(A,boite,1,1,1,0,x)\nOBJET3D(Y,1,sortie.obj,x)" },
    { "ray tracer", "SCENE3R(A,1)\nTEXTURE3R(E,bois,x)\nTEXTURE3R(G,bois,.,x)" },
    { "drawing", "GDICOORD(D,1,2)\nGDICOORD(H,1,points.txt,x)" }, { "drawing", "CLIPBOARD(C,t$)" },
    { "pictures", "BITMAP(I,0,ecran.bmp)" },
    { "pictures", "TRANSIMG(B,1,a.png,a.bmp,0,x)" }, { "pictures", "TRANSIMG(C,1,sortie.bmp,x)" },
    { "pictures", "TRANSIMG(E,a.png,a.gif,x)" }, { "pictures", "TRANSIMG(F,1,sortie.cbm,x)" },
    { "printing", "IMPRIMER(A,0,x$,a,b,c,d)" }, { "printing", "IMPRIMER(I,0,0,texte,a,b)" }, { "printing", "IMPRIMER(Y,1)" },
    { "printing", "IMPRIMER(B,1)" }, { "printing", "FILTRE(K,1,0,0,100,80)" },
    { "printing", "NAVIGATEUR(P,1,0)" }, { "printing", "FNAVIGATEUR(P,1,2)" },
    { "printing", "IMAGE(U,0,old.txt)" }, { "printing", "RTF(D,1,0)" },
};

class CountingHost : public kiv::EngineHost {
public:
    std::string languageText(int number) const override { return "texte " + std::to_string(number); }
    std::string defaultCipherKey() const override { return {}; }
    void tellScriptNotAllowed() const override { ++notices; }
    void endSession(int how) const override { sessionEnds.push_back(how); }
    mutable int notices = 0;
    mutable std::vector<int> sessionEnds;
};

class CountingDownloads : public kiv::DownloadService {
public:
    bool downloadBytes(std::string_view, std::string&) override { return ++asked, false; }
    int asked = 0;
};

// Takes the run's variables as the teardown begins, before it resets them.
class ReportingInterpreter : public runwindow::EngineInterpreter {
public:
    explicit ReportingInterpreter(kiv::Engine& engine)
        : EngineInterpreter(engine)
        , m_engine(engine)
    {
    }
    void closeRunResources() override
    {
        if (report.empty())
            report = kivdriver::runReport(m_engine);
        EngineInterpreter::closeRunResources();
    }
    std::string report;

private:
    kiv::Engine& m_engine;
};

std::string block(const std::string& heading, const std::string& source)
{
    std::string body = "!\t" + heading + "\r\n";
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);)
        body += line + "\r\n";
    return body + "TERMINE(B)\r\n";
}

class RestrictedMode : public ::testing::Test {
protected:
    RestrictedMode()
    {
        base::setDeletableRoots({ m_folder });
        std::ofstream(m_folder / "old.txt") << "ancien\r\n";
        std::ofstream(m_folder / "son.wav") << "RIFF";
        std::ofstream(m_folder / "film.avi") << "RIFF";
        // One raw mode 1 sector.
        std::string raw(2352, '\0');
        std::fill(raw.begin() + 1, raw.begin() + 11, '\xFF');
        raw[15] = 1;
        std::ofstream(m_folder / "image.bin", std::ios::binary) << raw;
        std::filesystem::create_directories(m_folder / "dossier");
        std::ofstream(m_folder / "dossier" / "dedans.txt") << "x";
        std::filesystem::create_directories(m_folder / "Ressources" / "Commun" / "sons");
        std::ofstream(m_folder / "Ressources" / "Commun" / "sons" / "son.txt") << "x";
        // A program, and one of the package's programs, that leave a file behind when they run.
        std::filesystem::create_directories(m_folder / "jeu-rla" / "code-ext");
        for (const auto& program : { m_folder / "lance.sh", m_folder / "jeu-rla" / "code-ext" / "lance.exe" }) {
            std::ofstream(program) << "#!/bin/sh\ntouch '" << (m_folder / "lance.txt").string() << "'\n";
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
        m_server.listen(QHostAddress::LocalHost);
    }

    struct Outcome {
        std::string report;
        int notices = 0;
    };

    // Runs source as the start procedure of a program in the run window, then event (when given)
    // as procedure 20, as an event of the window runs it; the window is closed at once when the
    // run goes on, and every message box as soon as it shows.
    Outcome run(const std::string& source, int restricted, const std::string& event = {})
    {
        kiv::Engine engine(&m_host);
        engine.InstallFolder = m_folder;
        engine.RunningProgramPath = base::fileNameText(m_folder / "jeu.bin").bytes();
        engine.Downloads = &m_downloads;
        kiv::registerEngineStatements(engine);
        runwindow::registerRunWindowStatements(engine);
        engine.InitRuntime();
        engine.ResetScriptMemory();
        const base::KeywordTable keywords;
        kiv::Compiler compiler(engine.memory(), keywords);
        std::vector<std::string> blocks { block("KIV", source) };
        if (!event.empty())
            blocks.push_back(block("Evenement", event));
        EXPECT_TRUE(kiv::compileProgram(compiler, engine.memory(), keywords, blocks).ok()) << source;

        ReportingInterpreter interpreter(engine);
        runwindow::RunWindow window(interpreter, { {}, m_folder });
        engine.RunWindow = &window;
        const int noticesBefore = m_host.notices;
        int boxes = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxes;
                box->close();
            }
        });
        closer.start(5);
        engine.RestrictedMode = static_cast<std::int16_t>(restricted);
        if (window.start()) {
            if (!event.empty())
                window.runProcedure(20, 0);
            window.close();
        }
        closer.stop();
        Outcome outcome { interpreter.report, m_host.notices - noticesBefore + boxes };
        engine.RunWindow = nullptr;
        return outcome;
    }

    // Every file and folder below the install folder, with each file's size and content hash.
    std::string tree() const
    {
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
            std::string line = entry.path().lexically_relative(m_folder).string();
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string bytes((std::istreambuf_iterator<char>(in)), {});
                line += " " + std::to_string(std::hash<std::string> {}(bytes));
            }
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        std::string listing;
        for (const auto& line : lines)
            listing += line + "\n";
        return listing;
    }

    std::string withAddress(std::string statement) const
    {
        const std::string url = "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/";
        for (auto at = statement.find("{url}"); at != std::string::npos; at = statement.find("{url}"))
            statement.replace(at, 5, url);
        // "{port}": the server's port as a program gives it, a signed 16-bit number.
        const int port = m_server.serverPort() > 32767 ? m_server.serverPort() - 65536 : m_server.serverPort();
        for (auto at = statement.find("{port}"); at != std::string::npos; at = statement.find("{port}"))
            statement.replace(at, 6, std::to_string(port));
        return statement;
    }

    std::filesystem::path m_folder = qaros::test::installFolder("restricted_mode");
    CountingHost m_host;
    CountingDownloads m_downloads;
    QTcpServer m_server;
};

// What the rows act on: a base with a table and an archive, a package page, resource folders, a packed
// resource folder whose file is gone, a compressed file, a folder archive and a protected file.
const char* const Fixtures = "BASEKIV(A,1,n)\nBASEKIV(B,0,base,b)\nBASEKIV(G,0,base,table,40,g)\n"
                             "BASEKIV(Q,0,base,table,son,q)\nBASEKIV(Q,1,base,table,film,q)\n"
                             "ENRBASE(A,1,base,table,cle,a)\nGESBASE(A,base,r)\n"
                             "ESCRIPT(D,0,1,page)\nRLA(A)\nRLC(C,images)\nMEMOIRE(B,0,16,b)\n"
                             "RLC(F,0,sons,s)\nGFICHIER(J,Ressources/Commun/sons/son.txt,s)\n"
                             "COMPRESSER(A,old.txt,old.zz,s)\nCOMPRESSER(C,dossier,archive.zim,s)\n"
                             "CRYPTER(A,old.txt,protege.txt,cle,s)\n"
                             "CDARCHIVE(N,vol)\nCDARCHIVE(O,old.txt,s)\nCDARCHIVE(Q,image.iso,s)\nfin=1\n";

TEST_F(RestrictedMode, EveryWritingRunningOrNetworkOptionIsRefusedBeforeItActs)
{
    const Outcome setup = run(Fixtures, 0);
    ASSERT_NE(setup.report.find("\nr=1\n"), std::string::npos) << setup.report;
    ASSERT_NE(setup.report.find("\nfin=1\n"), std::string::npos) << setup.report;
    const std::string before = tree();
    for (const Row& row : refusedRows) {
        const std::string statement = withAddress(row.statement);
        const Outcome outcome = run("x$(X,)\ny$(X,)\nz$(X,)\nBASEKIV(A,1,n)\n" + statement + "\napres=1\n", 1);
        const std::string where = std::string(row.family) + ": " + statement + "\n" + outcome.report;
        EXPECT_EQ(outcome.report.find("\napres=1\n"), std::string::npos) << where;
        EXPECT_EQ(outcome.notices, 1) << where;
        EXPECT_EQ(tree(), before) << where;
        EXPECT_TRUE(m_host.sessionEnds.empty()) << where;
        EXPECT_EQ(m_downloads.asked, 0) << where;
        EXPECT_FALSE(m_server.hasPendingConnections()) << where;
    }
}

// The same statements with their reading options, and unrestricted, still run and change the
// install folder: the table's refusals come from restricted mode, not from a broken row.
TEST_F(RestrictedMode, TheRowsRunWhenTheModeIsOff)
{
    run(Fixtures, 0);
    for (const char* statement : { "TEXTE(A,1,10,10,100,20,Arial,9,x,0,1,1,16777215,0,0,0)\nTEXTE(Z,1,0,sortie.txt,x)",
             "IMAGE(L,0,0,sortie.bmp)", "COMPRESSER(J,archive.zim,extrait.txt,dedans.txt,x)",
             "CRYPTER(B,protege.txt,clair.txt,cle,x)", "RLC(F,1,sons,x)", "OBJBASE(O,base,table,film,cle,film.avi,x)",
             "EXECUTE(B,lance.sh)", "GFICHIER(J,old.txt,x)", "CDARCHIVE(M,image.bin,sortie.iso,x)",
             "CDARCHIVE(S,image.iso,d,f)\nCDARCHIVE(X,\\OLD.TXT,extrait.iso.txt,x)" }) {
        const std::string before = tree();
        const Outcome outcome = run(std::string("PAGE(A,200,100)\nBASEKIV(A,1,n)\n") + statement + "\napres=1\n", 0);
        EXPECT_NE(outcome.report.find("\napres=1\n"), std::string::npos) << statement << "\n" << outcome.report;
        EXPECT_EQ(outcome.notices, 0) << statement;
        // A program started runs on after the run; the test waits for the file it leaves.
        EXPECT_TRUE(QTest::qWaitFor([&] { return tree() != before; }, 10000)) << statement;
    }
    EXPECT_TRUE(std::filesystem::exists(m_folder / "sortie.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "sortie.txt"));
}

// A restricted program that fills a family's memory ends with the statement's capacity error, as
// the budget refuses it; the process stays up and the next run has the memory again.
TEST_F(RestrictedMode, AProgramThatFillsMemoryEndsWithTheCapacityError)
{
    const std::vector<std::int16_t> second(88200, 1000);
    ASSERT_TRUE(audio::writeEditorWav(m_folder / "son.wav", second.data(), second.size()));
    struct Filling {
        base::MemoryFamily family;
        const char* program;
    };
    const Filling fillings[] = {
        // A sound slot copied and appended to itself.
        { base::MemoryFamily::SoundSlots, "WAV(B,0,0,son.wav,l)\nREPETE(I,30)\nWAV(R,0,1,c)\nWAV(Q,0,1,0,a)\nREPETE(B)" },
        // Memory bitmaps of a million pixels.
        { base::MemoryFamily::MemoryBitmaps, "REPETE(I,40)\nREPETE(A,k)\nIMAGEDC(A,1,k)\nIMAGEDC(B,k,1000,1000,b)\nREPETE(B)" },
    };
    for (const Filling& filling : fillings) {
        const qaros::test::MemoryBudgetLimit limit(filling.family, 16 << 20);
        const Outcome outcome = run("PAGE(A,200,100)", 1, std::string(filling.program) + "\napres=1\n");
        EXPECT_EQ(outcome.report.rfind("ScriptError=2\n", 0), 0u) << filling.program << "\n" << outcome.report;
        EXPECT_EQ(outcome.report.find("\napres=1\n"), std::string::npos) << filling.program;
        EXPECT_LE(base::memoryBudget(filling.family).used(), std::size_t { 16 } << 20) << filling.program;
        const Outcome next = run("PAGE(A,200,100)\nIMAGEDC(A,1,1)\nIMAGEDC(B,1,1000,1000,b)\nWAV(B,0,0,son.wav,l)\napres=1\n", 1);
        EXPECT_NE(next.report.find("\nb=1\n"), std::string::npos) << next.report;
        EXPECT_NE(next.report.find("\nl=1\n"), std::string::npos) << next.report;
        EXPECT_NE(next.report.find("\napres=1\n"), std::string::npos) << next.report;
    }
}

// The run-window families that save or load a file a program names keep to the install folder,
// restricted or not: by "..", an absolute path, a folder link or past a NUL character, the
// path names no file, and the sentinel outside is neither read nor written.
TEST_F(RestrictedMode, WindowFamiliesReachNoFileOutsideTheInstallFolder)
{
    struct Family {
        const char* program; // p$ names the file
        const char* extension;
        bool refusedWhenRestricted;
    };
    const Family families[] = {
        { "TEXTE(A,1,10,10,100,20,Arial,9,x,0,1,1,16777215,0,0,0)\nTEXTE(Z,1,0,p$,x)", ".txt", true },
        { "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)\nEDITEUR(L,1,0,Un)\nEDITEUR(W,1,p$)", ".txt", true },
        { "t$(X,)\nEDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)\nEDITEUR(V,1,0,p$)\nEDITEUR(N,1,0,t$)", ".txt", false },
        { "IMAGE(L,0,0,p$)", ".bmp", true },
        { "IMAGE(A,1,0,0,40,30,0,0,0,16777215,0,0)\nTRANSIMG(C,1,p$,x)", ".bmp", true },
        { "IMAGE(A,1,0,0,40,30,0,0,0,16777215,0,0)\nTRANSIMG(F,1,p$,x)", ".cbm", true },
        { "TRANSIMG(E,p$,lu.txt,x)", ".txt", true },
        { "PAO(C,a,b,1,1,0,0,5,5,p)\nPAO(X,0,p$,x)", ".pao", true },
        { "PAO(C,a,b,1,1,0,0,5,5,p)\nPAGEPAO(R,1,p$,x)", ".pao", true },
        { "SCENE3D(A,0)\nOBJET3D(A,boite,1,1,1,0,x)\nOBJET3D(Y,1,p$,x)", ".obj", true },
        { "GDICOORD(D,1,2)\nGDICOORD(H,1,p$,x)", ".txt", true },
    };
    const std::filesystem::path outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
    std::filesystem::remove_all(outside);
    std::filesystem::create_directories(outside);
    std::filesystem::create_directory_symlink(outside, m_folder / "lien");
    std::filesystem::create_directories(m_folder / "dedans");
    // The work folder of an install folder, where the compressed pictures are made.
    std::filesystem::create_directories(m_folder / "temp");
    const std::string outsideName = base::fileNameText(outside.filename()).bytes();
    const auto outsideTree = [&] {
        std::string listing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(outside)) {
            std::ifstream in(entry.path(), std::ios::binary);
            listing += entry.path().filename().string() + " " + std::string((std::istreambuf_iterator<char>(in)), {}) + "\n";
        }
        return listing;
    };
    for (const Family& family : families) {
        const std::string ext = family.extension;
        std::ofstream(outside / ("sentinelle" + ext), std::ios::binary) << "SENTINELLE\r\n";
        std::ofstream(m_folder / "dedans" / ("sentinelle" + ext), std::ios::binary) << "SENTINELLE\r\n";
        const std::string before = outsideTree();
        const std::string outsideFile = base::fileNameText(outside / ("sentinelle" + ext)).bytes();
        const std::pair<const char*, std::string> ways[] = {
            { "..", "p$(X,../" + outsideName + "/sentinelle" + ext + ")" },
            { "absolute", "p$(X," + outsideFile + ")" },
            { "folder link", "p$(X,lien/sentinelle" + ext + ")" },
            { "NUL", "z$(P,0)\np$(X," + outsideFile + ",z$,/../../" + base::fileNameText(m_folder.filename()).bytes() + "/x" + ext + ")" },
        };
        for (const auto& [way, setPath] : ways) {
            for (const int restricted : { 0, 1 }) {
                if (family.refusedWhenRestricted && restricted == 1)
                    continue; // refused before it acts: the table above
                const Outcome outcome = run(setPath + "\n" + family.program + "\napres=1\n", restricted);
                const std::string where = std::string(family.program) + " by " + way + "\n" + outcome.report;
                EXPECT_EQ(outsideTree(), before) << where;
                EXPECT_NE(outcome.report.find("\napres=1\n"), std::string::npos) << where;
                EXPECT_EQ(outcome.report.find("SENTINELLE"), std::string::npos) << where;
                EXPECT_EQ(outcome.report.find("\nx=1\n"), std::string::npos) << where;
            }
        }
        // Inside, the same statement reaches its file: the rows are not broken.
        const std::string inside = "dedans/sentinelle" + ext;
        const std::string treeBefore = tree();
        const Outcome outcome = run("p$(X," + inside + ")\n" + family.program + "\napres=1\n", 0);
        EXPECT_TRUE(tree() != treeBefore || outcome.report.find("\nx=1\n") != std::string::npos
            || outcome.report.find("SENTINELLE") != std::string::npos)
            << family.program << "\n" << outcome.report;
    }
    std::filesystem::remove_all(outside);
}

}
