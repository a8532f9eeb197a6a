// PILE: a number list and a text list of one capacity, used as stacks, queues
// and tables, with a snapshot copy, sorting and the pile file.

#include "kiv/statements/tables/table_statements.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/tables/tables_state.h"

#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

namespace kiv {

namespace {

// A view of one of the pile's lists, so that push, pop and setCount serve numbers and texts alike.
// Both members are references: the view is passed by value, yet changes reach the pile. Entries
// occupy slots 1 to count; slot 0 lies outside the stack.
template <typename T>
struct List {
    std::vector<T>& slots;
    int& count;
};

// An emptied slot keeps no room of what it held: the texts' budget counts what texts take.
void emptySlot(double& slot)
{
    slot = 0;
}

void emptySlot(std::string& slot)
{
    base::keepText(slot, {});
}

// The upper bound is inclusive but cut off at the end of the vector, so callers may pass size()
// itself, and a vector without slots is left alone.
template <typename T>
void clearSlots(std::vector<T>& slots, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i <= to && i < slots.size(); ++i)
        emptySlot(slots[i]);
}

// End 0 is the top of the list and end 1 the bottom. A value that finds no room is dropped without
// any sign to the caller.
template <typename T>
void push(PileState& pile, List<T> list, int end, const T& value)
{
    if (pile.capacity == 0 || list.count >= pile.capacity)
        return;
    if (end == 0 || list.count == 0) {
        // The slot above the last entry exists because each list has capacity + 1 slots and the
        // count is below the capacity here.
        list.slots[static_cast<std::size_t>(list.count + 1)] = value;
    } else {
        // Entries move up one slot as they are, the empty slot above them comes down.
        for (int i = list.count; i >= 1; --i)
            std::swap(list.slots[static_cast<std::size_t>(i + 1)], list.slots[static_cast<std::size_t>(i)]);
        // With entries 5, 6 the swaps leave slot 1 with the former empty slot and 5, 6 in slots 2
        // and 3; storing 7 then gives 7, 5, 6.
        list.slots[1] = value;
    }
    ++list.count;
}

// Takes the entry at a position out: the entries above move down one slot.
template <typename T>
void removeAt(List<T> list, int position)
{
    // There must be at least one entry: a count of 0 would empty slot 0 and leave the count at -1.
    // The callers check this first.
    const auto top = static_cast<std::size_t>(list.count);
    // Swapping carries the removed entry up to the top slot without copying texts. Taking position
    // 2 out of a, b, c, d gives a, c, d, b, and then slot 4 is emptied.
    if (list.count > 1 && position != list.count)
        for (std::size_t i = static_cast<std::size_t>(position); i < top; ++i)
            std::swap(list.slots[i], list.slots[i + 1]);
    emptySlot(list.slots[top]);
    --list.count;
}

// Pushing and popping at the same end makes a stack, at opposite ends a queue. An empty list
// yields 0 or an empty text and stays as it is.
template <typename T>
T pop(PileState& pile, List<T> list, int end)
{
    if (pile.capacity == 0 || list.count == 0)
        return T {};
    const int position = (end == 0 || list.count == 1) ? list.count : 1;
    // Copied out first, because removeAt overwrites or empties this slot.
    T value = list.slots[static_cast<std::size_t>(position)];
    removeAt(list, position);
    return value;
}

// Expects n between 0 and the capacity, which the callers enforce when they read the operand.
// Raising the count clears the slots it takes in, so new entries start as 0 or empty text.
template <typename T>
void setCount(PileState& pile, List<T> list, int n)
{
    if (n == list.count || pile.capacity == 0)
        return;
    // Going to zero clears every slot, slot 0 included, while any other lowering leaves slot 0 as
    // it was.
    if (n == 0)
        clearSlots(list.slots, 0, static_cast<std::size_t>(pile.capacity));
    else if (n < list.count)
        clearSlots(list.slots, static_cast<std::size_t>(n + 1), static_cast<std::size_t>(list.count));
    else
        clearSlots(list.slots, static_cast<std::size_t>(list.count + 1), static_cast<std::size_t>(n));
    list.count = n;
}

// Modes 0 to 3 compare whole texts and 4 to 7 look for one inside the other. For the slot "Apple"
// and the sought "app", mode 4 fails, 5 matches, 6 matches and 7 fails. An empty sought text is
// found in every slot, so 4 and 5 match and 6 and 7 do not.
bool slotTextMatches(int mode, const std::string& slot, const std::string& sought)
{
    const bool fold = mode == 2 || mode == 3 || mode == 5 || mode == 7;
    const std::string a = fold ? base::lowerCase(slot) : slot;
    const std::string b = fold ? base::lowerCase(sought) : sought;
    switch (mode) {
    case 0: case 2: return a == b;
    case 1: case 3: return a != b;
    case 4: case 5: return a.find(b) != std::string::npos;
    default: return a.find(b) == std::string::npos;
    }
}

bool slotNumberMatches(int mode, double slot, double value)
{
    switch (mode) {
    case 0: return slot == value;
    case 1: return slot < value;
    case 2: return slot > value;
    case 3: return slot != value;
    case 4: return slot <= value;
    default: return slot >= value;
    }
}

// Operations 4 and 5 ignore the value and differ below zero: -2.5 becomes -3 with 4 and -2 with 5.
// Operation 6 makes the value an upper limit, and 7 a lower limit.
double rangeOperation(int operation, double slot, double value)
{
    switch (operation) {
    case 0: return slot + value;
    case 1: return slot - value;
    case 2: return slot * value;
    case 3: return slot / value;
    case 4: return std::floor(slot);
    case 5: return std::trunc(slot);
    case 6: return slot > value ? value : slot;
    default: return slot < value ? value : slot;
    }
}

// Live and saved lists are resized together, so a snapshot can be copied back without checking
// sizes. With keep, entries that still fit survive; otherwise every slot is blanked. The counts
// are not touched here, so a caller that shrinks the pile must run lowerCounts afterwards.
void resizeAll(PileState& pile, int capacity, bool keep)
{
    pile.capacity = capacity;
    // One more than the capacity, for slot 0.
    const auto size = static_cast<std::size_t>(capacity + 1);
    for (auto* numbers : { &pile.numbers, &pile.savedNumbers })
        keep ? numbers->resize(size) : numbers->assign(size, 0.0);
    for (auto* texts : { &pile.texts, &pile.savedTexts })
        keep ? texts->resize(size) : texts->assign(size, std::string());
}

// Keeps each count within the slots that exist. A pile of capacity 10 holding 8 numbers and cut to
// capacity 5 ends with a number count of 5.
void lowerCounts(PileState& pile)
{
    for (int* count : { &pile.numberCount, &pile.textCount, &pile.savedNumberCount, &pile.savedTextCount })
        *count = std::min(*count, pile.capacity);
}

// The entries 1..count of one array, slot 0 and the empty slots above the count
// left out; none when there are fewer than two to sort.
template <typename T>
std::span<T> entriesToSort(std::vector<T>& slots, int count)
{
    // The size test covers lists that were cleared while their count stayed. An empty span makes
    // the sort that receives it do nothing.
    if (count < 2 || slots.size() < static_cast<std::size_t>(count + 1))
        return {};
    return std::span(slots).subspan(1, static_cast<std::size_t>(count));
}

// Equal numbers keep their order.
void sortNumbers(std::span<double> numbers, bool descending)
{
    // Sorting with greater, not reversing an ascending sort, is what keeps equal numbers in order
    // when descending.
    if (descending)
        std::stable_sort(numbers.begin(), numbers.end(), std::greater<double>());
    else
        std::stable_sort(numbers.begin(), numbers.end());
}

void savePile(const Engine& engine, const PileState& pile, const base::Text& path)
{
    if (pile.capacity == 0)
        return;
    // Three header lines come first, then a text line and a number line for each slot from 0 to
    // the capacity, used or not. A pile of capacity 2 therefore takes 3 + 2 * 3 = 9 lines.
    std::vector<std::string> lines { std::to_string(pile.capacity), std::to_string(pile.numberCount),
        std::to_string(pile.textCount) };
    for (int i = 0; i <= pile.capacity; ++i) {
        const std::string text = base::trimBlanks(base::TextView(pile.texts[static_cast<std::size_t>(i)])).bytes();
        // A blank text is written as "-", which loadPile turns back into an empty one.
        lines.push_back(text.empty() ? "-" : text);
        lines.push_back(FormatNumberText(numberToTrimmedText(pile.numbers[static_cast<std::size_t>(i)])));
    }
    writeTextLines(engine, path, lines, false);
}

// The snapshot's texts count towards the budget as well as the live ones.
std::size_t pileTextCost(const PileState& pile)
{
    return heldCost(pile.texts) + heldCost(pile.savedTexts);
}

// The pile a pile file holds; nothing when it cannot be read.
std::optional<PileState> loadPile(const Engine& engine, const base::Text& path)
{
    const auto lines = readTextLines(engine, path);
    if (!lines)
        return std::nullopt;
    PileState pile;
    // A line past the end of the file reads as empty, so a file that is too short still loads,
    // with its remaining slots blank.
    const auto line = [&](std::size_t i) { return i < lines->size() ? (*lines)[i] : std::string(); };
    const auto whole = [&](std::size_t i, int high) {
        // Text that gives no usable number counts as 0, and the rest is forced into range: with a
        // limit of 32767, "40000" becomes 32767 and "-5" becomes 0.
        return static_cast<int>(std::clamp<std::int64_t>(roundToInt32(base::leadingNumber(base::TextView(line(i)), TextNumber)).value_or(0), 0, high));
    };
    // Read first because it limits both counts below and fixes how many slot lines are looked for.
    const int capacity = whole(0, 32767);
    // Also sizes the saved lists, all blank, since the file holds no snapshot; a pile that loads
    // replaces the old snapshot along with the live lists.
    resizeAll(pile, capacity, false);
    pile.numberCount = whole(1, capacity);
    pile.textCount = whole(2, capacity);
    for (int i = 0; i <= capacity; ++i) {
        const base::Text text = base::trimBlanks(base::TextView(line(3 + 2 * static_cast<std::size_t>(i))));
        pile.texts[static_cast<std::size_t>(i)] = text == "-" ? std::string() : text.bytes();
        pile.numbers[static_cast<std::size_t>(i)] = base::leadingNumber(base::TextView(line(4 + 2 * static_cast<std::size_t>(i))), TextNumber);
    }
    return pile;
}

} // namespace

