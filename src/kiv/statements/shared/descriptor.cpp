#include "kiv/statements/shared/descriptor.h"

namespace kiv {

std::vector<std::string> SplitDescriptor(std::string& text)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    if (text.back() != '|')
        text += '|';
    std::string::size_type from = 0;
    for (;;) {
        const auto bar = text.find('|', from);
        if (bar == std::string::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
}

}
