// Times the picture statements of a run window (offscreen) beside ImageMagick doing the same on
// the same files, both on one core: loading and saving a frame's picture in each format, file
// conversions, FILTRE's point filters and a load-filter-save run, on pictures of 250 x 250,
// 1000 x 1000 and 2000 x 2000 made at run time, so that the cost per pixel shows.
//
// Ours is the run of the statements alone (the window is open, the fixture loaded before when the
// row filters). ImageMagick's is its work alone: for a file row, the command less the same
// command on an 8 x 8 picture; for a filter, the time one more operator adds to a run that
// already filters (repeats + 1 operators less one, over repeats) on a picture already in its
// own memory-mapped format. The two take turns in each round; each ratio is the median of the
// rounds' own ratios, in wall time and in processor time (this process's for ours, the ended
// children's for ImageMagick), which a busy machine disturbs less; the wall time of a save also
// holds the wait for the file to reach the disc before it replaces the old one.
//
//   taskset -c 3 build/benchmarks/picture_benchmark [rounds] [largest side]
//
// Without taskset the process pins itself (and ImageMagick, its child) to one core of those it
// may use. ImageMagick is found as magick, convert-im6.q16 or convert on the PATH.

#include "../../tests/runwindow/window/kiv_run.h"

#include "gfx/picture.h"
#include "median.h"
#include "runwindow/run_window.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// User and system seconds of this process (RUSAGE_SELF) or of its ended children.
double cpuSeconds(int who)
{
    rusage use {};
    getrusage(who, &use);
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// Wall and processor seconds of some work; who says whose processor time counts.
struct Times {
    double wall = 0;
    double cpu = 0;
    Times operator-(const Times& other) const { return { wall - other.wall, cpu - other.cpu }; }
};

Times timesOf(int who, const std::function<void()>& work)
{
    const double cpu = cpuSeconds(who);
    const auto start = Clock::now();
    work();
    return { std::chrono::duration<double>(Clock::now() - start).count(), cpuSeconds(who) - cpu };
}

// The core this process keeps to: the one it was given, else the last of those it may use.
int pinToOneCore()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return -1;
    int last = -1;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            last = cpu;
    if (CPU_COUNT(&set) > 1) {
        CPU_ZERO(&set);
        CPU_SET(last, &set);
        if (sched_setaffinity(0, sizeof set, &set) != 0)
            return -1;
    }
    return last;
}

QString findMagick()
{
    for (const char* name : { "magick", "convert-im6.q16", "convert" })
        if (const QString found = QStandardPaths::findExecutable(name); !found.isEmpty())
            return found;
    return {};
}

// Smooth gradients with noise, so that every coder and filter has work.
QImage testPicture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    std::mt19937 g(5);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb((x * 250 / side + static_cast<int>(g() % 32)) % 256,
                (y * 400 / side + static_cast<int>(g() % 32)) % 256, ((x + y) * 170 / side) % 256));
    return image;
}

struct Magick {
    QString program;
    bool run(const QStringList& arguments) const
    {
        QStringList all { "-limit", "thread", "1" };
        all += arguments;
        return QProcess::execute(program, all) == 0;
    }
};

// A row: our statements (after untimed ones), and ImageMagick's twin, %in and %out standing for
// the input and output files, %big for the row's picture and %small for the 8 x 8 one.
struct Row {
    std::string name;
    std::vector<std::string> before;
    std::vector<std::string> timed;
    QStringList twin;
    bool filter = false;
};

