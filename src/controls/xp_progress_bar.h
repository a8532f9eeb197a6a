#pragma once

// XP_ProgressBar: a progress bar that draws itself in one of ten looks (Scrolling 0 to 9),
// horizontal or vertical for the looks 0 to 2, with an optional centred percentage text.
//
// Properties by name: Color, min, max, Orientation, Scrolling, ShowText, Value, BrushStyle
// (write only), the font through FontName/FontSize/...; the picture of look 8 through setImage().
// Method: DrawProgressBar. It raises no events.
//
// Value v stores the percentage Percent = v * 100 / max + min, which all drawing uses; a redraw
// caps Percent at 100. Everything is drawn into a back buffer that only grows and is then copied
// onto the control's surface.

#include "forms/user_control.h"

#include <QImage>

namespace controls {

class XpProgressBar : public forms::UserControl {
    Q_OBJECT
public:
    explicit XpProgressBar(QWidget* parent = nullptr);

    std::string typeName() const override { return "XP_ProgressBar"; }
    forms::Control* createSibling(QWidget* parent) const override { return new XpProgressBar(parent); }

    void readProperties(const forms::PropertyBag& bag) override;
    void writeProperties(forms::PropertyBag& bag) const override;

    // Repaints the whole control: background, look, text, then the copy to the surface.
    void drawProgressBar();

    gfx::Rgb color() const { return m_color; }
    void setColor(gfx::Rgb color);
    int brushStyle() const { return m_brushStyle; }
    void setBrushStyle(int style);
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    double min() const { return m_min; }
    void setMin(double min);
    double max() const { return m_max; }
    void setMax(double max);
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int scrolling() const { return m_scrolling; }
    void setScrolling(int look);
    bool showText() const { return m_showText; }
    void setShowText(bool show);
    double percent() const { return m_percent; }
    double value() const;
    // False (and nothing changes) when max is 0.
    bool setValue(double value);

    // The back buffer: made when there is none and the size is not empty, made again only when
    // the control needs a larger one. The hDC setting of the classic control.
    void ensureBackBuffer();
    int bufferWidth() const { return m_buffer.width(); }
    int bufferHeight() const { return m_buffer.height(); }
    bool bufferReady() const { return m_bufferReady; }

    // Copies the back buffer's rectangle at (xSrc, ySrc) onto target at (xDst, yDst); a width or
    // height of 0 or less takes the buffer's own.
    void pDraw(gfx::Canvas& target, int xSrc, int ySrc, int width, int height, int xDst, int yDst) const;

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    bool call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result) override;
    void resized() override;

private:
    // Where the drawing steps paint: the back buffer, or the surface when there is none.
    gfx::Canvas& drawTarget();
    void changed(const char* name, bool redraw);

    gfx::Rgb m_color = 0;
    int m_brushStyle = 0;
    QImage m_image;
    double m_min = 0;
    double m_max = 100;
    double m_percent = 0;
    int m_orientation = 0;
    int m_scrolling = 0;
    bool m_showText = false;
    gfx::Canvas m_buffer;
    bool m_bufferReady = false;
};

}
