#pragma once

// Frame: a container with a caption in its border (Caption, BorderStyle).
// Shape: Shape (0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded
// rectangle, 5 rounded square), BorderColor, BorderWidth, BorderStyle
// (0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot,
// 6 inside solid), FillColor, FillStyle (0 solid, 1 transparent, 2 to 7
// hatches), BackStyle (0 transparent, 1 opaque), DrawMode (1 to 16: the
// figure's pixels are combined with what lies beneath by that raster mode). Line: X1, Y1, X2, Y2 in the window's scale, BorderColor, BorderWidth, BorderStyle. Shapes and lines
// take no input. Image: Picture (a file path by name; setPicture() from
// code), Stretch, BorderStyle; events Click, DblClick, Mouse*.

#include "forms/control.h"

#include <QImage>

class QPainter;

namespace forms {

class Frame : public Control {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    std::string typeName() const override { return "Frame"; }
    Control* createSibling(QWidget* parent) const override { return new Frame(parent); }

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    base::Text m_caption;
    int m_borderStyle = 1;
    int m_appearance = 1; // 0 flat, 1 three-dimensional
};

class Shape : public Control {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    std::string typeName() const override { return "Shape"; }
    Control* createSibling(QWidget* parent) const override { return new Shape(parent); }

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFigure(QPainter& painter, bool smooth) const;
    // The parent and the lower siblings as they are drawn under this shape.
    QImage grabBeneath();

    bool m_grabbing = false;
    int m_shape = 0;
    gfx::Rgb m_borderColor = gfx::systemColorValue(gfx::WindowText);
    int m_borderWidth = 1;
    int m_borderStyle = 1;
    gfx::Rgb m_fillColor = 0;
    int m_fillStyle = 1;
    int m_backStyle = 0;
    int m_drawMode = 13;
};

class Line : public Control {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);
    std::string typeName() const override { return "Line"; }
    Control* createSibling(QWidget* parent) const override { return new Line(parent); }

    // End points in pixels of the container; the properties keep fractions as set.
    QPoint from() const { return m_from.toPoint(); }
    QPoint to() const { return m_to.toPoint(); }

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    double pixelsOf(double units) const;

    QPointF m_from;
    QPointF m_to { 100, 0 };
    gfx::Rgb m_borderColor = gfx::systemColorValue(gfx::WindowText);
    int m_borderWidth = 1;
    int m_borderStyle = 1;
};

class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    std::string typeName() const override { return "Image"; }
    Control* createSibling(QWidget* parent) const override { return new Image(parent); }

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    base::Text m_picturePath;
    bool m_stretch = false;
    int m_borderStyle = 0;
};

}
