/*
 * Holds stateless helpers that pick controls by class name or tag, cut a strip picture into
 * separate images and sort out events for hidden controls.
 */
#include "tarvel/control_skin.h"

#include "tarvel/colour.h"

#include <QEvent>
#include <QMetaObject>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <cstring>

namespace tarvel {

bool ClassNameContains(const QWidget* widget, const char* text)
{
    // The test is for a substring at any level of inheritance, so a class derived from QComboBox
    // matches "ComboBox" through its base.
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        if (std::strstr(meta->className(), text))
            return true;
    }
    return false;
}

bool IsTaggedNo(const QWidget* widget)
{
    // A widget without the property yields an empty string and so counts as untagged.
    return widget->property("Tag").toString() == QStringLiteral("NO");
}

std::vector<QWidget*> ControlsOf(QWidget* window)
{
    const QList<QWidget*> found = window->findChildren<QWidget*>();
    return { found.begin(), found.end() };
}

int StateWidth(int pictureWidth, int states)
{
    return RoundedQuotient(pictureWidth, states);
}

std::vector<QImage> BuildStateImages(const StoreDc& store, int states, int stateWidth)
{
    std::vector<QImage> images;
    for (int i = 0; i < states; ++i) {
        // At least one pixel each way, because a QPainter cannot paint on an empty image. The
        // black fill covers whatever the source does not reach; with stateWidth 12, image 2 is
        // read from x = 24.
        QImage image(std::max(stateWidth, 1), std::max(store.Height(), 1), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.drawImage(0, 0, store.hdc(), i * stateWidth, 0, stateWidth, store.Height());
        images.push_back(image);
    }
    return images;
}

bool SwallowedWhileHidden(std::int32_t eventType)
{
    switch (QEvent::Type(eventType)) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}

}
