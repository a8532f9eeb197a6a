#pragma once

// FlatBtn: the flat owner-drawn push button. Its face is flat, a vertical
// gradient or a rounded shape, with an optional border, an icon of the shared
// icon lists and a caption; it lights up under the mouse, shifts its caption
// while pressed and can work as a check box.
//
// Properties by name: Color, ForeColor, BackColor, HColor, MouseOnColor,
// SelectedColor, Bordure, Enabled, Caption, icone, picone, ticone, talign,
// tforme, bcouleur, CheckBox, Value, ShowFocus, FontName/FontSize/... (the
// caption font), hwnd. Events: Click, MouseDown, MouseMove, MouseUp
// (Button, Shift, X, Y in pixels), MouseOver.

#include "forms/user_control.h"

#include <QImage>

namespace controls {

class FlatBtn : public forms::UserControl {
    Q_OBJECT
public:
    explicit FlatBtn(QWidget* parent = nullptr);

    std::string typeName() const override { return "FlatBtn"; }
    forms::Control* createSibling(QWidget* parent) const override { return new FlatBtn(parent); }

    void initProperties() override;
    void readProperties(const forms::PropertyBag& bag) override;
    void writeProperties(forms::PropertyBag& bag) const override;

    // Redraws the whole button.
    void refresh();

    gfx::Rgb color() const { return m_color; }
    void setColor(gfx::Rgb c);
    gfx::Rgb buttonForeColor() const { return m_foreColorValue; }
    void setButtonForeColor(gfx::Rgb c);
    gfx::Rgb buttonBackColor() const { return m_backColorValue; }
    void setButtonBackColor(gfx::Rgb c);
    int hColor() const { return m_hColor; }
    void setHColor(int width);
    gfx::Rgb mouseOnColor() const { return m_mouseOnColor; }
    void setMouseOnColor(gfx::Rgb c);
    gfx::Rgb selectedColor() const { return m_selectedColor; }
    void setSelectedColor(gfx::Rgb c);
    bool bordure() const { return m_bordure; }
    void setBordure(bool on);
    bool buttonEnabled() const { return m_enabled; }
    void setButtonEnabled(bool on);
    const base::Text& caption() const { return m_caption; }
    void setCaption(base::TextView caption);
    int icone() const { return m_icone; }
    void setIcone(int index);
    int picone() const { return m_picone; }
    void setPicone(int placement);
    int ticone() const { return m_ticone; }
    void setTicone(int size);
    int talign() const { return m_talign; }
    void setTalign(int align);
    int tforme() const { return m_tforme; }
    void setTforme(int shape);
    gfx::Rgb bcouleur() const { return m_bcouleur; }
    void setBcouleur(gfx::Rgb rule);
    bool checkBox() const { return m_checkBox; }
    void setCheckBox(bool on);
    bool value() const { return m_value; }
    // Refused unless the button is a check box; error then holds why.
    bool setValue(bool checked, base::Text* error = nullptr);
    bool showFocus() const { return m_showFocus; }
    void setShowFocus(bool on);
    // The caption font (the live font of the drawing surface).
    void setCaptionFont(const QFont& font);

    // 0 normal, 1 hovered, 2 pressed.
    int buttonState() const { return m_state; }

    // Height the text takes in the button's font, its lines broken to fit the width.
    int textHeight(base::TextView text, int width) const;

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    gfx::Rgb surfaceFill() const override { return m_surfaceBack; }
    void resized() override { refresh(); }
    void changeEvent(QEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void changed(const char* name);
    gfx::Rgb faceColor() const;
    void endHover();
    std::vector<forms::Value> mouseArgs(const QMouseEvent* event, bool pressedButtons) const;

    gfx::Rgb m_color = 0;
    gfx::Rgb m_foreColorValue = 0;
    gfx::Rgb m_backColorValue = 0;
    int m_hColor = 1;
    gfx::Rgb m_mouseOnColor = 0;
    gfx::Rgb m_selectedColor = 0;
    bool m_bordure = true;
    bool m_enabled = true;
    base::Text m_caption;
    int m_icone = 0;
    int m_picone = 0;
    int m_ticone = 0;
    int m_talign = 0;
    int m_tforme = 0;
    gfx::Rgb m_bcouleur = 0;
    bool m_checkBox = false;
    bool m_value = false;
    bool m_showFocus = true;
    int m_storedStyle = 0;

    int m_state = 0;
    bool m_tracking = false;
    bool m_clickInProgress = false;
    bool m_hasFocus = false;
    bool m_pressCancelled = false;
    gfx::Rgb m_surfaceBack = 0;
    // The icon element: picture, size and place kept between redraws.
    QImage m_iconPicture;
    QRect m_iconRect { 5, 0, 16, 16 };
    bool m_iconVisible = false;
};

// Each byte of c1 moved p percent of the way to c2, rounded half to even.
gfx::Rgb blendColor(gfx::Rgb c1, gfx::Rgb c2, double percent);

}
