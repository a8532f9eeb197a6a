/*
 * Turns an error number and a place in a program into one message line. loadFailureReport picks
 * the opening text from the compile outcome and hands it to programErrorReport, which adds the
 * place, the number and its reason. An outcome with error 0 has no reason to give and is worded
 * apart.
 */
#include "editor/program_error_report.h"

#include "base/text.h"
#include "common/user_messages.h"
#include "editor/editor_texts.h"
#include "editor/program_engine.h"

namespace editor {

namespace {

std::string_view errorReason(int error)
{
    switch (error) {
    case 1: return "argument incorrect, introuvable, ou aucune fen\xEAtre ouverte par le bloc de d\xE9part";
    // The literals are split where a hex letter follows \xE9, because a hex escape takes in every
    // hex digit after it.
    case 2: return "capacit\xE9 d\xE9pass\xE9""e ou d\xE9""claration refus\xE9""e";
    case 3: return "erreur de syntaxe";
    case 4: return "variable non d\xE9""finie";
    case 5: return "proc\xE9""dure absente ou en-t\xEAte incorrect";
    case 6: return "op\xE9rande d'un autre type, donn\xE9""es mal form\xE9""es ou plus de 30 appels imbriqu\xE9s";
    case 10: return "expression mal form\xE9""e ou indice hors limites";
    default: return "erreur inconnue";
    }
}

}

base::Text programErrorReport(base::TextView text, int error, int blockKey, int line)
{
    base::Text report(text);
    if (blockKey != 0) {
        report += " : bloc ";
        report += base::TextView(std::to_string(blockKey));
        if (line != 0) {
            report += ", ligne ";
            report += base::TextView(std::to_string(line));
        }
        report += ",";
    } else {
        report += " :";
    }
    report += " erreur ";
    report += base::TextView(std::to_string(error));
    return report + " (" + errorReason(error) + ")";
}

base::Text loadFailureReport(const CompileOutcome& outcome, int blockKey, bool ownVersion)
{
    using common::languageText;
    if (outcome.error == 0)
        return languageText(ownVersion ? BlockFull : VersionMismatch) + " : bloc " + base::TextView(std::to_string(blockKey));
    const SharedText text = !ownVersion ? VersionMismatch : outcome.error == 2 ? MemoryFull : ProgramError;
    return programErrorReport(base::trimBlanks(languageText(text)), outcome.error, blockKey, outcome.errorLine + 1);
}

}
