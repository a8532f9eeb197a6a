#pragma once

// ImageList: the run window's numbered lists of equally sized pictures (ImageL). Never shown;
// toolbars and list controls take their pictures by number. ImageHeight and ImageWidth in pixels;
// setting either empties the list. Each picture keeps a Tag text.

#include "forms/control.h"

#include <QImage>

#include <string>
#include <deque>
#include <vector>

namespace runwindow {

class ImageListControl : public forms::Control {
    Q_OBJECT
public:
    explicit ImageListControl(QWidget* parent = nullptr);
    std::string typeName() const override { return "ImageList"; }
    forms::Control* createSibling(QWidget* parent) const override { return new ImageListControl(parent); }

    int count() const { return static_cast<int>(m_entries.size()); }
    QSize imageSize() const { return m_size; }
    void setImageSize(QSize size);
    // Picture n, 1 to count(); a null picture outside.
    QImage picture(int n) const;
    // Adds a picture, scaled to the list's size, at the end; false for a null picture.
    bool add(const QImage& picture);
    void remove(int n);
    void clear() { m_entries.clear(); }
    base::Text tag(int n) const;
    void setTag(int n, base::Text text);

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    struct Entry {
        QImage picture;
        base::Text tag;
    };
    bool valid(int n) const { return n >= 1 && n <= count(); }

    QSize m_size { 16, 16 };
    std::deque<Entry> m_entries; // removing the first or the last picture moves no other
};

}
