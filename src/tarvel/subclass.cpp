#include "tarvel/subclass.h"

#include "tarvel/subclass_router.h"

#include <algorithm>
#include <utility>

namespace tarvel {

GXMSubclass::~GXMSubclass()
{
    Terminate();
}

void* GXMSubclass::QueryInterface(const QUuid& interfaceId)
{
    return interfaceId == _GXMSubclass::IID ? static_cast<_GXMSubclass*>(this) : nullptr;
}

void GXMSubclass::ForgetDestroyedWidgets() const
{
    std::erase_if(entries_, [](const Entry& entry) { return !entry.widget || !entry.router; });
}

GXMSubclass::Entry* GXMSubclass::Find(QWidget* widget)
{
    ForgetDestroyedWidgets();
    const auto found = std::find_if(entries_.begin(), entries_.end(),
        [widget](const Entry& entry) { return entry.widget == widget; });
    return found == entries_.end() ? nullptr : &*found;
}

const GXMSubclass::Entry* GXMSubclass::Find(QWidget* widget) const
{
    return const_cast<GXMSubclass*>(this)->Find(widget);
}

std::int32_t GXMSubclass::p_ParamUser(QWidget* lHwnd) const
{
    const Entry* entry = Find(lHwnd);
    return entry ? entry->record->user : 0;
}

void GXMSubclass::p_ParamUser(QWidget* lHwnd, std::int32_t value)
{
    if (Entry* entry = Find(lHwnd))
        entry->record->user = value;
}

bool GXMSubclass::Subclass(QWidget* lHwnd, _GXISubclass* oCallback, std::int32_t lParamUser)
{
    if (!lHwnd || !oCallback || Find(lHwnd))
        return false;
    hasCollection_ = true;
    SubclassRouter* router = SubclassRouter::Install(lHwnd);
    entries_.push_back({ lHwnd, router, router->Add(oCallback, lParamUser) });
    return true;
}

void GXMSubclass::AddMessage(QWidget* lHwnd, std::int32_t uMsg, std::int32_t eWhen)
{
    Entry* entry = Find(lHwnd);
    if (!entry)
        return;
    if (eWhen & MSG_BEFORE)
        entry->record->before.Add(uMsg);
    if (eWhen & MSG_AFTER)
        entry->record->after.Add(uMsg);
}

void GXMSubclass::DeleteMessage(QWidget* lHwnd, std::int32_t uMsg, std::int32_t eWhen)
{
    Entry* entry = Find(lHwnd);
    if (!entry)
        return;
    if (eWhen & MSG_BEFORE)
        entry->record->before.Remove(uMsg);
    if (eWhen & MSG_AFTER)
        entry->record->after.Remove(uMsg);
}

std::int32_t GXMSubclass::CallOldWndProc(QWidget* lHwnd, QEvent* event)
{
    Entry* entry = Find(lHwnd);
    return entry ? entry->router->CallBelow(entry->record, event) : 0;
}

bool GXMSubclass::UnSubclass(QWidget* lHwnd)
{
    if (!hasCollection_)
        return true;
    Entry* entry = Find(lHwnd);
    if (!entry)
        return false;
    const Entry ended = *entry;
    entries_.erase(entries_.begin() + (entry - entries_.data()));
    ended.router->Release(ended.record);
    return true;
}

void GXMSubclass::Terminate()
{
    ForgetDestroyedWidgets();
    const std::vector<Entry> ended = std::exchange(entries_, {});
    for (auto entry = ended.rbegin(); entry != ended.rend(); ++entry) {
        if (entry->router)
            entry->router->Release(entry->record);
    }
    hasCollection_ = false;
}

void* GXISubclass::QueryInterface(const QUuid& interfaceId)
{
    return interfaceId == _GXISubclass::IID ? static_cast<_GXISubclass*>(this) : nullptr;
}

}
