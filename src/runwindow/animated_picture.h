#pragma once

// AnimatedPicture: an animated picture (GIF) shown at its own size from the top left. Filename
// loads a picture and runs its animation (empty: none); speed 0..1000, 50 the picture's own pace;
// AutoSize makes the control take the picture's size. Methods Play and Stop.

#include "forms/control.h"

#include <QMovie>

namespace runwindow {

class AnimatedPicture : public forms::Control {
    Q_OBJECT
public:
    explicit AnimatedPicture(QWidget* parent = nullptr);
    std::string typeName() const override { return "AnimatedPicture"; }
    forms::Control* createSibling(QWidget* parent) const override { return new AnimatedPicture(parent); }

    bool call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result) override;

    bool running() const { return m_movie.state() == QMovie::Running; }
    int frameNumber() const { return m_movie.currentFrameNumber(); }

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load(const base::Text& path);
    void fitToPicture();

    QMovie m_movie;
    base::Text m_fileName;
    bool m_loaded = false;
    int m_speed = 50;
    bool m_autoSize = false;
};

}