// As a rule an option tests only the last operand it read before using them all. Changes that add
// or drop texts must reach the held budget too, either through replace with the new and old cost
// or through settle, which passes a fresh total. Numbers are not part of that budget.
void execPile(Engine& engine, TablesState& state)
{
    HeldTexts& held = state.pileTexts;
    StatementOperands in(engine);
    PileState& pile = state.pile;
    // After texts were dropped or the pile resized.
    const auto settle = [&] { held.settle(pileTextCost(pile)); };
    // These views refer to members of the pile, so they stay valid when the vectors are resized or
    // the whole pile is assigned by a load.
    const List<double> numbers { pile.numbers, pile.numberCount };
    const List<std::string> texts { pile.texts, pile.textCount };
    const auto at = [](auto& slots, std::int64_t position) -> auto& { return slots[static_cast<std::size_t>(position)]; };
    const char option = in.option();
    switch (option) {
    case 'A': {
        const auto which = in.whole(0, 3);
        // 0 clears the snapshot, 1 the numbers, 2 the texts, and 3 both live lists; the capacity
        // stays.
        if (!which || pile.capacity == 0)
            return;
        if (*which == 0) {
            clearSlots(pile.savedNumbers, 0, pile.savedNumbers.size());
            clearSlots(pile.savedTexts, 0, pile.savedTexts.size());
            pile.savedNumberCount = pile.savedTextCount = 0;
        }
        if (*which == 1 || *which == 3) {
            clearSlots(pile.numbers, 0, pile.numbers.size());
            pile.numberCount = 0;
        }
        if (*which == 2 || *which == 3) {
            clearSlots(pile.texts, 0, pile.texts.size());
            pile.textCount = 0;
        }
        settle();
        break;
    }
    case 'B': {
        const auto end = in.whole(0, 1);
        const auto value = in.number();
        if (value)
            push(pile, numbers, static_cast<int>(*end), *value);
        break;
    }
    case 'C': {
        const auto end = in.whole(0, 1);
        if (end)
            in.storeNumber(pop(pile, numbers, static_cast<int>(*end)));
        break;
    }
    case 'D':
        // Option S can leave a count standing while the capacity is 0, so the capacity is asked
        // first.
        in.storeNumber(pile.capacity == 0 ? 0 : pile.numberCount);
        break;
    case 'E': case 'K': {
        const bool text = option == 'K';
        const int count = text ? pile.textCount : pile.numberCount;
        const auto remove = in.whole(0, 1);
        // The upper limit is the current count, and 0 is allowed, so slot 0 can be read as well.
        const auto position = in.whole(0, count);
        if (!position)
            return;
        // Both tests are needed: at capacity 0 the vectors may have no slots at all although a
        // count is left over, and indexing them would run past the end.
        const bool usable = pile.capacity > 0 && count > 0;
        if (text) {
            const auto target = in.textVariable();
            if (!target)
                return;
            in.storeText(*target, base::TextView(usable ? at(pile.texts, *position) : std::string()));
            if (usable && *remove == 1) {
                // The cost has to be taken before removeAt, which empties the slot and moves other
                // texts through it.
                held.replace(engine, 0, base::textHeapCost(at(pile.texts, *position)));
                removeAt(texts, static_cast<int>(*position));
            }
        } else {
            in.storeNumber(usable ? at(pile.numbers, *position) : 0);
            if (usable && *remove == 1)
                removeAt(numbers, static_cast<int>(*position));
        }
        break;
    }
    case 'F': {
        const auto position = in.whole(0, pile.numberCount);
        const auto value = in.number();
        // With no entries nothing is stored, not even in slot 0.
        if (value && pile.capacity > 0 && pile.numberCount > 0)
            at(pile.numbers, *position) = *value;
        break;
    }
    case 'G':
        if (const auto n = in.whole(0, pile.capacity))
            setCount(pile, numbers, static_cast<int>(*n));
        break;
    case 'H': {
        const auto end = in.whole(0, 1);
        const auto value = in.text();
        // Repeats the refusals of push, so that no cost is booked for a text that push would then
        // drop.
        if (!value || pile.capacity == 0 || pile.textCount >= pile.capacity)
            return;
        held.replace(engine, base::textHeapCost(value->size()), 0);
        push(pile, texts, static_cast<int>(*end), value->bytes());
        break;
    }
    case 'I': {
        const auto end = in.whole(0, 1);
        const auto target = in.textVariable();
        if (!target)
            return;
        const std::string popped = pop(pile, texts, static_cast<int>(*end));
        // Measured on the popped copy, since the slot it came from is already empty.
        held.replace(engine, 0, base::textHeapCost(popped));
        in.storeText(*target, base::TextView(popped));
        break;
    }
    case 'J':
        in.storeNumber(pile.capacity == 0 ? 0 : pile.textCount);
        break;
    case 'L': {
        const auto position = in.whole(0, pile.textCount);
        const auto value = in.text();
        if (!value || pile.capacity == 0 || pile.textCount == 0)
            return;
        // Has to run before the slot is overwritten, while the old text can still be measured.
        held.replace(engine, base::textHeapCost(value->size()), base::textHeapCost(at(pile.texts, *position)));
        base::keepText(at(pile.texts, *position), *value);
        break;
    }
    case 'M':
        if (const auto n = in.whole(0, pile.capacity))
            setCount(pile, texts, static_cast<int>(*n));
        settle();
        break;
    case 'N': {
        const auto start = in.whole(0, pile.numberCount);
        const auto mode = in.whole(0, 5);
        const auto value = in.number();
        if (!value)
            return;
        // 0 stands for no match. A search may start at slot 0, but a match there leaves found at 0
        // and the loop goes on, so only positions from 1 up are reported.
        int found = 0;
        if (pile.capacity > 0 && pile.numberCount > 0)
            for (std::int64_t p = *start; p <= pile.numberCount && found == 0; ++p)
                if (slotNumberMatches(static_cast<int>(*mode), at(pile.numbers, p), *value))
                    found = static_cast<int>(p);
        in.storeNumber(found);
        break;
    }
    case 'O': {
        const auto start = in.whole(0, pile.textCount);
        const auto mode = in.whole(0, 7);
        const auto sought = in.text();
        if (!sought)
            return;
        int found = 0;
        if (pile.capacity > 0 && pile.textCount > 0)
            for (std::int64_t p = *start; p <= pile.textCount && found == 0; ++p)
                if (slotTextMatches(static_cast<int>(*mode), at(pile.texts, p), sought->bytes()))
                    found = static_cast<int>(p);
        in.storeNumber(found);
        break;
    }
    case 'P': {
        const auto from = in.whole(1, pile.numberCount);
        const auto to = in.whole(1, pile.numberCount);
        const auto operation = in.whole(0, 7);
        const auto value = in.number();
        // A range whose end lies before its start changes nothing. Both ends are included: 2 to 4
        // changes three entries.
        if (!value || pile.capacity == 0 || pile.numberCount == 0 || *to < *from)
            return;
        for (std::int64_t d = *from; d <= *to; ++d)
            at(pile.numbers, d) = rangeOperation(static_cast<int>(*operation), at(pile.numbers, d), *value);
        break;
    }
    case 'Q': {
        const auto direction = in.whole(0, 1);
        if (!direction || pile.capacity == 0)
            return;
        const bool save = *direction == 0;
        // The copy's source is the incoming cost and the list it overwrites the outgoing one. It
        // must run before the assignments, or the overwritten texts could no longer be measured.
        held.replace(engine, heldCost(save ? pile.texts : pile.savedTexts), heldCost(save ? pile.savedTexts : pile.texts));
        if (save) {
            pile.savedNumbers = pile.numbers;
            // A fresh vector is built and moved in. Plain assignment could reuse the old strings
            // along with their larger buffers, which would then hold more than was booked.
            pile.savedTexts = std::vector(pile.texts);
            pile.savedNumberCount = pile.numberCount;
            pile.savedTextCount = pile.textCount;
        } else {
            // Restoring copies and leaves the snapshot in place, so it can be restored again. The
            // capacity needs no restoring, because live and saved lists always change size
            // together.
            pile.numbers = pile.savedNumbers;
            pile.texts = std::vector(pile.savedTexts);
            pile.numberCount = pile.savedNumberCount;
            pile.textCount = pile.savedTextCount;
        }
        break;
    }
    case 'R': {
        const auto mode = in.whole(0, 1);
        const auto path = in.trimmedText();
        if (!path)
            return;
        if (*mode == 0) {
            // Only saving is subject to restricted mode; a load goes ahead in either case.
            if (!refusedInRestrictedMode(engine))
                savePile(engine, pile, *path);
        } else if (auto loaded = loadPile(engine, *path)) {
            // Both costs are worked out before the move, which empties the loaded pile and
            // discards the old one. When loading fails, neither the pile nor the budget changes.
            held.replace(engine, pileTextCost(*loaded), pileTextCost(pile));
            pile = std::move(*loaded);
        }
        break;
    }
    case 'S': {
        pile.capacity = 0;
        pile.numbers.clear();
        pile.texts.clear();
        pile.savedNumbers.clear();
        pile.savedTexts.clear();
        // Read after the old pile is gone: a failed operand or 0 leaves no pile, and settle below
        // still accounts for the dropped texts.
        const auto n = in.whole(0, 32767);
        if (n && *n > 0) {
            resizeAll(pile, static_cast<int>(*n), false);
            lowerCounts(pile);
        }
        settle();
        break;
    }
    case 'T':
        in.storeNumber(pile.capacity);
        break;
    case 'U': {
        // Limits the growth so that the total cannot pass 32767: a pile of 30000 can grow by at
        // most 2767.
        const auto n = in.whole(0, pile.capacity < 1 ? 32767 : 32767 - pile.capacity);
        if (!n)
            return;
        // Without a pile this creates one of n blank slots; with one it adds n slots and keeps the
        // entries. Growing by 0 leaves the lists alone.
        if (*n > 0)
            resizeAll(pile, pile.capacity < 1 ? static_cast<int>(*n) : pile.capacity + static_cast<int>(*n), pile.capacity >= 1);
        lowerCounts(pile);
        settle();
        break;
    }
    case 'V': {
        const auto list = in.whole(0, 3);
        const auto order = in.whole(0, 1);
        if (!order || pile.capacity < 2)
            return;
        const bool descending = *order == 1;
        switch (*list) {
        // entriesToSort leaves slot 0 out, so its content never moves into the list.
        case 0: sortByLowerCase(entriesToSort(pile.texts, pile.textCount), descending); break;
        case 1: sortByLowerCase(entriesToSort(pile.savedTexts, pile.savedTextCount), descending); break;
        case 2: sortNumbers(entriesToSort(pile.numbers, pile.numberCount), descending); break;
        default: sortNumbers(entriesToSort(pile.savedNumbers, pile.savedNumberCount), descending); break;
        }
        break;
    }
    case 'W': {
        // At least one slot must remain, so a pile of 10 can shrink by at most 9. The max keeps
        // the limit from becoming -1 when there is no pile.
        const auto n = in.whole(0, std::max(0, pile.capacity - 1));
        if (!n || pile.capacity < 1)
            return;
        // Entries above the new capacity are lost, in the snapshot too.
        if (*n > 0)
            resizeAll(pile, pile.capacity - static_cast<int>(*n), true);
        lowerCounts(pile);
        settle();
        break;
    }
    case 'X': {
        const auto n = in.whole(0, 32767);
        if (!n)
            return;
        // Sets the capacity outright, keeping the entries that fit. With 0 every list is reduced
        // to a blank slot 0, and lowerCounts then brings all counts to 0.
        resizeAll(pile, static_cast<int>(*n), *n > 0);
        lowerCounts(pile);
        settle();
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
