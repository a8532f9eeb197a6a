#pragma once

// A window: a top-level Control whose client area holds named controls and
// control arrays. The run window and the tool windows reach their controls by
// name through it:
//
//   auto* label = form.add<forms::Label>("Label1");
//   form.control("Label1")->setProperty("Caption", "Bonjour");
//   form.controlArray("Cadres2").load(3);       // a copy of element 0
//   form.control("Cadres2", 3)->setProperty("MDCad", 1);
//   for (forms::Control* c : form.controls()) c->tag();
//
// Every event of every control of the window also goes to the event sink. With KeyPreview on,
// the window raises the keys typed in its controls as its own KeyDown, KeyPress and KeyUp before
// the control gets them; a handler that sets the key to 0 takes it from the control.

#include "forms/control.h"
#include "forms/control_array.h"
#include "forms/picture_surface.h"

#include <QPointer>

#include <vector>

class QMenuBar;
class QVBoxLayout;

namespace forms {

class Form : public Control {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    std::string typeName() const override { return "Form"; }
    Control* createSibling(QWidget* parent) const override;

    // Where the controls lie (below the menu bar).
    QWidget* client() const { return m_client; }
    QMenuBar* menuBar();
    // The menu bar shows only while one of its menus is visible.
    void menusChanged();

    // Creates a control named name (an element of the array name when index
    // is 0 or more) inside container, or the client area. nullptr when that
    // name and index are taken.
    template <class T>
    T* add(std::string name, int index = -1, QWidget* container = nullptr)
    {
        if (control(name, index))
            return nullptr;
        auto* c = new T(container ? container : m_client);
        adopt(c, std::move(name), index);
        return c;
    }
    // Registers a control made elsewhere (its parent must lie in this window).
    void adopt(Control* control, std::string name, int index = -1);
    // Removes a control; it is deleted when the current event has been handled.
    void remove(Control* control);

    // The control of that name outside any array, or nullptr.
    Control* control(std::string_view name) const;
    // The element of an array (index -1: the control outside any array).
    Control* control(std::string_view name, int index) const;
    ControlArray controlArray(std::string_view name) { return ControlArray(*this, std::string(name)); }
    // Every control of the window, in the order they were added.
    std::vector<Control*> controls() const;

    ScaleMode formScaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode) { m_scaleMode = mode; }

    // False while the window is being designed (the controls' ambient UserMode).
    bool userMode() const { return m_userMode; }
    void setUserMode(bool on) { m_userMode = on; }

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    const base::Text& caption() const { return m_caption; }
    void setCaption(base::TextView caption);

    // Receives every event of the window and of its controls.
    using Sink = std::function<void(Control&, Event&)>;
    void setEventSink(Sink sink) { m_sink = std::move(sink); }
    void deliver(Control& source, Event& event);

    // Raises Load once.
    void load();

    // What is drawn on the client area, behind the controls, at the client area's size (laid out
    // at the window's size also while the window is hidden).
    PictureSurface& surface();
    bool call(std::string_view method, std::vector<Value>& args, Value& result) override;

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    void colorsChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // True when the window's key goes to one of its controls rather than to the window itself.
    bool keyGoesToControl() const;

    QWidget* m_client = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::vector<QPointer<Control>> m_controls;
    ScaleMode m_scaleMode = ScaleMode::Twips;
    bool m_userMode = true;
    bool m_loaded = false;
    bool m_keyPreview = false;
    base::Text m_caption;
    Sink m_sink;
    PictureSurface m_surface;
};

}
