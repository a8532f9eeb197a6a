#pragma once

// What the two keyboards share: the boxes the keys edit, and the key set on
// its panels Picture3 and Picture4 with the case and key-set switches.

#include "keyboards/key_rules.h"
#include "keyboards/key_set.h"

#include <functional>
#include <map>

class QLineEdit;
class QPlainTextEdit;

namespace controls {
class IsButton;
}
namespace forms {
class Form;
class PictureBox;
}
namespace richtext {
class RichTextBox;
}

namespace keyboards {

// The box the keys edit.
class TargetBox {
public:
    virtual ~TargetBox() = default;
    // chars goes in at the caret (replacing a selection in a rich-text box).
    virtual void type(base::TextView chars) = 0;
    virtual void deleteForward() = 0;
    virtual void deleteBackward() = 0;
    virtual void caretLeft() = 0;
    virtual void caretRight() = 0;
    virtual void clear() = 0;
    virtual void focus() = 0;
};

// A one-line or multi-line text box, rebuilt by the plain rules; a selection
// is not replaced.
class PlainBox final : public TargetBox {
public:
    explicit PlainBox(QLineEdit& line);
    explicit PlainBox(QPlainTextEdit& lines);

    BoxText content() const;
    void setContent(const BoxText& box);

    void type(base::TextView chars) override { setContent(typed(content(), chars)); }
    void deleteForward() override { setContent(deletedForward(content())); }
    void deleteBackward() override { setContent(deletedBackward(content())); }
    void caretLeft() override { setContent(keyboards::caretLeft(content())); }
    void caretRight() override { setContent(keyboards::caretRight(content())); }
    void clear() override { setContent({}); }
    void focus() override;

private:
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_lines = nullptr;
};

// The rich-text box: typing replaces the selection and takes the format at the caret.
class RichBox final : public TargetBox {
public:
    explicit RichBox(richtext::RichTextBox& box)
        : m_box(box)
    {
    }

    void type(base::TextView chars) override;
    void deleteForward() override;
    void deleteBackward() override;
    void caretLeft() override;
    void caretRight() override;
    void clear() override;
    void focus() override;

private:
    void deleteAtCaret();

    richtext::RichTextBox& m_box;
};

// Does an editing key (character, delete, caret, new line, tab, clear) on box.
void pressEditingKey(const Key& key, base::TextView caption, TargetBox& box);

// The keys isButton1 of one keyboard on the key panel and digit panel, and the
// keys beside the edit box on the window. Case and key-set keys act here;
// every other key goes to the window's handler.
class KeyPanel {
public:
    using Handler = std::function<void(const Key&, base::TextView caption)>;

    KeyPanel(forms::Form& window, Keyboard keyboard, forms::PictureBox& panel, forms::PictureBox& digits, Handler handler);

    controls::IsButton& button(int index) const;
    // The keys of the rows in the columns given, keyWidth wide.
    void place(const std::array<int, 11>& lefts, int keyWidth);

private:
    void press(const Key& key);
    void switchCase();

    forms::PictureBox& m_digits;
    std::vector<Key> m_keys;
    std::map<int, controls::IsButton*> m_buttons;
    Handler m_handler;
};

}

namespace keyboards {

// The screen's mouse pointer back to the default, whoever changed it.
void showDefaultPointer();

}
