#pragma once

// isButton: a push or toggle button drawn in one of eleven looks (Style
// 0..10), with an icon in five placements, a caption in five alignments,
// optional custom colours and hover tracking.
//
// Properties by name: Style, Caption, IconAlign, IconSize, CaptionAlign,
// NonThemeStyle, Enabled, ShowFocus, UseCustomColors, BackColor,
// HighlightColor, FontColor, FontHighlightColor, ToolTipText, ToolTipTitle,
// ToolTipIcon, ToolTipType, ToolTipBackColor, ToolTipForeColor, ButtonType,
// MousePointer, Value, MaskColor, UseMaskColor, RoundedBordersByTheme,
// Version (read only), FontName/FontSize/...; the icon through setIcon().
// Events: Click, MouseEnter, MouseLeave, KeyDown, KeyPress, KeyUp. Looks 5 and 7 to 10 keep their
// insets and regions; their faces come from painters of their own.

#include "forms/user_control.h"

#include <QImage>
#include <QRect>

#include <memory>

class QShortcut;

namespace controls {

class IsButtonAbout;
class IsButtonTip;

class IsButton : public forms::UserControl {
    Q_OBJECT
public:
    explicit IsButton(QWidget* parent = nullptr);
    ~IsButton() override;

    std::string typeName() const override { return "isButton"; }
    forms::Control* createSibling(QWidget* parent) const override { return new IsButton(parent); }
    void attached() override;

    void initProperties() override;
    void readProperties(const forms::PropertyBag& bag) override;
    void writeProperties(forms::PropertyBag& bag) const override;
    // About shows the floating About panel; OpenLink(link) opens a web address or file in the
    // desktop's own program and gives 33 when it did, 2 when it did not.
    bool call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result) override;
    IsButtonAbout* aboutPanel() const { return m_about.get(); }
    // The tool tip window made when the mouse came over the control; null when there is none.
    IsButtonTip* toolTipWindow() const { return m_tip.get(); }

    // The drawing pass.
    void refresh();
    // The layout pass: minimum size, face and caption boxes, region, then refresh.
    void layout();

    static constexpr const char* version = "3.5.0";

    int buttonStyle() const { return m_style; }
    void setButtonStyle(int style);
    const base::Text& caption() const { return m_caption; }
    void setCaption(base::Text caption);
    const QImage& icon() const { return m_icon; }
    void setIcon(const QImage& icon);
    bool value() const { return m_value; }
    void setValue(bool value);
    bool buttonEnabled() const { return m_enabled; }
    void setButtonEnabled(bool enabled);

    // 1 normal, 2 hot, 3 pressed or checked, 4 disabled; 0 before the first event.
    int buttonState() const { return m_buttonState; }
    int iconInset() const { return m_iconInset; }
    QRect faceRect() const { return m_faceRect; }
    gfx::Box captionRect() const { return m_captionRect; }
    unsigned captionFormat() const { return m_captionFormat; }
    bool hoverTracking() const { return m_hoverTracking; }

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    gfx::Rgb surfaceFill() const override { return m_surfaceBack; }
    void resized() override { layout(); }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    gfx::Rgb cc(gfx::Rgb custom, gfx::Rgb system) const { return m_useCustomColors ? custom : system; }
    void setBackground(gfx::Rgb color);
    void drawFace();
    bool drawThemeButton(int themeState);
    // The painters of the larger looks; each draws the whole face for the state.
    void paintStyle5Standard(int state);
    void paintStyle5Custom(int state);
    void paintStyle7(int state);
    void paintStyle8(int state);
    void paintStyle9(int state);
    void paintStyle10(int state);
    void drawIcon();
    void drawCaption();
    void applyWindowRegion();
    // The click of the platform: true when Click was raised.
    bool clickHandling();
    // The window passed the control its access key (the letter after "&").
    void accessKeyPressed();
    void updateAccessKey();
    void changedWithLayout(const char* name);
    void changedWithRefresh(const char* name);

    int m_style = 0;
    base::Text m_caption;
    QImage m_icon;
    int m_iconAlign = 1;
    int m_iconSize = 16;
    int m_captionAlign = 0;
    int m_nonThemeStyle = 0;
    bool m_enabled = true;
    bool m_showFocus = false;
    bool m_useCustomColors = false;
    gfx::Rgb m_backColor = 0;
    gfx::Rgb m_highlightColor = 0;
    gfx::Rgb m_fontColor = 0;
    gfx::Rgb m_fontHighlightColor = 0;
    base::Text m_toolTipTitle;
    int m_toolTipIcon = 0;
    int m_toolTipType = 1;
    gfx::Rgb m_toolTipBackColor = 0;
    gfx::Rgb m_toolTipForeColor = 0;
    int m_buttonType = 0;
    int m_mousePointer = 0;
    bool m_value = false;
    gfx::Rgb m_maskColor = 0;
    bool m_useMaskColor = false;
    bool m_roundedBordersByTheme = false;

    int m_buttonState = 0;
    bool m_hasFocus = false;
    bool m_isShown = false;
    QRect m_faceRect;
    gfx::Box m_captionRect;
    unsigned m_captionFormat = gfx::TextWordBreak | gfx::TextCenter;
    int m_iconInset = 4;
    int m_lastMouseButton = 0;
    bool m_mouseInside = false;
    bool m_hoverTracking = false;
    bool m_newInstance = true;
    gfx::Rgb m_surfaceBack = 0;
    QShortcut* m_accessKey = nullptr;
    void createBalloonTip();
    void removeBalloonTip();
    // While the control's own tip is up, the container's tip text is kept here and the
    // container's own is empty.
    base::Text m_heldToolTip;
    bool m_toolTipHeld = false;
    std::unique_ptr<IsButtonTip> m_tip;
    std::unique_ptr<IsButtonAbout> m_about;
};

}
