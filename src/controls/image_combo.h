#pragma once

// ImageCombo: a drop-down list whose items each show a picture of the bound picture source
// beside their text and carry a key. Items are numbered 1..itemCount(). Text is the text the box
// shows; nothing is selected until the user or the program picks an item. Click is raised when
// the user picks an item.

#include "controls/picture_source.h"
#include "forms/control.h"

#include <optional>
#include <string>

class QComboBox;

namespace controls {

struct ComboItem {
    base::Text text;
    base::Text key;
    int picture = 0;
};

class ImageCombo : public forms::Control {
    Q_OBJECT
public:
    explicit ImageCombo(QWidget* parent = nullptr);

    std::string typeName() const override { return "ImageCombo"; }
    forms::Control* createSibling(QWidget* parent) const override { return new ImageCombo(parent); }

    void setPictures(PictureSource pictures);
    const PictureSource& pictures() const { return m_pictures; }

    int itemCount() const;
    void addItem(const ComboItem& item);
    // Item 1..itemCount(); nothing for another number.
    std::optional<ComboItem> item(int number) const;
    bool removeItem(int number);
    void clearItems();
    // The selected item's number, nothing while none is.
    std::optional<int> selectedItem() const;
    void selectItem(int number);

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;

private:
    // Keeps the selection and the text as they were while items change.
    template <typename Change>
    void keepingSelection(Change change);

    QComboBox* m_combo;
    PictureSource m_pictures;
    int m_imageList = 0;
};

}
