/*
 * Plays the decoded frames of an AVI clip by timer. Open reads the whole clip into memory, counts
 * its size in m_share and shows the first frame without starting; Play starts the timer, whose
 * ticks move m_frame on and repaint. m_frame must index a frame of m_clip, so Open and Close set
 * it back to 0.
 */
#include "runwindow/animation_clip.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "gfx/color.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace runwindow {

AnimationClip::AnimationClip(QWidget* parent)
    : Control(parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] { advance(); });
}

void AnimationClip::advance()
{
    if (!m_clip)
        return;
    // Wraps to the start: three frames run 0, 1, 2, 0. The clip must hold at least one frame, as
    // the count is the divisor.
    m_frame = (m_frame + 1) % int(m_clip->frames.size());
    update();
}

namespace {

// Counts pixels only, four bytes each: two frames of 320 by 200 make 512000.
std::size_t clipBytes(const AviClip& clip)
{
    std::size_t bytes = 0;
    for (const auto& frame : clip.frames)
        bytes += frame.size() * sizeof(std::uint32_t);
    return bytes;
}

}

bool AnimationClip::call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result)
{
    const auto is = [&](const char* n) { return base::equalsIgnoringCase(method, n); };
    if (is("Open")) {
        m_timer.stop();
        std::optional<AviClip> clip = args.empty() ? std::nullopt : readAviClipFile(base::fileNamePath(args[0].toText()));
        // Past the clips' budget this throws, the clip shown kept.
        m_share.resize(clip ? clipBytes(*clip) : 0);
        m_clip = std::move(clip);
        m_frame = 0;
        update();
        // An unreadable file has by now replaced the old clip with none. The call still returns
        // true, since the method itself was recognised.
        if (!m_clip)
            reportError("The file is no clip that can be played.");
        return true;
    }
    if (is("Play")) {
        if (m_clip) {
            // Limits a frame to between 10 ms and 10 s before the cut to whole milliseconds: 33367
            // gives 33, and the interval can never be 0.
            const std::int64_t microseconds = std::clamp<std::int64_t>(m_clip->microsecondsPerFrame, 10000, 10000000);
            m_timer.start(int(microseconds / 1000));
        }
        return true;
    }
    if (is("Stop")) {
        // m_frame stays, so Play goes on from the frame shown.
        m_timer.stop();
        return true;
    }
    if (is("Close")) {
        m_timer.stop();
        m_clip.reset();
        m_share.resize(0);
        m_frame = 0;
        update();
        return true;
    }
    return Control::call(method, args, result);
}

bool AnimationClip::getOwnProperty(std::string_view name, forms::Value& out) const
{
    if (base::equalsIgnoringCase(name, "BackStyle"))
        out = m_backStyle;
    else if (base::equalsIgnoringCase(name, "Center"))
        out = m_center;
    else
        return false;
    return true;
}

bool AnimationClip::setOwnProperty(std::string_view name, const forms::Value& value)
{
    if (base::equalsIgnoringCase(name, "BackStyle"))
        m_backStyle = std::clamp(value.toInt(), 0, 1);
    else if (base::equalsIgnoringCase(name, "Center"))
        m_center = value.toBool();
    else
        return false;
    update();
    return true;
}

std::vector<std::string_view> AnimationClip::ownPropertyNames() const
{
    return { "BackStyle", "Center" };
}

void AnimationClip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_backStyle == 1)
        painter.fillRect(rect(), gfx::toQColor(backColor()));
    if (!m_clip)
        return;
    const auto& pixels = m_clip->frames[std::size_t(m_frame)];
    // The QImage wraps the clip's pixels without copying them, so the clip must stay unchanged
    // until drawn.
    const QImage frame(reinterpret_cast<const uchar*>(pixels.data()), m_clip->width, m_clip->height, QImage::Format_ARGB32);
    // A clip wider than the control gets a negative offset: 160 in 100 gives -30, cutting both
    // sides evenly.
    const QPoint at = m_center ? QPoint((width() - m_clip->width) / 2, (height() - m_clip->height) / 2) : QPoint();
    painter.drawImage(at, frame);
}

}
