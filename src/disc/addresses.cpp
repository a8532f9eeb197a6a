/*
 * Converts between block addresses and minutes:seconds:frames, and shifts 32-bit values with
 * counts of any size. FL_MSF::setLBA goes through text: LBA2MSF formats the address and MSF2Parts
 * reads it back by position.
 */
#include "disc/addresses.h"

#include "base/leading_number.h"
#include "base/text.h"

#include <cstdio>

namespace disc {

namespace {

constexpr std::int32_t FramesPerMinute = 4500;
constexpr std::int32_t LeadInOffset = 450150;

std::string twoDigits(std::int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::int32_t numberBeforeColon(std::string_view text)
{
    // Without a colon, find gives npos and substr takes the whole text.
    const auto colon = text.find(':');
    return base::roundToInt32(base::leadingNumber(text.substr(0, colon)));
}

std::string_view fromFourth(std::string_view text)
{
    // The size test keeps substr from throwing on short text; a missing part becomes an empty
    // view.
    return text.size() > 3 ? text.substr(3) : std::string_view();
}

}

bool IsBitSet(std::uint8_t inByte, int bit)
{
    return bit >= 0 && bit <= 7 && (inByte & (1u << bit)) != 0;
}

std::int32_t MSF2LBA(std::int32_t mins, std::int32_t secs, std::int32_t frames, bool positive)
{
    // 00:02:16 gives (0 * 60 + 2) * 75 + 16 - 150 = 16. The larger offset needs both positive ==
    // false and 90 minutes or more.
    const std::int32_t offset = (!positive && mins >= 90) ? LeadInOffset : 150;
    return (mins * 60 + secs) * 75 + frames - offset;
}

std::string LBA2MSF(std::int32_t lba)
{
    // -150 still takes the small offset and gives 00:00:00; -151 becomes 449999, which is
    // 99:59:74.
    const std::int32_t v = lba + (lba < -150 ? LeadInOffset : 150);
    const std::int32_t minutes = v / FramesPerMinute;
    const std::int32_t seconds = (v - minutes * FramesPerMinute) / 75;
    const std::int32_t frames = v - minutes * FramesPerMinute - seconds * 75;
    return twoDigits(minutes) + ":" + twoDigits(seconds) + ":" + twoDigits(frames);
}

std::int32_t RShift(std::int32_t value, std::int32_t bits)
{
    if (bits <= 0)
        return value;
    if (bits > 31)
        return 0;
    // The unsigned shift fills with zeros, so -1 shifted by 28 gives 15.
    return std::int32_t(std::uint32_t(value) >> bits);
}

std::int32_t LShift(std::int32_t value, std::int32_t bits)
{
    if (bits <= 0)
        return value;
    if (bits > 31)
        return 0;
    return std::int32_t(std::uint32_t(value) << bits);
}

FL_MSF MSF2Parts(std::string_view text)
{
    FL_MSF parts;
    parts.setM(numberBeforeColon(text));
    const std::string_view rest = fromFourth(text);
    parts.setS(numberBeforeColon(rest));
    parts.setF(base::roundToInt32(base::leadingNumber(fromFourth(rest))));
    return parts;
}

std::string FL_MSF::MSF() const
{
    return twoDigits(m_m) + ":" + twoDigits(m_s) + ":" + twoDigits(m_f);
}

void FL_MSF::setMSF(std::string_view text)
{
    *this = MSF2Parts(text);
}

}
