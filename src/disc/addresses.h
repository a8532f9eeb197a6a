#pragma once

// Disc addresses: logical block addresses and minutes:seconds:frames (75
// frames a second, MSF 00:02:00 = LBA 0; minutes of 90 and more stand for the
// negative addresses of the lead-in), and the 32-bit bit helpers.

#include <cstdint>
#include <string>
#include <string_view>

namespace disc {

bool IsBitSet(std::uint8_t inByte, int bit);
std::int32_t MSF2LBA(std::int32_t mins, std::int32_t secs, std::int32_t frames, bool positive);
std::string LBA2MSF(std::int32_t lba);
std::int32_t RShift(std::int32_t value, std::int32_t bits);
std::int32_t LShift(std::int32_t value, std::int32_t bits);

// One disc address or length as minutes, seconds and frames.
class FL_MSF {
public:
    std::string MSF() const;
    void setMSF(std::string_view text);
    std::int32_t LBA() const { return MSF2LBA(m_m, m_s, m_f, true); }
    void setLBA(std::int32_t lba) { setMSF(LBA2MSF(lba)); }

    std::int32_t M() const { return m_m; }
    std::int32_t s() const { return m_s; }
    std::int32_t f() const { return m_f; }
    void setM(std::int32_t v) { m_m = v; }
    void setS(std::int32_t v) { m_s = v; }
    void setF(std::int32_t v) { m_f = v; }

private:
    std::int32_t m_m = 0;
    std::int32_t m_s = 0;
    std::int32_t m_f = 0;
};

// The parts of an "mm:ss:ff" text, read at the fixed positions of that form.
FL_MSF MSF2Parts(std::string_view text);

}
