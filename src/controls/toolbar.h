#pragma once

// Toolbar: a row of buttons, each with a key, a caption, a tip, a picture number in the bound
// image list, a tag, and its own visibility and enabling. A click on a button raises
// ButtonClick with the button's index (1-based). The bar takes the height of its highest shown
// button; its width is the program's.
//
// Properties by name: Appearance, BorderStyle, Style, TextAlignment (0 or 1, kept for the
// look), plus the common ones. The background of every toolbar is one shared colour.

#include "forms/control.h"

#include <QList>
#include <QPixmap>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QHBoxLayout;
class QToolButton;

namespace controls {

class Toolbar : public forms::Control {
    Q_OBJECT
public:
    struct Entry {
        base::Text text;
        base::Text tag;
        bool visible = true;
        bool enabled = true;
    };
    struct Button {
        base::Text key;
        base::Text caption;
        base::Text toolTipText;
        int image = 0; // 1-based in the image list, 0 for none
        base::Text tag;
        bool visible = true;
        bool enabled = true;
        std::vector<Entry> entries {};
    };
    // The picture of a number, null when the list has none.
    using ImageList = std::function<QPixmap(int)>;

    explicit Toolbar(QWidget* parent = nullptr);

    std::string typeName() const override { return "Toolbar"; }
    forms::Control* createSibling(QWidget* parent) const override { return new Toolbar(parent); }

    int count() const { return int(m_buttons.size()); }
    // Button b, 1 to count().
    Button& button(int b) { return m_buttons[std::size_t(b - 1)]; }
    const Button& button(int b) const { return m_buttons[std::size_t(b - 1)]; }
    // Adds a button at position index (1 to count() + 1).
    void add(int index, Button button);
    void remove(int index);
    // Shows the buttons as they now stand.
    void refreshButtons();

    void setImageList(ImageList images);
    bool hasImageList() const { return bool(m_images); }

    // Presses button b as a user does: ButtonClick follows when it is shown and enabled.
    void clickButton(int b);
    // Chooses entry m of button b's menu as a user does: ButtonMenuClick follows when both are
    // shown and enabled.
    void chooseEntry(int b, int m);

    // The one background colour of every toolbar; none gives the button face.
    static void setSharedBackground(gfx::Rgb colour);
    static std::optional<gfx::Rgb> sharedBackground();

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitHeightToButtons(const QList<QToolButton*>& tools);

    std::vector<Button> m_buttons;
    ImageList m_images;
    int m_appearance = 1;
    int m_borderStyle = 0;
    int m_style = 0;
    int m_textAlignment = 0;
    QHBoxLayout* m_row;
};

}
