#pragma once

// The element dialogs of the formatting toolbar, shown modally.

#include <string>

class QWidget;

namespace pageeditor {

// Frmtexte6: the HTML character reference of the character chosen, empty
// when the dialog was closed without one.
std::string chooseSpecialCharacter(QWidget* parent = nullptr);

// Frmtexte7: a DIV paragraph of the chosen alignment and identifier, with
// margins given as a style when withMargins; empty when closed without one.
std::string buildParagraph(bool withMargins, QWidget* parent = nullptr);

// The markup of such a paragraph; the identifier is escaped.
std::string paragraphMarkup(const std::string& alignment, const std::string& identifier, const int* margins);

}
