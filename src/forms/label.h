#pragma once

// Label: a caption on the window. Caption, Alignment (0 left, 1 right,
// 2 centre), AutoSize, Appearance (0 flat, 1 three-dimensional: a single
// border is drawn sunken), BackStyle (0 transparent, 1 opaque), BorderStyle
// (0 none, 1 single), WordWrap, UseMnemonic. Events: Click, DblClick, Mouse*.

#include "forms/control.h"

namespace forms {

class Label : public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    std::string typeName() const override { return "Label"; }
    Control* createSibling(QWidget* parent) const override { return new Label(parent); }

    const base::Text& caption() const { return m_caption; }
    void setCaption(base::TextView caption);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();

    base::Text m_caption;
    int m_alignment = 0;
    bool m_autoSize = false;
    int m_appearance = 1;
    int m_backStyle = 1;
    int m_borderStyle = 0;
    bool m_wordWrap = false;
    bool m_useMnemonic = true;
};

}
