/*
 * Reads the write parameters page into a buffer and writes the members back into that buffer to
 * send it. GetData comes first, as it finds where the page starts, but it fills no field members:
 * ExtractData does that, and without it SendData overwrites the drive's values with whatever the
 * members hold. SendWriteParamsPage builds a page of its own and shares none of this.
 */
#include "disc/write_params.h"

#include "disc/bytes.h"
#include "disc/mmc_commands.h"

#include <algorithm>

namespace disc {

bool FL_WriteParams::GetData(const std::string& drive)
{
    if (!ModeSense10(drive, 0x05, m_pageBuffer, std::int32_t(m_pageBuffer.size()) - 1, false, false))
        return false;
    m_pageSize = std::int32_t(be16(m_pageBuffer.data())) + 2;
    m_headerSize = m_pageSize - 56;
    const int end = std::min<int>(m_pageSize, int(m_pageBuffer.size()));
    // The page is searched for rather than expected at a fixed offset. The mask drops the top two
    // bits of the code byte, which are not part of the page code.
    for (int pos = 3; pos + 1 < end; ++pos) {
        const bool pageCode = (m_pageBuffer[std::size_t(pos)] & 0x3F) == 0x05;
        const std::uint8_t length = m_pageBuffer[std::size_t(pos + 1)];
        if (pageCode && (length == 0x32 || length == 0x36) && pos + 56 <= int(m_pageBuffer.size())) {
            // pageByte adds the 1 back: a page at offset 8 gives 7 here, and pageByte(2) is byte
            // 10 of the buffer.
            m_headerSize = pos - 1;
            m_dataSize = m_pageSize - m_headerSize + 1;
            return true;
        }
    }
    return false;
}

bool FL_WriteParams::SendData(const std::string& drive)
{
    if (m_pageSize > 0 && pageFits()) {
        pageByte(2) = std::uint8_t((m_burnProof ? 0x40 : 0) | (m_linkSizeValid ? 0x20 : 0) | (m_testMode ? 0x10 : 0) | (m_writeType & 0x0F));
        // Multisession 3 with track mode 4 gives 0xC4; the cast drops multisession bits above the
        // lowest two.
        pageByte(3) = std::uint8_t((m_multisession << 6) | (m_fixedPacket ? 0x20 : 0) | (m_copy ? 0x10 : 0) | (m_trackMode & 0x0F));
        pageByte(4) = m_dataBlockType & 0x0F;
        pageByte(5) = m_linkSize & 0x0F;
        pageByte(7) = m_applicationCode;
        pageByte(8) = m_sessionFormat;
        putBe32(&pageByte(10), std::uint32_t(m_packetSize));
        putBe16(&pageByte(14), std::uint16_t(m_audioPauseLength));
        std::copy(m_mcnBytes.begin(), m_mcnBytes.end(), &pageByte(16));
        std::copy(m_isrcBytes.begin(), m_isrcBytes.end(), &pageByte(32));
        std::copy(m_subHeaderBytes.begin(), m_subHeaderBytes.end(), &pageByte(48));
        std::copy(m_vendorBytes.begin(), m_vendorBytes.end(), &pageByte(52));
    }
    // The size comes from the drive's reply and may exceed the 512-byte buffer.
    const std::int32_t length = std::clamp<std::int32_t>(m_pageSize, 0, std::int32_t(m_pageBuffer.size()));
    return ModeSelect10(drive, m_pageBuffer, length);
}

// Leaves test mode, burn-proof, packet size and the byte arrays as they are.
void FL_WriteParams::setDataTrack(std::uint8_t multisession)
{
    m_writeType = 1;
    m_dataBlockType = 8;
    m_trackMode = 4;
    m_multisession = multisession;
    m_sessionFormat = 0;
    m_copy = false;
    m_fixedPacket = false;
    m_linkSizeValid = false;
    m_linkSize = 0;
    m_applicationCode = 0;
    m_audioPauseLength = 150;
}

void FL_WriteParams::ExtractData()
{
    // A failed GetData can leave a negative header size: a 40-byte reply without the page gives 40
    // - 56 = -16. The whole object, buffer included, is then reset.
    if (!pageFits()) {
        *this = FL_WriteParams();
        return;
    }
    const std::uint8_t byte2 = pageByte(2);
    const std::uint8_t byte3 = pageByte(3);
    m_burnProof = byte2 & 0x40;
    m_linkSizeValid = byte2 & 0x20;
    m_testMode = byte2 & 0x10;
    m_writeType = byte2 & 0x0F;
    m_multisession = byte3 >> 6;
    m_fixedPacket = byte3 & 0x20;
    m_copy = byte3 & 0x10;
    m_trackMode = byte3 & 0x0F;
    m_dataBlockType = pageByte(4) & 0x0F;
    m_linkSize = pageByte(5);
    m_applicationCode = pageByte(7) & 0x3F;
    m_sessionFormat = pageByte(8);
    m_packetSize = std::int32_t(be32(&pageByte(10)));
    m_audioPauseLength = std::int16_t(be16(&pageByte(14)));
    std::copy_n(&pageByte(16), m_mcnBytes.size(), m_mcnBytes.begin());
    std::copy_n(&pageByte(32), m_isrcBytes.size(), m_isrcBytes.begin());
    std::copy_n(&pageByte(48), m_subHeaderBytes.size(), m_subHeaderBytes.begin());
    std::copy_n(&pageByte(52), m_vendorBytes.size(), m_vendorBytes.begin());
}

bool SendWriteParamsPage(const std::string& drive, bool testWrite, bool bufferUnderrunFree, std::int32_t pauseLength,
    std::uint8_t writeType, std::uint8_t trackMode, std::uint8_t dataBlockType, bool multisession)
{
    // An 8-byte header, then the page of 52 bytes, so page byte k is data[8 + k].
    std::uint8_t data[60] = {};
    data[1] = 0x3A;
    data[8] = 0x05;
    data[9] = 0x32;
    // writeType is not masked, so it must stay within 0..15: type 1 with both flags gives 0x51.
    data[10] = std::uint8_t(writeType | (testWrite ? 0x10 : 0) | (bufferUnderrunFree ? 0x40 : 0));
    data[11] = std::uint8_t(trackMode | (multisession ? 0xC0 : 0));
    data[12] = dataBlockType;
    putBe16(&data[22], std::uint32_t(pauseLength));
    return ModeSelect10(drive, data, 60);
}

}