std::vector<Row> rows()
{
    auto fileRow = [](std::string name, std::vector<std::string> timed, QStringList twin) {
        return Row { std::move(name), {}, std::move(timed), std::move(twin), false };
    };
    auto filterRow = [](std::string name, std::string statement, QStringList twin) {
        return Row { std::move(name), { "TRANSIMG(D,1,%big.bmp)" }, { std::move(statement) }, std::move(twin), true };
    };
    return {
        fileRow("load-save bmp (TRANSIMG D, C)", { "TRANSIMG(D,1,%in.bmp)", "TRANSIMG(C,1,%out.bmp,r)" },
            { "%in.bmp", "%out.bmp" }),
        fileRow("load-save png (IMAGE M, L)", { "IMAGE(M,1,%in.png)", "IMAGE(L,1,5,%out.png)" }, { "%in.png", "%out.png" }),
        fileRow("load-save jpg (IMAGE M, L)", { "IMAGE(M,1,%in.jpg)", "IMAGE(L,1,5,%out.jpg)" },
            { "%in.jpg", "-quality", "75", "%out.jpg" }),
        fileRow("load-save gif (IMAGE M, L)", { "IMAGE(M,1,%in.gif)", "IMAGE(L,1,5,%out.gif)" }, { "%in.gif", "%out.gif" }),
        fileRow("bmp to png (TRANSIMG B 8)", { "TRANSIMG(B,8,%in.bmp,%out.png,0,r)" }, { "%in.bmp", "%out.png" }),
        fileRow("png to bmp (TRANSIMG B 1)", { "TRANSIMG(B,1,%in.png,%out.bmp,0,r)" }, { "%in.png", "%out.bmp" }),
        fileRow("bmp to jpg (TRANSIMG B 4)", { "TRANSIMG(B,4,%in.bmp,%out.jpg,0,r)" },
            { "%in.bmp", "-quality", "75", "%out.jpg" }),
        fileRow("jpg to bmp (TRANSIMG B 0)", { "TRANSIMG(B,0,%in.jpg,%out.bmp,0,r)" }, { "%in.jpg", "%out.bmp" }),
        filterRow("invert (FILTRE A 7)", "FILTRE(A,1,7,0,0,0,0)", { "-negate" }),
        filterRow("grey (FILTRE D 0)", "FILTRE(D,1,0,0,0,0,0,0)", { "-grayscale", "Average" }),
        filterRow("brightness (FILTRE E 0)", "FILTRE(E,1,0,0,0,0,0,20)", { "-evaluate", "multiply", "1.2" }),
        filterRow("contrast (FILTRE E 1)", "FILTRE(E,1,1,0,0,0,0,20)", { "-brightness-contrast", "0x20" }),
        filterRow("stretch (FILTRE E 2)", "FILTRE(E,1,2,0,0,0,0,0)", { "-channel", "RGB", "-auto-level" }),
        filterRow("saturation (FILTRE E 3)", "FILTRE(E,1,3,0,0,0,0,20)", { "-modulate", "100,120" }),
        filterRow("channel swap (FILTRE C 4)", "FILTRE(C,1,4,0,0,0,0)", { "-color-matrix", "0 0 1 0 1 0 1 0 0" }),
        filterRow("noise (FILTRE B 4)", "FILTRE(B,1,4,0,0,0,0,25)", { "-attenuate", "0.2", "+noise", "Uniform" }),
        filterRow("average colour (FILTRE G 0)", "FILTRE(G,1,0,0,0,0,0,4227136)", { "-fill", "#408040", "-colorize", "50%" }),
        filterRow("half difference (FILTRE G 1)", "FILTRE(G,1,1,0,0,0,0,4227136)",
            { "-evaluate", "subtract", "25%", "-evaluate", "divide", "2" }),
        fileRow("load-invert-save bmp", { "TRANSIMG(D,1,%in.bmp)", "FILTRE(A,1,7,0,0,0,0)", "TRANSIMG(C,1,%out.bmp,r)" },
            { "%in.bmp", "-negate", "%out.bmp" }),
        fileRow("load-grey-save png", { "IMAGE(M,1,%in.png)", "FILTRE(D,1,0,0,0,0,0,0)", "IMAGE(L,1,5,%out.png)" },
            { "%in.png", "-grayscale", "Average", "%out.png" }),
    };
}

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

QStringList replaced(QStringList list, const QString& what, const QString& with)
{
    for (QString& item : list)
        item.replace(what, with);
    return list;
}

