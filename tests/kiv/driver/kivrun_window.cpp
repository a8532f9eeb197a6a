// kivrun-window: compiles a Kiv program and runs it in the run window, as a launcher does, and
// prints what kivrun prints (the ScriptError and every global variable, one a line), taken when
// the run ends and before the teardown resets the variables.
//
//   kivrun-window [--install-folder DIR] [--answer N] [--restricted] program.kiv   until the run ends
//   kivrun-window --capture shot.png program.kiv   the window once laid out, saved as PNG, then closed
//   kivrun-window --play program.kiv   presses every key the run binds and clicks each of its buttons,
//                                      then closes the window; fails when the run ended before that
//   kivrun-window --statements                     the keyword of every statement built, in opcode order
//
// Every modal dialog the run opens is answered at once with its button N (default 1, counted
// left to right, top to bottom), a prompt without buttons with Enter, and shown on a line
// "dialog: TEXT". The system's own windows (the file and picture choosers and the like) are
// closed, which cancels them, unless --answer gives a button; they show as "dialog: NAME". So are
// the dialogs of Qt's own buttons (the video codec choice), whose buttons count left to right. The
// on-screen keyboards are always closed. The web engine is prepared as Qaros prepares it.
// Exit status 0 when the run ends with ScriptError 0.

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/system_host.h"
#include "kiv/statements/engine_statements.h"
#include "run_report.h"

#include "base/keyword_table.h"
#include "base/language_table.h"
#include "base/system_settings.h"
#include "base/windows1252.h"
#include "common/common_dialog.h"
#include "controls/flat_button.h"
#include "controls/isbutton.h"
#include "forms/control.h"
#include "forms/form.h"
#include "runwindow/engine_link.h"
#include "runwindow/run_window.h"
#include "web/web_view.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

// The interpreter of the run, which writes the report to a file of its own as the teardown
// begins: it is printed once the window has gone, with no copy of the run's texts in memory.
class ReportingInterpreter : public runwindow::EngineInterpreter {
public:
    explicit ReportingInterpreter(kiv::Engine& engine)
        : EngineInterpreter(engine)
        , m_engine(engine)
        , m_file(std::filesystem::temp_directory_path() / ("kivrun-window-report-" + std::to_string(::getpid())))
    {
    }
    ~ReportingInterpreter() override
    {
        std::error_code ignored;
        std::filesystem::remove(m_file, ignored);
    }
    ReportingInterpreter(const ReportingInterpreter&) = delete;
    ReportingInterpreter& operator=(const ReportingInterpreter&) = delete;

    void closeRunResources() override
    {
        if (!m_taken) {
            std::ofstream out(m_file, std::ios::binary | std::ios::trunc);
            kivdriver::writeRunReport(out, m_engine);
            m_taken = true;
        }
        EngineInterpreter::closeRunResources();
    }

    void printReport() const
    {
        std::ifstream in(m_file, std::ios::binary);
        if (m_taken && in && in.peek() != std::ifstream::traits_type::eof())
            std::cout << in.rdbuf();
    }

private:
    kiv::Engine& m_engine;
    std::filesystem::path m_file;
    bool m_taken = false;
};

// Clicks the button of `answer` (counted from 1, held to the buttons there).
void clickButton(std::vector<QWidget*> buttons, int answer)
{
    std::sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) {
        const QPoint p = a->mapTo(a->window(), QPoint()), q = b->mapTo(b->window(), QPoint());
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    });
    QWidget* button = buttons[static_cast<std::size_t>(std::clamp(answer, 1, static_cast<int>(buttons.size())) - 1)];
    const QPoint middle = button->rect().center();
    QTest::mouseMove(button, middle);
    QTest::mouseClick(button, Qt::LeftButton, {}, middle);
}

// A dialog of Qt's buttons: closed, which cancels it, unless a button is given.
void answerButtonBoxDialog(QDialog& dialog, int answer, bool answerGiven, bool again)
{
    if (!again)
        std::cout << kivdriver::dialogLine(dialog.objectName().toStdString()) << std::flush;
    auto* box = dialog.findChild<QDialogButtonBox*>();
    if (!answerGiven || !box) {
        dialog.reject();
        return;
    }
    std::vector<QWidget*> buttons;
    for (QAbstractButton* button : box->buttons())
        if (button->isVisible())
            buttons.push_back(button);
    if (buttons.empty())
        dialog.reject();
    else
        clickButton(std::move(buttons), answer);
}

