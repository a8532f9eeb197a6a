#pragma once

// Frmentre4, the window in which a Kiv program runs: its viewport and sheet, the fixed layer,
// the message panel and the control arrays that the statements fill. Its event procedures turn
// the events of the program's controls into calls of the program's procedures.
//
//   RunWindow window(interpreter);
//   if (window.start())          // runs the start procedure before the window shows
//       window.exec();           // until the run ends

#include "runwindow/calculator_panel.h"
#include "runwindow/control_pool.h"
#include "runwindow/desktop_box.h"
#include "runwindow/desktop_look.h"
#include "runwindow/input/joystick_poll.h"
#include "runwindow/input/key_input.h"
#include "runwindow/input/mouse_input.h"
#include "runwindow/object_drag.h"
#include "runwindow/input/script_timers.h"
#include "runwindow/interpreter.h"
#include "runwindow/run_menus.h"
#include "runwindow/run_session.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/control_event_handlers.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/statement_host.h"

#include "forms/form.h"
#include "kiv/engine/script_window.h"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>
#include <algorithm>
#include <memory>

namespace forms {
class Timer;
}

namespace controls {
class Velmo;
}

namespace media {
class MediaPlayer;
}

namespace tarvel {
class _clsRCMCombo;
}

namespace media {
class MediaPlayer;
}

namespace runwindow {

class MessagePanel;
class ArchiveProgress;

struct RunWindowSettings {
    // The skin binder's pictures ("<number>.bmp").
    std::filesystem::path skinPictureFolder;
    // Where the work files of a run lie ("temp" under it); none when empty.
    std::filesystem::path installFolder;
    // A PDF file that the run's printing goes to instead of the default printer; the default
    // printer when empty.
    std::filesystem::path printFile {};
};

// The tools that the title-bar buttons of the desktop look open, modally; none when empty.
struct LookTools {
    std::function<void()> openBrowser;
    std::function<void()> openImageEditor;
    std::function<void(const base::Text& helpFolder)> openHelp;
};

class RunWindow : public forms::Form, public RunHost, public kiv::ScriptWindow, public StatementHost, private ControlArrays {
    Q_OBJECT
public:
    explicit RunWindow(Interpreter& interpreter, RunWindowSettings settings = {}, QWidget* parent = nullptr);
    ~RunWindow() override;

    // The window's Load: runs the start procedure. False when the run ended at once (the start
    // procedure did not open the window, failed or stopped); the window is then unloaded.
    bool start();
    // Shows the window and waits until the run ends.
    void exec();
    // First activation: the program's controls lose their tab stops; the window takes the focus,
    // and a control that the start procedure gave the focus keeps it.
    void activateOnce();
    // Shown, the window has its first activation once the window system shows it too.
    void setVisible(bool visible) override;
    RunSession& session() { return m_session; }
    // The install folder of the run (its "temp" folder holds the work files); empty when none.
    const std::filesystem::path& installFolder() const override { return m_settings.installFolder; }
    const std::filesystem::path& printFile() const override { return m_settings.printFile; }

    // The control pool: element n of a kind made to exist; the index to use.
    int ensureElement(int kind, int n) override;
    // Element `index` of a kind, or nullptr.
    forms::Control* element(int kind, int index) const override;
    // Element n made to exist, or nullptr when its kind has no control here yet.
    forms::Control* ensuredElement(int kind, int n) override;
    ControlPool& pool() override { return m_pool; }
    const ControlPool& pool() const override { return m_pool; }
    // The statement families' run states.
    FamilyStates& familyStates() override { return m_familyStates; }
    // The kind of an element of one of the 82 arrays, or -1.
    int kindOf(const forms::Control& control) const;
    // What the events of the controls run, as the families of the interpreter registered it.
    const ControlEventHandlers& controlEventHandlers() const { return m_controlEventHandlers; }
    // True for an element of the multi-column lists the window is made with.
    bool isMultiColumnList(const forms::Control& control) const;

