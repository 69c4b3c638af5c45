#pragma once
// Turns what the pads report into presses and releases of buttons, as the window's keys come:
// the left stick pushed past its dead zone is a held direction, and a held direction (d-pad or
// stick) is pressed again and again after a wait, as the desktop repeats a held key.

#include <map>
#include <set>
#include <vector>

#include "platform/gamepad.h"

// How far the stick must lean (of 32767) before it counts as a direction.
inline constexpr int kStickDeadZone = 10000;

// The desktop's key repeat: the wait before the first repeat and the time between repeats.
struct PadRepeat {
    int DelayMs = 500;
    int IntervalMs = 33;
};

struct PadSignal {
    enum class Kind { Pressed, Released, Connected, Disconnected };
    Kind kind = Kind::Pressed;
    PadButton button = PadButton::None;
    bool repeat = false;   // a press made by holding the button, not by pressing it
    bool operator==(const PadSignal&) const = default;
};

// The stick's direction, or PadButton::None inside the dead zone; the axis leaning further
// wins, the horizontal one on a tie.
PadButton StickDirection(int x, int y, int deadZone = kStickDeadZone);

class PadReader {
public:
    explicit PadReader(PadRepeat repeat = {}, int deadZone = kStickDeadZone) : repeat_(repeat), deadZone_(deadZone) {}

    // The signals of the pads' events, then the repeat of a held direction that is due at
    // nowMs (milliseconds on any clock that does not go back).
    std::vector<PadSignal> Read(const std::vector<PadEvent>& events, long long nowMs);

private:
    void Press(std::vector<PadSignal>& out, int pad, PadButton button, long long nowMs);
    void Release(std::vector<PadSignal>& out, int pad, PadButton button);

    PadRepeat repeat_;
    int deadZone_;
    std::map<int, std::set<PadButton>> held_;   // by pad
    std::map<int, PadButton> stick_;            // each pad's stick direction
    // The direction that repeats: the last one pressed, while it is held.
    int repeatPad_ = -1;
    PadButton repeating_ = PadButton::None;
    long long nextRepeatAt_ = 0;
};
