/*
 * Kiv programs record a picture into an AVI file, and the result is judged both by the values the
 * program gets back and by running ffprobe and ffmpeg on the file. Opening a recording shows a
 * modal codec dialog, so each test arms a timer that answers it before starting its program. The
 * program then opens, adds frames and closes in one run, leaving its answers in globals that the
 * test reads as text. Both tools must be installed where QProcess can find them.
 */
#include "host_program.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "qttext/qt_text.h"
#include "support/test_output.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

struct AviProgram : ::testing::Test {
    // Declared first, since folderText and program are both initialised from it.
    std::filesystem::path folder = qaros::test::installFolder("avi_recording");
    // The install folder as a program writes it.
    std::string folderText = base::fileNameText(folder).bytes();
    test::HostProgram program { folder };

    // Answers the codec dialog as the user does, once it shows: picks the codec, then OK or Cancel.
    QTimer answerer;
    // Must be called before start, which doesn't return while the modal dialog waits. The timer
    // fires inside the dialog's own event loop, and codec is the object name of the button to
    // click.
    void answerCodecDialog(const char* codec, bool confirm)
    {
        // Drops the handler of an earlier call; otherwise a second round would also run the old
        // one, with the old codec.
        answerer.disconnect();
        QObject::connect(&answerer, &QTimer::timeout, [this, codec, confirm] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Keeps polling every 5 ms until the codec dialog itself is the active modal window.
            if (!dialog || dialog->objectName() != "aviCodec")
                return;
            // Stopped before the dialog is answered, so no later tick answers it twice.
            answerer.stop();
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(codec), Qt::LeftButton);
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
        });
        answerer.start(5);
    }

    bool start(std::initializer_list<std::string> lines)
    {
        std::string text = "!\tKIV\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        return program.start({ text + "TERMINE(B)\r\n" });
    }
    std::string global(const std::string& name) { return program.run.global(name); }

    // Returns key=value lines such as width=64. With -count_frames the frames are actually read
    // and counted, so nb_read_frames doesn't rest on what the file's header claims.
    static QString probe(const std::filesystem::path& file)
    {
        QProcess ffprobe;
        ffprobe.start("ffprobe", { "-v", "error", "-count_frames", "-show_entries",
            "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of", "default=noprint_wrappers=1",
            qttext::pathToQString(file) });
        EXPECT_TRUE(ffprobe.waitForFinished(20000));
        return QString::fromUtf8(ffprobe.readAllStandardOutput());
    }
};

TEST_F(AviProgram, FramesOfAPictureBecomeAVideoThatFfprobeReads)
{
    // A name without an extension gets .avi, and one that has it keeps it as written: clip becomes
    // clip.avi, film.AVI stays. The spaces around the folder must not matter.
    for (const auto& [codec, name, expected] : { std::tuple { "dib", "clip", "rawvideo" }, std::tuple { "mjpeg", "film.AVI", "mjpeg" } }) {
        answerCodecDialog(codec, true);
        ASSERT_TRUE(start({ "IMAGE(A,3,0,0,64,48,0,0,0,16777215,0,0)", "AVI(A,3,25,  " + folderText + "  ," + name + ",ok)",
            "AVI(E,p0,f0)", "AVI(D,open)", "AVI(B,b1)", "AVI(B,b2)", "AVI(B,b3)", "AVI(E,p3,f3)",
            "AVI(A,3,5," + folderText + ",autre,again)", "AVI(C,closed)", "AVI(C,c2)", "AVI(B,after)", "AVI(E,p,f)" }));
        EXPECT_EQ(global("ok"), "1") << codec;
        // The answers are joined as text, not added: "10" means p0 is 1 and f0 is 0. After three
        // frames p3 is 4, and f3 is still 0.
        EXPECT_EQ(global("p0") + global("f0"), "10");
        EXPECT_EQ(global("open"), "-1");
        EXPECT_EQ(global("b1") + global("b2") + global("b3"), "111");
        EXPECT_EQ(global("p3") + global("f3"), "40");
        // A second opening during a recording is refused and leaves the first one running, so no
        // autre.avi appears.
        EXPECT_EQ(global("again"), "0");
        // The first close answers 1; closing again or adding a frame afterwards answers 0.
        EXPECT_EQ(global("closed") + global("c2") + global("after"), "100");
        EXPECT_EQ(global("p") + global("f"), "00");
        EXPECT_FALSE(std::filesystem::exists(folder / "autre.avi"));
        const std::filesystem::path file = folder / (std::string(codec) == "dib" ? "clip.avi" : "film.AVI");
        const QString facts = probe(file);
        EXPECT_TRUE(facts.contains(QString("codec_name=") + expected)) << facts.toStdString();
        EXPECT_TRUE(facts.contains("width=64")) << facts.toStdString();
        EXPECT_TRUE(facts.contains("height=48"));
        EXPECT_TRUE(facts.contains("r_frame_rate=25/1"));
        EXPECT_TRUE(facts.contains("nb_read_frames=3"));
        QProcess ffmpeg;
        // Decodes the whole video and throws the output away, so a damaged frame would show as
        // error text or a failing exit code.
        ffmpeg.start("ffmpeg", { "-v", "error", "-i", qttext::pathToQString(file), "-f", "null", "-" });
        ASSERT_TRUE(ffmpeg.waitForFinished(20000));
        EXPECT_EQ(ffmpeg.exitCode(), 0);
        EXPECT_TRUE(ffmpeg.readAllStandardError().isEmpty());
    }
}

TEST_F(AviProgram, ACancelledCodecChoiceOpensNothing)
{
    // A codec is picked before Cancel, so the choice alone must not open a recording.
    answerCodecDialog("mjpeg", false);
    ASSERT_TRUE(start({ "IMAGE(A,3,0,0,64,48,0,0,0,16777215,0,0)", "AVI(A,3,0," + folderText + ",rien,ok)", "AVI(D,open)" }));
    EXPECT_EQ(global("ok"), "0");
    EXPECT_EQ(global("open"), "0");
}

TEST_F(AviProgram, AVideoIsRecordedIntoTheInstallFolderWrittenInAnyCase)
{
    for (const std::string& written : { base::lowerCase(folderText), base::upperCase(folderText) }) {
        answerCodecDialog("mjpeg", true);
        ASSERT_TRUE(start({ "IMAGE(A,3,0,0,64,48,0,0,0,16777215,0,0)", "AVI(A,3,25," + written + ",Film \xC9t\xE9,ok)", "AVI(B,b)",
            "AVI(C,closed)" }));
        EXPECT_EQ(global("ok") + global("b") + global("closed"), "111") << written;
        const std::filesystem::path file = folder / "Film \u00c9t\u00e9.avi";
        EXPECT_TRUE(probe(file).contains("nb_read_frames=1")) << written;
        // Removed so that the second spelling can't pass on the file left by the first.
        std::filesystem::remove(file);
    }
}

}
