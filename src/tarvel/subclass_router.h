#pragma once

#include "tarvel/interfaces.h"
#include "tarvel/message_table.h"

#include <QObject>

#include <memory>
#include <vector>

class QWidget;

namespace tarvel {

struct SubclassRecord {
    _GXISubclass* callback = nullptr; // not owned
    std::int32_t user = 0;
    MessageTable before;
    MessageTable after;
    int nesting = 0; // events of the widget inside this record's routing now
    bool releasing = false;
};

// The one event filter on a subclassed widget. It keeps the widget's subclass records in the
// order they were made and runs each taken event down the chain: newest record first, then
// the rest of Qt's delivery (event filters installed before, the widget itself). A child of the
// widget, so it dies with it.
class SubclassRouter final : public QObject {
    Q_OBJECT
public:
    static SubclassRouter* Of(QWidget* widget);
    static SubclassRouter* Install(QWidget* widget);

    SubclassRecord* Add(_GXISubclass* callback, std::int32_t user);
    // Ends a record; it goes once no event of the widget is inside its routing, and the
    // router removes itself with its last record.
    void Release(SubclassRecord* record);
    // Runs the event through what lies below the record. May end the router (see Release).
    std::int32_t CallBelow(SubclassRecord* record, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SubclassRouter(QWidget* widget);
    bool RunBeforeCalls(QEvent* event);
    std::int32_t RouteFrom(std::size_t count, QEvent* event);
    std::size_t IndexOf(const SubclassRecord* record) const;
    void DropReleasedRecords();

    QWidget* widget_;
    std::vector<std::unique_ptr<SubclassRecord>> records_;
    int depth_ = 0;
    std::vector<QEvent*> passing_; // events sent on below the chain, let through untouched
};

}
