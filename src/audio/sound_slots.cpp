/*
 * Edits 16-bit sounds held in four slots and a clipboard, refusing with false when a sound is
 * empty or too short. Edits that may need more memory first call makeRoom, which books the new
 * total with the budget and can throw before the target slot is touched. Range edits pass through
 * clampRange, so they work on whole stereo frames. Slot numbers are checked by at(), which throws
 * std::out_of_range for a bad one.
 */
#include "audio/sound_slots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace audio {

namespace {

// Clamping comes before the conversion, so no double can overflow the 16-bit result: 40000 becomes
// 32760.
std::int16_t limited(double value)
{
    return std::int16_t(std::nearbyint(std::clamp(value, double(-EditLimit), double(EditLimit))));
}

// There is no clamp here, so the factor must lie within -1 to 1; the fades pass fractions up to 1.
std::int16_t scaled(std::int16_t value, double factor)
{
    return std::int16_t(std::nearbyint(value * factor));
}

}

std::int32_t soundLength(const Samples& sound)
{
    return sound.empty() ? 0 : std::int32_t(sound.size() - 1);
}

Samples soundOf(const std::int16_t* values, std::size_t count)
{
    Samples sound(values, values + count);
    sound.push_back(0);
    return sound;
}

Samples soundOf(Samples values)
{
    values.push_back(0);
    return values;
}

// The new total is the capacity of all sounds, less the target's present one, plus the wanted
// values. Capacity is counted rather than size, because that is the memory really held.
void SoundSlots::makeRoom(const Samples& target, std::size_t values)
{
    std::size_t held = m_clipboard.capacity();
    for (const Samples& s : m_slots)
        held += s.capacity();
    m_share.resize((held - target.capacity() + values) * sizeof(std::int16_t));
}

void SoundSlots::store(int k, Samples sound)
{
    Samples& target = m_slots.at(k);
    makeRoom(target, sound.size());
    target = std::move(sound);
}

void SoundSlots::clear()
{
    // Swapping with an empty temporary frees the memory, whereas clear() on a vector would keep
    // its capacity.
    for (Samples& s : m_slots)
        Samples().swap(s);
    Samples().swap(m_clipboard);
    m_share.resize(0);
}

bool SoundSlots::read(int slot, std::int64_t index, std::int16_t& value) const
{
    const Samples& s = m_slots.at(slot);
    // A negative index reads its mirror, so -3 gives value 3. Index L, the spare value, can be
    // read as well.
    index = std::llabs(index);
    if (soundLength(s) == 0 || index > soundLength(s))
        return false;
    value = s[index];
    return true;
}

bool SoundSlots::write(int slot, std::int64_t index, double value)
{
    Samples& s = m_slots.at(slot);
    index = std::llabs(index);
    if (soundLength(s) == 0 || index > soundLength(s))
        return false;
    s[index] = limited(value);
    return true;
}

bool SoundSlots::normalise(int slot)
{
    Samples& s = m_slots.at(slot);
    const std::int32_t length = soundLength(s);
    if (length < 2)
        return false;
    double sum = 0;
    for (const std::int16_t v : s)
        sum += std::abs(int(v));
    const double mean = sum / length;
    if (mean == 0)
        return true;
    // A mean of 1000 gives a factor of 4; a peak of 10000 would then reach 40000 and is cut to
    // 32760. A silent sound has returned earlier, which avoids dividing by zero.
    const double factor = 4000 / mean;
    for (std::int16_t& v : s)
        v = limited(v * factor);
    return true;
}

// The length must be at least 2, or the first clamp has crossed bounds. Count is settled first, as
// the limit of start depends on it. Length 10, start 7, count 5: start becomes 5, then both are
// evened down to 4, covering values 4 to 7.
void SoundSlots::clampRange(std::int32_t length, std::int64_t& start, std::int64_t& count)
{
    count = std::clamp<std::int64_t>(count, 2, length);
    start = std::clamp<std::int64_t>(start, 0, length - count);
    count -= count & 1;
    start -= start & 1;
}

