#include "base/process.h"

#include "base/text_encoding.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/prctl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace base {

namespace fs = std::filesystem;

std::vector<std::string> splitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (c == '"') {
            if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument)
                arguments.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.push_back(std::move(current));
    return arguments;
}

std::optional<fs::path> findProgram(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    const auto runnable = [](const fs::path& path) {
        std::error_code error;
        return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string_view::npos) {
        const fs::path path(name);
        return runnable(path) ? std::optional(path) : std::nullopt;
    }
    const char* variable = std::getenv("PATH");
    const std::string_view searchPath = variable ? variable : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= searchPath.size()) {
        size_t end = searchPath.find(':', start);
        if (end == std::string_view::npos)
            end = searchPath.size();
        const auto folder = searchPath.substr(start, end - start);
        const auto candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (runnable(candidate))
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

namespace {

struct ArgumentVector {
    explicit ArgumentVector(const std::vector<std::string>& arguments)
    {
        for (const auto& argument : arguments)
            pointers.push_back(const_cast<char*>(argument.c_str()));
        pointers.push_back(nullptr);
    }
    std::vector<char*> pointers;
};

struct StartedChild {
    pid_t pid = -1; // -1: no child was made
    bool ran = false;
};

// The program that runs: the file held open when there is one (its descriptor
// is kept across the exec, for an interpreter that reads a script by that name),
// else the one the name finds.
std::optional<fs::path> programToRun(std::string_view name, int heldProgram)
{
    if (heldProgram >= 0)
        return fs::path("/proc/self/fd") / std::to_string(heldProgram);
    return findProgram(name);
}

// Forks a child that calls inChild (only calls that are safe after fork; it
// may end the child, reporting an errno on the pipe given) and then runs the
// program. The pipe closes on a successful exec, so the parent learns whether
// the program ran.
template <typename InChild>
StartedChild forkProgram(const std::string& program, const ArgumentVector& argv, int heldProgram, InChild inChild)
{
    StartedChild started;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return started;
    started.pid = fork();
    if (started.pid < 0) {
        close(report[0]);
        close(report[1]);
        return started;
    }
    if (started.pid == 0) {
        inChild(report[1]);
        if (heldProgram >= 0)
            fcntl(heldProgram, F_SETFD, 0);
        execv(program.c_str(), argv.pointers.data());
        const int failure = errno;
        (void)!write(report[1], &failure, sizeof failure);
        _exit(127);
    }
    close(report[1]);
    int failure = 0;
    ssize_t got;
    while ((got = read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) { }
    close(report[0]);
    started.ran = got == 0;
    return started;
}

}

bool startDetached(const std::vector<std::string>& arguments, const fs::path& workingFolder, int heldProgram)
{
    if (arguments.empty())
        return false;
    const auto program = programToRun(arguments.front(), heldProgram);
    if (!program)
        return false;
    const fs::path& folder = workingFolder;
    const ArgumentVector argv(arguments);
    const StartedChild child = forkProgram(pathUtf8(*program).bytes(), argv, heldProgram, [&folder](int report) {
        setsid();
        if (fork() != 0)
            _exit(0);
        if (!folder.empty() && chdir(folder.c_str()) != 0) {
            const int failure = errno;
            (void)!write(report, &failure, sizeof failure);
            _exit(127);
        }
    });
    if (child.pid < 0)
        return false;
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) { }
    return child.ran;
}

ProgramRun runProgram(const std::vector<std::string>& arguments, const RunSettings& settings,
    const std::function<void(std::string_view)>& onOutput)
{
    ProgramRun result;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return result;
    result.pipeMade = true;
    const auto program = arguments.empty() ? std::nullopt : programToRun(arguments.front(), settings.heldProgram);
    if (!program) {
        close(ends[0]);
        close(ends[1]);
        return result;
    }
    const fs::path& folder = settings.workingFolder;
    const int output = ends[1];
    const bool errorsToo = settings.errorsToo;
    const ArgumentVector argv(arguments);
    const StartedChild child = forkProgram(pathUtf8(*program).bytes(), argv, settings.heldProgram, [&folder, output, errorsToo](int report) {
        const int nothing = open("/dev/null", O_RDWR);
        if (nothing >= 0)
            dup2(nothing, 0);
        dup2(output, 1);
        dup2(errorsToo || nothing < 0 ? output : nothing, 2);
        for (int standard = 0; standard <= 2; ++standard)
            fcntl(standard, F_SETFD, 0);
        if (!folder.empty() && chdir(folder.c_str()) != 0) {
            const int failure = errno;
            (void)!write(report, &failure, sizeof failure);
            _exit(127);
        }
        // The program (a server it starts among them) keeps none of this process's files.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    });
    close(ends[1]);
    if (!child.ran) {
        close(ends[0]);
        int status = 0;
        while (child.pid >= 0 && waitpid(child.pid, &status, 0) < 0 && errno == EINTR) { }
        return result;
    }
    result.started = true;

    const bool limited = settings.timeoutMs != NoTimeLimit;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limited ? settings.timeoutMs : 0);
    bool timedOut = false;
    std::array<char, 256> buffer;
    for (;;) {
        const auto left = limited
            ? std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count()
            : -1;
        if (limited && left <= 0) {
            timedOut = true;
            break;
        }
        pollfd waiting { ends[0], POLLIN, 0 };
        const int ready = poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        const ssize_t count = read(ends[0], buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        const std::string_view piece(buffer.data(), static_cast<std::size_t>(count));
        if (onOutput)
            onOutput(piece);
        else
            result.output += piece;
    }
    close(ends[0]);
    if (timedOut)
        kill(child.pid, SIGKILL);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) { }
    result.finished = !timedOut && WIFEXITED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool TiedChild::start(const std::vector<std::string>& arguments)
{
    if (running() || arguments.empty())
        return false;
    const auto program = findProgram(arguments.front());
    if (!program)
        return false;
    const ArgumentVector argv(arguments);
    const pid_t parent = getpid();
    const StartedChild child = forkProgram(pathUtf8(*program).bytes(), argv, -1, [parent](int) {
        // Its own process group: a server that signals its group reaches only itself.
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have ended before the line above took effect.
        if (getppid() != parent)
            _exit(127);
        const int input = open("/dev/null", O_RDONLY);
        if (input >= 0 && input != 0) {
            dup2(input, 0);
            close(input);
        }
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    });
    if (child.pid < 0)
        return false;
    m_pid = child.pid;
    if (!child.ran) {
        stop();
        return false;
    }
    return true;
}

bool TiedChild::running()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    pid_t ended;
    while ((ended = waitpid(m_pid, &status, WNOHANG)) < 0 && errno == EINTR) { }
    if (ended == 0)
        return true;
    m_pid = 0;
    return false;
}

void TiedChild::stop(int timeoutMs)
{
    if (!running())
        return;
    kill(m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (running() && std::chrono::steady_clock::now() < deadline)
        usleep(10000);
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
        m_pid = 0;
    }
}

}
