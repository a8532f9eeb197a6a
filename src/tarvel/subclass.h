#pragma once

#include "tarvel/interfaces.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace tarvel {

class SubclassRouter;
struct SubclassRecord;

// Watches widgets it does not own: for each subclassed widget, the events its owner asked for
// reach the owner's callback before the widget (where the callback may consume them) or after
// it. A widget may be subclassed through several services; the newest sees events first.
// Only a non-owning pointer to each widget is kept, so a widget may be destroyed at any time.
class GXMSubclass final : public _GXMSubclass {
public:
    GXMSubclass() = default;
    ~GXMSubclass() override;
    GXMSubclass(const GXMSubclass&) = delete;
    GXMSubclass& operator=(const GXMSubclass&) = delete;

    void* QueryInterface(const QUuid& interfaceId) override;

    std::int32_t p_ParamUser(QWidget* lHwnd) const override;
    void p_ParamUser(QWidget* lHwnd, std::int32_t value) override;
    bool Subclass(QWidget* lHwnd, _GXISubclass* oCallback, std::int32_t lParamUser = 0) override;
    void AddMessage(QWidget* lHwnd, std::int32_t uMsg, std::int32_t eWhen = 0) override;
    void DeleteMessage(QWidget* lHwnd, std::int32_t uMsg, std::int32_t eWhen = 0) override;
    std::int32_t CallOldWndProc(QWidget* lHwnd, QEvent* event) override;
    bool UnSubclass(QWidget* lHwnd) override;
    void Terminate() override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        QPointer<SubclassRouter> router;
        SubclassRecord* record;
    };
    Entry* Find(QWidget* widget);
    const Entry* Find(QWidget* widget) const;
    void ForgetDestroyedWidgets() const;

    mutable std::vector<Entry> entries_;
    bool hasCollection_ = false;
};

// The callback class of the library: its WndProc does nothing.
class GXISubclass final : public _GXISubclass {
public:
    void* QueryInterface(const QUuid& interfaceId) override;
    void WndProc(bool, bool&, std::int32_t&, QWidget*, std::int32_t, QEvent*, std::int32_t&) override { }
};

}