bool SoundSlots::editRange(int slot, RangeEdit edit, std::int64_t start, std::int64_t count)
{
    Samples& s = m_slots.at(slot);
    const std::int32_t length = soundLength(s);
    if (length <= 1)
        return false;
    clampRange(length, start, count);
    if (edit == RangeEdit::Delete) {
        // The tail moves down over the gap. Length 10, start 4, count 4: values 8 and 9 land at 4
        // and 5, and 7 values remain for a length of 6.
        std::copy(s.begin() + start + count, s.begin() + length, s.begin() + start);
        s.resize(length - count + 1);
        return true;
    }
    for (std::int64_t j = 0; j < count / 2 && start + 2 * j + 1 <= length; ++j) {
        // Both channels of a frame share one factor, so the balance holds. With count 4, fading in
        // uses 0.25 and 0.75, fading out 1 and 0.5.
        const double factor = edit == RangeEdit::FadeIn ? double(2 * j + 1) / count : double(count - 2 * j) / count;
        s[start + 2 * j] = scaled(s[start + 2 * j], factor);
        s[start + 2 * j + 1] = scaled(s[start + 2 * j + 1], factor);
    }
    return true;
}

bool SoundSlots::append(int destination, int source, int overlapSeconds)
{
    if (destination == source)
        return false;
    Samples& d = m_slots.at(destination);
    const Samples& from = source == ClipboardSource ? m_clipboard : m_slots.at(source);
    const std::int64_t ld = soundLength(d);
    const std::int64_t ls = soundLength(from);
    if (ld < 1 || ls < 1)
        return false;
    const std::int64_t overlap = std::int64_t(overlapSeconds) * ValuesPerSecond;
    if (overlap > 0 && (ls < overlap || ld < overlap))
        return false;
    // A vector that grows keeps room for up to twice its old size.
    const auto values = static_cast<std::size_t>(ld + ls - overlap + 1);
    makeRoom(d, values > d.capacity() ? std::max(values, 2 * d.size()) : d.capacity());
    d.resize(values);
    for (std::int64_t k = 0; k < overlap; ++k)
        d[ld - overlap + k] = limited(double(d[ld - overlap + k]) + from[k]);
    std::copy(from.begin() + overlap, from.begin() + ls, d.begin() + ld);
    return true;
}

bool SoundSlots::copy(int source, int destination)
{
    if (source == destination || soundLength(m_slots.at(source)) == 0)
        return false;
    const Samples& from = m_slots.at(source);
    makeRoom(m_slots.at(destination), from.size());
    m_slots.at(destination) = soundOf(from.data(), from.size() - 1);
    return true;
}

bool SoundSlots::copyToClipboard(int slot, std::int64_t start, std::int64_t count)
{
    // The old clipboard goes before any check, so a refused copy leaves it empty.
    Samples().swap(m_clipboard);
    const Samples& s = m_slots.at(slot);
    const std::int32_t length = soundLength(s);
    if (length <= 1)
        return false;
    clampRange(length, start, count);
    makeRoom(m_clipboard, static_cast<std::size_t>(count) + 1);
    m_clipboard = soundOf(s.data() + start, count);
    return true;
}

bool SoundSlots::pasteClipboard(int slot)
{
    if (soundLength(m_clipboard) == 0)
        return false;
    makeRoom(m_slots.at(slot), m_clipboard.size());
    m_slots.at(slot) = m_clipboard;
    return true;
}

bool SoundSlots::takeIntoClipboard(int slot)
{
    Samples().swap(m_clipboard);
    if (soundLength(m_slots.at(slot)) == 0)
        return false;
    makeRoom(m_clipboard, m_slots.at(slot).size());
    m_clipboard = m_slots.at(slot);
    return true;
}

}
