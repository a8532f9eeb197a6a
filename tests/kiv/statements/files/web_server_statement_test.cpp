// APACHE: what a program learns of the local web server and how it starts
// and stops it, here through a server that counts what it was asked.

#include "program_run.h"

namespace {

using filetests::ProgramRun;

// Starting and stopping change the state as well as the count, so a later command in the same
// program meets the state the earlier one left.
class CountingServer : public kiv::WebServerService {
public:
    bool ownServer() const override { return own; }
    bool running() const override { return isRunning; }
    void start() override { ++starts, isRunning = true; }
    void stop() override { ++stops, isRunning = false; }
    bool own = true;
    bool isRunning = false;
    int starts = 0;
    int stops = 0;
};

class WebServerStatement : public ProgramRun {
protected:
    WebServerStatement()
    {
        // Each run builds a new engine, so the server is attached again through this hook, which
        // is called just before the start procedure runs.
        beforeRun = [this](kiv::Engine& engine) { engine.WebServer = &server; };
    }
    CountingServer server;
};

TEST_F(WebServerStatement, CommandsAreClampedAndStartOrStopOnlyWhenTheyChangeTheState)
{
    // The two starts and three stops asked for here must reach the server as one of each, and B
    // reads the state between them.
    const std::string report = run("APACHE(A,a)\nAPACHE(B,b0)\nAPACHE(C,1)\nAPACHE(C,5)\nAPACHE(B,b1)\n"
                                   "APACHE(C,-3)\nAPACHE(C,0)\nAPACHE(B,b2)\nAPACHE(C,0.9)\n");
    for (const char* line : { "a=1", "b0=0", "b1=1", "b2=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_EQ(server.starts, 1) << "5 counts as 1, and the server already runs";
    EXPECT_EQ(server.stops, 1) << "-3 counts as 0; the later stops, 0.9 truncated, find it stopped";
    EXPECT_EQ(m_engine->ScriptError, 0);
}

TEST_F(WebServerStatement, WithTheMachinesOwnServerOrNoneNothingIsOurs)
{
    // The server is running but is not the program's own, so b=0 shows that B does not simply pass
    // on the running state.
    server.own = false;
    server.isRunning = true;
    std::string report = run("APACHE(A,a)\nAPACHE(B,b)\nAPACHE(C,0)\nAPACHE(C,1)\n");
    EXPECT_TRUE(holds(report, "a=0")) << report;
    EXPECT_TRUE(holds(report, "b=0")) << report;
    EXPECT_EQ(server.starts + server.stops, 0);

    // With the hook emptied, the next run's engine is not given this server; the options must
    // still answer 0 and raise no error.
    beforeRun = {};
    report = run("APACHE(A,a)\nAPACHE(B,b)\nAPACHE(C,1)\n");
    EXPECT_TRUE(holds(report, "a=0")) << report;
    EXPECT_TRUE(holds(report, "b=0")) << report;
    EXPECT_EQ(m_engine->ScriptError, 0);
}

TEST_F(WebServerStatement, ARestrictedRunAsksButCannotStartOrStop)
{
    // The server must be running beforehand: C,0 would leave a stopped one alone even in an
    // unrestricted run, and the count of stops would prove nothing.
    server.isRunning = true;
    const std::string report = run("APACHE(A,a)\nAPACHE(B,b)\nAPACHE(C,0)\nn=1\n", 1);
    EXPECT_TRUE(holds(report, "a=1")) << report;
    EXPECT_TRUE(holds(report, "b=1")) << report;
    EXPECT_FALSE(holds(report, "n=1")) << "the run ends at the refused option\n" << report;
    EXPECT_EQ(server.stops, 0);
    EXPECT_TRUE(server.isRunning);
    EXPECT_EQ(host.notices, 1);
}

}
