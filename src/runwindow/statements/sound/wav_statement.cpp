/*
 * Runs one option letter per call against the run's wave editor. The dispatcher at the end builds
 * a short-lived struct of references to the operands, the host and the editor, so what lasts
 * between calls lives in the editor and its slots. Handlers with operands read them first and give
 * up without a result if that fails; then they bring choices into range, act, and store their
 * numbers back. Sound files are reached through folders held open beneath the install folder, and
 * slow steps pump the window's messages in between.
 */
#include "runwindow/statements/sound/wav_statement.h"
#include "runwindow/statements/values/slider_statements.h"

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "base/number_text.h"
#include "kiv/engine/script_path.h"

#include "audio/mp3_decoder.h"
#include "audio/snd_ctrl.h"
#include "audio/wav_file.h"
#include "base/confined_path.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/host_window.h"
#include "controls/wave_viewer.h"
#include "controls/xp_progress_bar.h"
#include "gfx/color.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sound/wave_editor.h"

#include <cmath>

#include <fcntl.h>
#include <unistd.h>

namespace runwindow {

namespace {

using Edit = audio::SoundSlots::RangeEdit;

// A path to write: the name (the part after the last folder) lower-cased.
std::filesystem::path savePath(const StatementIo& io, const std::string& text)
{
    // "Sounds/New/Take.WAV" keeps "Sounds/New/" and ends in "take.wav". A text without a slash or
    // backslash is all name.
    const std::size_t cut = text.find_last_of("\\/");
    const std::string folder = cut == std::string::npos ? std::string() : text.substr(0, cut + 1);
    const std::string name = base::lowerCase(cut == std::string::npos ? text : text.substr(cut + 1));
    return io.filePath(base::TextView(folder + name));
}

// The name by which a file at a path that filePath() gave is written in its folder, opened
// beneath the install folder held open (with folder, which must stay open meanwhile): a
// folder swapped for a link leading outside is never written through. Empty when refused.
std::filesystem::path heldName(const StatementIo& io, const std::filesystem::path& path, base::FileDescriptor& folder)
{
    base::ConfinedEntry entry = io.heldFolder().entryOnDisk(path);
    folder = std::move(entry.folder);
    return folder ? base::heldFilePath(folder) / entry.name : std::filesystem::path();
}

// The run window's progress bar of the MP3 encoding, made on first use.
controls::XpProgressBar& encodingBar(StatementHost& host)
{
    // A control of this name but of another type fails the cast just as a missing one does, and a
    // new bar is added.
    if (auto* bar = dynamic_cast<controls::XpProgressBar*>(host.namedControl("Blame")))
        return *bar;
    auto* bar = host.addControl<controls::XpProgressBar>("Blame");
    bar->setObjectName(QStringLiteral("Blame"));
    // Its design height is 375 twips.
    bar->setProperty("Height", 375 / forms::twipsPerPixel);
    bar->setVisible(false);
    return *bar;
}

// The bar half as wide as the viewport and centred on it, or half as wide as
// the window and centred in it while the viewport is hidden.
void placeEncodingBar(StatementHost& host, controls::XpProgressBar& bar)
{
    auto number = [](const forms::Control& c, const char* name) { return c.property(name).toInt(); };
    const int height = number(bar, "Height");
    const forms::Control* visual = host.viewport();
    if (visual && visual->isShownFlag()) {
        // A viewport at Left 100 with Width 400 gives a bar 200 wide at 100 + (400 - 200) / 2 =
        // 200.
        const int width = number(*visual, "Width") / 2;
        bar.setProperty("Width", width);
        bar.setProperty("Left", number(*visual, "Left") + (number(*visual, "Width") - width) / 2);
        bar.setProperty("Top", number(*visual, "Top") + (number(*visual, "Height") - height) / 2);
        return;
    }
    // Positions inside the window start at 0, so no offset is added: a ScaleWidth of 800 gives a
    // bar 400 wide at 200.
    const int width = number(host.windowControl(), "ScaleWidth") / 2;
    bar.setProperty("Width", width);
    bar.setProperty("Left", (number(host.windowControl(), "ScaleWidth") - width) / 2);
    bar.setProperty("Top", (number(host.windowControl(), "ScaleHeight") - height) / 2);
}

struct Wav {
    StatementIo& io;
    StatementHost& host;
    WaveEditor& editor;
    // Initialised from editor, so it must stay declared after it.
    audio::SoundSlots& sounds = editor.sounds;

    std::optional<std::vector<double>> numbers(int count) { return io.numbers(count, true); }

