#pragma once

// The state a statement family keeps for the run: one object per family,
// made on first use and kept with the run window.
//
//   SpriteFamily& sprites = familyState<SpriteFamily>(window, "sprites");

#include <QObject>

#include <string>

namespace runwindow {

template <class State>
class FamilyStateHolder : public QObject {
public:
    FamilyStateHolder(QObject* parent, const char* name)
        : QObject(parent)
    {
        setObjectName(QString::fromLatin1(name));
    }
    State state;
};

template <class State>
State& familyState(QObject& window, const char* name)
{
    auto* holder = dynamic_cast<FamilyStateHolder<State>*>(
        window.findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
    if (!holder)
        holder = new FamilyStateHolder<State>(&window, name);
    return holder->state;
}

}