    SheetPages& pages() override { return m_pages; }
    const SheetPages& pages() const override { return m_pages; }
    forms::Control* viewport() const override { return m_visual; }
    forms::Control* sheet() const override { return m_sheet; }
    forms::Control* horizontalBar() const { return m_hScroll; }
    forms::Control* verticalBar() const { return m_vScroll; }
    MessagePanel& messagePanel() { return *m_messagePanel; }
    KeyInput& keys() override { return m_keys; }
    // True while the program runs: statements that wait end their wait when it stops.
    bool programRunning() const override { return m_interpreter.programCounterSet(); }
    // The joystick state the poll timer jeux works on, and joystick 0.
    JoystickState& joystick() override { return m_joystick; }
    JoystickDevice& joystickDevice() override { return m_joystickDevice; }
    RunTimers& timers() override { return *m_timers; }
    RunMenus& menus() { return *m_menus; }
    MouseInput& mouse() override { return m_mouse; }
    ObjectDrag& objectDrag() { return *m_drag; }
    DesktopBox& desktopBox() { return *m_box; }
    DesktopLook& look() { return *m_look; }
    void setLookTools(LookTools tools) { m_lookTools = std::move(tools); }
    CalculatorPanel& calculator() { return *m_calculator; }
    // Draws a picture over the window's own image, stretched to width × height at its top left.
    void drawBackground(const QImage& picture, int width, int height);
    // The window's image under the viewport copied onto each page of the sheet (once without
    // pages); window pixels of 0xFFFF00 leave the sheet as it is.
    void copyBackgroundToSheet();
    // The sheet's tab strip KFeuille.
    forms::Control* sheetTabStrip() const { return m_sheetTabs; }
    // The bars along the viewport's bottom and right edges.
    void placeScrollBars();

    // The close path of the close item and of the close buttons: the window disabled (when
    // asked), the close procedure of the program, then the end of the run.
    void closeByUser(bool disableFirst);

    // State the layout statements write.
    void markOpened() { m_opened = true; }
    bool opened() const { return m_opened; }
    bool firstActivationDone() const override { return m_firstActivationDone; }
    std::int16_t& frameStyle() { return m_frameStyle; }
    std::int16_t& cornerRadius() { return m_cornerRadius; }
    // The skin binder of this run (m_wop1), or nullptr before the window's load.
    controls::Velmo* skinBinder() const { return m_skinBinder.get(); }

    // Fits the scroll bars as the layout statements do (allowance, centring, values).
    void fitSheetScrollBars();
    // The viewport's own fit after a layout change (does nothing before the first activation).
    void fitScrollBarsOnResize();
    // Shows a page of the sheet: offset, sheet at the page's left and at its top.
    void showPage(int page);

    // The inner area of the window, where the viewport and the fixed controls lie.
    int clientWidth() const;
    int clientHeight() const;

    // A click on tab `currentTab` (from 0) of the sheet's tab strip: shows the tab's page and runs
    // its procedure, or hides the message panel when it has none; nothing when the page shows.
    void sheetTabClicked(int currentTab);

    // The window's reset between runs.
    void resetRunState();

    // StatementHost
    forms::Control* namedControl(std::string_view name, int index) const override { return control(name, index); }
    void adoptControl(forms::Control& control, std::string name, int index) override { adopt(&control, std::move(name), index); }
    QWidget* clientArea() const override { return client(); }
    forms::PictureSurface& drawingSurface() override { return surface(); }
    void repaintWindow() override { update(); }
    forms::Control& windowControl() override { return *this; }
    SpeechPlayer& speechPlayer() override;
    void hideMessagePanel() override;
    void runEventProcedure(int key, int argument) override { m_session.forward(key, argument); }
    void runTagProcedure(base::TextView tag) override { m_session.forwardTag(tag); }
    bool eventProcedureRunning() const override { return m_session.eventBusy(); }
    void dragObject(forms::Control& object, Dragged what, int index, int buttons, double x, double y) override;
    void releaseDraggedObject() override { m_drag->releaseGrip(); }

    // RunHost
    bool programCounterSet() const override;
    bool runFailedOrStopped() const override;
    int scriptError() const override;
    void runProcedure(std::int16_t key, std::int16_t argument) override;
    void setScriptError(int code) override;
    void stopProgram() override;
    void snapshotProgram() override;
    void rollBackProgram() override;
    void closeRunResources() override;
    void reinitialiseRuntime() override;
    ProcedureCall closeHandler() const override { return m_interpreter.closeHandler(); }
    ErrorPlace errorPlace() const override { return m_interpreter.errorPlace(); }
    kiv::CommonMenuHandler& commonMenuHandler() override { return m_interpreter.commonMenuHandler(); }
    bool windowOpened() const override { return m_opened; }
    void pumpMessages() override;
    void pumpIfInputWaiting() override;
    void fitLayoutIfPending() override;
    void unloadWindow() override;

