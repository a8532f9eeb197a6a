/*
 * Makes small sound, video and picture files for the tests by running command-line tools. The
 * makers build an argument list and hand it to runTool, which waits for the program to end, so a
 * file is complete when its maker returns true. A tool that is not installed shows up as false,
 * just like one that fails.
 */
#include "made_media.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable; the child gets the same environment as
// the test.
extern char** environ;

namespace media::test {

namespace fs = std::filesystem;

bool runTool(const std::vector<std::string>& arguments)
{
    // Holds borrowed pointers into the arguments, ended by the null that posix_spawnp needs. The
    // list must not be empty, as its first entry names the program. No shell is involved, so
    // spaces in paths need no quoting.
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Searches PATH for the program and returns the error number itself instead of setting errno.
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    // Waiting also reaps the child. One ended by a signal has no exit status and counts as failed.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool makeWav(const fs::path& file, double seconds)
{
    return runTool({ "sox", "-n", "-r", "44100", "-c", "2", file.string(), "synth", std::to_string(seconds), "sine", "440" });
}

bool makeMp3(const fs::path& file, double seconds, const std::vector<std::string>& lameOptions)
{
    // Works on a copy of the path: "tone.mp3" gives "tone.source.wav" beside it, removed again
    // whether or not lame succeeds.
    const fs::path wav = fs::path(file).replace_extension(".source.wav");
    if (!makeWav(wav, seconds))
        return false;
    std::vector<std::string> arguments { "lame", "--quiet" };
    arguments.insert(arguments.end(), lameOptions.begin(), lameOptions.end());
    arguments.push_back(wav.string());
    arguments.push_back(file.string());
    const bool made = runTool(arguments);
    fs::remove(wav);
    return made;
}

bool makeVideo(const fs::path& file, double seconds)
{
    const std::string length = std::to_string(seconds);
    // With -y an existing file is replaced without a question. At 10 pictures a second, 0.3
    // seconds gives three pictures.
    return runTool({ "ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=" + length + ":size=160x120:rate=10",
        "-f", "lavfi", "-i", "sine=duration=" + length, "-shortest", file.string() });
}

bool makePicture(const fs::path& file, int width, int height, const std::string& colour)
{
    return runTool({ "convert", "-size", std::to_string(width) + "x" + std::to_string(height), "xc:" + colour, file.string() });
}

}