std::string block(const std::string& name, const std::vector<std::string>& lines)
{
    std::string text = "!\t" + name + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

struct Measured {
    Times ours;
    Times theirs;
    Times ratio;
};

class SizeRun {
public:
    SizeRun(const fs::path& folder, int side, const Magick& magick) : m_folder(folder), m_side(side), m_magick(magick) { }

    bool prepare()
    {
        const QImage big = testPicture(m_side), small = testPicture(8);
        for (const auto& [image, stem] : { std::pair { &big, "big" }, std::pair { &small, "small" } })
            for (const auto& [format, ext] : { std::pair { gfx::Bmp, ".bmp" }, std::pair { gfx::Png, ".png" },
                     std::pair { gfx::Jpeg, ".jpg" }, std::pair { gfx::Gif, ".gif" } })
                if (!gfx::savePicture(*image, m_folder / (std::string(stem) + ext), format))
                    return false;
        return m_magick.run({ path("big.bmp"), path("big.mpc") });
    }

    // Runs every row for rounds; false when a statement or ImageMagick failed.
    bool measure(const std::vector<Row>& table, int rounds, std::vector<Measured>& results)
    {
        std::vector<std::string> blocks { block("KIV", { "PAGE(A,640,480)", "IMAGE(A,1,0,0,8,8,0,0,1,16777215,0,0)" }) };
        for (const Row& row : table) {
            blocks.push_back(block("Avant", paths(row.before, "big")));
            blocks.push_back(block("Mesure", paths(row.timed, "big")));
        }
        runwindow::test::KivRun run { m_folder };
        if (!run.load(blocks))
            return false;
        runwindow::RunWindow window(run.interpreter, runwindow::RunWindowSettings { {}, m_folder.string() });
        run.engine.RunWindow = &window;
        if (!window.start())
            return false;
        results.assign(table.size(), {});
        for (std::size_t i = 0; i < table.size(); ++i) {
            std::vector<double> ours, theirs, ratios, oursCpu, theirsCpu, cpuRatios;
            const auto before = static_cast<std::int16_t>(20 + 20 * i), timed = static_cast<std::int16_t>(30 + 20 * i);
            for (int round = 0; round < rounds; ++round) {
                run.interpreter.runProcedure(before, 0);
                const Times o = timesOf(RUSAGE_SELF, [&] { run.interpreter.runProcedure(timed, 0); });
                const auto t = table[i].filter ? filterTimes(table[i].twin) : fileTimes(table[i].twin);
                if (!t)
                    return false;
                ours.push_back(o.wall);
                theirs.push_back(t->wall);
                ratios.push_back(o.wall / t->wall);
                oursCpu.push_back(o.cpu);
                theirsCpu.push_back(t->cpu);
                cpuRatios.push_back(o.cpu / std::max(t->cpu, 1e-6));
            }
            if (table[i].timed.back().ends_with(",r)") && run.global("r") != "1")
                return false;
            using benchmarks::median;
            results[i] = { { median(ours), median(oursCpu) }, { median(theirs), median(theirsCpu) },
                { median(ratios), median(cpuRatios) } };
        }
        return true;
    }

private:
    QString path(const char* name) const { return QString::fromStdString((m_folder / name).string()); }

    std::vector<std::string> paths(const std::vector<std::string>& lines, const std::string& stem) const
    {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            out.push_back(replaced(replaced(replaced(line, "%in", (m_folder / stem).string()), "%out",
                                           (m_folder / ("ours-" + stem)).string()),
                "%big", (m_folder / "big").string()));
        return out;
    }

    QStringList magickPaths(const QStringList& twin, const char* stem) const
    {
        return replaced(replaced(twin, "%in", path(stem)), "%out", path(stem) + "-magick");
    }

    std::optional<Times> fileTimes(const QStringList& twin) const
    {
        bool ran = true;
        const Times whole = timesOf(RUSAGE_CHILDREN, [&] { ran = m_magick.run(magickPaths(twin, "big")); });
        const Times empty = timesOf(RUSAGE_CHILDREN, [&] { ran = ran && m_magick.run(magickPaths(twin, "small")); });
        return ran ? std::optional(atLeastMicroseconds(whole - empty)) : std::nullopt;
    }

    std::optional<Times> filterTimes(const QStringList& twin) const
    {
        constexpr int repeats = 4;
        auto times = [&](int n) {
            QStringList arguments { path("big.mpc") };
            for (int i = 0; i < n; ++i)
                arguments += twin;
            arguments += "null:";
            return arguments;
        };
        bool ran = true;
        const Times many = timesOf(RUSAGE_CHILDREN, [&] { ran = m_magick.run(times(repeats + 1)); });
        const Times once = timesOf(RUSAGE_CHILDREN, [&] { ran = ran && m_magick.run(times(1)); });
        const Times each = atLeastMicroseconds(many - once);
        return ran ? std::optional(Times { each.wall / repeats, each.cpu / repeats }) : std::nullopt;
    }

    static Times atLeastMicroseconds(Times t) { return { std::max(t.wall, 1e-6), std::max(t.cpu, 1e-6) }; }

    fs::path m_folder;
    int m_side;
    const Magick& m_magick;
};

}

int main(int argc, char** argv)
{
    const int core = pinToOneCore();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int largest = argc > 2 ? std::max(8, std::atoi(argv[2])) : 2000;
    const Magick magick { findMagick() };
    if (magick.program.isEmpty()) {
        std::printf("ImageMagick is not installed\n");
        return 1;
    }
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const std::vector<Row> table = rows();
    std::printf("on core %d, %d rounds, ImageMagick: %s (one thread)\n", core, rounds, magick.program.toUtf8().constData());
    for (const int side : { largest / 8, largest / 2, largest }) {
        SizeRun sizeRun(folder, side, magick);
        std::vector<Measured> results;
        if (!sizeRun.prepare() || !sizeRun.measure(table, rounds, results)) {
            std::printf("%d x %d: a statement or ImageMagick failed\n", side, side);
            return 1;
        }
        const double pixels = double(side) * side;
        const std::string title = std::to_string(side) + " x " + std::to_string(side);
        std::printf("\n%-30s %10s %10s %7s %10s %10s %7s %9s %9s\n", title.c_str(), "ours (ms)", "magick", "ratio",
            "ours cpu", "magick cpu", "ratio", "ours ns/px", "magick ns/px");
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Measured& m = results[i];
            std::printf("%-30s %10.2f %10.2f %7.2f %10.2f %10.2f %7.2f %9.2f %9.2f\n", table[i].name.c_str(), m.ours.wall * 1e3,
                m.theirs.wall * 1e3, m.ratio.wall, m.ours.cpu * 1e3, m.theirs.cpu * 1e3, m.ratio.cpu,
                m.ours.wall / pixels * 1e9, m.theirs.wall / pixels * 1e9);
        }
    }
    std::printf("\ngoal: every ratio at most 1.2\n");
    return 0;
}
