/*
 * Runs the built program as a child process on an offscreen display described by a JSON file. The
 * first run gets an install folder that the test itself does not create and has to fill it; the
 * second run starts on the folder so prepared. The second run has to leave lang.dat the same byte
 * for byte, and the trace it writes to standard error is then read for the order and times of the
 * start-up steps.
 */
#include "base/replacing_file.h"
#include "support/test_output.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// trace, when given, receives the start-up trace the run writes.
int runQaros(const fs::path& installFolder, const fs::path& screens, std::string* trace = nullptr)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + screens.string()));
    environment.insert("QAROS_QUIT_AFTER_START", "1");
    if (trace)
        environment.insert("QAROS_TRACE_START", "1");
    process.setProcessEnvironment(environment);
    process.start(QAROS_EXECUTABLE, { "--install-folder", QString::fromStdString(installFolder.string()) });
    // waitForFinished also returns false when the process could not be started, so -1 covers that
    // as well as a run longer than a minute. The second wait lets the killed child end before the
    // QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (trace)
        *trace = process.readAllStandardError().toStdString();
    // The exit code means nothing after a crash, so -1 is given instead, which cannot pass for the
    // 0 the test asks for.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(Executable, PreparesAnInstallFolderEndsCleanlyAndTracesItsStart)
{
    const auto scratch = qaros::test::scratchFolder("executable");
    const auto screens = scratch / "screens.json";
    ASSERT_TRUE(base::writeWholeFile(screens,
        R"({"screens":[{"name":"wide","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96}]})"));
    const auto root = scratch / "qaros";

    ASSERT_EQ(runQaros(root, screens), 0);
    for (const char* file : { "lang.dat", "local/french.dat", "kiv.dat", "web/conf/httpd.conf", "web/php/php.ini", "adrimage.dat" })
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    EXPECT_TRUE(fs::is_directory(root / "ressources/icones/96"));

    std::string before;
    ASSERT_TRUE(base::readWholeFile(root / "lang.dat", before));
    std::string trace;
    ASSERT_EQ(runQaros(root, screens, &trace), 0);
    std::string after;
    ASSERT_TRUE(base::readWholeFile(root / "lang.dat", after));
    EXPECT_EQ(after, before);

    // The trace names each step once, in the order of the start, each with its time.
    std::size_t at = 0;
    double last = 0;
    for (const char* step : { "main", "application", "start", "screen accepted", "splash", "data folders and skeleton", "language texts",
             "settings, keywords and colours", "host window", "engine run-time", "engine", "web server files", "media lists",
             "desktop built", "desktop loaded", "desktop shown", "first frame" }) {
        // Searching from the end of the previous match makes a step out of order count as not
        // found. The " ms " before the name and the line break after it keep "engine" from
        // matching "engine run-time".
        const auto line = trace.find(" ms " + std::string(step) + "\n", at);
        ASSERT_NE(line, std::string::npos) << step << " in\n" << trace;
        const auto begin = trace.rfind("qaros start: ", line);
        ASSERT_NE(begin, std::string::npos) << step;
        // 13 is the length of "qaros start: ". For "qaros start: 12.5 ms main", begin is 0 and
        // line is 17, so the 4 characters "12.5" are converted.
        const double time = std::stod(trace.substr(begin + 13, line - begin - 13));
        EXPECT_GE(time, last) << step;
        last = time;
        at = line + 1;
    }
}

}
