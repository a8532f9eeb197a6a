/*
 * Holds the fixed table that describes each control array of the run window, and looks rows up by
 * kind number. The row's position is the kind, so the table, the constants in namespace kind and
 * the numbers used in switches elsewhere must agree. Callers take from a row the class that
 * decides how events are treated, and the slot under which ControlPool stores the array's upper
 * bound. Nothing here changes at run time.
 */
#include "runwindow/control_kind.h"

namespace runwindow {

namespace {

using C = ControlClass;
using L = Layer;
using S = SideArrays;

// Moving or inserting a row renumbers all the rows after it. The fourth value is the bound slot,
// which often differs from the position: LToolb is row 19 with slot 39, and Combo is row 25 with
// slot 19. The slots in use are 0 to 81, each once; a repeated slot would make two arrays
// overwrite each other's bound. One row too many fails to compile, but a missing one leaves an
// empty row at the end without an error. A row that names side arrays needs a matching case in
// ControlSideArrays::grow.
constexpr std::array<ControlKindInfo, controlKindCount> kinds { {
    { "Imagebas", C::PictureBox, L::Fixed, 0 },
    { "Obimage", C::PictureBox, L::Sheet, 1 },
    { "Vignette", C::Image, L::Sheet, 2 },
    { "Animat", C::AnimatedPicture, L::Sheet, 3 },
    { "Animat1", C::AnimatedPicture, L::Fixed, 4 },
    { "Animation", C::Animation, L::Sheet, 5 },
    { "Animation1", C::Animation, L::Fixed, 6 },
    { "BBhorizontal", C::UpDown, L::Sheet, 7 },
    { "Bhorizontal", C::UpDown, L::Fixed, 8 },
    { "BBvertivcal", C::UpDown, L::Sheet, 9 },
    { "Bvertivcal", C::UpDown, L::Fixed, 10 },
    { "comm", C::IsButton, L::Sheet, 11 },
    { "commf", C::IsButton, L::Fixed, 12 },
    { "Toolb", C::Toolbar, L::Sheet, 13, S::ToolbarLastButton },
    { "fToolb", C::Toolbar, L::Fixed, 14, S::ToolbarLastButton },
    { "HScroll1", C::HorizontalScrollBar, L::Sheet, 15 },
    { "HHScroll1", C::HorizontalScrollBar, L::Fixed, 16 },
    { "VScroll1", C::VerticalScrollBar, L::Sheet, 17 },
    { "VVScroll1", C::VerticalScrollBar, L::Fixed, 18 },
    { "LToolb", C::Toolbar, L::Sheet, 39 },
    { "LLToolb", C::Toolbar, L::Fixed, 40 },
    { "Onglet", C::TabStrip, L::Sheet, 41, S::TabHandlers },
    { "SOnglet", C::TabStrip, L::Fixed, 42, S::TabHandlers },
    { "Slide", C::Slider, L::Sheet, 43 },
    { "Slidef", C::Slider, L::Fixed, 44 },
    { "Combo", C::ComboBox, L::Sheet, 19 },
    { "FComb", C::ComboBox, L::Fixed, 20 },
    { "ImageCombo2", C::ImageCombo, L::Sheet, 21 },
    { "ImageCombo1", C::ImageCombo, L::Fixed, 22 },
    { "Cool", C::CoolList, L::Sheet, 23 },
    { "Coolf", C::CoolList, L::Fixed, 24 },
    { "Check", C::CheckBox, L::Sheet, 25 },
    { "Check1", C::CheckBox, L::Fixed, 26 },
    { "Options", C::OptionButton, L::Sheet, 27 },
    { "Options1", C::OptionButton, L::Fixed, 28 },
    { "List", C::ListBox, L::Sheet, 29 },
    { "FList1", C::ListBox, L::Fixed, 30 },
    { "ListB", C::ToolboxBar, L::Sheet, 37, S::ToolboxRecords },
    { "FlistB", C::ToolboxBar, L::Fixed, 38, S::ToolboxRecords },
    { "Drive", C::DriveList, L::Sheet, 49 },
    { "DriveF", C::DriveList, L::Fixed, 50 },
    { "DirF", C::FolderList, L::Sheet, 51 },
    { "DirFF", C::FolderList, L::Fixed, 52 },
    { "File", C::FileList, L::Sheet, 53 },
    { "FileF", C::FileList, L::Fixed, 54 },
    { "Label", C::Label, L::Sheet, 31 },
    { "SkLabel", C::Label, L::Fixed, 32 },
    { "Saisie", C::TextBox, L::Sheet, 33 },
    { "SSaisie", C::TextBox, L::Fixed, 34 },
    { "Text", C::TextBox, L::Sheet, 35 },
    { "FText", C::TextBox, L::Fixed, 36 },
    { "TextBox", C::RichTextBox, L::Sheet, 45 },
    { "FTextBox", C::RichTextBox, L::Fixed, 46 },
    { "CodeM", C::CodeEditor, L::Sheet, 47 },
    { "FCodeM", C::CodeEditor, L::Fixed, 48 },
    { "BureauV", C::ListView, L::Sheet, 55 },
    { "BureauVF", C::ListView, L::Fixed, 56 },
    { "Tree", C::TreeView, L::Sheet, 57, S::TreeNodes },
    { "FTree", C::TreeView, L::Fixed, 58, S::TreeNodes },
    { "ListV", C::ListView, L::Sheet, 59 },
    { "ListVF", C::ListView, L::Fixed, 60 },
    { "Grid", C::Grid, L::Sheet, 61 },
    { "FGrid", C::Grid, L::Fixed, 62 },
    { "MSChar", C::Chart, L::Sheet, 63, S::ChartSelections },
    { "Shape", C::Shape, L::Sheet, 64 },
    { "Cpbar2", C::XpProgressBar, L::Sheet, 65 },
    { "Cpbar", C::XpProgressBar, L::Fixed, 66 },
    { "PBar", C::ProgressBar, L::Sheet, 67 },
    { "PBarf", C::ProgressBar, L::Fixed, 68 },
    { "LLine", C::Line, L::Sheet, 69 },
    { "FLine", C::Line, L::Fixed, 70 },
    { "Frame", C::Frame, L::Sheet, 71 },
    { "SkFrame", C::Frame, L::Fixed, 72 },
    { "Cadres2", C::Cadres, L::Sheet, 73 },
    { "Cadres1", C::Cadres, L::Fixed, 74 },
    { "ImageL", C::ImageList, L::Fixed, 78 },
    { "Web", C::WebBrowser, L::Sheet, 75 },
    { "WWeb", C::WebBrowser, L::Fixed, 76 },
    { "DHTML", C::HtmlEditor, L::Sheet, 77 },
    { "XList", C::ListBox, L::Sheet, 79 },
    { "XFList1", C::ListBox, L::Fixed, 80 },
    { "fShape", C::Shape, L::Fixed, 81 },
} };

}

// Returns a copy of the row, so the caller may keep it. An event router that passes a kind it has
// already tested can dereference the result directly; other callers test it first, as ControlPool
// does.
std::optional<ControlKindInfo> controlKindInfo(int kind)
{
    // Negative numbers must be caught before the cast below, which would turn -1 into a huge
    // index.
    if (kind < 0 || kind >= controlKindCount)
        return std::nullopt;
    return kinds[static_cast<std::size_t>(kind)];
}

}
