/*
 * Runs the application's start against scratch install folders and checks its outcome, its
 * messages, the state it fills and the files it leaves. Most tests build a Started, which runs the
 * whole start in its constructor; the end of its scope destroys it and lets go of the instance
 * lock, so the next start in the same test can run. Tests of the shipped copies call
 * flushInBackground() inside that scope and look for the pending marker after it. An interrupted
 * start is imitated by putting the marker back and damaging files by hand, and inode numbers tell
 * a rewritten file from an untouched one.
 */
#include "app/skeleton.h"
#include "app/startup.h"
#include "support/file_bytes.h"

#include "base/data_file.h"
#include "base/data_folders.h"
#include "base/install_folder.h"
#include "base/process.h"
#include "base/replacing_file.h"
#include "qttext/qt_text.h"
#include "support/test_output.h"

#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QResource>

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Fixed facts keep the expected titles, sizes and names the same on any machine. The folder
// parameter is there for the FactsSource signature and is not read. Host name and address stay at
// their defaults, which the test of an unreadable host name relies on.
app::PlatformFacts wideScreen(const fs::path&)
{
    app::PlatformFacts facts;
    facts.screenWidthPixels = 1920;
    facts.screenHeightPixels = 800;
    facts.taskbarHeightPixels = 40;
    facts.systemLanguageName = "French";
    // The blanks around the name are deliberate input: the state must hold "alice" without them.
    facts.userName = "  alice ";
    facts.volumeSerial = 123456789u;
    // The window title is expected to end in 2024; a moment in the middle of March gives that year
    // in any time zone.
    facts.now = 1710500000; // March 2024
    return facts;
}

// Runs one start and keeps what it said and returned. The message callback captures this, so the
// object has to stay where it was built, and the Startup lives, with its lock and state, until the
// Started goes out of scope.
struct Started {
    explicit Started(const fs::path& folder, app::Startup::FactsSource facts = wideScreen)
        : startup(folder, [this](const std::string& message) { messages.push_back(message); }, std::move(facts))
        , outcome(startup.run())
    {
    }
    // Members are initialised in the order of their declaration, whatever the constructor lists.
    // The messages must exist before run() can report one, and the outcome must come last because
    // its initialiser calls run() on the startup above it.
    std::vector<std::string> messages;
    app::Startup startup;
    app::StartupOutcome outcome;
};

// Reads a data file value by value until read() gives false. A file that does not open fails the
// test but does not stop it: the loop's check of the reader then skips the reading and an empty
// list comes back.
std::vector<std::string> valuesOf(const fs::path& file)
{
    std::vector<std::string> values;
    auto reader = base::DataFileReader::open(file);
    EXPECT_TRUE(reader) << file;
    for (std::string value; reader && reader->read(value);)
        values.push_back(value);
    return values;
}

// Tells whether a file was replaced, even by identical bytes. A new file written beside its target
// and renamed over it has another inode number, because both exist at the same moment. A failed
// stat fails the test and gives 0.
ino_t inodeOf(const fs::path& file)
{
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status.st_ino;
}

// Counts line ends, not lines: "a\r\nb" gives 1, since the text after the last pair is not
// counted, and a lone line feed counts for nothing.
int lineCount(const std::string& bytes)
{
    int lines = 0;
    // The search goes on two bytes further, past the pair just found; from the same position it
    // would find that pair for ever.
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    return lines;
}

