/*
 * Plays a picture file through a QMovie and paints its current frame. After load has started the
 * movie, its signals drive repainting and resizing. m_loaded gates painting, fitting and Play, so
 * a file that cannot be read leaves the control blank.
 */
#include "runwindow/animated_picture.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "qttext/qt_text.h"

#include <QPainter>

#include <algorithm>

namespace runwindow {

AnimatedPicture::AnimatedPicture(QWidget* parent)
    : Control(parent)
{
    // Keeps decoded frames, so later rounds of the animation need not decode them again.
    m_movie.setCacheMode(QMovie::CacheAll);
    connect(&m_movie, &QMovie::updated, this, [this] { update(); });
    connect(&m_movie, &QMovie::resized, this, [this] { fitToPicture(); });
}

// The name is kept even if loading fails, so Filename reads back what was set. With an empty path
// the movie still holds its old file, but m_loaded hides it and bars Play.
void AnimatedPicture::load(const base::Text& path)
{
    m_movie.stop();
    m_fileName = path;
    m_loaded = false;
    if (path.empty()) {
        update();
        return;
    }
    m_movie.setFileName(qttext::pathToQString(base::fileNamePath(path)));
    m_loaded = m_movie.isValid();
    if (m_loaded) {
        // Decodes the first frame before starting, so that fitToPicture has a size to take.
        m_movie.jumpToFrame(0);
        fitToPicture();
        m_movie.start();
    }
    update();
}

void AnimatedPicture::fitToPicture()
{
    if (m_autoSize && m_loaded && !m_movie.currentImage().isNull())
        resizeNow(m_movie.currentImage().size());
}

bool AnimatedPicture::call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result)
{
    if (base::equalsIgnoringCase(method, "Play")) {
        if (m_loaded && m_movie.state() != QMovie::Running)
            m_movie.start();
        return true;
    }
    if (base::equalsIgnoringCase(method, "Stop")) {
        m_movie.stop();
        return true;
    }
    return Control::call(method, args, result);
}

bool AnimatedPicture::getOwnProperty(std::string_view name, forms::Value& out) const
{
    if (base::equalsIgnoringCase(name, "Filename"))
        out = m_fileName;
    else if (base::equalsIgnoringCase(name, "speed"))
        out = m_speed;
    else if (base::equalsIgnoringCase(name, "AutoSize"))
        out = m_autoSize;
    else
        return false;
    return true;
}

bool AnimatedPicture::setOwnProperty(std::string_view name, const forms::Value& value)
{
    if (base::equalsIgnoringCase(name, "Filename")) {
        load(value.toText());
    } else if (base::equalsIgnoringCase(name, "speed")) {
        // Out-of-range values read back clamped: 2000 becomes 1000. QMovie counts in percent, so
        // 50 gives 100 and 1000 gives 2000.
        m_speed = std::clamp(value.toInt(), 0, 1000);
        // 50 plays at the picture's own pace; 0 at the slowest the movie allows.
        m_movie.setSpeed(std::max(1, m_speed * 2));
    } else if (base::equalsIgnoringCase(name, "AutoSize")) {
        m_autoSize = value.toBool();
        fitToPicture();
    } else {
        return false;
    }
    return true;
}

std::vector<std::string_view> AnimatedPicture::ownPropertyNames() const
{
    return { "Filename", "speed", "AutoSize" };
}

void AnimatedPicture::paintEvent(QPaintEvent*)
{
    const QImage picture = m_loaded ? m_movie.currentImage() : QImage();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

}
