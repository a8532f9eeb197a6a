#pragma once
// The run-time formula evaluator: formulas are texts of numbers, ten binary
// operators with precedence, square-bracket groups and sixteen functions
// written NAME[argument]. Every step splices its result back into the text.

#include <optional>
#include <string>
#include <string_view>

namespace kiv {

// "^", "*", "/", "\", "+", "-", "#", "&", "!", "§" (Windows-1252 0xA7).
inline constexpr std::string_view FormulaOperators = "^*/\\+-#&!\xA7";

// Evaluates functions, groups and operators of a formula; nothing when it
// is malformed or a step fails. angleFactor multiplies trigonometric arguments.
std::optional<std::string> EvalFormulaText(std::string_view formula, double angleFactor);
// Evaluates a formula without brackets; nothing on failure.
std::optional<std::string> EvalOperators(std::string_view formula);
// Folds "--" to "+", "++" to "+", "-+" to "-" and "+-" to "-".
void FoldSignPairs(std::string& text);

} // namespace kiv
