#include "editor/new_program.h"

#include "base/keyword_table.h"

namespace editor {

std::string newProgramText(const base::KeywordTable& keywords)
{
    const auto& bloc = keywords.name(31);
    const auto& menu = keywords.name(92);
    const auto& page = keywords.name(43);
    const auto& termine = keywords.name(34);
    const std::string lines[] = {
        "!\t---",
        "!\tKIV",
        "!\t---",
        "!",
        bloc + "(1)",
        "\t" + menu + "(B,5,0,1)",
        "\t" + page + "(F,2,V1)",
        "\t" + page + "(A,1152,700)",
        "\t" + page + "(D,KIV)",
        "\t" + page + "(K,1,V1,V2)",
        "\t" + page + "(G,0,0,0,0,V1,V2)",
        "\t" + page + "(H,0,0,V1,V2)",
        "\t" + page + "(L,1)",
        "\t" + page + "(V)",
        termine + "(B)",
    };
    std::string text;
    for (const auto& line : lines) {
        if (!text.empty())
            text += "\r\n";
        text += line;
    }
    return text;
}

}
