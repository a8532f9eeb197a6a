#pragma once

// The CD player: one button per track of the disc in the first CD drive (27
// at most), a stop and a close button. It asks the drive every half second,
// so that a disc put in shows its buttons and a disc taken out hides them.

#include "cdtools/cd_audio_device.h"
#include "cdtools/cd_tool_context.h"

#include <QDialog>
#include <QTimer>

namespace cdtools {

class CdPlayer : public QDialog {
public:
    static constexpr int MaximumTracks = 27;

    explicit CdPlayer(CdToolContext context, QWidget* parent = nullptr);

    controls::FlatBtn* closeButton() const { return m_close; }
    controls::FlatBtn* stopButton() const { return m_stop; }
    controls::FlatBtn* trackButton(int index) const { return m_trackButtons[index]; }
    CdAudioDevice& cdAudio() { return m_cdAudio; }
    int trackCount() const { return m_trackCount; }

private:
    bool send(const std::string& command);
    void setUpDisc();
    void tick();
    void hideTracks();

    CdToolContext m_context;
    CdAudioDevice m_cdAudio;
    int m_trackCount = 0;
    bool m_discReady = false;
    bool m_timerBusy = false;
    controls::FlatBtn* m_close = nullptr;
    controls::FlatBtn* m_stop = nullptr;
    controls::FlatBtn* m_trackButtons[MaximumTracks] {};
    QTimer m_timer;
};

}
