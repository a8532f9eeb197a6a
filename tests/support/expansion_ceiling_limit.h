#pragma once

// The expansion ceiling held to a small value while it stands, so that a test passes it with a
// few megabytes written instead of the gigabyte of the real ceiling.

#include "base/compression.h"

namespace qaros::test {

class ExpansionCeilingLimit {
public:
    explicit ExpansionCeilingLimit(std::uintmax_t bytes)
        : m_old(base::expansionCeiling())
    {
        base::setExpansionCeiling(bytes);
    }
    ~ExpansionCeilingLimit() { base::setExpansionCeiling(m_old); }
    ExpansionCeilingLimit(const ExpansionCeilingLimit&) = delete;
    ExpansionCeilingLimit& operator=(const ExpansionCeilingLimit&) = delete;

private:
    std::uintmax_t m_old;
};

}
