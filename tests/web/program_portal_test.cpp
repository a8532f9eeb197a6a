// The portal's download, check, compile and run sequence, with a download
// service that serves files from memory and a runner that records its runs.

#include "web/program_portal.h"

#include "base/compression.h"
#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "common/window_shape.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/download_service.h"
#include "kiv/engine/engine.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

struct Downloads : kiv::DownloadService {
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    bool downloadBytes(std::string_view address, std::string& bytes) override
    {
        asked.emplace_back(address);
        const auto found = files.find(std::string(address));
        bytes = found != files.end() ? found->second : std::string();
        return found != files.end();
    }
};

struct Runner : editor::ProgramRunner {
    std::vector<editor::RunRequest> runs;
    int endError = 0;
    int runModal(const editor::RunRequest& request) override
    {
        runs.push_back(request);
        if (request.windowLoaded)
            request.windowLoaded();
        return endError;
    }
};

const std::string Block = "!\t---\r\n!\tJeu\r\n!\t---\r\nBLOC(1)\r\n\tx=42\r\nTERMINE(B)\r\n";
constexpr const char* Page = "http://localhost:8080/jeux-qar/cartes-qar/index.php";
constexpr const char* ProgramAddress = "http://localhost:8080/jeux-qar/cartes-qar/carte_du_ciel.bin";

struct Portal {
    fs::path install = qaros::test::scratchFolder("web-portal");
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    Downloads downloads;
    Runner runner;
    std::vector<int> texts;
    std::vector<bool> busy;
    bool localSite = true;

    std::string programFile(std::vector<std::string> blocks, int version = kiv::ProgramFileVersion)
    {
        for (auto& block : blocks)
            kiv::keywordNamesToNumbers(block, keywords);
        return base::compressBytes(kiv::formatProgramText(blocks, version));
    }

    Portal() { base::setDeletableRoots({ install }); }

    web::PortalRun run(int restrictedSwitch = 0, const char* name = "Carte du ciel")
    {
        web::PortalServices services;
        services.installFolder = install;
        services.keywords = &keywords;
        services.engine = &engine;
        services.runner = &runner;
        services.downloads = &downloads;
        services.showText = [this](int n) { texts.push_back(n); };
        services.showBusy = [this](bool shown) { busy.push_back(shown); };
        services.isLocalSite = [this](std::string_view) { return localSite; };
        services.languageText = [](int n) { return base::Text("text " + std::to_string(n)); };
        return web::runPortalProgram(services, Page, name, restrictedSwitch);
    }
};

TEST(ProgramPortal, TheProgramLiesBesideThePage)
{
    EXPECT_EQ(web::portalProgramAddress(Page, " Carte du ciel "), ProgramAddress);
    // The page's folder keeps its case; the program file's name is in lower case.
    const std::pair<const char*, const char*> cases[] = {
        { "http://127.0.0.1:8080/Demo-QAR/portail-qar/page.php", "http://127.0.0.1:8080/Demo-QAR/portail-qar/carte_du_ciel.bin" },
        { "http://127.0.0.1:8080/Th\xE9\xE2tre_\xC9t\xE9-qar/Mon_Caf\xE9-qar/", "http://127.0.0.1:8080/Th\xE9\xE2tre_\xC9t\xE9-qar/Mon_Caf\xE9-qar/carte_du_ciel.bin" },
        { "http://Localhost/Site/Page.php", "http://Localhost/Site/carte_du_ciel.bin" },
        { "http://host/", "http://host/carte_du_ciel.bin" },
    };
    for (const auto& [page, address] : cases)
        EXPECT_EQ(web::portalProgramAddress(page, " Carte du CIEL "), address) << page;
}