// Answers every modal dialog with its button `answer` as soon as it is shown; a click that came
// before the dialog could take it is repeated until the dialog closes. Without a button given,
// the system's own windows are closed instead.
void answerDialogs(int answer, bool answerGiven)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto answered = std::make_shared<QPointer<QWidget>>();
    QObject::connect(timer, &QTimer::timeout, [answer, answerGiven, answered] {
        QWidget* modal = QApplication::activeModalWidget();
        if (*answered && (*answered != modal || !(*answered)->isVisible()))
            *answered = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible() && !qobject_cast<forms::Form*>(modal)) {
            const bool again = *answered == dialog;
            *answered = dialog;
            answerButtonBoxDialog(*dialog, answer, answerGiven, again);
            return;
        }
        auto* form = qobject_cast<forms::Form*>(modal);
        // The run window is modal itself; the dialogs are those above it.
        if (!form || !form->isVisible() || qobject_cast<runwindow::RunWindow*>(form))
            return;
        const bool again = *answered == form;
        *answered = form;
        if (!answerGiven && qobject_cast<common::CommonDialog*>(form)) {
            if (!again)
                std::cout << kivdriver::dialogLine(form->name()) << std::flush;
            form->close();
            return;
        }
        // The on-screen keyboards have keys, not buttons: they are closed, which cancels them.
        if (form->control("isButton1", 0) && !form->findChild<controls::FlatBtn*>()) {
            if (!again)
                std::cout << kivdriver::dialogLine(form->name()) << std::flush;
            form->close();
            return;
        }
        std::vector<QWidget*> buttons;
        std::string text;
        for (auto* control : form->findChildren<forms::Control*>()) {
            if (!control->isVisible())
                continue;
            if (auto* button = qobject_cast<controls::FlatBtn*>(control)) {
                buttons.push_back(button);
                continue;
            }
            for (const char* property : { "Caption", "Text" }) {
                if (!control->hasProperty(property))
                    continue;
                if (const std::string shown = control->property(property).toText().bytes(); !shown.empty())
                    text += (text.empty() ? "" : " ") + shown;
            }
        }
        // The message box shows its message on its first button, above its "Fermer".
        if (auto* message = form->name() == "fmsgbox" ? qobject_cast<controls::FlatBtn*>(form->control("Command1")) : nullptr; text.empty() && message)
            text = message->caption().bytes();
        else if (text.empty() && buttons.size() == 1)
            text = static_cast<controls::FlatBtn*>(buttons.front())->caption().bytes();
        if (!again)
            std::cout << kivdriver::dialogLine(text) << std::flush;
        if (buttons.empty()) {
            // A prompt without buttons is validated with Enter.
            if (auto* entry = form->findChild<QLineEdit*>(); entry && entry->isVisible())
                QTest::keyClick(entry, Qt::Key_Return);
            return;
        }
        clickButton(std::move(buttons), answer);
    });
    timer->start();
}

// The window as the screen shows it once it has been laid out and painted.
bool capture(runwindow::RunWindow& window, const std::string& file)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 5000))
        std::cerr << "kivrun-window: the window was not exposed; capturing what it draws\n";
    QTest::qWait(200);
    QImage shot = window.grab().toImage();
    if (QScreen* screen = window.screen(); screen && QGuiApplication::platformName() == "xcb")
        shot = screen->grabWindow(window.winId()).toImage();
    return !shot.isNull() && shot.save(QString::fromStdString(file), "PNG");
}

// The Qt key whose release the window reads as that virtual-key code; none when no key gives it.
std::optional<Qt::Key> qtKeyOf(int virtualKey)
{
    std::vector<Qt::Key> keys = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space,
        Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_End,
        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Delete };
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
        keys.push_back(Qt::Key(k));
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
        keys.push_back(Qt::Key(k));
    for (int k = Qt::Key_F1; k <= Qt::Key_F16; ++k)
        keys.push_back(Qt::Key(k));
    for (const Qt::Key key : keys)
        if (forms::keyCodeOf(key) == virtualKey)
            return key;
    return std::nullopt;
}

