#pragma once
// What the engine needs of the run window. The run window implements it; the
// engine reaches controls only through it, by control-array name and element.

#include "base/file_descriptor.h"

#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

class ScriptWindow {
public:
    virtual ~ScriptWindow() = default;

    // A text property ("Caption", "Text") of an element of a control array;
    // nothing when the element or the property does not exist.
    virtual std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) = 0;
    // False when the element or the property does not exist.
    virtual bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) = 0;
    // The message panel in its message state: the message line shows the text, the panel's
    // buttons, input line and progress bar are hidden.
    virtual void showMessagePanel(std::string_view text) = 0;

    // The five script timers, numbered 0 to 4; any other number, or a window without timers,
    // has none (nothing, or false). A timer fires every interval while it is on and has an
    // interval of 1 ms or more, running the procedure its tag names.
    virtual std::optional<int> timerInterval(int /*timer*/) { return std::nullopt; }
    // False, the interval unchanged, when the timer refuses it (outside 1..65535 ms).
    virtual bool setTimerInterval(int /*timer*/, int /*milliseconds*/) { return false; }
    virtual std::optional<bool> timerOn(int /*timer*/) { return std::nullopt; }
    virtual bool setTimerOn(int /*timer*/, bool /*on*/) { return false; }
    // The HandlerTag text ("30:7").
    virtual std::optional<std::string> timerTag(int /*timer*/) { return std::nullopt; }
    virtual bool setTimerTag(int /*timer*/, std::string_view /*tag*/) { return false; }

    // The archive progress bar, placed on the window itself; a window without one ignores these.
    struct ArchiveProgressPlacement {
        int left = 0, top = 0, width = 0, height = 0;
        int appearance = 0, borderStyle = 0, orientation = 0;
        std::uint32_t backColour = 0, barColour = 0; // 0x00BBGGRR
    };
    // Places the bar, sets its range to 0..1 and its value to 0, and shows it in front.
    virtual void showArchiveProgress(const ArchiveProgressPlacement& /*placement*/) {}
    virtual void hideArchiveProgress() {}
    virtual bool archiveProgressVisible() { return false; }
    virtual void setArchiveProgress(int /*value*/, int /*maximum*/) {}
    // Lets pending window messages run (a wait keeps the interface alive).
    virtual void pumpMessages() {}
    // Whether the run window takes mouse and keyboard input; without a window, none.
    virtual bool inputEnabled() { return false; }
    virtual void setInputEnabled(bool /*on*/) {}

    // The highest element loaded so far of a control array (0 while only element 0 exists).
    virtual int controlUpperBound(std::string_view /*array*/) { return 0; }
    // A rich-text box's content as RTF (nothing without the box), and its content replaced from
    // a rich-text file opened for reading (name is the file's name).
    virtual std::optional<std::string> richText(std::string_view /*array*/, int /*element*/) { return std::nullopt; }
    virtual bool loadRichText(std::string_view /*array*/, int /*element*/, const base::FileDescriptor& /*file*/,
        const std::filesystem::path& /*name*/)
    {
        return false;
    }
    // The picture of picture frame OPicture(frame), stretched to width x height, as the bytes of a
    // JPEG of quality 75; empty without the frame or a size.
    virtual std::string pictureFrameJpeg(int /*frame*/, int /*width*/, int /*height*/) { return {}; }
    // The picture of an element of OPicture, Obimage or Vignette loaded from a file opened for
    // reading (name tells its kind); an empty name clears it.
    virtual bool setControlPicture(std::string_view /*array*/, int /*element*/, const base::FileDescriptor& /*file*/,
        const std::filesystem::path& /*name*/)
    {
        return false;
    }
    // The run window's media player stopped and closed, then given the file held open
    // (named name) when name is not empty.
    virtual void playMedia(base::FileDescriptor /*file*/, const std::filesystem::path& /*name*/) {}
    // A window of the file's facts (name, size, kind, dates), shown without waiting.
    virtual void showFileFacts(const std::filesystem::path& /*file*/) {}
};

} // namespace kiv
