#pragma once

// The element dialogs of the formatting toolbar, shown modally.

#include "pageeditor/element_markup.h"

#include "base/text_encoding.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace pageeditor {

// Frmtexte6: the HTML text of the palette's button clicked (a character
// reference or a run of non-breaking spaces), empty when closed without one.
std::string chooseSpecialCharacter(QWidget* parent = nullptr);

// Frmtexte7: a DIV paragraph of the chosen alignment, identifier and
// margins; empty when closed without one.
std::string buildParagraph(QWidget* parent = nullptr);

// FrmDim: the attributes of the picture at path, which it previews.
std::optional<PictureAttributes> askPictureAttributes(base::TextView path, QWidget* parent = nullptr);

// Frmtexte2: a page of folder of the chosen type, by its file name; empty
// for none. The preview copy "editions" is not offered.
base::Text askPage(base::TextView folder, QWidget* parent = nullptr);

// Frmtexte3: an inline frame, its source offered from the pages of folder.
std::optional<InlineFrame> askInlineFrame(base::TextView folder, QWidget* parent = nullptr);


// The picture picker on a folder: the chosen picture's name, nothing for none.
using PicturePicker = std::function<std::optional<base::Text>(base::TextView folder)>;

// Frmrol: a rollover of two pictures of folder, its answers trimmed and in
// lower case; nothing when closed without confirming.
std::optional<Rollover> askRollover(base::TextView folder, const PicturePicker& pickPicture, QWidget* parent = nullptr);

// Frmlayer: a layer, its background colour chosen with folder's colour memory
// and its picture among folder's.
std::optional<Layer> askLayer(base::TextView folder, const PicturePicker& pickPicture, QWidget* parent = nullptr);

// Frmecran: the page's colours, margins and background picture of folder,
// the colour chooser's memory kept in folder.
std::optional<PageProperties> askPageProperties(base::TextView folder, const PicturePicker& pickPicture, QWidget* parent = nullptr);

// The markup of such a paragraph: the identifier trimmed and escaped, the
// margins left, right, top and bottom written when above 0.
std::string paragraphMarkup(std::string_view alignment, base::TextView identifier, const std::array<int, 4>& margins);

// The whole number a margin box's text begins with, halves to even; 0 for none.
int leadingWholeNumber(base::TextView text);

}