TEST(ProgramPortal, RunsAProgramOfALocalSiteUnrestricted)
{
    Portal p;
    p.downloads.files[ProgramAddress] = p.programFile({ Block });
    const QToolBar toolbar;
    common::SetToolbarClassBackground(0x3020F0);
    const auto run = p.run();
    ASSERT_TRUE(run.ran);
    // The run may recolour the toolbars; they take the desktop's white back.
    EXPECT_EQ(toolbar.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(run.restricted);
    EXPECT_EQ(run.text, 0);
    ASSERT_EQ(p.runner.runs.size(), 1u);
    const auto& request = p.runner.runs[0];
    EXPECT_EQ(request.restrictedMode, 0);
    EXPECT_EQ(request.webAddress, ProgramAddress);
    EXPECT_EQ(request.programPath, p.install / "temp" / "kiv.bin");
    EXPECT_EQ(request.captionNote, "text 348");
    EXPECT_EQ(p.engine.lastProcedureKey(), 10);
    EXPECT_TRUE(p.engine.holdsProgram());
    EXPECT_FALSE(fs::exists(p.install / "temp" / "kiv.bin"));
    EXPECT_EQ(p.busy.front(), true);
    EXPECT_EQ(p.busy.back(), false);
}

TEST(ProgramPortal, RunsRestrictedWhenThePageIsNotALocalSiteOrTheSwitchIsOn)
{
    for (const bool local : { false, true }) {
        Portal p;
        p.localSite = local;
        p.downloads.files[ProgramAddress] = p.programFile({ Block });
        const auto run = p.run(local ? 1 : 0);
        ASSERT_TRUE(run.ran) << local;
        EXPECT_TRUE(run.restricted) << local;
        EXPECT_EQ(p.runner.runs.at(0).restrictedMode, 1) << local;
        EXPECT_EQ(p.runner.runs.at(0).captionNote, "text 347") << local;
    }
}

TEST(ProgramPortal, RefusesWhatIsNoProgramFile)
{
    Portal probe;
    const std::string good = probe.programFile({ Block });
    std::vector<std::string> many(65, Block);
    const struct {
        const char* what;
        std::optional<std::string> file;
        int text;
    } cases[] = {
        { "not on the server", std::nullopt, web::DownloadFailedText },
        { "empty", std::string(), web::DownloadFailedText },
        { "truncated", good.substr(0, good.size() / 2), web::LoadFailedText },
        { "a web page", std::string("<html><body>Not Found</body></html>"), web::LoadFailedText },
        { "no block", base::compressBytes("339\r\n0\r\nfin\r\n"), web::LoadFailedText },
        { "65 blocks", probe.programFile(many), web::LoadFailedText },
        { "a length past the end", base::compressBytes("339\r\n1\r\n5000\r\nBLOC(1)\r\nfin\r\n"), web::LoadFailedText },
        { "a count past the blocks", base::compressBytes("339\r\n3\r\n4\r\nab\r\nfin\r\n"), web::LoadFailedText },
    };
    for (const auto& c : cases) {
        Portal p;
        if (c.file)
            p.downloads.files[ProgramAddress] = *c.file;
        const auto run = p.run();
        EXPECT_FALSE(run.ran) << c.what;
        EXPECT_EQ(p.texts, std::vector<int> { c.text }) << c.what;
        EXPECT_TRUE(p.runner.runs.empty()) << c.what;
        EXPECT_FALSE(p.engine.holdsProgram()) << c.what;
        EXPECT_FALSE(fs::exists(p.install / "temp" / "kiv.bin")) << c.what;
        EXPECT_EQ(p.busy.back(), false) << c.what;
    }
}

TEST(ProgramPortal, ACompileErrorNamesTheVersionWhenItIsForeign)
{
    const std::string broken = "BLOC(1)\r\n\tx=(\r\nTERMINE(B)\r\n";
    for (const int version : { kiv::ProgramFileVersion, 338 }) {
        Portal p;
        p.downloads.files[ProgramAddress] = p.programFile({ Block, broken }, version);
        const auto run = p.run();
        EXPECT_FALSE(run.ran);
        EXPECT_EQ(p.texts, std::vector<int> { version == kiv::ProgramFileVersion ? web::ProgramErrorText : web::VersionText });
        EXPECT_FALSE(p.engine.holdsProgram()) << "the engine is reset";
    }
    // A foreign version that compiles runs.
    Portal p;
    p.downloads.files[ProgramAddress] = p.programFile({ Block }, 338);
    EXPECT_TRUE(p.run().ran);
}

TEST(ProgramPortal, ARunThatEndsInErrorIsReportedAndItsPackageRemoved)
{
    Portal p;
    p.downloads.files[ProgramAddress] = p.programFile({ Block });
    p.runner.endError = 7;
    fs::create_directories(p.install / "temp" / "kiv-rla");
    base::writeWholeFile(p.install / "temp" / "kiv-rla" / "x.txt", "x");
    base::writeWholeFile(p.install / "temp" / "kiv-rla.bin", "x");
    const auto run = p.run();
    EXPECT_TRUE(run.ran);
    EXPECT_EQ(run.runError, 7);
    EXPECT_EQ(run.text, web::ProgramErrorText);
    EXPECT_TRUE(p.texts.empty()) << "the runner has reported the error";
    EXPECT_FALSE(fs::exists(p.install / "temp" / "kiv-rla"));
    EXPECT_FALSE(fs::exists(p.install / "temp" / "kiv-rla.bin"));
}

TEST(ProgramPortal, NoChosenNameDoesNothing)
{
    Portal p;
    const auto run = p.run(0, "  ");
    EXPECT_FALSE(run.ran);
    EXPECT_TRUE(p.texts.empty());
    EXPECT_TRUE(p.downloads.asked.empty());
}

// The names in the folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string textOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// The temp folder swapped again and again with a link to a folder outside while programs are
// downloaded and run: the download is never written, read or removed outside, nor the package
// folder beside it. A download that meets the link fails at once, so rounds follow until a few
// programs ran, whatever the machine's load.
TEST(ProgramPortal, TheDownloadAndItsPackageNeverGoThroughATempFolderLinkSwappedIn)
{
    Portal p;
    p.downloads.files[ProgramAddress] = p.programFile({ Block });
    const fs::path outside = qaros::test::scratchFolder("web-portal-dehors");
    fs::create_directories(outside / "kiv-rla");
    std::ofstream(outside / "kiv.bin") << "t\xC3\xA9moin";
    std::ofstream(outside / "kiv-rla.bin") << "t\xC3\xA9moin";
    std::ofstream(outside / "kiv-rla" / "\xC3\x89t\xC3\xA9.txt") << "t\xC3\xA9moin";
    const std::vector<std::string> before = namesIn(outside);
    fs::create_directories(p.install / "temp");
    int rounds = 0;
    int ran = 0;
    {
        const qaros::test::FolderSwapper swapper(p.install / "temp", outside);
        qaros::test::runRoundsUntilReached(300, [&] {
            ran += p.run().ran ? 1 : 0;
            ++rounds;
        }, [&] { return ran >= 3; });
    }
    EXPECT_EQ(namesIn(outside), before) << "a file was written or removed outside";
    for (const char* name : { "kiv.bin", "kiv-rla.bin", "kiv-rla/\xC3\x89t\xC3\xA9.txt" })
        EXPECT_EQ(textOf(outside / name), "t\xC3\xA9moin") << name;
    EXPECT_GE(ran, 3) << "the folder inside was never reached in " << rounds << " rounds";
    // The swap may have ended with the link under the folder's name.
    const fs::path inside = p.install / (fs::is_symlink(p.install / "temp") ? "temp-lien" : "temp");
    EXPECT_FALSE(fs::exists(inside / "kiv.bin")) << "the download is removed once read";
    fs::remove_all(outside);
}

}
