#pragma once

// What the statement families ask of the window a program runs in: its controls, its sheet, the
// run, the input devices, the media player and the folders of the run. The run window implements
// it; only the window's own statements (window/) take the whole window.
//
//   forms::Control* label = host.ensuredElement(kind, n);

#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QWidget;

namespace forms {
class Control;
class PictureSurface;
}

namespace media {
class MediaPlayer;
}

namespace runwindow {

class ControlPool;
class FamilyStates;
class JoystickDevice;
struct KeyInput;
struct MouseInput;
class RunTimers;
class SpeechPlayer;
struct SheetPages;
struct JoystickState;

class StatementHost {
public:
    // The program's controls: element n of a kind (control_kind.h) made to exist, and the index to
    // use; element `index` of a kind, or nullptr; element n made to exist, or nullptr when its kind
    // has no control here yet; the pool that holds them all.
    virtual int ensureElement(int kind, int n) = 0;
    virtual forms::Control* element(int kind, int index) const = 0;
    virtual forms::Control* ensuredElement(int kind, int n) = 0;
    virtual ControlPool& pool() = 0;
    virtual const ControlPool& pool() const = 0;
    // The same controls by array name: the highest element, a text property, a picture shown
    // from its open file (named for its format), a rich-text file loaded from its open file;
    // false or nothing when the array or element is missing.
    virtual int controlUpperBound(std::string_view array) = 0;
    virtual std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) = 0;
    virtual bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) = 0;
    virtual bool setControlPicture(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name) = 0;
    virtual bool loadRichText(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name) = 0;

    // The window's controls by name: the control outside any array (index -1) or an array's
    // element, or nullptr; a new control of type T in container (the client area when none),
    // registered under that name, or nullptr when the name and index are taken.
    virtual forms::Control* namedControl(std::string_view name, int index = -1) const = 0;
    template <class T>
    T* addControl(std::string name, int index = -1, QWidget* container = nullptr)
    {
        if (namedControl(name, index))
            return nullptr;
        auto* control = new T(container ? container : clientArea());
        adoptControl(*control, std::move(name), index);
        return control;
    }
    // Registers a control made in the window under a name.
    virtual void adoptControl(forms::Control& control, std::string name, int index) = 0;
    // Where the window's controls lie (below its menu bar), what is drawn behind them, and a
    // repaint of the window after drawing.
    virtual QWidget* clientArea() const = 0;
    virtual forms::PictureSurface& drawingSurface() = 0;
    virtual void repaintWindow() = 0;
    // The window as a control: its properties, its font and place on the screen, the parent of
    // what a statement shows over it.
    virtual forms::Control& windowControl() = 0;
    // The window's one speech player, made on first use.
    virtual SpeechPlayer& speechPlayer() = 0;

    // The sheet the controls lie on, its pages and the viewport that shows it.
    virtual SheetPages& pages() = 0;
    virtual const SheetPages& pages() const = 0;
    virtual forms::Control* sheet() const = 0;
    virtual forms::Control* viewport() const = 0;
    // True once the window has had its first activation.
    virtual bool firstActivationDone() const = 0;
    virtual void hideMessagePanel() = 0;

    // The run: the families' run states; true while the program runs (statements that wait end
    // their wait when it stops); true once the run failed or was stopped.
    virtual FamilyStates& familyStates() = 0;
    virtual bool programRunning() const = 0;
    virtual bool runFailedOrStopped() const = 0;
    // The pending events handled, all of them or only when input waits.
    virtual void pumpMessages() = 0;
    virtual void pumpIfInputWaiting() = 0;
    // Runs the procedure of an event, by key and argument or by a handler tag ("key:argument"),
    // unless one is running or no program runs.
    virtual void runEventProcedure(int key, int argument) = 0;
    virtual void runTagProcedure(base::TextView tag) = 0;
    // True while the procedure of an event runs.
    virtual bool eventProcedureRunning() const = 0;

    // Dragging with the mouse while dragging is on: a move of a thumbnail, a picture frame or an
    // image object (element `index`) with the buttons held at (x, y) on it; a release lets go.
    enum class Dragged { Thumbnail, Frame, ImageObject };
    virtual void dragObject(forms::Control& object, Dragged what, int index, int buttons, double x, double y) = 0;
    virtual void releaseDraggedObject() = 0;

    // The input of the run: keys, mouse, joystick and the statements' timers.
    virtual KeyInput& keys() = 0;
    virtual MouseInput& mouse() = 0;
    virtual JoystickState& joystick() = 0;
    virtual JoystickDevice& joystickDevice() = 0;
    virtual RunTimers& timers() = 0;

    // The window's one media player, made on first use.
    virtual media::MediaPlayer& mediaPlayer() = 0;

    // The install folder of the run ("temp" under it holds the work files), empty when none; the
    // PDF file printing goes to, empty for the default printer.
    virtual const std::filesystem::path& installFolder() const = 0;
    virtual const std::filesystem::path& printFile() const = 0;

protected:
    ~StatementHost() = default;
};

}