    // Stores results in order and stops at the first refusal, so the values after it are not
    // tried.
    void store(std::initializer_list<double> values)
    {
        for (const double v : values)
            if (!io.storeNumber(v))
                return;
    }

    void erase()
    {
        if (const auto v = numbers(1))
            sounds.slot(kiv::wholeInRange((*v)[0], 0, 3)).clear();
    }

    // A wrong extension or a missing file returns false with the slot untouched. Past those tests
    // the slot is emptied first, so a file that cannot be decoded leaves it empty and not with its
    // old sound.
    bool load(int slot, const std::string& text)
    {
        const std::filesystem::path file = io.filePath(base::TextView(text));
        const std::string lower = base::lowerCase(text);
        const bool mp3 = lower.ends_with(".mp3");
        if ((!mp3 && !lower.ends_with(".wav")) || !kiv::scriptFileExists(file))
            return false;
        // Read through the file opened beneath the install folder, not by its path again.
        const base::FileDescriptor opened = io.openFoundFile(file);
        // This path is built on the descriptor opened above, which therefore has to live until
        // decoding is over.
        const std::filesystem::path held = base::heldFilePath(opened);
        audio::Samples& s = sounds.slot(slot);
        // The swap hands the old buffer to a temporary that dies at once, so the old sound's
        // memory is given back before the new sound is decoded.
        audio::Samples().swap(s);
        host.pumpMessages();
        if (mp3) {
            auto pcm = audio::decodeMp3(held);
            if (!pcm)
                return false;
            // Decoded MP3 sound still has to be brought to the editor's format, and may come out
            // empty; readEditorWav() below gives values that are stored as they are.
            audio::Pcm sound = audio::toEditorFormat(std::move(*pcm));
            if (sound.values.empty())
                return false;
            sounds.store(slot, audio::soundOf(std::move(sound.values)));
            return true;
        }
        auto values = audio::readEditorWav(held);
        if (!values)
            return false;
        sounds.store(slot, audio::soundOf(std::move(*values)));
        return true;
    }

    // Saves as WAV, or encodes to MP3 through a work file in the temp folder.
    bool save(int slot, int mode, std::string text)
    {
        // A known extension is cut off, so the mode alone decides the format: mode 2 with
        // "Take.wav" writes "take.mp3". Any other ending stays part of the name.
        const std::string lower = base::lowerCase(text);
        if (lower.ends_with(".wav") || lower.ends_with(".mp3"))
            text = kiv::trimSpaces(base::TextView(text.substr(0, text.size() - 4))).bytes();
        const audio::Samples& s = sounds.slot(slot);
        const std::int32_t length = audio::soundLength(s);
        // An empty slot is refused before any file or folder is made.
        if (length == 0)
            return false;
        if (mode == 1) {
            // Written a block at a time beside the old file in its folder opened beneath the
            // install folder; a failed write leaves it as it was.
            base::ReplacingFile out(io.heldFolder().entryOnDisk(savePath(io, text + ".wav")));
            const bool written = audio::writeEditorWav(out, s.data(), std::size_t(length)) && out.commit();
            host.pumpMessages();
            return written;
        }
        const base::ConfinedFolder& root = io.heldFolder();
        const std::filesystem::path work = host.installFolder() / "temp" / "mp3work.wav";
        root.makeFolderOnDisk(work.parent_path());
        // Must stay open until the finished MP3 has been copied: workName and encodingName are
        // built on it, and the MP3 is opened relative to it.
        base::FileDescriptor workFolder;
        const std::filesystem::path workName = heldName(io, work, workFolder);
        if (workName.empty() || !audio::writeEditorWav(workName, s.data(), std::size_t(length)))
            return false;
        host.pumpMessages();
        controls::XpProgressBar& bar = encodingBar(host);
        placeEncodingBar(host, bar);
        bar.setProperty("Value", 0);
        bar.setVisible(true);
        bar.raise();
        host.pumpMessages();
        // Messages run while encoding, and the bar could be destroyed meanwhile; the guarded
        // pointer then turns null and the callback skips it.
        QPointer<controls::XpProgressBar> shown(&bar);
        auto& tool = common::frmTol::instance();
        // The bar moves and the window's messages run once per percent, not per chunk.
        tool.setProgressDisplay(0, [this, shown, last = 0](int percent) mutable {
            // last starts at 0, matching the value the bar was given above, so a first report of 0
            // does nothing. Reports of 12, 12 and 13 move the bar twice.
            if (percent == last)
                return;
            last = percent;
            if (shown)
                shown->setProperty("Value", percent);
            host.pumpMessages();
        });
        common::Mp3ProgressTarget = 0;
        // Encoded beside the work file in the temp folder held open, then written beside the target
        // in its folder opened beneath the install folder; a failed encoding leaves no MP3: the
        // result says so.
        const std::filesystem::path encoding = work.parent_path() / "mp3work.mp3";
        const std::filesystem::path encodingName = workName.parent_path() / encoding.filename();
        // The target's ReplacingFile is made only after the encoding has succeeded, because &&
        // stops before the lambda otherwise.
        const bool encoded = tool.encodemp3(workName, encodingName) && [&] {
            base::ReplacingFile out(io.heldFolder().entryOnDisk(savePath(io, text + ".mp3")));
            // Opening relative to workFolder avoids resolving the temp folder's path a second
            // time, and O_NOFOLLOW makes the open fail if the name has become a symbolic link.
            return out.writeFrom(base::FileDescriptor(::openat(workFolder.get(), encoding.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC))) && out.commit();
        }();
        // The callback captures this, which lives only as long as the statement, so it has to be
        // taken out before returning.
        tool.setProgressDisplay(0, {});
        bar.setVisible(false);
        // Both work files are removed whether or not the encoding succeeded.
        root.removeFileOnDisk(work);
        root.removeFileOnDisk(encoding);
        host.pumpMessages();
        return encoded;
    }

