#include "kiv/statements/shared/descriptor.h"

namespace kiv {

std::vector<base::Text> SplitDescriptor(base::Text& text)
{
    std::vector<base::Text> parts;
    if (text.empty())
        return parts;
    if (text.back() != '|')
        text += '|';
    base::Text::size_type from = 0;
    for (;;) {
        const auto bar = text.find('|', from);
        if (bar == base::Text::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
}

}
