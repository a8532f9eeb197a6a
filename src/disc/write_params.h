#pragma once

// The write parameters mode page (05h) as the drive reports it, its fields
// as properties, and the page sent back; plus a one-call page for probing
// which write modes a drive accepts.

#include <array>
#include <cstdint>
#include <string>

namespace disc {

class FL_WriteParams {
public:
    std::int32_t WriteType() const { return m_writeType; }
    void setWriteType(std::int32_t v) { m_writeType = std::uint8_t(v); }
    bool TestMode() const { return m_testMode; }
    void setTestMode(bool v) { m_testMode = v; }
    bool LinkSizeValid() const { return m_linkSizeValid; }
    void setLinkSizeValid(bool v) { m_linkSizeValid = v; }
    bool BURNProof() const { return m_burnProof; }
    void setBURNProof(bool v) { m_burnProof = v; }
    std::uint8_t TrackMode() const { return m_trackMode; }
    void setTrackMode(std::uint8_t v) { m_trackMode = v; }
    bool Copy() const { return m_copy; }
    void setCopy(bool v) { m_copy = v; }
    bool FixedPacket() const { return m_fixedPacket; }
    void setFixedPacket(bool v) { m_fixedPacket = v; }
    std::uint8_t Multisession() const { return m_multisession; }
    void setMultisession(std::uint8_t v) { m_multisession = v; }
    std::int32_t DataBlockType() const { return m_dataBlockType; }
    void setDataBlockType(std::int32_t v) { m_dataBlockType = std::uint8_t(v); }
    std::uint8_t LinkSize() const { return m_linkSize; }
    void setLinkSize(std::uint8_t v) { m_linkSize = v; }
    std::uint8_t ApplicationCode() const { return m_applicationCode; }
    void setApplicationCode(std::uint8_t v) { m_applicationCode = v; }
    std::int32_t SessionFormat() const { return m_sessionFormat; }
    void setSessionFormat(std::int32_t v) { m_sessionFormat = std::uint8_t(v); }
    std::int32_t PacketSize() const { return m_packetSize; }
    void setPacketSize(std::int32_t v) { m_packetSize = v; }
    std::int16_t AudioPauseLength() const { return m_audioPauseLength; }
    void setAudioPauseLength(std::int16_t v) { m_audioPauseLength = v; }

    // The fields of a data track written track-at-once (mode 1, 2048-byte blocks, no packets, no
    // copy): multisession 0 closes the disc, 3 leaves it open for another session.
    void setDataTrack(std::uint8_t multisession);

    std::int32_t DataSize() const { return m_dataSize; }
    std::int32_t HeaderSize() const { return m_headerSize; }
    std::int32_t PageSize() const { return m_pageSize; }

    // Reads the drive's default page; false when it cannot be read or holds
    // no page 05h.
    bool GetData(const std::string& drive);
    // Writes the members into the page and sends it with MODE SELECT.
    bool SendData(const std::string& drive);
    // Takes the members from the page last read.
    void ExtractData();

private:
    std::uint8_t& pageByte(int k) { return m_pageBuffer[std::size_t(m_headerSize + 1 + k)]; }
    bool pageFits() const { return m_headerSize >= 0 && m_headerSize + 1 + 56 <= int(m_pageBuffer.size()); }

    std::uint8_t m_writeType = 0;
    bool m_testMode = false;
    bool m_linkSizeValid = false;
    bool m_burnProof = false;
    std::uint8_t m_trackMode = 0;
    bool m_copy = false;
    bool m_fixedPacket = false;
    std::uint8_t m_multisession = 0;
    std::uint8_t m_dataBlockType = 0;
    std::uint8_t m_linkSize = 0;
    std::uint8_t m_applicationCode = 0;
    std::uint8_t m_sessionFormat = 0;
    std::int32_t m_packetSize = 0;
    std::int16_t m_audioPauseLength = 0;
    std::array<std::uint8_t, 15> m_mcnBytes {};
    std::array<std::uint8_t, 15> m_isrcBytes {};
    std::array<std::uint8_t, 4> m_subHeaderBytes {};
    std::array<std::uint8_t, 4> m_vendorBytes {};
    std::int32_t m_pageSize = 0;
    std::int32_t m_headerSize = 0;
    std::int32_t m_dataSize = 0;
    std::array<std::uint8_t, 512> m_pageBuffer {};
};

bool SendWriteParamsPage(const std::string& drive, bool testWrite, bool bufferUnderrunFree, std::int32_t pauseLength,
    std::uint8_t writeType, std::uint8_t trackMode, std::uint8_t dataBlockType, bool multisession);

}