    // ScriptWindow: text properties of the controls by array name and element.
    std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) override;
    bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) override;
    void showMessagePanel(std::string_view text) override;
    void showArchiveProgress(const ArchiveProgressPlacement& placement) override;
    void hideArchiveProgress() override;
    bool archiveProgressVisible() override;
    void setArchiveProgress(int value, int maximum) override;
    int controlUpperBound(std::string_view array) override { return std::max(0, controlArray(array).count() - 1); }
    bool inputEnabled() override { return isEnabled(); }
    void setInputEnabled(bool on) override { setEnabled(on); }
    std::optional<int> timerInterval(int timer) override { return m_timers->interval(timer); }
    bool setTimerInterval(int timer, int milliseconds) override { return m_timers->setInterval(timer, milliseconds); }
    std::optional<bool> timerOn(int timer) override { return m_timers->on(timer); }
    bool setTimerOn(int timer, bool on) override { return m_timers->setOn(timer, on); }
    std::optional<std::string> timerTag(int timer) override { return m_timers->tag(timer); }
    bool setTimerTag(int timer, std::string_view tag) override { return m_timers->setTag(timer, tag); }
    // Record-field attachments: rich-text boxes saved and loaded, pictures stored and shown.
    std::optional<std::string> richText(std::string_view array, int element) override;
    bool loadRichText(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name) override;
    std::string pictureFrameJpeg(int frame, int width, int height) override;
    bool setControlPicture(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name) override;
    // The window's media player video1 stopped and closed, then given file when there is one.
    void playMedia(base::FileDescriptor file, const std::filesystem::path& name) override;
    // The window's one media player video1, made on first use; it goes with the window.
    media::MediaPlayer& mediaPlayer() override;
    void showFileFacts(const std::filesystem::path& file) override;

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    // An activation of the window while its video is on the whole screen goes on to the video.
    void changeEvent(QEvent* event) override;
    // A resize of the viewport fits the sheet's scroll bars.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ControlArrays
    int elementCount(int kind) const override;
    bool createElement(int kind, int index) override;

    void buildFixedElements();
    void buildTemplates();
    void onEvent(forms::Control& source, forms::Event& event);
    void onTimer(forms::Timer& timer);
    void onMenuItem(const forms::Control& item);
    void onBoxEvent(const forms::Control& source);
    // A click on a title-bar button (Image7) or a row button (Image16) of the desktop look.
    void onLookButton(const forms::Control& button, bool titleBar);
    void onScroll(forms::Control& bar);
    ScrollLayout scrollLayout() const;
    void applyFit(const ScrollFit& fit);

    void applySkins();
    // While the video is on the whole screen, it stays above the window and keeps the keys.
    void giveWayToFullScreenVideo();

    Interpreter& m_interpreter;
    RunWindowSettings m_settings;
    std::unique_ptr<controls::Velmo> m_skinBinder;
    // The combo boxes' skin of frame styles 0 and 1.
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    RunSession m_session { *this };
    ControlEventHandlers m_controlEventHandlers;
    ControlPool m_pool { *this };
    SheetPages m_pages;

    forms::Control* m_visual = nullptr;
    forms::Control* m_sheet = nullptr;
    forms::Control* m_hScroll = nullptr;
    forms::Control* m_vScroll = nullptr;
    std::unique_ptr<MessagePanel> m_messagePanel;
    std::unique_ptr<ArchiveProgress> m_archiveProgress;
    std::unique_ptr<RunTimers> m_timers;
    std::unique_ptr<RunMenus> m_menus;
    std::unique_ptr<DesktopBox> m_box;
    std::unique_ptr<DesktopLook> m_look;
    LookTools m_lookTools;
    std::unique_ptr<ObjectDrag> m_drag;
    std::unique_ptr<CalculatorPanel> m_calculator;
    forms::Control* m_sheetTabs = nullptr;
    MouseInput m_mouse;
    KeyInput m_keys;
    JoystickState m_joystick;
    JoystickDevice m_joystickDevice;
    // Last, so the families' states go before the controls and parts they may point to.
    FamilyStates m_familyStates;

    bool m_opened = false;
    bool m_firstActivationDone = false;
    // The control that had the window's focus before the window first showed.
    QPointer<QWidget> m_focusBeforeShow;
    bool m_unloaded = false;
    // The window the run was started from, taken before the program opens windows of its own:
    // the run window sits over it, never over a window of its own, whose parent it is.
    QPointer<QWidget> m_startedFrom;
    std::int16_t m_frameStyle = 0;
    std::int16_t m_cornerRadius = 0;
};

}