TEST(Startup, PreparesAFreshInstallFolderAndReadsItBackOnTheNextStart)
{
    // The start is given a subfolder that the test does not make, so making the install folder is
    // part of what is tested.
    const auto root = qaros::test::scratchFolder("startup-fresh") / "qaros";
    {
        // The inner scope matters: while this start lives, a second one would end as
        // AlreadyRunning.
        Started first(root);
        ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
        EXPECT_TRUE(first.messages.empty());
        const auto& state = first.startup.state();
        EXPECT_EQ(state.installFolder.root(), root);
        EXPECT_EQ(state.windowTitle, "QAR OS ZEZIV - 2024");
        EXPECT_EQ(state.versionTitle, "QAR 0S ZEZIV V.3.3.9");
        // At 15 twips a pixel the 800 pixels make 12000. The 760 pixels left without the taskbar
        // make 11400, and the desktop height expected below is 10 more than that.
        EXPECT_EQ(state.screenHeightTwips, 12000);
        EXPECT_EQ(state.desktopHeightTwips, 11410);
        EXPECT_EQ(state.machineId, "1234567890");
        EXPECT_EQ(state.windowsUserName, "alice");
        EXPECT_EQ(state.currentDesktopFolder, "projets");
        EXPECT_EQ(state.languageTexts.text(111), "Erreur dans ");
        EXPECT_EQ(state.keywordTable.name(235), "CALCULATRICE");
        EXPECT_EQ(state.localWebFolder, (root / "web").string());
        EXPECT_EQ(state.iisWebRoot, "");
    }

    // Looked at after the first start is gone. Folders such as musique and archive/modweb are not
    // there yet when run() returns, as the test of the shipped copies expects.
    for (const char* folder : { "musique", "media/son", "archive/modweb", "ressources/icones/128", "temp", "projets" })
        EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
    for (const char* file : { "lang.dat", "local/french.dat" }) {
        const auto bytes = fileBytes(root / file);
        EXPECT_EQ(lineCount(bytes), 664) << file;
        // The accented letter is the single byte E9, so the files are not UTF-8. A hexadecimal
        // escape swallows any hexadecimal digits that follow it; here g and s end it, but a text
        // with a letter from a to f there would have to be split into two literals.
        EXPECT_NE(bytes.find("Int\xE9gr\xE9s\r\n"), std::string::npos) << file;
        EXPECT_NE(bytes.find("Erreur dans \r\n"), std::string::npos) << file;
    }
    const auto keywords = valuesOf(root / "kiv.dat");
    // The keyword numbers begin at 31, so 205 names end at 31 + 204 = 235, the number under which
    // CALCULATRICE is looked up in the state.
    ASSERT_EQ(keywords.size(), 205u);
    EXPECT_EQ(keywords.front(), "BLOC");
    EXPECT_EQ(keywords.back(), "CALCULATRICE");
    const auto httpd = fileBytes(root / "web/conf/httpd.conf");
    EXPECT_NE(httpd.find("DocumentRoot \"" + root.string() + "/web/htdocs\""), std::string::npos);
    EXPECT_EQ(httpd.find("????"), std::string::npos);
    EXPECT_NE(fileBytes(root / "web/php/php.ini").find("session.save_path = \"" + root.string() + "/temp\""), std::string::npos);
    // The configuration is put to the real server only where one is installed; elsewhere the test
    // goes on without this check. With -t the server reads the file, reports on its syntax and
    // exits without serving.
    if (base::findProgram("apache2")) {
        const auto check = base::runProgram({ "apache2", "-t", "-f", (root / "web/conf/httpd.conf").string() }, { {}, 20000, false });
        EXPECT_EQ(check.exitCode, 0) << "the web server refuses the configuration";
    }
    // The list holds pairs of values, the folder first and then the title shown for it.
    EXPECT_EQ(valuesOf(root / "adrmp3.dat"), (std::vector<std::string> { (root / "musique").string(), "Musique" }));

    auto renamed = valuesOf(root / "kiv.dat");
    // Index 1 in the file is keyword 32, as the first name has number 31. The whole table is
    // written back with this one name changed, so that keyword 33 can show that its neighbours did
    // not shift.
    renamed[1] = "ENCORE";
    base::DataFileWriter writer;
    for (const auto& name : renamed)
        writer.write(name);
    ASSERT_TRUE(writer.commit(root / "kiv.dat"));
    base::ColourMemory colours;
    colours.clear(0);
    colours.entry(5).colour = 0x123456;
    ASSERT_TRUE(colours.write(root / "couleur.dat"));
    // These two files must fare differently at the next start: the old server log is removed, the
    // edited template is kept.
    ASSERT_TRUE(base::writeWholeFile(root / "web/logs/error.log", "old"));
    ASSERT_TRUE(base::writeWholeFile(root / "web/conf/httpd.dat", "edited template\n"));

    Started second(root);
    ASSERT_EQ(second.outcome, app::StartupOutcome::Ready);
    const auto& state = second.startup.state();
    // The first start gave this text with a blank at its end, and the file still holds that blank;
    // it is lost when the text is read back from lang.dat.
    EXPECT_EQ(state.languageTexts.text(111), "Erreur dans");
    EXPECT_EQ(state.languageTexts.text(366), ".. M\xE9moire pleine ..");
    EXPECT_EQ(state.keywordTable.name(32), "ENCORE");
    EXPECT_EQ(state.keywordTable.name(33), "GROUPE");
    EXPECT_EQ(state.colourMemory.entry(5).colour, 0x123456);
    EXPECT_FALSE(fs::exists(root / "web/logs/error.log"));
    EXPECT_EQ(fileBytes(root / "web/conf/httpd.dat"), "edited template\n");
    EXPECT_EQ(lineCount(fileBytes(root / "lang.dat")), 664);
}

