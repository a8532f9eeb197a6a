#include "base/colour_memory.h"

#include "base/data_file.h"
#include "base/leading_number.h"
#include "base/text.h"

namespace base {

void ColourMemory::clear(std::int32_t value)
{
    for (auto& entry : m_entries) {
        for (auto& channel : entry.channels)
            channel = { value, value, {} };
        entry.colour = value;
    }
}

bool ColourMemory::read(const std::filesystem::path& file)
{
    auto reader = DataFileReader::open(file);
    if (!reader)
        return false;
    std::string value;
    const auto number = [&] {
        reader->read(value);
        return roundToInt32(leadingNumber(TextView(value)));
    };
    const auto text = [&] {
        reader->read(value);
        return trimBlanks(TextView(value)).bytes();
    };
    for (int channel = 0; channel < 3; ++channel) {
        for (auto& entry : m_entries) {
            auto& slot = entry.channels[channel];
            slot.scroll = number();
            slot.level = number();
            slot.text = text();
        }
    }
    for (auto& entry : m_entries)
        entry.colour = number();
    return true;
}

bool ColourMemory::write(const std::filesystem::path& file, std::string* error) const
{
    DataFileWriter writer;
    for (int channel = 0; channel < 3; ++channel) {
        for (const auto& entry : m_entries) {
            const auto& slot = entry.channels[channel];
            writer.write(std::to_string(slot.scroll));
            writer.write(std::to_string(slot.level));
            writer.write(trimBlanks(TextView(slot.text)).bytes());
        }
    }
    for (const auto& entry : m_entries)
        writer.write(std::to_string(entry.colour));
    return writer.commit(file, error);
}

}