    void file()
    {
        const auto v = numbers(2);
        if (!v)
            return;
        const auto text = io.text();
        if (!text)
            return;
        // Mode 0 loads, 1 saves as WAV and 2 saves as MP3.
        const int mode = kiv::wholeInRange((*v)[0], 0, 2);
        const int slot = kiv::wholeInRange((*v)[1], 0, 3);
        const base::Text path = kiv::trimSpaces(*text);
        if (mode == 0) {
            store({ load(slot, path.bytes()) ? 1.0 : 0.0 });
            return;
        }
        // Loading has already returned, so restricted mode holds back only the saving modes, and
        // save() is not reached.
        if (io.refusedInRestrictedMode())
            return;
        store({ save(slot, mode, path.bytes()) ? 1.0 : 0.0 });
    }

    void isRiff()
    {
        const auto text = io.text();
        if (!text)
            return;
        const base::Text name = kiv::trimSpaces(*text);
        char head[4] {};
        bool riff = false;
        if (!name.empty()) {
            const base::FileDescriptor file = io.openFoundFile(io.filePath(name));
            // The tests run in this order so that nothing is read without an open file. A file
            // shorter than four bytes fails the count and gives 0, as an empty name does;
            // upper-casing lets "riff" pass too.
            riff = file && ::read(file.get(), head, 4) == 4 && base::upperCase(std::string_view(head, 4)) == "RIFF";
        }
        store({ riff ? 1.0 : 0.0 });
    }

    // The index of C and D, its sign dropped; nothing past every slot (beyond 32 bits) or NaN.
    static std::optional<std::int32_t> valueIndex(double operand) { return kiv::truncateToInt32(std::fabs(operand)); }

    void readValue()
    {
        const auto v = numbers(2);
        if (!v)
            return;
        // The sign and the fraction are dropped: an operand of -12.9 means index 12.
        const auto index = valueIndex((*v)[1]);
        std::int16_t value = 0;
        // A failed read stores 0, which is also a possible sample value, so the result alone does
        // not tell silence from an index outside the sound.
        store({ index && sounds.read(kiv::wholeInRange((*v)[0], 0, 3), *index, value) ? double(value) : 0.0 });
    }

    void writeValue()
    {
        const auto v = numbers(3);
        if (!v)
            return;
        const auto index = valueIndex((*v)[1]);
        // The limits lie just inside the 16-bit range of -32768 to 32767, so the value always fits
        // a sample.
        store({ index && sounds.write(kiv::wholeInRange((*v)[0], 0, 3), *index, kiv::wholeInRange((*v)[2], -32760, 32760)) ? 1.0 : 0.0 });
    }

    void normalise()
    {
        if (const auto v = numbers(1))
            store({ sounds.normalise(kiv::wholeInRange((*v)[0], 0, 3)) ? 1.0 : 0.0 });
    }

    void range()
    {
        const auto v = numbers(4);
        if (!v)
            return;
        // 0 fades in, 1 fades out and 2 deletes. The upper limit has to match the array's three
        // entries, since the subscript is not checked.
        const Edit edit = std::array { Edit::FadeIn, Edit::FadeOut, Edit::Delete }[kiv::wholeInRange((*v)[1], 0, 2)];
        store({ sounds.editRange(kiv::wholeInRange((*v)[0], 0, 3), edit, toInt32((*v)[2]), toInt32((*v)[3])) ? 1.0 : 0.0 });
    }