// Compares the list with the embedded resources in both directions: a file stored but not listed
// fails as surely as one listed but not stored.
TEST(Startup, TheShippedFilesListedAreExactlyTheStoredOnes)
{
    const QString prefix = QStringLiteral(":/skeleton/");
    std::set<QString> stored;
    // The loop has no step of its own because next() both returns the entry and moves on.
    for (QDirIterator entries(prefix, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();)
        stored.insert(entries.next());
    std::set<QString> listed;
    for (const auto& [source, name] : app::listShippedFiles()) {
        EXPECT_TRUE(QResource(source).isValid()) << name.bytes();
        EXPECT_EQ(source, prefix + qttext::toQString(name)) << name.bytes();
        listed.insert(source);
    }
    EXPECT_EQ(listed, stored);
    // Two empty sets would be equal as well, so known entries are asked for by name: one at the
    // top and one in a subfolder.
    EXPECT_TRUE(listed.contains(prefix + QStringLiteral("fond.jpg")));
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&prefix](const QString& source) { return source.startsWith(prefix + QStringLiteral("tarvel/")); }));
}

// The help, the documentation, the wallpapers to choose from and the data folders are made once
// the desktop's first frame shows, where the start's copies are flushed; the rest before the
// desktop loads.
TEST(Startup, AFirstStartMakesEveryShippedFileAndDataFolderTheHelpAndDocumentationOnceTheFirstFrameShows)
{
    const auto root = qaros::test::scratchFolder("startup-shipped-copies") / "qaros";
    // The marker file stands for copies that may not be on the disc yet. It appears with the first
    // copies and goes once they are flushed.
    const auto marker = root / app::SkeletonCopy::PendingMarker;
    {
        Started first(root);
        ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
        for (const char* file : { "fond.jpg", "ani1.gif", "ani3.gif", "tarvel/116.bmp", "projets/Bank-A/bonjour.bin", "web/conf/httpd.dat" })
            EXPECT_TRUE(fs::is_regular_file(root / file)) << file << " is there for the desktop's load";
        for (const char* file : { "ressources/instructions/fenetre/PAGE.rtf", "documentation/kiv/1 - un programme kiv.rtf", "fond/1.jpg", "musique", "archive/modweb" })
            EXPECT_FALSE(fs::exists(root / file)) << file << " waits for the first frame";
        EXPECT_TRUE(fs::is_directory(root / "local")) << "the language file's folder";
        // Takes the place of the desktop's first frame. The checks that follow it directly need
        // the remaining files and folders to exist as soon as the call returns; that the marker is
        // gone is checked only after the scope.
        first.startup.state().skeletonCopy->flushInBackground();
        for (const auto name : base::dataFolderNames())
            EXPECT_TRUE(fs::is_directory(*base::InstallFolder(root).find(name))) << name;
        for (const char* file : { "ressources/instructions/fenetre/PAGE.rtf", "documentation/kiv/1 - un programme kiv.rtf", "fond/1.jpg" })
            EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    }
    EXPECT_FALSE(fs::exists(marker)) << "the copies made after the first frame are on the disc too";
    const auto shipped = app::listShippedFiles();
    // Without a lower bound an empty list would let the loop below pass without comparing
    // anything.
    ASSERT_GT(shipped.size(), 200u);
    for (const auto& [source, name] : shipped) {
        QFile resource(source);
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << name.bytes();
        // Compares bytes with the embedded resource, so a copy that is cut short or has its line
        // ends changed fails.
        EXPECT_EQ(QByteArray::fromStdString(fileBytes(root / base::fileNamePath(name))), resource.readAll()) << name.bytes();
    }
}

