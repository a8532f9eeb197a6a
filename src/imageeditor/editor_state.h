#pragma once

// The image editor's window-level variables. They outlive a closing of the
// window: the load sets again those it owns and leaves the others as the
// previous opening left them.

#include "base/text_encoding.h"

#include <cstdint>
#include <string>

namespace imageeditor {

struct EditorState {
    base::Text CurrentPicturePath;
    base::Text CurrentPictureFolder; // ends in "/"
    base::Text CurrentPictureName;
    int PictureLoaded = 0;
    int PictureWidthPx = 0;
    int PictureHeightPx = 0;

    int ToolKind = 0;
    int AwaitingPress = 0;
    int ToolOption = 0;
    int ToolParameter = 0;
    int AnchorX = 0;
    int AnchorY = 0;
    int ShapeFilled = 0;
    int CornerRadius = 6;
    int FloodFillType = 0;
    int GridSpacing = 2;
    std::uint32_t GradientColour1 = 0;
    std::uint32_t GradientColour2 = 0;
    int BrightenStep = 10;
    int DarkenStep = -10;

    std::uint32_t ForegroundColour = 0;
    std::uint32_t BackgroundColour = 0xFFFFFF;
    int PenDrawMode = 13;
    int PenWidth = 1;

    double SelectionLeft = 0;
    double SelectionTop = 0;
    double SelectionWidth = 15;
    double SelectionHeight = 15;

    int EditorJpegQuality = 80;
    int NewSheetNoPrompt = 0;
    int ExtensionRunBusy = 0;
    std::string SavedDesktopFolder;
};

// The canvas tools by ToolKind.
enum ToolKinds : int {
    NoTool = 0, FloodFillTool = 2, EllipseTool = 3, RectangleTool = 4, LineTool = 5, ColourPickerTool = 6,
    FreehandTool = 7, SprayTool = 9, SmudgeTool = 11, RoundedRectangleTool = 13, ArcTool = 14, StampTool = 15,
    MagnifierTool = 16, GradientTool = 17, EffectTool = 18, FadingFrameTool = 19, GridTool = 20,
};

}
