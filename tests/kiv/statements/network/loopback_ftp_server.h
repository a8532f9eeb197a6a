#pragma once
// A real FTP server on 127.0.0.1 for the length of a test, serving one folder
// to the user "kiv" with the password "secret".

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace networktests {

class LoopbackFtpServer {
public:
    explicit LoopbackFtpServer(const std::filesystem::path& root)
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string script = QAROS_FTP_SERVER_SCRIPT;
            // Debian's own interpreter, which holds the packaged server library.
            execl("/usr/bin/python3", "python3", script.c_str(), root.c_str(), "kiv", "secret", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        if (FILE* lines = fdopen(out[0], "r")) {
            char line[32] = {};
            if (std::fgets(line, sizeof line, lines))
                m_port = std::atoi(line);
            std::fclose(lines);
        } else {
            close(out[0]);
        }
    }
    ~LoopbackFtpServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    LoopbackFtpServer(const LoopbackFtpServer&) = delete;
    LoopbackFtpServer& operator=(const LoopbackFtpServer&) = delete;

    int port() const { return m_port; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

} // namespace networktests
