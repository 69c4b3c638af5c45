/*
 * Turns raw pad events into button signals. Read handles each event through Press and Release,
 * which keep a held set per pad so that each press and release is reported once. Stick movement
 * becomes direction presses through StickDirection. Each call ends with at most one repeat of the
 * held direction, if that repeat is due.
 */
#include "shell/pad_input.h"

#include <cstdlib>

// With a dead zone of 10000, (5000, -9000) gives None, (-12000, 11000) gives StickLeft because
// 12000 ≥ 11000, and (3000, 15000) gives StickDown.
PadButton StickDirection(int x, int y, int deadZone) {
    const int across = std::abs(x), down = std::abs(y);
    if (across < deadZone && down < deadZone) return PadButton::None;
    if (across >= down) return x < 0 ? PadButton::StickLeft : PadButton::StickRight;
    return y < 0 ? PadButton::StickUp : PadButton::StickDown;
}

void PadReader::Press(std::vector<PadSignal>& out, int pad, PadButton button, long long nowMs) {
    if (!held_[pad].insert(button).second) return;   // already held: a device's second word for it
    out.push_back({PadSignal::Kind::Pressed, button, false});
    // Only direction buttons repeat. A newer direction takes over the repeat and restarts its
    // wait: pressed at 1000 ms with the default 500 ms delay, it first repeats at 1500 ms.
    if (PadButtonDirection(button) != 0) {
        repeatPad_ = pad;
        repeating_ = button;
        nextRepeatAt_ = nowMs + repeat_.DelayMs;
    }
}

void PadReader::Release(std::vector<PadSignal>& out, int pad, PadButton button) {
    if (held_[pad].erase(button) == 0) return;
    out.push_back({PadSignal::Kind::Released, button, false});
    // Releasing any other button, including a direction that is no longer the repeating one,
    // leaves the repeat going.
    if (pad == repeatPad_ && button == repeating_) {
        repeatPad_ = -1;
        repeating_ = PadButton::None;
    }
}

std::vector<PadSignal> PadReader::Read(const std::vector<PadEvent>& events, long long nowMs) {
    std::vector<PadSignal> out;
    for (const PadEvent& event : events) {
        switch (event.kind) {
            case PadEvent::Kind::Pressed: Press(out, event.pad, event.button, nowMs); break;
            case PadEvent::Kind::Released: Release(out, event.pad, event.button); break;
            case PadEvent::Kind::StickMoved: {
                const PadButton now = StickDirection(event.stickX, event.stickY, deadZone_);
                PadButton& before = stick_[event.pad];
                // An unchanged direction sends nothing. A change releases the old direction before
                // pressing the new one, so moving from left to up gives Released left, then
                // Pressed up.
                if (now == before) break;
                if (before != PadButton::None) Release(out, event.pad, before);
                before = now;
                if (now != PadButton::None) Press(out, event.pad, now, nowMs);
                break;
            }
            case PadEvent::Kind::Connected:
                out.push_back({PadSignal::Kind::Connected, PadButton::None, false});
                break;
            case PadEvent::Kind::Disconnected: {
                // A pad pulled out never releases what was held on it.
                const std::set<PadButton> held = held_[event.pad];
                // The held set is copied first because Release erases from held_[pad] while this
                // loop runs.
                for (PadButton button : held) Release(out, event.pad, button);
                held_.erase(event.pad);
                stick_.erase(event.pad);
                out.push_back({PadSignal::Kind::Disconnected, PadButton::None, false});
                break;
            }
        }
    }
    if (repeating_ != PadButton::None && nowMs >= nextRepeatAt_) {
        out.push_back({PadSignal::Kind::Pressed, repeating_, true});
        // One repeat a poll, as a late key repeat comes once: a stalled window does not get a burst.
        nextRepeatAt_ = nowMs + repeat_.IntervalMs;
    }
    return out;
}
