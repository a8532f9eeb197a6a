/*
 * Keeps the run's wave editor in the host's family states, makes viewers when first asked for, and
 * plays samples by way of a file in the temp folder. The viewers' callbacks hold a plain pointer
 * to the editor, so it must stay in place for as long as they can be called.
 */
#include "runwindow/statements/sound/wave_editor.h"

#include "controls/wave_viewer.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/statement_io.h"

namespace runwindow {

WaveEditor& waveEditor(StatementHost& host)
{
    return host.familyStates().get<WaveEditor>();
}

WaveViewer& WaveEditor::viewer(StatementHost& host, int v)
{
    // at() throws for a number outside 0 to 3, which is why the plain subscripts below need no
    // check of their own.
    if (!m_viewers.at(v)) {
        QWidget* container = v < 2 ? static_cast<QWidget*>(&host.windowControl()) : static_cast<QWidget*>(host.sheet());
        // Viewers 2 and 3 fall back to the window when there is no sheet. The Qt parent owns the
        // viewer; the array only points at it.
        auto* viewer = new WaveViewer(container ? container : &host.windowControl());
        viewer->setObjectName(QStringLiteral("Strgraphe%1").arg(v));
        viewer->slotSound = [this](int s) { return &sounds.slot(s); };
        viewer->stopPlayback = [this] { stop(); };
        m_viewers[v] = viewer;
    }
    return *m_viewers[v];
}

std::filesystem::path WaveEditor::playFile(const StatementHost& host)
{
    return host.installFolder() / "temp" / "-son-.wav";
}

void WaveEditor::stop()
{
    m_player.stop();
}

void WaveEditor::play(StatementHost& host, const StatementIo& io, int v, const std::int16_t* values, std::int64_t count,
    controls::CursorSpan span)
{
    m_playViewer = v;
    const std::filesystem::path file = playFile(host);
    const controls::ClipFile clip {
        [&io, file](std::string_view bytes) {
            io.heldFolder().makeFolderOnDisk(file.parent_path());
            return io.writeFoundFile(file, bytes);
        },
        [&io, file] { return io.openFoundFile(file); },
    };
    m_player.play(&host.windowControl(), viewer(host, v), clip, values, std::size_t(count), span, [&host] { host.pumpMessages(); });
}

}
