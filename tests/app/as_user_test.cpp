// The desktop and the file statements as a user who is not root meets them:
// run as root, this runs test programs of the build as the user
// QAROS_TEST_USER (by default "qaros-user"), each with a home, a temporary
// folder and install folders of its own.

#include "base/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset.
std::string testUser()
{
    const char* name = std::getenv("QAROS_TEST_USER");
    return name && *name ? name : "qaros-user";
}

// A folder that the user owns, removed at the end.
class UserFolder {
public:
    // Makes the folder and its three subfolders as the calling user, then hands each of them to
    // the given user. Whatever is added to the folder after this constructor keeps the owner who
    // made it.
    explicit UserFolder(const passwd& user)
    {
        // mkdtemp replaces the X's in place, so it needs a writable string, and m_path takes the
        // name only when the folder was really made.
        std::string pattern = (fs::temp_directory_path() / "qaros-as-user-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
        std::error_code error;
        for (const char* folder : { "home", "tmp", "output" })
            fs::create_directories(m_path / folder, error);
        // lchown stands before m_owned in the condition so that one failure does not keep the
        // remaining entries from being handed over. It changes a link itself, not its target.
        for (const auto& entry : fs::recursive_directory_iterator(m_path, error))
            m_owned = lchown(entry.path().c_str(), user.pw_uid, user.pw_gid) == 0 && m_owned;
        // An m_path left empty by a failed mkdtemp makes owned() false here, and the test stops on
        // that before it runs a program.
        m_owned = !m_path.empty() && chown(m_path.c_str(), user.pw_uid, user.pw_gid) == 0 && m_owned;
    }
    ~UserFolder()
    {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;

    bool owned() const { return m_owned; }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
    bool m_owned = true;
};

// A stand-in optical drive the user may not open, as /dev/sr0 is outside the "cdrom" group: a
// block node of root's, mode 0600, listed as the kernel lists drives ("block/sr0", "dev/sr0").
// Its minor number names no drive, so not even root reaches one through it.
bool makeStandInDrive(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder / "block" / "sr0", error);
    fs::create_directories(folder / "dev", error);
    // The node is tried only when both folders were made. Creating a block node takes root's
    // rights, which the test checks for at its start.
    return !error && mknod((folder / "dev" / "sr0").c_str(), S_IFBLK | 0600, makedev(11, 255)) == 0;
}

// One run of one test program. windowManager has a default, so rows that need none give just three
// values; the rows that set it set display too.
struct Case {
    const char* program;   // a test program of the build
    const char* filter;    // its tests to run
    bool display;          // under an X server of its own
    bool windowManager = false; // and the session's window manager
};

// Builds one command line from the outside in: runuser changes the user, env -i starts from an
// empty environment, then come the optional display and window manager wrappers, and last the test
// program. Each wrapper gets the rest of the line as its command, so the order of the insertions
// matters.
base::ProgramRun runAsUser(const std::string& user, const UserFolder& folder, const Case& c)
{
    // Because env -i drops everything inherited, the program sees just the variables named here.
    // Home, temporary folder and output all lie in the case's own folder, so nothing of root's
    // home or session is used.
    std::vector<std::string> command = { "runuser", "-u", user, "--", "env", "-i",
        "PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin", "LANG=C.UTF-8",
        "HOME=" + (folder.path() / "home").string(), "TMPDIR=" + (folder.path() / "tmp").string(),
        "QAROS_TEST_OUTPUT=" + (folder.path() / "output").string(),
        "QAROS_TEST_DRIVE_NODES=" + (folder.path() / "drives").string(),
        std::string("QT_QPA_PLATFORM=") + (c.display ? "xcb" : "offscreen"),
        "QTWEBENGINE_DISABLE_SANDBOX=1", "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu" };
    // With a display the line continues with the display wrapper and its screen size; without one
    // the "offscreen" platform set above needs no X server.
    if (c.display)
        command.insert(command.end(), { QAROS_VIRTUAL_DISPLAY, "1920x1080" });
    if (c.windowManager)
        command.push_back(QAROS_WITH_WINDOW_MANAGER);
    command.insert(command.end(), { c.program, std::string("--gtest_filter=") + c.filter });
    return base::runProgram(command, { {}, 240000, true });
}

// Runs each row of the table as the test user in a folder of its own, and judges it by exit code
// and printed output. Lacking preconditions skip the whole test; a failed preparation step ends
// it; a failed run is recorded and the next row still runs.
TEST(AsUser, TheDesktopItsServerAndTheFileStatementsWorkForAUserWhoIsNotRoot)
{
    // Changing user with runuser, giving folders away and making a device node all need root.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may run tests as another user";
    const std::string user = testUser();
    const passwd* entry = getpwnam(user.c_str());
    if (!entry)
        GTEST_SKIP() << "the user " << user << " does not exist";
    // Decided before the first row, since further down a skipped case inside a test program counts
    // as a failure.
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    // getpwnam returns a pointer to static storage that a later call may overwrite, so the record
    // is copied. Only its user and group numbers are used, which the copy holds itself.
    const passwd account = *entry;

    // Filters are patterns joined by ":". Where one spans several literals, the compiler joins
    // them, so every literal but the last must end with ":". A program appears twice when some of
    // its tests need a display and others do not.
    const Case cases[] = {
        { QAROS_TOOL_RUNS_TESTS, "ToolRuns.FromThePageEditorToTheLocalServersPageAndItsProgram", true },
        { QAROS_APP_TESTS, "DesktopStart.TheStartBarRunsTheServerOfTheInstallFolderAndSaysWhenItCannot:Startup.RefusesAReadOnlyInstallFolder", false },
        { QAROS_BASE_TESTS, "ServerPort.*:WebConfig.*:Trash.*:Guarded.EmptyFolderLeavesFilesTheUserCannotWrite:"
                            "LanguageTable.AReadOnlyInstallFolderIgnoresTheSystemLanguageFile:ConfinedFolder.*:ConfinedPath.*", false },
        { QAROS_EDITOR_TESTS, "ProgramLists.ReadOnlyThemeFolderIsNotListed", false },
        { QAROS_FILES_TESTS, "Permissions.*:PathLinks.*:PathRule.*", false },
        { QAROS_DATABASE_TESTS, "TableLinks.*:AttachmentPaths.*", false },
        { QAROS_WEB_BROWSER_TESTS, "WebStatements.BrowsersRefuseFileAddressesOutsideTheInstallFolder:"
                                   "WebStatements.HtmlEditorsLoadNoFileOutsideTheInstallFolder:"
                                   "WebStatements.AnHtmlEditorsPageNeverLoadsThroughASiteFolderLinkSwappedIn:"
                                   "WebStatements.ABrowsersFileAddressNeverLoadsThroughAFolderLinkSwappedIn", true },
        { QAROS_DISC_TESTS, "DrivePermission.*:CdarchiveLinks.*", false },
        { QAROS_RUNWINDOW_TESTS, "Drawing.APictureSaveThatCannotUseTheWorkFolderKeepsTheOldFile:Statements/AccentedInstallFolder.*:"
                                "Pictures.APictureIsNeverLoadedThroughAFolderLinkSwappedIn:Pictures.PictureConversionsNeverGoThroughAFolderLinkSwappedIn:"
                                "Pictures.TheWorkPictureIsNeverMadeOrRemovedThroughATempFolderLinkSwappedIn:FontList.*:"
                                "ImageLists.AFolderIsNeverListedThroughAFolderLinkSwappedIn:WaveEditorProgram.ASoundIsNeverLoadedThroughAFolderLinkSwappedIn:"
                                "WaveEditorProgram.ASoundIsNeverSavedThroughAFolderLinkSwappedIn:"
                                "WaveEditorProgram.TheWorkAndPlayFilesAreNeverMadeOrRemovedThroughATempFolderLinkSwappedIn:"
                                "SoundProgram.AudioNeverPlaysASongThroughAFolderLinkSwappedIn:RecordAttachments.AnAttachedSoundIsNeverPlayedThroughAFolderLinkSwappedIn:"
                                "ControlFileLinks.*:RecordAttachments.AnAttachedRichTextIsNeverStoredOrLoadedThroughAFolderLinkSwappedIn:"
                                "RecordAttachments.AnAttachedPictureIsNeverStoredThroughAFolderLinkSwappedIn:"
                                "NetworkStatements.AWorkingFileIsNeverWrittenOrReadThroughAFolderLinkSwappedIn:"
                                "Scene3D.ObjectFilesNeverGoThroughAFolderLinkSwappedIn:Albums.TextsAreNeverReadThroughAFolderLinkSwappedIn:"
                                "PageLayout.AFramesPictureIsNeverDrawnThroughAFolderLinkSwappedIn:PageLayout.FrameFilesNeverGoThroughAFolderLinkSwappedIn:"
                                "RichText.ProgramDocumentationIsNeverReadThroughAFolderLinkSwappedIn",
            false },
        { QAROS_RUNWINDOW_TESTS, "FileStatementsOnScreen.*", true, true },
        { QAROS_DESKTOP_RUN_INPUT_TESTS, "DesktopRun.*", true, true },
        { QAROS_WEB_TESTS, "ProgramPortal.TheDownloadAndItsPackageNeverGoThroughATempFolderLinkSwappedIn", false },
        { QAROS_SOUNDTOOLS_TESTS, "Panel.TheClipAndUndoFilesNeverGoThroughATempFolderLinkSwappedIn", false },
        { QAROS_IMAGEEDITOR_TESTS, "EditorExtensions.TheWorkPicturesNeverGoThroughATempFolderLinkSwappedIn", false },
        { QAROS_CDTOOLS_TESTS, "CdTools.TheBurnerNeverKeepsItsCacheThroughATempFolderLinkSwappedIn", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // Made anew for each row and removed at the end of it, so no file of one run reaches the
        // next.
        const UserFolder folder(account);
        ASSERT_TRUE(folder.owned());
        // Comes after the folder was handed over, so the drive node stays root's and the user may
        // not open it.
        ASSERT_TRUE(makeStandInDrive(folder.path() / "drives"));
        // Asked as the test user, because root passes folders that are closed to others. Without
        // this step, a build below a private home folder would show up as an unexplained failure
        // of the run.
        const auto reach = base::runProgram({ "runuser", "-u", user, "--", "test", "-x", c.program }, { {}, 10000, true });
        ASSERT_EQ(reach.exitCode, 0) << user << " cannot run " << c.program << ": every folder above the build must let others pass";
        const auto run = runAsUser(user, folder, c);
        EXPECT_TRUE(run.finished) << run.output;
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // GoogleTest exits with 0 when tests were skipped, so the exit code alone would let a case
        // pass that never ran.
        EXPECT_EQ(run.output.find("[  SKIPPED ]"), std::string::npos) << "every case runs as the user\n" << run.output;
        // A filter that matches no test also exits with 0, for example after a test was renamed;
        // the summary line gives it away.
        EXPECT_EQ(run.output.find("[  PASSED  ] 0 tests"), std::string::npos) << "the filter names tests\n" << run.output;
    }
}

}
