#include "tarvel/subclass_router.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace tarvel {

SubclassRouter::SubclassRouter(QWidget* widget)
    : QObject(widget)
    , widget_(widget)
{
    widget->installEventFilter(this);
}

SubclassRouter* SubclassRouter::Of(QWidget* widget)
{
    return widget->findChild<SubclassRouter*>(QString(), Qt::FindDirectChildrenOnly);
}

SubclassRouter* SubclassRouter::Install(QWidget* widget)
{
    if (SubclassRouter* existing = Of(widget))
        return existing;
    return new SubclassRouter(widget);
}

SubclassRecord* SubclassRouter::Add(_GXISubclass* callback, std::int32_t user)
{
    auto record = std::make_unique<SubclassRecord>();
    record->callback = callback;
    record->user = user;
    records_.push_back(std::move(record));
    return records_.back().get();
}

void SubclassRouter::Release(SubclassRecord* record)
{
    record->releasing = true;
    record->before.Clear();
    record->after.Clear();
    if (depth_ == 0)
        DropReleasedRecords();
}

std::int32_t SubclassRouter::CallBelow(SubclassRecord* record, QEvent* event)
{
    ++depth_;
    const std::int32_t result = RouteFrom(IndexOf(record), event);
    --depth_;
    if (depth_ == 0)
        DropReleasedRecords();
    return result;
}

bool SubclassRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_ || std::find(passing_.begin(), passing_.end(), event) != passing_.end())
        return false;
    const auto type = std::int32_t(event->type());
    bool taken = false;
    bool takenAfter = false;
    for (const auto& record : records_) {
        if (record->releasing)
            continue;
        taken = taken || record->before.Takes(type) || record->after.Takes(type);
        takenAfter = takenAfter || record->after.Takes(type);
    }
    if (!taken)
        return false;
    ++depth_;
    bool consumed = true;
    if (takenAfter)
        RouteFrom(records_.size(), event);
    else
        consumed = RunBeforeCalls(event);
    --depth_;
    if (depth_ == 0)
        DropReleasedRecords();
    return consumed;
}

bool SubclassRouter::RunBeforeCalls(QEvent* event)
{
    // Without after-calls the chain is the before-calls, newest first, then the rest of Qt's
    // delivery (older event filters and the widget), which goes on when nobody consumed it.
    const auto type = std::int32_t(event->type());
    std::vector<SubclassRecord*> chain;
    for (auto record = records_.rbegin(); record != records_.rend(); ++record)
        chain.push_back(record->get());
    for (SubclassRecord* record : chain) {
        if (record->releasing || !record->before.Takes(type))
            continue;
        bool handled = false;
        std::int32_t result = 0;
        ++record->nesting;
        record->callback->WndProc(true, handled, result, widget_, type, event, record->user);
        --record->nesting;
        if (handled)
            return true;
    }
    return false;
}

std::int32_t SubclassRouter::RouteFrom(std::size_t count, QEvent* event)
{
    if (count == 0) {
        // The bottom of the chain: the event goes on through Qt as if no subclass were there.
        passing_.push_back(event);
        const bool processed = QCoreApplication::sendEvent(widget_, event);
        passing_.pop_back();
        return processed ? 1 : 0;
    }
    SubclassRecord* record = records_[count - 1].get();
    const auto type = std::int32_t(event->type());
    ++record->nesting;
    bool handled = false;
    std::int32_t result = 0;
    if (!record->releasing && record->before.Takes(type))
        record->callback->WndProc(true, handled, result, widget_, type, event, record->user);
    if (!handled) {
        result = RouteFrom(IndexOf(record), event);
        if (!record->releasing && record->after.Takes(type))
            record->callback->WndProc(false, handled, result, widget_, type, event, record->user);
    }
    --record->nesting;
    return result;
}

std::size_t SubclassRouter::IndexOf(const SubclassRecord* record) const
{
    const auto found = std::find_if(records_.begin(), records_.end(),
        [record](const auto& candidate) { return candidate.get() == record; });
    return std::size_t(found - records_.begin());
}

void SubclassRouter::DropReleasedRecords()
{
    std::erase_if(records_, [](const auto& record) { return record->releasing && record->nesting == 0; });
    if (!records_.empty())
        return;
    widget_->removeEventFilter(this);
    delete this;
}

}