TEST(Startup, ShippedFilesAreCopiedAgainWhenAnEarlierCopyMayNotHaveReachedTheDisc)
{
    const auto root = qaros::test::scratchFolder("startup-pending") / "qaros";
    const auto marker = root / app::SkeletonCopy::PendingMarker;
    // Taken from the source tree rather than from the start's own resource, which makes it an
    // independent reference.
    const auto shippedWallpaper = fileBytes(QAROS_SOURCE_DIR "/resources/install/fond.jpg");
    {
        Started first(root);
        ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
        EXPECT_TRUE(fs::exists(marker)) << "the copies are not on the disc yet";
        EXPECT_FALSE(first.startup.state().skeletonCopy->writtenFiles().empty());
        first.startup.state().skeletonCopy->flushInBackground();
    }
    EXPECT_FALSE(fs::exists(marker)) << "the copies are on the disc";
    EXPECT_EQ(fileBytes(root / "fond.jpg"), shippedWallpaper);

    // A start after a complete one writes nothing.
    const auto wallpaperInode = inodeOf(root / "fond.jpg");
    const auto templateInode = inodeOf(root / "web/conf/httpd.dat");
    {
        Started second(root);
        ASSERT_EQ(second.outcome, app::StartupOutcome::Ready);
        // An empty list says that nothing was copied; the inode comparisons after the scope
        // confirm it on the disc, where a rewrite with the same bytes would otherwise go unseen.
        EXPECT_TRUE(second.startup.state().skeletonCopy->writtenFiles().empty());
        EXPECT_FALSE(fs::exists(marker));
    }
    EXPECT_EQ(inodeOf(root / "fond.jpg"), wallpaperInode);
    EXPECT_EQ(inodeOf(root / "web/conf/httpd.dat"), templateInode);

    // A start cut short before its flush left the marker, an empty copy and an intact one.
    ASSERT_TRUE(base::writeWholeFile(marker, ""));
    // The emptied file still exists, so a check for missing files alone would pass over it. The
    // marker is what tells the start not to rely on the copies it finds.
    ASSERT_TRUE(base::writeWholeFile(root / "fond.jpg", ""));
    fs::remove(root / "ani1.gif");
    {
        Started repairing(root);
        ASSERT_EQ(repairing.outcome, app::StartupOutcome::Ready);
        EXPECT_EQ(fileBytes(root / "fond.jpg"), shippedWallpaper);
        EXPECT_TRUE(fs::exists(root / "ani1.gif"));
        EXPECT_NE(inodeOf(root / "web/conf/httpd.dat"), templateInode) << "every shipped file is written again";
        // The marker has to outlast the repair until the flush, or a second interruption would
        // leave damaged copies that no later start repairs.
        EXPECT_TRUE(fs::exists(marker)) << "until the new copies are on the disc";
        repairing.startup.state().skeletonCopy->flushInBackground();
    }
    EXPECT_FALSE(fs::exists(marker));
    // Writes go through work files with ".part-" in their names; after a finished flush none may
    // be left anywhere under the install folder.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
}

TEST(Startup, TheFilesTheStartMakesItselfAreRepairedOnlyWhileTheMarkerStands)
{
    const auto root = qaros::test::scratchFolder("startup-generated") / "qaros";
    const auto marker = root / app::SkeletonCopy::PendingMarker;
    // Files whose contents the start produces itself, as opposed to the shipped copies. They are
    // reported by startWrites().written(), while writtenFiles() reports the copies.
    const char* generated[] = { "lang.dat", "local/french.dat", "kiv.dat", "web/conf/httpd.conf", "web/php/php.ini",
        "adrimage.dat", "adrmp3.dat", "adrvideo.dat" };
    std::map<std::string, std::string> firstContents;
    {
        Started first(root);
        ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
        // A reference into the start's state, valid only inside this scope, and read before the
        // flush.
        const auto& deferred = first.startup.state().skeletonCopy->startWrites().written();
        for (const char* file : generated) {
            EXPECT_NE(std::find(deferred.begin(), deferred.end(), root / file), deferred.end()) << file << " is flushed with the copies";
            firstContents[file] = fileBytes(root / file);
        }
        first.startup.state().skeletonCopy->flushInBackground();
    }
    ASSERT_FALSE(fs::exists(marker));

    std::map<std::string, ino_t> inodes;
    // Taken after the first start has ended, so that any change seen later comes from the second.
    for (const char* file : generated)
        inodes[file] = inodeOf(root / file);
    {
        Started second(root);
        ASSERT_EQ(second.outcome, app::StartupOutcome::Ready);
        EXPECT_TRUE(second.startup.state().skeletonCopy->startWrites().written().empty());
    }
    for (const char* file : generated)
        EXPECT_EQ(inodeOf(root / file), inodes[file]) << file << " is not written on an ordinary start";

    // A first start cut short before its flush: the marker stands, and each file is damaged in turn.
    for (const char* file : generated) {
        // The repair of the round before has removed the marker, so each round puts it back before
        // damaging its file.
        ASSERT_TRUE(base::writeWholeFile(marker, ""));
        ASSERT_TRUE(base::writeWholeFile(root / file, ""));
        {
            Started repairing(root);
            ASSERT_EQ(repairing.outcome, app::StartupOutcome::Ready) << file;
            EXPECT_TRUE(fs::exists(marker)) << file << ": until the new files are on the disc";
            // Must hold in the rounds that empty the language files too: the state gets usable
            // texts in the very start that repairs them.
            EXPECT_EQ(repairing.startup.state().languageTexts.text(1), "Commandes") << file;
            EXPECT_EQ(repairing.startup.state().keywordTable.name(235), "CALCULATRICE") << file;
            repairing.startup.state().skeletonCopy->flushInBackground();
        }
        EXPECT_FALSE(fs::exists(marker)) << file;
        // The comparison takes in all the files, not just the damaged one, because a repair must
        // not alter the intact ones. It works because the fixed facts make the start produce the
        // same bytes each time.
        for (const char* each : generated)
            EXPECT_EQ(fileBytes(root / each), firstContents[each]) << each << " after damaging " << file;
    }
}