    void placeViewer()
    {
        const auto v = numbers(7);
        if (!v)
            return;
        const auto& a = *v;
        const int n = kiv::wholeInRange(a[0], 0, 3);
        // The same split decides the parent in WaveEditor::viewer(). Change both together, or x is
        // converted for a layer the viewer is not on.
        const Layer layer = n < 2 ? Layer::Fixed : Layer::Sheet;
        // The sixth operand serves twice: as the shared slider colour here, and as the first of
        // the two colours given to the viewer.
        SliderSkinColor = toInt32(a[5]);
        editor.viewer(host, n).placeAndReset(pixelCoordinate(placedX(host, layer, a[1])), pixelCoordinate(a[2]),
            pixelCoordinate(a[3]), pixelCoordinate(a[4]), gfx::toQColor(gfx::Rgb(toInt32(a[5]))),
            gfx::toQColor(gfx::Rgb(toInt32(a[6]))));
    }

    void showSlot()
    {
        const auto v = numbers(3);
        if (!v)
            return;
        // Viewer and slot are chosen separately, so viewer 0 can show slot 3. Selection and
        // playback later go by shownSlot(), not by the viewer's number.
        const int slot = kiv::wholeInRange((*v)[1], 0, 3);
        editor.viewer(host, kiv::wholeInRange((*v)[0], 0, 3)).show(slot, sounds.slot(slot), kiv::wholeInRange((*v)[2], 0, 100));
    }

    void selection()
    {
        const auto v = numbers(1);
        if (!v)
            return;
        const WaveViewer& w = editor.viewer(host, kiv::wholeInRange((*v)[0], 0, 3));
        // A selection counts only while it is shown and the viewer has a slot. The third number
        // tells a selection starting at 0 from none at all.
        if (!w.selection().shown || !w.shownSlot()) {
            store({ 0, 0, 0 });
            return;
        }
        const auto [start, count] = w.selectedValues();
        store({ double(start), double(count), 1 });
    }

    void selectionShown()
    {
        const auto v = numbers(1);
        if (!v)
            return;
        const WaveViewer& w = editor.viewer(host, kiv::wholeInRange((*v)[0], 0, 3));
        store({ w.shownSlot() && w.selection().shown ? 1.0 : 0.0 });
    }

    void clearViewer()
    {
        if (const auto v = numbers(1))
            editor.viewer(host, kiv::wholeInRange((*v)[0], 0, 3)).clear();
    }

    void showViewerPart()
    {
        const auto v = numbers(3);
        if (!v)
            return;
        WaveViewer& w = editor.viewer(host, kiv::wholeInRange((*v)[0], 0, 3));
        const bool state = kiv::wholeInRange((*v)[2], 0, 1) == 1;
        // The second operand picks what is switched: 1 the selection, 0 the viewer itself.
        if (kiv::wholeInRange((*v)[1], 0, 1) == 1)
            w.showSelection(state);
        else
            w.setVisible(state);
    }

    void enableViewer()
    {
        if (const auto v = numbers(2))
            editor.viewer(host, kiv::wholeInRange((*v)[0], 0, 3)).setEnabled(kiv::wholeInRange((*v)[1], 0, 1) == 1);
    }

    void orderViewer()
    {
        const auto v = numbers(2);
        if (!v)
            return;
        WaveViewer& w = editor.viewer(host, kiv::wholeInRange((*v)[0], 0, 3));
        if (kiv::wholeInRange((*v)[1], 0, 1) == 0)
            w.raise();
        else
            w.lower();
    }

