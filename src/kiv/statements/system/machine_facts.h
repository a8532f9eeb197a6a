#pragma once
// What SYSTEME and INFOSKIV read of the machine, without a window.

#include <cstdint>
#include <filesystem>
#include <string>

namespace kiv::machine {

// The memory still available, in bytes.
std::uint64_t availableMemory();
// The language of the user's locale as a four-digit identifier ("040c" for
// French of France); empty for a language without one.
std::string languageIdentifier();
// The file system's serial number of the volume holding path; 0 when unknown.
std::uint32_t volumeSerial(const std::filesystem::path& path);
// The machine number read from a volume serial (or its fallback).
std::int32_t machineNumber(std::uint32_t serial);

} // namespace kiv::machine