TEST(Startup, ACopyThatAFolderStandsInTheWayOfEndsItsRepairAllTheSame)
{
    const auto root = qaros::test::scratchFolder("startup-blocked-copy") / "qaros";
    const auto marker = root / app::SkeletonCopy::PendingMarker;
    {
        Started first(root);
        ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
        first.startup.state().skeletonCopy->flushInBackground();
    }
    // A start cut short before its flush, and a folder of the user's where a shipped file goes.
    ASSERT_TRUE(base::writeWholeFile(marker, ""));
    fs::remove(root / "ani1.gif");
    fs::create_directory(root / "ani1.gif");
    // A file inside keeps the folder from being empty. A file cannot be renamed over a folder, so
    // this one copy must fail while the others succeed.
    ASSERT_TRUE(base::writeWholeFile(root / "ani1.gif" / "kept.txt", "mine"));
    {
        Started repairing(root);
        ASSERT_EQ(repairing.outcome, app::StartupOutcome::Ready);
        EXPECT_FALSE(repairing.startup.state().skeletonCopy->writtenFiles().empty());
        repairing.startup.state().skeletonCopy->flushInBackground();
    }
    // If the blocked copy kept the marker alive, each later start would repair again and overwrite
    // the user's changes, which the edited keyword table below would reveal.
    EXPECT_FALSE(fs::exists(marker)) << "what the repair wrote is on the disc";
    EXPECT_EQ(fileBytes(root / "ani1.gif" / "kept.txt"), "mine");

    ASSERT_TRUE(base::writeWholeFile(root / "kiv.dat", "PAQUET\r\n"));
    {
        Started next(root);
        ASSERT_EQ(next.outcome, app::StartupOutcome::Ready);
        EXPECT_TRUE(next.startup.state().skeletonCopy->startWrites().written().empty());
        EXPECT_EQ(next.startup.state().keywordTable.name(31), "PAQUET");
    }
    EXPECT_EQ(fileBytes(root / "kiv.dat"), "PAQUET\r\n") << "an ordinary start keeps the user's table";
}

