/*
 * Defines the numbering that ties the control arrays together: a kind selects a row, and the row
 * gives the array's name, class, layer, bound slot and side arrays. Kinds and bound slots are both
 * plain int and cover nearly the same range, so the compiler won't notice when one is passed for
 * the other.
 */
#pragma once

// The 82 control arrays of the run window, numbered by ControlKind.

#include <array>
#include <optional>
#include <string_view>

namespace runwindow {

enum class Layer { Sheet, Fixed };

// Several kinds can share a class: List, FList1, XList and XFList1 are all ListBox. Code that must
// tell them apart has to compare the kind.
enum class ControlClass {
    PictureBox,
    Image,
    AnimatedPicture,
    Animation,
    UpDown,
    IsButton,
    Toolbar,
    HorizontalScrollBar,
    VerticalScrollBar,
    TabStrip,
    Slider,
    ComboBox,
    ImageCombo,
    CoolList,
    CheckBox,
    OptionButton,
    ListBox,
    ToolboxBar,
    DriveList,
    FolderList,
    FileList,
    Label,
    TextBox,
    RichTextBox,
    CodeEditor,
    ListView,
    TreeView,
    Grid,
    Chart,
    Shape,
    XpProgressBar,
    ProgressBar,
    Line,
    Frame,
    Cadres,
    ImageList,
    WebBrowser,
    HtmlEditor,
};

// The side arrays that grow with an array's elements.
enum class SideArrays { None, ToolbarLastButton, TabHandlers, ToolboxRecords, TreeNodes, ChartSelections };

struct ControlKindInfo {
    std::string_view arrayName;
    ControlClass controlClass;
    Layer layer;
    // Index into the upper bounds of ControlPool, below boundSlotCount; not the kind.
    int boundSlot;
    SideArrays sideArrays = SideArrays::None;
};

constexpr int controlKindCount = 82;
// Two more than the table uses: its rows fill slots 0 to 81, so 82 and 83 stay at 0 in the pool.
constexpr int boundSlotCount = 84;
// Highest index, not a count: an array can be grown to 128 elements, 0 to 127.
constexpr int maxElementIndex = 127;

// The row of a kind 0..81; nothing for any other number.
std::optional<ControlKindInfo> controlKindInfo(int kind);

// Named kinds that the statements of the run window use.
namespace kind {
// Each value is the position of the row with the same name in the table, and must change with it.
// The list isn't in numeric order, and some kinds, such as 21, 22 and 63, have no constant.
constexpr int Imagebas = 0;
constexpr int Obimage = 1;
constexpr int Vignette = 2;
constexpr int Animat = 3;
constexpr int Animat1 = 4;
constexpr int Animation = 5;
constexpr int Animation1 = 6;
constexpr int comm = 11;
constexpr int commf = 12;
constexpr int Toolb = 13;
constexpr int fToolb = 14;
constexpr int LToolb = 19;
constexpr int LLToolb = 20;
constexpr int Check = 31;
constexpr int Check1 = 32;
constexpr int Options = 33;
constexpr int Options1 = 34;
constexpr int Label = 45;
constexpr int SkLabel = 46;
constexpr int Saisie = 47;
constexpr int SSaisie = 48;
constexpr int BBhorizontal = 7;
constexpr int Bhorizontal = 8;
constexpr int BBvertivcal = 9;
constexpr int Bvertivcal = 10;
constexpr int HScroll1 = 15;
constexpr int HHScroll1 = 16;
constexpr int VScroll1 = 17;
constexpr int VVScroll1 = 18;
constexpr int Slide = 23;
constexpr int Slidef = 24;
constexpr int Shape = 64;
constexpr int Cpbar2 = 65;
constexpr int Cpbar = 66;
constexpr int PBar = 67;
constexpr int PBarf = 68;
constexpr int LLine = 69;
constexpr int FLine = 70;
constexpr int fShape = 81;
constexpr int Combo = 25;
constexpr int FComb = 26;
constexpr int ImageCombo2 = 27;
constexpr int ImageCombo1 = 28;
constexpr int Cool = 29;
constexpr int Coolf = 30;
constexpr int List = 35;
constexpr int FList1 = 36;
constexpr int ListB = 37;
constexpr int FlistB = 38;
constexpr int Drive = 39;
constexpr int DriveF = 40;
constexpr int DirF = 41;
constexpr int DirFF = 42;
constexpr int File = 43;
constexpr int FileF = 44;
constexpr int Text = 49;
constexpr int FText = 50;
// The name is that of the array; its class is RichTextBox, while the TextBox class belongs to
// kinds 47 to 50.
constexpr int TextBox = 51;
constexpr int FTextBox = 52;
constexpr int CodeM = 53;
constexpr int FCodeM = 54;
constexpr int BureauV = 55;
constexpr int BureauVF = 56;
constexpr int Tree = 57;
constexpr int FTree = 58;
constexpr int ListV = 59;
constexpr int ListVF = 60;
constexpr int Grid = 61;
constexpr int FGrid = 62;
// Kind 75, but bound slot 78.
constexpr int ImageL = 75;
constexpr int XList = 79;
constexpr int XFList1 = 80;
}

}
