#pragma once

// PictureBox: a drawing surface with a persistent back buffer, that can also
// hold other controls. Picture (a file path when set by name; setPicture()
// from code), AutoRedraw, AutoSize, BorderStyle (0 none, 1 single), ScaleMode
// (1 twips, 3 pixels: the unit of ScaleWidth and ScaleHeight). Methods: Cls.
// Drawing goes to canvas(); call update() to show it.

#include "forms/control.h"
#include "gfx/canvas.h"

namespace forms {

class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "PictureBox"; }
    Control* createSibling(QWidget* parent) const override { return new PictureBox(parent); }

    gfx::Canvas& canvas() { return m_canvas; }
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // Clears the surface to the back colour and the picture.
    void cls();

    bool call(std::string_view method, std::vector<Value>& args, Value& result) override;

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void colorsChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double ownScale(int pixels) const;

    gfx::Canvas m_canvas;
    QImage m_picture;
    std::string m_picturePath;
    bool m_autoRedraw = false;
    bool m_autoSize = false;
    int m_borderStyle = 1;
    int m_scaleMode = 1;
};

}