TEST(Startup, AnOrdinaryStartKeepsWhatTheUserChanged)
{
    const auto root = qaros::test::scratchFolder("startup-user-changes") / "qaros";
    {
        Started first(root);
        ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
        first.startup.state().skeletonCopy->flushInBackground();
    }
    // The rest of the test is about starts without a marker; with one standing, the changes made
    // below would rightly be overwritten.
    ASSERT_FALSE(fs::exists(root / app::SkeletonCopy::PendingMarker));

    // The files the start makes, then shipped ones; each changed as a user (or a tool of the desktop) changes it.
    const std::map<std::string, std::string> changed = {
        { "lang.dat", "Ordres\r\nClore\r\n" },
        { "local/french.dat", "Ordres\r\n" },
        { "kiv.dat", "PAQUET\r\n" },
        { "web/conf/httpd.conf", "Listen 127.0.0.1:8081\r\nLoadModule speling_module /usr/lib/apache2/modules/mod_speling.so\r\n" },
        { "web/php/php.ini", "memory_limit = 64M\r\n" },
        { "adrimage.dat", "/srv/images\r\nImages\r\n" },
        { "adrmp3.dat", "/srv/musique\r\nMusique\r\n" },
        { "adrvideo.dat", "/srv/films\r\nFilms\r\n" },
        { "fond.jpg", "not the shipped wallpaper" },
        { "projets/compteur.bin", "an edited program" },
        { "web/conf/httpd.dat", "an edited template\r\n" },
    };
    for (const auto& [file, bytes] : changed)
        ASSERT_TRUE(base::writeWholeFile(root / file, bytes)) << file;
    {
        Started second(root);
        ASSERT_EQ(second.outcome, app::StartupOutcome::Ready);
        // Both lists must be empty: the first covers the shipped copies, the second the files the
        // start produces.
        auto& copy = *second.startup.state().skeletonCopy;
        EXPECT_TRUE(copy.writtenFiles().empty());
        EXPECT_TRUE(copy.startWrites().written().empty());
        // Text numbers begin at 1, so the second line of the changed lang.dat is text 2.
        EXPECT_EQ(second.startup.state().languageTexts.text(2), "Clore");
        EXPECT_EQ(second.startup.state().keywordTable.name(31), "PAQUET");
    }
    for (const auto& [file, bytes] : changed)
        EXPECT_EQ(fileBytes(root / file), bytes) << file;
}
// A write a kill interrupted leaves its work file beside its target; the next start removes it.
TEST(Startup, AStartRemovesTheWorkFilesOfInterruptedWrites)
{
    const auto root = qaros::test::scratchFolder("startup-interrupted-writes") / "qaros";
    {
        Started first(root);
        ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
        first.startup.state().skeletonCopy->flushInBackground();
    }
    // The write is interrupted in a child process, so that the kill does not end the tests
    // themselves.
    const pid_t writer = fork();
    if (writer == 0) {
        base::ReplacingFile file(root / "temp" / "notes.txt");
        file.write("half a note");
        // SIGKILL cannot be caught and runs no destructors, so the uncommitted work file stays
        // behind. It also keeps the child from going on into the rest of the test.
        raise(SIGKILL);
    }
    int status = 0;
    // Waiting makes sure that the child has written its file and is gone before the files are
    // counted.
    waitpid(writer, &status, 0);
    // Counts only names that carry the child's process number, so work files of other processes do
    // not disturb the result. Each comparison adds 0 or 1.
    const auto workFiles = [&] {
        int found = 0;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            found += entry.path().filename().string().find(".part-" + std::to_string(writer) + "-") != std::string::npos;
        return found;
    };
    // Shows that the interruption really left a file; otherwise the final count of 0 would prove
    // nothing.
    ASSERT_EQ(workFiles(), 1);
    Started second(root);
    ASSERT_EQ(second.outcome, app::StartupOutcome::Ready);
    second.startup.state().skeletonCopy->flushInBackground();
    EXPECT_EQ(workFiles(), 0);
}

TEST(Startup, ASecondInstanceEndsAtOnceWithoutAMessage)
{
    const auto root = qaros::test::scratchFolder("startup-twice");
    Started first(root);
    ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
    // Shows the order inside the start: the instance lock is tried before the machine's facts are
    // asked for.
    bool factsAsked = false;
    Started second(root, [&](const fs::path& folder) {
        factsAsked = true;
        return wideScreen(folder);
    });
    EXPECT_EQ(second.outcome, app::StartupOutcome::AlreadyRunning);
    EXPECT_TRUE(second.messages.empty());
    EXPECT_FALSE(factsAsked);
}

TEST(Startup, AnInstanceLockTakenAheadStandsForTheStartsOwn)
{
    const auto root = qaros::test::scratchFolder("startup-lock-ahead");
    // Hands back the outcome together with the Startup, because the lock lives as long as its
    // start: dropping the Startup here would free the lock before the next call.
    const auto start = [](const fs::path& folder) {
        auto startup = std::make_unique<app::Startup>(folder, [](const std::string&) {}, wideScreen);
        startup->setInstanceLock(app::takeInstanceLockAhead());
        // std::move only turns the pointer into a movable reference. The pair empties it when it
        // is built, after run() has returned, so the order in which the two arguments are
        // evaluated does not matter.
        return std::pair(startup->run(), std::move(startup));
    };
    {
        const auto first = start(root / "one");
        ASSERT_EQ(first.first, app::StartupOutcome::Ready);
        const auto second = start(root / "two");
        EXPECT_EQ(second.first, app::StartupOutcome::AlreadyRunning);
        EXPECT_FALSE(fs::exists(root / "two" / "lang.dat"));
        // This start brings no lock of its own, so it tries to take one itself and must meet the
        // one taken ahead.
        Started third(root / "three");
        EXPECT_EQ(third.outcome, app::StartupOutcome::AlreadyRunning) << "the lock taken ahead is held";
    }
    EXPECT_EQ(start(root / "two").first, app::StartupOutcome::Ready) << "the lock goes with its start";
}

