/*
 * Keeps pictures in order, numbered from 1, all scaled on entry to the one size in m_size. A
 * number outside 1 to count() reads as an empty value and changes nothing.
 */
#include "runwindow/image_list_control.h"

#include "base/text.h"

namespace runwindow {

ImageListControl::ImageListControl(QWidget* parent)
    : Control(parent)
{
    setVisible(false);
}

void ImageListControl::setImageSize(QSize size)
{
    // The entries were scaled to the old size, so keeping them would mix sizes. The list is
    // emptied even when the size stays the same.
    m_entries.clear();
    m_size = size;
}

QImage ImageListControl::picture(int n) const
{
    return valid(n) ? m_entries[std::size_t(n - 1)].picture : QImage();
}

bool ImageListControl::add(const QImage& picture)
{
    if (picture.isNull())
        return false;
    // Proportions are not kept: a 32 by 16 picture in a 16 by 16 list is squeezed to 16 by 16.
    m_entries.push_back({ picture.size() == m_size ? picture : picture.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), {} });
    return true;
}

// Later pictures move down by one: after remove(2) the former picture 3 is number 2, tag included.
void ImageListControl::remove(int n)
{
    if (valid(n))
        m_entries.erase(m_entries.begin() + (n - 1));
}

base::Text ImageListControl::tag(int n) const
{
    return valid(n) ? m_entries[std::size_t(n - 1)].tag : base::Text();
}

void ImageListControl::setTag(int n, base::Text text)
{
    if (valid(n))
        m_entries[std::size_t(n - 1)].tag = std::move(text);
}

bool ImageListControl::getOwnProperty(std::string_view name, forms::Value& out) const
{
    if (base::equalsIgnoringCase(name, "ImageHeight"))
        out = m_size.height();
    else if (base::equalsIgnoringCase(name, "ImageWidth"))
        out = m_size.width();
    else
        return false;
    return true;
}

bool ImageListControl::setOwnProperty(std::string_view name, const forms::Value& value)
{
    // Each property keeps the other dimension and empties the list, so both belong before the
    // first add.
    if (base::equalsIgnoringCase(name, "ImageHeight"))
        setImageSize({ m_size.width(), value.toInt() });
    else if (base::equalsIgnoringCase(name, "ImageWidth"))
        setImageSize({ value.toInt(), m_size.height() });
    else
        return false;
    return true;
}

std::vector<std::string_view> ImageListControl::ownPropertyNames() const
{
    return { "ImageHeight", "ImageWidth" };
}

}
