#pragma once

// PictureBox: a drawing surface with a persistent image, that can also hold
// other controls. Picture (a file path when set by name; setPicture() from
// code), AutoSize, BorderStyle (0 none, 1 single, drawn over the controls it holds, as the
// edge of its inner area), and the drawing settings
// and methods of its surface (ScaleMode, ScaleLeft ..., CurrentX, DrawMode,
// Line, Circle, PSet, Point, Print, Cls ...). Drawing from code goes to
// surface(), which shows when the event loop next runs.

#include "forms/control.h"
#include "forms/picture_surface.h"

namespace forms {

class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "PictureBox"; }
    Control* createSibling(QWidget* parent) const override { return new PictureBox(parent); }

    PictureSurface& surface() { return m_surface; }
    const PictureSurface& surface() const { return m_surface; }
    const QImage& picture() const { return m_surface.picture(); }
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
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyBorder();

    PictureSurface m_surface;
    base::Text m_picturePath;
    bool m_autoSize = false;
    int m_borderStyle = 1;
    QWidget* m_border = nullptr;
};

}
