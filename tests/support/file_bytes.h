#pragma once

// A file's whole content as bytes, read (empty when it cannot be) and written.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Writes bytes as the whole content of a file.
inline void writeFileBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}
