/*
 * Gives names to the numbers that the skins, the subclassing service and their callers exchange.
 * The underlying type is fixed at 32 bits to match the std::int32_t parameters of the interfaces.
 */
#pragma once

#include <cstdint>

namespace tarvel {

enum ECHIGHLIGHTCONSTEX : std::int32_t { ECSTANDARDEX = 0, ECGRADIENTEX = 1, ECBUTTONEX = 2, ECROLLOVEREX = 3 };

// The system command numbers of Windows, 0xF000 (SC_SIZE) to 0xF120 (SC_RESTORE).
enum ECNCMD : std::int32_t {
    SC_ARRANGE = 61712,
    SC_CLOSE = 61536,
    SC_MAXIMIZE = 61488,
    SC_MINIMIZE = 61472,
    SC_MOVE = 61456,
    SC_NEXTWINDOW = 61504,
    SC_PREVWINDOW = 61520,
    SC_RESTORE = 61728,
    SC_SIZE = 61440,
};

// The hit-test codes of Windows. The sizing codes must stay consecutive, 10 to 17, because
// IsSizingCode tests them as a range; HTBORDER, 18, falls outside it.
enum EHITCONSTANTS : std::int32_t {
    HTBORDER = 18,
    HTBOTTOM = 15,
    HTBOTTOMLEFT = 16,
    HTBOTTOMRIGHT = 17,
    HTCAPTION = 2,
    HTCLIENT = 1,
    HTGROWBOX = 4,
    HTHSCROLL = 6,
    HTLEFT = 10,
    HTMAXBUTTON = 9,
    HTMENU = 5,
    HTMINBUTTON = 8,
    HTNOWHERE = 0,
    HTRIGHT = 11,
    HTSYSMENU = 3,
    HTTOP = 12,
    HTTOPLEFT = 13,
    HTTOPRIGHT = 14,
    HTVSCROLL = 7,
};

enum ICON_POSITIONEX : std::int32_t { IconLeft = 1, IconRight = 2, IconTop = 3 };

enum ECHIGHLIGHTCONST : std::int32_t { ECSTANDARD = 0, ECGRADIENT = 1, ECBUTTON = 2, ECROLLOVER = 3 };

enum EErrorTimer : std::int32_t { eeBaseTimer = 13650, eeTooManyTimers = 13651, eeCantCreateTimer = 13652 };

// Error results of the timer table: the interface-error base combined with the number.
inline constexpr std::uint32_t InterfaceErrorBase = 0x80040000;
// The two parts share no bits, so the OR acts as a sum: 13650 is 0x3552 and gives 0x80043552.
inline constexpr std::uint32_t TimerErrorResult(EErrorTimer number) { return InterfaceErrorBase | std::uint32_t(number); }
inline constexpr const char* TimerErrorDescription = "Erreur interface";

// MSG_BEFORE_AFTER is the two other bits together, 1 | 2.
enum eMsgWhen : std::int32_t { MSG_BEFORE = 1, MSG_AFTER = 2, MSG_BEFORE_AFTER = 3 };

// Message numbers of the subclassing service are Qt event types (QEvent::Type); this value
// stands for every event.
enum eMsg : std::int32_t { ALL_MESSAGES = -1 };

enum CB_STYLE : std::int32_t { FrameFlat = 1 };

}
