#pragma once
// A slot file written anew slot after slot beside its target, and put in the
// target's place only when every slot was written: a failed rewrite leaves
// the old file as it was.

#include "base/confined_path.h"
#include "base/replacing_file.h"

#include <filesystem>
#include <string>

namespace database {

class SlotRewriter {
public:
    // target: the file's folder held open and its name there.
    SlotRewriter(base::ConfinedEntry target, int slotLength);
    // Adds the next slot: bytes padded with zeros or cut to the slot length.
    void add(std::string bytes);
    bool commit();

private:
    base::ReplacingFile m_file;
    std::size_t m_slotLength;
    bool m_good;
};

}