TEST(Startup, AQarosOfTheMachinesUserLeavesTheTestsRunning)
{
    // The lock that a Qaros of this user holds when its session has no runtime folder.
    const fs::path machine = fs::temp_directory_path() / ("qaros-" + std::to_string(getuid())) / "qaros.lock";
    fs::create_directories(machine.parent_path());
    QLockFile held(QString::fromStdString(machine.string()));
    // A wait of 0 makes the attempt return at once. Failing here means that another process has
    // the lock, and the situation cannot be set up by the test.
    if (!held.tryLock(0))
        GTEST_SKIP() << "a Qaros of this user runs: the lock is held already";
    Started started(qaros::test::scratchFolder("startup-beside-the-users"));
    EXPECT_EQ(started.outcome, app::StartupOutcome::Ready) << "the tests have a lock of their own";
}

TEST(Startup, OneInstanceRunsPerUserWhateverItsInstallFolder)
{
    const auto root = qaros::test::scratchFolder("startup-per-user");
    {
        Started first(root / "one");
        ASSERT_EQ(first.outcome, app::StartupOutcome::Ready);
        // The install folder differs, so a lock kept inside the folder would let this start
        // through. The refused start must not have written into its folder either.
        Started second(root / "two");
        EXPECT_EQ(second.outcome, app::StartupOutcome::AlreadyRunning);
        EXPECT_FALSE(fs::exists(root / "two" / "lang.dat"));
    }
    Started afterwards(root / "two");
    EXPECT_EQ(afterwards.outcome, app::StartupOutcome::Ready);
}

TEST(Startup, TheEngineStartsAfterTheTablesAndBeforeTheWebFilesAndMediaLists)
{
    const auto root = qaros::test::scratchFolder("startup-order");
    std::vector<std::string> messages;
    // Built by hand rather than with Started, whose constructor runs the start at once and leaves
    // no moment to set the engine callback.
    app::Startup startup(root, [&](const std::string& message) { messages.push_back(message); }, [](const fs::path& folder) {
        auto facts = wideScreen(folder);
        facts.hostName = "poste ";
        facts.hostAddress = " 192.168.1.7 ";
        return facts;
    });
    bool started = false;
    // The checks inside the callback see the state halfway: tables and folders are ready, while
    // the local web folder is filled in only later, as the last check of the test shows.
    startup.setEngineStart([&](app::StartupState& state) {
        started = true;
        EXPECT_TRUE(fs::exists(root / "kiv.dat"));
        EXPECT_TRUE(fs::is_directory(root / "temp"));
        EXPECT_EQ(state.intranetAddress, "http://poste");
        EXPECT_EQ(state.hostAddress, "192.168.1.7");
        EXPECT_TRUE(state.localWebFolder.empty());
        EXPECT_EQ(state.languageTexts.text(87), "Dimanche");
    });
    ASSERT_EQ(startup.run(), app::StartupOutcome::Ready);
    // Without this flag a callback that was never called would let its checks go missing
    // unnoticed.
    EXPECT_TRUE(started);
    EXPECT_FALSE(startup.state().localWebFolder.empty());
}

TEST(Startup, AHostNameThatCannotBeReadLeavesTheAddressesEmpty)
{
    const auto root = qaros::test::scratchFolder("startup-no-host");
    Started started(root);
    ASSERT_EQ(started.outcome, app::StartupOutcome::Ready);
    EXPECT_TRUE(started.startup.state().hostName.empty());
    EXPECT_TRUE(started.startup.state().intranetAddress.empty());
}

