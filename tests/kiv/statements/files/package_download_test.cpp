// RLA G and H fetch a package archive through the system's download service;
// only an archive that arrived whole and not empty replaces the package.

#include "program_run.h"

#include "base/replacing_file.h"

#include <fstream>

namespace {

using filetests::ProgramRun;

// The fake service records each address asked for and gives back a preset answer, so no test
// touches the network. The fixture builds a real package by running RLA D, then a second run
// downloads over it. The tests compare the addresses, the archive jeu-rla.bin and the folder
// jeu-rla. The answer must be set before the run that fetches.
class FakeDownloads : public kiv::DownloadService {
public:
    bool downloadBytes(std::string_view address, std::string& bytes) override
    {
        addresses.emplace_back(address);
        // No answer stands for a failed download, an empty string for one that arrived with no
        // bytes; both leave bytes empty and only the result tells them apart.
        bytes = answer.value_or(std::string());
        return answer.has_value();
    }
    std::optional<std::string> answer;
    std::vector<std::string> addresses;
};

class PackageDownload : public ProgramRun {
protected:
    PackageDownload() { downloads = &fake; }

    // A package folder of one file and its archive, made by the statements themselves.
    void makePackage(const std::string& text)
    {
        std::filesystem::create_directories(m_folder / "jeu-rla");
        std::ofstream(m_folder / "jeu-rla" / "doc.txt") << text;
        // This is a complete run of its own; it leaves both the folder and the archive in place.
        ASSERT_TRUE(holds(run("RLA(D,0,d)\n"), "d=1"));
    }
    std::string archive() const
    {
        std::string bytes;
        base::readWholeFile(m_folder / "jeu-rla.bin", bytes);
        return bytes;
    }
    // No work file of a download stays in the temp folder.
    bool noWorkFileLeft() const
    {
        const auto temp = m_folder / "temp";
        // is_empty throws on a missing path, so existence is tested first.
        return !std::filesystem::exists(temp) || std::filesystem::is_empty(temp);
    }

    FakeDownloads fake;
};

TEST_F(PackageDownload, TheWebPackageBesideTheProgramReplacesTheArchiveAndLeavesNoFolder)
{
    makePackage("ancien");
    std::string published;
    base::readWholeFile(m_folder / "jeu-rla.bin", published);
    // The package's own archive is served back, because D,1 below has to unpack it.
    fake.answer = published;
    webAddress = "http://Serveur/Jeux/Jeu.bin";
    // The order matters: G swaps the archive and removes the folder, so E finds none and D,0 has
    // nothing to pack. D,1 then unpacks the new archive, which brings doc.txt back.
    const std::string report = run("RLA(F,f)\nRLA(G,g)\nRLA(E,0,dossier)\nRLA(D,0,refait)\nRLA(D,1,u)\n");
    // The address keeps the program's web folder, in lower case, with jeu.bin turned into
    // jeu-rla.bin. A single entry also shows that F fetches nothing.
    EXPECT_EQ(fake.addresses, std::vector<std::string> { "http://serveur/jeux/jeu-rla.bin" });
    for (const char* line : { "f=1", "g=1", "dossier=0", "refait=0", "u=1" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_TRUE(std::filesystem::exists(m_folder / "jeu-rla" / "doc.txt"));
}

TEST_F(PackageDownload, WithoutAWebAddressNothingIsFetched)
{
    makePackage("ancien");
    const std::string report = run("RLA(F,f)\nRLA(G,g)\n");
    EXPECT_TRUE(holds(report, "f=0") && holds(report, "g=0")) << report;
    EXPECT_TRUE(fake.addresses.empty());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "jeu-rla" / "doc.txt"));
}

TEST_F(PackageDownload, AnAddressIsInstalledAsThePackageArchive)
{
    makePackage("ancien");
    fake.answer = "nouvelle archive";
    // The address is trimmed and put in lower case, and a name without an extension gets .bin:
    // autre is fetched as autre.bin.
    const std::string report = run("RLA(H,  HTTP://Serveur/Paquet.BIN ,h)\nRLA(H,http://serveur/autre,h2)\n");
    EXPECT_TRUE(holds(report, "h=1") && holds(report, "h2=1")) << report;
    EXPECT_EQ(fake.addresses, (std::vector<std::string> { "http://serveur/paquet.bin", "http://serveur/autre.bin" }));
    EXPECT_EQ(archive(), "nouvelle archive");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "jeu-rla")) << "the folder waits for D 1";
    EXPECT_TRUE(noWorkFileLeft());
}

TEST_F(PackageDownload, AFailedOrEmptyDownloadLeavesThePackageAsItWas)
{
    makePackage("ancien");
    const std::string old = archive();
    // The first answer is a failed download, the second an empty one. Neither may change the
    // package, so one makePackage serves both rounds.
    for (const std::optional<std::string>& answer : { std::optional<std::string>(), std::optional<std::string>("") }) {
        fake.answer = answer;
        const std::string report = run("RLA(H,http://serveur/paquet.bin,h)\n");
        EXPECT_TRUE(holds(report, "h=0")) << report;
        EXPECT_EQ(archive(), old);
        EXPECT_TRUE(std::filesystem::exists(m_folder / "jeu-rla" / "doc.txt"));
        EXPECT_TRUE(noWorkFileLeft());
    }
}

TEST_F(PackageDownload, OnlyPlainHttpAddressesAreFetched)
{
    makePackage("ancien");
    // With an answer ready, a fetch would succeed, so the zeros below come from the address being
    // refused.
    fake.answer = "x";
    const std::string report = run("RLA(H,https://serveur/paquet.bin,a)\nRLA(H,,b)\nRLA(H,ftp://serveur/p.bin,c)\n");
    for (const char* line : { "a=0", "b=0", "c=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_TRUE(fake.addresses.empty());
}

TEST_F(PackageDownload, AnEmptyWebPackageIsRemovedAndReportedAsMissing)
{
    makePackage("ancien");
    fake.answer = "";
    webAddress = "http://serveur/jeu.bin";
    // Unlike H, which keeps the old archive when the download is empty, G answers 0 and the
    // archive is gone.
    const std::string report = run("RLA(G,g)\n");
    EXPECT_TRUE(holds(report, "g=0")) << report;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "jeu-rla.bin"));
}

}