    void playback()
    {
        const auto v = numbers(2);
        if (!v)
            return;
        const int n = kiv::wholeInRange((*v)[0], 0, 3);
        const int mode = kiv::wholeInRange((*v)[1], 0, 2);
        // These steps run for all modes: the old play file goes and the current sound stops before
        // anything new is considered. Mode 0 is therefore a plain stop, and a mode 1 request
        // without a selection also leaves silence.
        io.heldFolder().removeFileOnDisk(WaveEditor::playFile(host));
        host.pumpMessages();
        editor.stop();
        if (mode == 0)
            return;
        WaveViewer& w = editor.viewer(host, n);
        // Mode 1 plays the selection and needs one on show; mode 2 plays the whole slot and needs
        // only a slot.
        if (!w.shownSlot() || (mode == 1 && !w.selection().shown))
            return;
        const audio::Samples& s = sounds.slot(*w.shownSlot());
        const std::int32_t length = audio::soundLength(s);
        if (length == 0)
            return;
        if (mode == 2) {
            // The cursor runs over the whole slot as drawn: from its start, scrolled, to its end.
            const int slotWidth = w.samplesPerPixel() > 0 ? int(std::lround(length / w.samplesPerPixel())) : w.paneWidth();
            // The span is the cursor's left edge and width. With the slider at 30 it starts at
            // -30, and 44100 values at 100 per pixel make it 441 wide. While samplesPerPixel() is
            // not above 0 there is nothing to divide by, and the pane's width is used.
            editor.play(host, io, n, s.data(), length, { -w.sliderValue(), slotWidth });
            return;
        }
        auto [start, count] = w.selectedValues();
        // The selection may reach past the end of the sound. start is limited first because the
        // room left for count depends on it: with length 1000, start 900 and count 300, count
        // becomes 100.
        start = std::clamp<std::int64_t>(start, 0, length);
        count = std::clamp<std::int64_t>(count, 0, length - start);
        editor.play(host, io, n, s.data() + start, count, { w.selection().left, w.selection().width });
    }

    void playState()
    {
        // Two numbers are stored either way, length before position, so the program can read the
        // same pair of results whether or not a sound is playing.
        if (audio::SndIsPlaying())
            store({ double(audio::SndLength()), double(audio::SndPosition()) });
        else
            store({ 0, 0 });
    }

    void append()
    {
        // The second operand goes up to 4, one past the last slot number; append() receives that
        // value as it is.
        if (const auto v = numbers(3))
            store({ sounds.append(kiv::wholeInRange((*v)[0], 0, 3), kiv::wholeInRange((*v)[1], 0, 4), kiv::wholeInRange((*v)[2], 0, 10)) ? 1.0 : 0.0 });
    }

    void copy()
    {
        if (const auto v = numbers(2))
            store({ sounds.copy(kiv::wholeInRange((*v)[0], 0, 3), kiv::wholeInRange((*v)[1], 0, 3)) ? 1.0 : 0.0 });
    }

    void copyRange()
    {
        if (const auto v = numbers(3))
            store({ sounds.copyToClipboard(kiv::wholeInRange((*v)[0], 0, 3), toInt32((*v)[1]), toInt32((*v)[2])) ? 1.0 : 0.0 });
    }

    void clipboardTransfer()
    {
        const auto v = numbers(2);
        if (!v)
            return;
        const int slot = kiv::wholeInRange((*v)[0], 0, 3);
        // The second operand is the direction: 1 pastes the clipboard into the slot, 0 takes the
        // slot into the clipboard.
        store({ (kiv::wholeInRange((*v)[1], 0, 1) == 1 ? sounds.pasteClipboard(slot) : sounds.takeIntoClipboard(slot)) ? 1.0 : 0.0 });
    }

    void clipboardLength()
    {
        const auto v = numbers(1);
        if (!v)
            return;
        // 1 asks for the clipboard's length. 0 empties it, giving its memory back through the
        // swap, and stores the new length of 0.
        if (kiv::wholeInRange((*v)[0], 0, 1) == 1) {
            store({ double(audio::soundLength(sounds.clipboard())) });
            return;
        }
        audio::Samples().swap(sounds.clipboard());
        store({ 0 });
    }
};

}

void execWav(StatementIo& io, StatementHost& host)
{
    Wav w { io, host, waveEditor(host) };
    switch (io.option()) {
    case 'A': w.erase(); break;
    case 'B': w.file(); break;
    case 'C': w.readValue(); break;
    case 'D': w.writeValue(); break;
    case 'E': w.normalise(); break;
    case 'F': w.range(); break;
    case 'G': w.placeViewer(); break;
    case 'H': w.showSlot(); break;
    case 'I': w.selection(); break;
    case 'J': w.selectionShown(); break;
    case 'K': w.clearViewer(); break;
    case 'L': w.showViewerPart(); break;
    case 'M': w.enableViewer(); break;
    case 'N': w.orderViewer(); break;
    case 'O': w.playback(); break;
    case 'P': w.playState(); break;
    case 'Q': w.append(); break;
    case 'R': w.copy(); break;
    case 'S': w.copyRange(); break;
    case 'T': w.clipboardTransfer(); break;
    case 'U': w.clipboardLength(); break;
    case 'V': w.isRiff(); break;
    // An unknown letter reads no operands and stores nothing.
    default: break;
    }
}

}
