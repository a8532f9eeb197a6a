/*
 * Drives a RunSession against a fake host and checks the life of a run: the start procedure, the
 * events forwarded to procedures, and the teardown. The host keeps two records, calls for the
 * procedures run and log for the other requests, so the tests can compare both content and order.
 * Procedure bodies and the pump callback call back into the session, which is how events and close
 * requests arrive while it is busy.
 */
#include "runwindow/run_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using runwindow::RunSession;

// Records what the session asks of the interpreter and the window; a procedure's body is a
// function of its key.
class FakeHost : public runwindow::RunHost {
public:
    bool programCounterSet() const override { return programCounter; }
    bool runFailedOrStopped() const override { return errorCode != 0 || stopFlag; }
    int scriptError() const override { return errorCode; }
    void runProcedure(std::int16_t key, std::int16_t argument) override
    {
        // The error is cleared before the body runs, so a code set by the body is still there when
        // the session looks at it.
        errorCode = 0;
        calls.push_back(std::to_string(key) + ":" + std::to_string(argument));
        if (auto body = bodies.find(key); body != bodies.end())
            body->second();
        // A stop requested while the body ran has cleared programCounter; the flag makes
        // runFailedOrStopped report it after the return.
        if (!programCounter)
            stopFlag = true;
    }
    void setScriptError(int code) override { errorCode = code; }
    void stopProgram() override
    {
        programCounter = false;
        log.push_back("stop");
    }
    void snapshotProgram() override { log.push_back("snapshot"); }
    void rollBackProgram() override { log.push_back("rollback"); }
    void closeRunResources() override { log.push_back("close resources"); }
    void reinitialiseRuntime() override
    {
        log.push_back("reinit");
        stopFlag = false;
    }
    bool windowOpened() const override { return opened; }
    void pumpMessages() override
    {
        // std::exchange empties onPump before calling it, so the callback runs once even if it
        // leads to another pump.
        if (onPump)
            std::exchange(onPump, nullptr)();
    }
    void pumpIfInputWaiting() override { pumpMessages(); }
    void fitLayoutIfPending() override { log.push_back("fit"); }
    void unloadWindow() override { log.push_back("unload"); }

    bool programCounter = true;
    bool stopFlag = false;
    int errorCode = 0;
    bool opened = false;
    std::map<int, std::function<void()>> bodies;
    std::function<void()> onPump;
    std::vector<std::string> calls;
    std::vector<std::string> log;
};

struct Run : ::testing::Test {
    // Declared before session, which is built from it: members are initialised in this order and
    // destroyed in reverse.
    FakeHost host;
    RunSession session { host };

    void startOpened()
    {
        host.bodies[10] = [this] { host.opened = true; };
        ASSERT_TRUE(session.start());
        // Drops the "10:1" call and the start's log entries, so a test sees just what happens
        // after the start.
        host.calls.clear();
        host.log.clear();
    }
};

TEST_F(Run, StartProcedureThatDoesNotOpenTheWindowEndsWithError1)
{
    // Procedure 10 has no body here, so opened stays false and the start fails.
    EXPECT_FALSE(session.start());
    EXPECT_EQ(host.calls, (std::vector<std::string> { "10:1" }));
    EXPECT_EQ(host.errorCode, 1);
    EXPECT_EQ(session.endError(), 1);
    // The snapshot is taken before the start procedure runs, so the rollback has a state to return
    // to. The window is unloaded last, after the runtime has been set up again.
    EXPECT_EQ(host.log,
        (std::vector<std::string> { "snapshot", "stop", "close resources", "rollback", "reinit", "unload" }));
    EXPECT_FALSE(session.loaded());
}

TEST_F(Run, StartProcedureEndingWithFinEndsTheRun)
{
    // Opening the window is not enough: the stop flag set by the same procedure still makes the
    // start fail with error 1.
    host.bodies[10] = [this] {
        host.opened = true;
        host.stopFlag = true;
    };
    EXPECT_FALSE(session.start());
    EXPECT_EQ(host.errorCode, 1);
}

