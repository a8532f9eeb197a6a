#pragma once

// The operations on the frame list that the layout statements share: keys,
// lookups, appending and deleting. Keys are not unique; a lookup answers the
// first frame in list order.

#include "layout/frame.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace layout {

constexpr int maxPage = 255;
constexpr int maxFrameNumber = 255;

// "page:number" in decimal.
std::string makeFrameKey(int page, int number);
// "page:", the text every key of the page begins with.
std::string makePagePrefix(int page);
bool isOnPage(const Frame& frame, int page);

// The page of a key: the text before its first colon read as a number and
// rounded (halves to even); 0 without a colon. Large values are held at the
// 32-bit range.
std::int32_t pageOfKey(std::string_view key);
// The number of a key: the text after its first colon read the same way
// (the whole key without a colon).
std::int32_t numberOfKey(std::string_view key);
// The key with its page part replaced by page (the whole key kept after the
// new prefix when it has no colon).
std::string rekeyed(std::string_view key, int page);

// The position (1..n) of the first frame whose key equals key exactly; 0 for none.
int findFrame(const FrameList& frames, std::string_view key);

// A frame as the creating statement makes it: white fill, visible and active.
Frame createdFrame(base::TextView name, base::TextView caption, int page, int number, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height);

// Removes position (1..n); the later frames move up. Nothing outside the list.
void deleteFrame(FrameList& frames, int position);

// A number field as the line readers take it: the number the text starts
// with (blanks, tabs and line feeds anywhere skipped; "&H", "&O"; an E or D
// exponent), rounded, halves to even.
double fieldNumber(base::TextView text);

}
