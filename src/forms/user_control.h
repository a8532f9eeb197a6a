#pragma once

// The host of the own controls: life cycle, stored property set, ambient
// properties, property-changed notification and a drawing surface with a
// persistent back buffer.
//
// A control starts as a new instance (its constructor has applied the values
// of a new instance). A window that holds stored values hands them over with
// readProperties(); writeProperties() gives them back for saving. Windows that
// design controls listen to propertyChanged.

#include "forms/control.h"
#include "gfx/canvas.h"
#include "qttext/qt_text.h"

namespace forms {

class UserControl : public Control {
    Q_OBJECT
public:
    explicit UserControl(QWidget* parent = nullptr);

    // InitProperties: the values of a new instance.
    virtual void initProperties() { }
    // ReadProperties / WriteProperties with the stored property set.
    virtual void readProperties(const PropertyBag& bag) = 0;
    virtual void writeProperties(PropertyBag& bag) const = 0;

    void writeState(PropertyBag& bag) const override { writeProperties(bag); }
    void readState(const PropertyBag& bag) override { readProperties(bag); }

    // Ambient properties of the holding window.
    bool ambientUserMode() const;
    bool ambientDisplayAsDefault() const { return false; }

    // The drawing surface, at the control's current size; shown on every
    // repaint, kept across repaints.
    gfx::Canvas& surface();
    const gfx::Canvas& surface() const { return m_surface; }

signals:
    void propertyChanged(const QString& name);

protected:
    void notifyPropertyChanged(const char* name) { emit propertyChanged(qttext::toQString(name)); }
    // Colour that fills new area of the surface when it grows.
    virtual gfx::Rgb surfaceFill() const { return 0xFFFFFF; }
    // The inner size changed; the surface already has the new size.
    virtual void resized() { }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    gfx::Canvas m_surface;
};

}