// Plays the run as a user tries it out: presses, in the window that has the focus, every key a
// procedure is bound to, then clicks each visible button, left to right and top to bottom.
// False when the run ended on its own before all was pressed.
bool play(runwindow::RunWindow& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, 5000))
        std::cerr << "kivrun-window: the window was not activated\n";
    QTest::qWait(300);
    auto running = [&] { return window.session().loaded() && window.isVisible(); };
    const auto bindings = window.keys().bindings;
    for (int number = 1; number < static_cast<int>(bindings.size()) && running(); ++number) {
        const auto key = bindings[static_cast<std::size_t>(number)].key != 0
            ? qtKeyOf(runwindow::virtualKeyOf(number)) : std::nullopt;
        if (!key)
            continue;
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        std::cout << "key: " << runwindow::virtualKeyOf(number) << "\n" << std::flush;
        QTest::keyClick(focus, *key);
        QTest::qWait(200);
    }
    auto buttons = window.findChildren<controls::IsButton*>();
    std::sort(buttons.begin(), buttons.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(&window, QPoint()), pb = b->mapTo(&window, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    for (const QPointer<controls::IsButton> button : buttons) {
        if (!running())
            break;
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        std::cout << "button: " << button->property("Caption").toText().bytes() << "\n" << std::flush;
        const QPoint middle = button->rect().center();
        QTest::mouseMove(button, middle);
        QTest::mouseClick(button, Qt::LeftButton, {}, middle);
        QTest::qWait(200);
    }
    const bool stillRunning = running();
    if (!stillRunning)
        std::cerr << "kivrun-window: the run ended before all was pressed\n";
    window.close();
    return stillRunning;
}

void registerEveryStatement(kiv::Engine& engine)
{
    kiv::registerEngineStatements(engine);
    runwindow::registerRunWindowStatements(engine);
}

int listStatements()
{
    const base::KeywordTable keywords;
    kiv::Engine engine;
    registerEveryStatement(engine);
    for (int opcode = kiv::opcode::First; opcode <= kiv::opcode::Last; ++opcode)
        if (engine.hasStatement(opcode))
            std::cout << keywords.name(opcode) << "\n";
    return 0;
}

}

int main(int argc, char** argv)
{
    web::prepareWebEngine();
    QApplication app(argc, argv);
    const auto options = kivdriver::parseOptions(argc, argv, "kivrun-window", true);
    if (!options)
        return 2;
    if (options->listStatements)
        return listStatements();
    const auto program = kivdriver::readProgram(options->program, "kivrun-window");
    if (!program)
        return 1;
    const kivdriver::RunFolder folder(options->installFolder);
    if (folder.path().empty()) {
        std::cerr << "kivrun-window: cannot make an install folder\n";
        return 1;
    }

    // A program's relative paths start at the current folder: here its install folder.
    std::error_code ignored;
    const std::string shot = options->capture.empty() ? std::string() : std::filesystem::absolute(options->capture, ignored).string();
    std::filesystem::current_path(folder.path(), ignored);

    const base::KeywordTable keywords;
    base::LanguageTable texts;
    const base::SystemSettings settings;
    const kiv::SystemHost host(texts, settings, &keywords);
    kiv::Engine engine(&host);
    engine.InstallFolder = folder.path();
    registerEveryStatement(engine);
    engine.InitRuntime();
    engine.ResetScriptMemory();
    kiv::Compiler compiler(engine.memory(), keywords);
    const kiv::ProgramCompileResult compiled = kiv::compileProgram(compiler, engine.memory(), keywords, program->blocks);
    if (!compiled.ok()) {
        std::cout << "ScriptError=" << compiled.compile.error << "\n";
        std::cout << "CompileErrorLine=" << compiled.compile.errorLine << "\n";
        std::cerr << "kivrun-window: block " << compiled.failedBlock << " does not compile (line "
                  << compiled.compile.errorLine << ")\n";
        return 1;
    }

    answerDialogs(options->answer, options->answerGiven);
    ReportingInterpreter interpreter(engine);
    runwindow::RunWindow window(interpreter, { QAROS_SKIN_PICTURES, folder.path() });
    engine.RunWindow = &window;
    engine.RestrictedMode = options->restricted ? 1 : 0;
    bool played = true;
    if (window.start()) {
        if (options->play) {
            played = play(window);
        } else if (shot.empty()) {
            window.exec();
        } else {
            if (!capture(window, shot)) {
                std::cerr << "kivrun-window: cannot write " << shot << "\n";
                window.close();
                return 1;
            }
            window.close();
        }
    }
    engine.RunWindow = nullptr;
    interpreter.printReport();
    return window.session().endError() == 0 && played ? 0 : 1;
}
