#pragma once

// The mouse of a run: the last event on the window, the sheet or a picture frame, and the
// zones the program declared on them, each answering presses of one button with a procedure.

#include <array>
#include <cstdint>
#include <optional>

namespace runwindow {

constexpr int mouseTargetCount = 27; // 0..24 picture frames, 25 the sheet, 26 the window
constexpr int mouseZoneCount = 21;
constexpr int sheetMouseTarget = 25;
constexpr int windowMouseTarget = 26;

struct MouseRecord {
    double x = 0;
    double y = 0;
    std::int32_t button = 0;
    std::int32_t source = 0;
};

struct MouseZone {
    std::int16_t button = 0; // 1 left, 2 right; 0 answers no press
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    std::int16_t key = 0;
    std::int16_t argument = 0;
};

struct ProcedureRequest {
    int key = 0;
    int argument = 0;
};

struct MouseInput {
    MouseRecord last;
    std::array<std::array<MouseZone, mouseZoneCount>, mouseTargetCount> zones {};
    std::array<std::int16_t, mouseTargetCount> zonesOff {};

    // The procedure a press of button at (x, y) on target runs: the first zone of that button
    // strictly around the point decides, and one without a key runs nothing.
    std::optional<ProcedureRequest> zoneProcedure(int target, int button, double x, double y) const;
};

}
