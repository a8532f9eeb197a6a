/*
 * Wraps an editable QComboBox as a control whose items are numbered from 1, while Qt's rows start
 * at 0. Each row stores its key and picture number under item roles, so the rows are the only
 * store of the items and item() rebuilds them from there. Methods that add or drop rows block the
 * combo box's signals and put text back into the edit field, because Qt changes the text and the
 * current row on its own.
 */
#include "controls/image_combo.h"

#include "base/text.h"

#include <QComboBox>
#include <QLineEdit>

namespace controls {

namespace {

enum ComboItemRole { ComboKeyRole = Qt::UserRole, ComboPictureRole };

}

ImageCombo::ImageCombo(QWidget* parent)
    : Control(parent)
    , m_combo(new QComboBox(this))
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(120, 21);
    setClickOnRelease(false);
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setCurrentIndex(-1);
    setInner(m_combo);
    // QComboBox emits activated for user action only, so selectItem() raises no Click.
    connect(m_combo, &QComboBox::activated, this, [this] { raiseEvent("Click"); });
}

template <typename Change>
void ImageCombo::keepingSelection(Change change)
{
    // QComboBox makes row 0 current when the first row enters an empty list. There selected is -1,
    // so the branch below goes back to -1 and then restores the text, in that order because
    // setCurrentIndex(-1) clears the edit field.
    const int selected = m_combo->currentIndex();
    const QString text = m_combo->currentText();
    const QSignalBlocker blocker(m_combo);
    change();
    if (selected < 0 || selected >= m_combo->count()) {
        m_combo->setCurrentIndex(-1);
        m_combo->setEditText(text);
    }
}

void ImageCombo::setPictures(PictureSource pictures)
{
    m_pictures = std::move(pictures);
    // An icon is fixed when its row is added, so each one is made anew from the picture number its
    // row stores.
    for (int i = 0; i < m_combo->count(); ++i)
        m_combo->setItemIcon(i, QIcon(m_pictures.at(m_combo->itemData(i, ComboPictureRole).toInt())));
}

int ImageCombo::itemCount() const { return m_combo->count(); }

void ImageCombo::addItem(const ComboItem& item)
{
    keepingSelection([&] {
        m_combo->addItem(QIcon(m_pictures.at(item.picture)), qttext::toQString(item.text));
        const int added = m_combo->count() - 1;
        m_combo->setItemData(added, qttext::toQString(item.key), ComboKeyRole);
        m_combo->setItemData(added, item.picture, ComboPictureRole);
    });
}

std::optional<ComboItem> ImageCombo::item(int number) const
{
    if (number < 1 || number > itemCount())
        return std::nullopt;
    const int i = number - 1;
    return ComboItem { qttext::fromQString(m_combo->itemText(i)), qttext::fromQString(m_combo->itemData(i, ComboKeyRole).toString()),
        m_combo->itemData(i, ComboPictureRole).toInt() };
}

bool ImageCombo::removeItem(int number)
{
    if (number < 1 || number > itemCount())
        return false;
    // Must be read before the removal: afterwards the same row number stands for the following
    // item.
    const bool wasSelected = m_combo->currentIndex() == number - 1;
    keepingSelection([&] { m_combo->removeItem(number - 1); });
    if (wasSelected) {
        const QString text = m_combo->currentText();
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(-1);
        m_combo->setEditText(text);
    }
    return true;
}

void ImageCombo::clearItems()
{
    // clear() empties the edit field as well.
    const QString text = m_combo->currentText();
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    m_combo->setEditText(text);
}

std::optional<int> ImageCombo::selectedItem() const
{
    const int i = m_combo->currentIndex();
    if (i < 0)
        return std::nullopt;
    // Typing another text leaves no item selected.
    if (m_combo->currentText() != m_combo->itemText(i))
        return std::nullopt;
    return i + 1;
}

void ImageCombo::selectItem(int number)
{
    if (number >= 1 && number <= itemCount())
        m_combo->setCurrentIndex(number - 1);
}

bool ImageCombo::getOwnProperty(std::string_view name, forms::Value& out) const
{
    auto is = [&](const char* n) { return base::equalsIgnoringCase(name, n); };
    if (is("Text")) out = qttext::fromQString(m_combo->currentText());
    else if (is("ImageList")) out = m_imageList;
    else if (is("ItemCount")) out = itemCount();
    else return false;
    return true;
}

bool ImageCombo::setOwnProperty(std::string_view name, const forms::Value& v)
{
    // False means the name is not handled here; ItemCount can be read but not set.
    auto is = [&](const char* n) { return base::equalsIgnoringCase(name, n); };
    if (is("Text")) m_combo->setEditText(qttext::toQString(v.toText()));
    else if (is("ImageList")) m_imageList = v.toInt();
    else return false;
    return true;
}

}