TEST_F(Run, EventsCallTheProcedureOfTheTag)
{
    startOpened();
    // Blanks around both numbers are ignored and the key rounds down to a ten, so 25 with 3 calls
    // procedure 20 with 3.
    session.forwardTag(" 25 : 3 ");
    session.forwardTag("20:-7");
    EXPECT_EQ(host.calls, (std::vector<std::string> { "20:3", "20:-7" }));
    EXPECT_EQ(host.log, (std::vector<std::string> { "fit", "fit" }));
    EXPECT_FALSE(session.eventBusy());
}

TEST_F(Run, TagsWithoutProcedureCallNothing)
{
    startOpened();
    // 5 rounds down to 0, which is no procedure, just like 0 itself. The others lack a key, an
    // argument or both.
    for (const char* tag : { "5:1", "0:7", "abc", "20", "", "   ", ":5" })
        session.forwardTag(tag);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Run, EventsWhileAProcedureRunsAreDropped)
{
    startOpened();
    host.bodies[20] = [this] {
        session.forward(30, 1); // a second click while the first procedure still runs
        // This event waits for a pump, which the fake does not do inside runProcedure, so it comes
        // after the body has returned. It is dropped all the same.
        host.onPump = [this] { session.forward(40, 1); };
    };
    session.forward(20, 0);
    // Goes through because the first event is finished by now: the session must not stay busy.
    session.forward(30, 2);
    EXPECT_EQ(host.calls, (std::vector<std::string> { "20:0", "30:2" }));
}

TEST_F(Run, NoEventsBeforeStartOrAfterTheEnd)
{
    session.forward(20, 1);
    startOpened();
    session.end();
    session.forward(20, 1);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Run, ErrorInAProcedureEndsTheRun)
{
    startOpened();
    host.bodies[20] = [this] { host.errorCode = 6; };
    session.forward(20, 0);
    EXPECT_FALSE(session.loaded());
    // There is no "fit" before "stop": an event that ends in an error goes straight to the
    // teardown.
    EXPECT_EQ(host.log, (std::vector<std::string> { "stop", "close resources", "rollback", "reinit", "unload" }));
}

TEST_F(Run, CloseWhileAProcedureRunsEndsTheRunOnceItReturns)
{
    startOpened();
    host.bodies[20] = [this] {
        session.requestClose();
        EXPECT_TRUE(session.loaded()); // nothing is torn down beneath the running procedure
    };
    session.forward(20, 0);
    EXPECT_FALSE(session.loaded());
    // The request made in the body and the end of the event must lead to one teardown between
    // them.
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "unload"), 1);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "reinit"), 1);
}

TEST_F(Run, CloseDuringTheFinalPumpOfAnEvent)
{
    startOpened();
    // The body just arms the callback, so the close request arrives after the procedure has
    // returned but while its event is still being finished.
    host.bodies[20] = [this] { host.onPump = [this] { session.requestClose(); }; };
    session.forward(20, 0);
    EXPECT_FALSE(session.loaded());
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "unload"), 1);
}

TEST_F(Run, TeardownIsIdempotent)
{
    startOpened();
    session.requestClose();
    session.requestClose();
    session.end();
    // The full log is compared, so a step repeated by the second request or by end() would show.
    EXPECT_EQ(host.log, (std::vector<std::string> { "stop", "close resources", "rollback", "reinit", "unload" }));
}

TEST_F(Run, EventsDuringTheTeardownAreDropped)
{
    startOpened();
    // A pump during end() would forward this event, and it must not start a procedure in a run
    // that is being torn down.
    host.onPump = [this] { session.forward(20, 0); };
    session.end();
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Run, SecondRunStartsClean)
{
    startOpened();
    session.end();
    // The first teardown cleared programCounter through stopProgram. Left false, it would make
    // runProcedure raise the stop flag after procedure 10, and the second start would fail.
    host.programCounter = true;
    host.opened = false;
    startOpened();
    session.forward(20, 5);
    EXPECT_EQ(host.calls, (std::vector<std::string> { "20:5" }));
}

}
