#pragma once

// What a text held in memory really costs, for the texts' budget: the string
// object itself and, past its inline room, its allocation as the allocator
// rounds it with its header. Texts stored through keepText cost exactly
// textCost(length); a text grown in place costs what its capacity takes.

#include "base/text_encoding.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The memory an allocation of bytes takes from the allocator.
std::size_t allocationCost(std::size_t bytes);

// A text of length stored by keepText.
std::size_t textCost(std::size_t length);
// A held text as it stands, by its capacity.
std::size_t textCost(const std::string& text);
// What a text takes past its string object: stored by keepText, and as it stands.
std::size_t textHeapCost(std::size_t length);
std::size_t textHeapCost(const std::string& text);
std::size_t textHeapCost(const Text& text);
// Every text of a range, past their string objects.
std::size_t textHeapCost(std::span<const std::string> texts);
// A list of texts: its own storage and every text's allocation.
std::size_t textCost(const std::vector<std::string>& texts);

// The storage of a list with room for capacity elements of T.
template <typename T>
std::size_t listCost(std::size_t capacity)
{
    return capacity == 0 ? 0 : allocationCost(capacity * sizeof(T));
}

// Stores text in kept without spare room, an earlier larger allocation given
// back, so that kept costs textCost(text.size()).
void keepText(std::string& kept, TextView text);
void keepText(Text& kept, TextView text);

}
