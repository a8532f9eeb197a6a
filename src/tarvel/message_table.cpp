/*
 * Fills and searches the slots of an event table. ALL_MESSAGES never takes a slot: adding it sets
 * the count to -1, removing it sets the count to 0.
 */
#include "tarvel/message_table.h"

#include "tarvel/enumerations.h"

namespace tarvel {

void MessageTable::Add(std::int32_t message)
{
    if (message == ALL_MESSAGES) {
        count_ = -1;
        return;
    }
    if (count_ >= SlotCount)
        return;
    if (count_ < 1) {
        slots_[1] = message;
        count_ = 1;
        return;
    }
    for (int i = 1; i <= count_; ++i) {
        if (slots_[i] == 0) {
            slots_[i] = message;
            return;
        }
        if (slots_[i] == message)
            return;
    }
    slots_[++count_] = message;
}

void MessageTable::Remove(std::int32_t message)
{
    if (message == ALL_MESSAGES) {
        count_ = 0;
        return;
    }
    for (int i = 1; i <= count_; ++i) {
        if (slots_[i] == message) {
            // Later slots stay where they are: removing 7 from 5, 7, 9 leaves 5, 0, 9 and a count
            // of 3.
            slots_[i] = 0;
            return;
        }
    }
}

bool MessageTable::Takes(std::int32_t message) const
{
    if (count_ == -1)
        return true;
    for (int i = 1; i <= count_; ++i) {
        if (slots_[i] == message)
            return true;
    }
    return false;
}

}
