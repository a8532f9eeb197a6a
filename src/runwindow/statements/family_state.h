#pragma once

// The run state of the statement families: one object of each state type, made when its family
// first asks for it, kept by the run window and dropped at the window's reset between runs, so
// each run starts from fresh states.
//
//   SpriteFamily& sprites = host.familyStates().get<SpriteFamily>();

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace runwindow {

class FamilyStates {
public:
    template <class State>
    State& get()
    {
        std::unique_ptr<Slot>& slot = m_states[std::type_index(typeid(State))];
        if (!slot)
            slot = std::make_unique<Held<State>>();
        return static_cast<Held<State>&>(*slot).state;
    }

    void reset() { m_states.clear(); }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class State>
    struct Held : Slot {
        State state;
    };
    std::unordered_map<std::type_index, std::unique_ptr<Slot>> m_states;
};

}
