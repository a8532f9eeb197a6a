#pragma once

// TextBox: one line or, with MultiLine, several. Text, MaxLength (0 = no
// limit), MultiLine, Locked, PasswordChar, Alignment (0 left, 1 right,
// 2 centre), SelStart, SelLength, SelText, BorderStyle. Events: Change and
// the key, mouse and focus events.

#include "forms/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace forms {

class TextBox : public Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "TextBox"; }
    Control* createSibling(QWidget* parent) const override { return new TextBox(parent); }

    base::Text text() const;
    void setText(base::TextView text);

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    void build(bool multiLine);
    void applySettings();
    int selectionStart() const;
    int selectionLength() const;
    void select(int start, int length);

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    int m_maxLength = 0;
    bool m_locked = false;
    base::Text m_passwordChar;
    int m_alignment = 0;
    int m_borderStyle = 1;
};

}