TEST(Startup, RefusesANarrowScreen)
{
    struct Case {
        int width;
        app::StartupOutcome outcome;
        const char* message;
    };
    // The limit is inclusive: 1279 is refused and 1280 accepted. A null message marks the case
    // that must start without saying anything.
    const Case cases[] = {
        { 1279, app::StartupOutcome::ScreenTooNarrow, "Mode Video insuffisant :  1279 -> (Min : 1280)" },
        { 1024, app::StartupOutcome::ScreenTooNarrow, "Mode Video insuffisant :  1024 -> (Min : 1280)" },
        { 0, app::StartupOutcome::ScreenTooNarrow, "Mode Video insuffisant :  0 -> (Min : 1280)" },
        { 1280, app::StartupOutcome::Ready, nullptr },
    };
    for (const auto& c : cases) {
        const auto root = qaros::test::scratchFolder("startup-screen");
        Started started(root, [&](const fs::path& folder) {
            auto facts = wideScreen(folder);
            facts.screenWidthPixels = c.width;
            return facts;
        });
        EXPECT_EQ(started.outcome, c.outcome) << c.width;
        if (c.message) {
            EXPECT_EQ(started.messages, std::vector<std::string> { c.message });
            // The screen is checked before the tables are written, so a refused start leaves no
            // language file.
            EXPECT_FALSE(fs::exists(root / "lang.dat"));
        } else {
            EXPECT_TRUE(started.messages.empty());
            EXPECT_TRUE(fs::exists(root / "lang.dat"));
        }
    }
}

TEST(Startup, RefusesAnInstallFolderThatCannotBeMade)
{
    const auto scratch = qaros::test::scratchFolder("startup-blocked");
    // A plain file stands where a parent folder would be needed, so the folder cannot be made even
    // by root, unlike in the read-only test below.
    ASSERT_TRUE(base::writeWholeFile(scratch / "plain", "keep"));
    bool factsAsked = false;
    Started started(scratch / "plain" / "qaros", [&](const fs::path& folder) {
        factsAsked = true;
        return wideScreen(folder);
    });
    EXPECT_EQ(started.outcome, app::StartupOutcome::FolderNotWritable);
    EXPECT_EQ(started.messages, std::vector<std::string> { "Veuillez lancer Qar OS en Mode Administrateur." });
    EXPECT_FALSE(factsAsked);
    EXPECT_EQ(fileBytes(scratch / "plain"), "keep");
}

TEST(Startup, RefusesAReadOnlyInstallFolder)
{
    // Permission bits do not hold root back, so the refusal could not be brought about.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const auto root = qaros::test::scratchFolder("startup-read-only");
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    Started started(root);
    // Write permission comes back before the first check, so the scratch folder can be cleared
    // again whatever the checks say.
    fs::permissions(root, fs::perms::owner_all);
    EXPECT_EQ(started.outcome, app::StartupOutcome::FolderNotWritable);
    EXPECT_EQ(started.messages, std::vector<std::string> { "Veuillez lancer Qar OS en Mode Administrateur." });
    EXPECT_TRUE(fs::is_empty(root));
}

TEST(Startup, DamagedTablesFallBackWithoutLosingTheFiles)
{
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        { "empty lang.dat", "lang.dat", "" },
        { "short lang.dat", "lang.dat", "Ordres\r\nClore\r\n" },
        { "short kiv.dat", "kiv.dat", "PAQUET\r\n\r\n" },
        { "empty kiv.dat", "kiv.dat", "" },
    };
    for (const auto& c : cases) {
        const auto root = qaros::test::scratchFolder("startup-damaged");
        // The damaged file is there before the first start and no marker stands, so it counts as
        // the user's own: the start reads what it can and leaves the bytes alone.
        ASSERT_TRUE(base::writeWholeFile(root / c.file, c.bytes));
        Started started(root);
        ASSERT_EQ(started.outcome, app::StartupOutcome::Ready) << c.what;
        const auto& state = started.startup.state();
        EXPECT_EQ(fileBytes(root / c.file), c.bytes) << c.what << ": the file is kept as it is";
        // A search backwards from position 0 can match only at the start, which makes this a test
        // for a prefix.
        if (c.bytes.rfind("Ordres", 0) == 0) {
            EXPECT_EQ(state.languageTexts.text(1), "Ordres");
            EXPECT_EQ(state.languageTexts.text(2), "Clore");
        } else {
            EXPECT_EQ(state.languageTexts.text(1), "Commandes") << c.what;
        }
        // A short language file's last text stands for the texts it lacks.
        EXPECT_EQ(state.languageTexts.text(3), c.bytes.rfind("Ordres", 0) == 0 ? "Clore" : "Exporter") << c.what;
        EXPECT_EQ(state.keywordTable.name(31), c.bytes.rfind("PAQUET", 0) == 0 ? "PAQUET" : "BLOC") << c.what;
        EXPECT_EQ(state.keywordTable.name(32), "REPETE") << c.what;
        EXPECT_EQ(state.keywordTable.name(235), "CALCULATRICE") << c.what;
    }
}

}
