// The pads' events turned into presses and releases: the stick's dead zone and directions,
// and a held direction repeated as the desktop repeats a held key.

#include <gtest/gtest.h>

#include "shell/pad_input.h"

namespace {

using Kind = PadSignal::Kind;

// A raw stick position and the single direction StickDirection should report for it.
struct StickCase {
    int x, y;
    PadButton expected;
};

class StickDirections : public ::testing::TestWithParam<StickCase> {};

TEST_P(StickDirections, CountPastTheDeadZoneAlongTheLongerAxis) {
    EXPECT_EQ(StickDirection(GetParam().x, GetParam().y), GetParam().expected)
        << GetParam().x << ", " << GetParam().y;
}

// Both axes below kStickDeadZone give None, while exactly kStickDeadZone already counts. The axis
// with the larger magnitude wins, and a tie goes horizontal, so (-32768, -32768) is left. Negative
// y is up and positive y is down.
INSTANTIATE_TEST_SUITE_P(Cases, StickDirections, ::testing::Values(
    StickCase{0, 0, PadButton::None}, StickCase{kStickDeadZone - 1, -(kStickDeadZone - 1), PadButton::None},
    StickCase{-kStickDeadZone, 0, PadButton::StickLeft}, StickCase{kStickDeadZone, 0, PadButton::StickRight},
    StickCase{0, -kStickDeadZone, PadButton::StickUp}, StickCase{0, 32767, PadButton::StickDown},
    StickCase{20000, -20000, PadButton::StickRight},      // a tie goes sideways
    StickCase{5000, -20000, PadButton::StickUp}, StickCase{-32768, -32768, PadButton::StickLeft},
    StickCase{-32768, 32767, PadButton::StickLeft}));

// PadEvent fields are, in order, kind, pad index, button, stick x and stick y. The stick fields
// are zero for button events.
PadEvent Press(PadButton button, int pad = 0) { return {PadEvent::Kind::Pressed, pad, button, 0, 0}; }
PadEvent Release(PadButton button, int pad = 0) { return {PadEvent::Kind::Released, pad, button, 0, 0}; }
PadEvent Stick(int x, int y, int pad = 0) { return {PadEvent::Kind::StickMoved, pad, PadButton::None, x, y}; }
// A PadSignal holds only kind, button and a repeat flag, with no pad index, so signals from
// different pads look alike.
PadSignal Down(PadButton button, bool repeat = false) { return {Kind::Pressed, button, repeat}; }
PadSignal Up(PadButton button) { return {Kind::Released, button, false}; }
using Signals = std::vector<PadSignal>;

// PadRepeat{500, 40} is used here as a 500 ms delay before the first repeat and then one repeat
// every 40 ms. Pressed at 1000, the button repeats first at 1500 (not 1499), then at 1540.
TEST(PadReader, RepeatsAHeldDirectionAfterTheDelayAtTheRate) {
    PadReader reader(PadRepeat{500, 40});
    EXPECT_EQ(reader.Read({Press(PadButton::DpadRight)}, 1000), Signals{Down(PadButton::DpadRight)});
    EXPECT_EQ(reader.Read({}, 1499), Signals{});
    EXPECT_EQ(reader.Read({}, 1500), Signals{Down(PadButton::DpadRight, true)});
    EXPECT_EQ(reader.Read({}, 1539), Signals{});
    EXPECT_EQ(reader.Read({}, 1540), Signals{Down(PadButton::DpadRight, true)});
    // A late poll gives one repeat, not the ones it missed.
    EXPECT_EQ(reader.Read({}, 2000), Signals{Down(PadButton::DpadRight, true)});
    // A release ends the repeating, so even a much later poll yields nothing.
    EXPECT_EQ(reader.Read({Release(PadButton::DpadRight)}, 2010), Signals{Up(PadButton::DpadRight)});
    EXPECT_EQ(reader.Read({}, 5000), Signals{});
}

// The up press at 100 takes over the repeat and restarts the wait, so left gives nothing at 500.
// Up's own repeat falls due at 100 + 500 = 600.
TEST(PadReader, OnlyTheLastDirectionPressedRepeatsAndOtherButtonsNever) {
    PadReader reader(PadRepeat{500, 40});
    reader.Read({Press(PadButton::A), Press(PadButton::DpadLeft)}, 0);
    EXPECT_EQ(reader.Read({Press(PadButton::DpadUp)}, 100), Signals{Down(PadButton::DpadUp)});
    EXPECT_EQ(reader.Read({}, 500), Signals{});   // the left's wait ended with the up press
    // When signals share a poll, the release comes before the repeat.
    EXPECT_EQ(reader.Read({Release(PadButton::DpadLeft)}, 600),
              (Signals{Up(PadButton::DpadLeft), Down(PadButton::DpadUp, true)}));
    EXPECT_EQ(reader.Read({Release(PadButton::DpadUp)}, 620), Signals{Up(PadButton::DpadUp)});
    EXPECT_EQ(reader.Read({}, 3000), Signals{});   // A is still held: it does not repeat
    // A press the device reports twice counts once.
    EXPECT_EQ(reader.Read({Press(PadButton::A)}, 3001), Signals{});
}

// A stick direction is pressed when the stick leaves the dead zone. Changing direction releases
// the old one and presses the new one in the same poll. Returning inside the dead zone releases
// it. StickDown, pressed at 30, first repeats at 530.
TEST(PadReader, TheStickIsAHeldDirectionThatChangesAsItLeans) {
    PadReader reader(PadRepeat{500, 40});
    EXPECT_EQ(reader.Read({Stick(3000, 0)}, 0), Signals{});
    EXPECT_EQ(reader.Read({Stick(20000, 0)}, 10), Signals{Down(PadButton::StickRight)});
    EXPECT_EQ(reader.Read({Stick(25000, 4000)}, 20), Signals{});   // still right
    EXPECT_EQ(reader.Read({Stick(20000, 25000)}, 30),
              (Signals{Up(PadButton::StickRight), Down(PadButton::StickDown)}));
    EXPECT_EQ(reader.Read({}, 530), Signals{Down(PadButton::StickDown, true)});
    EXPECT_EQ(reader.Read({Stick(2000, 9000)}, 540), Signals{Up(PadButton::StickDown)});
    EXPECT_EQ(reader.Read({}, 2000), Signals{});
}

// Pad 1 holds A and a left stick, while pad 2 holds B. Disconnecting pad 1 releases only pad 1's
// inputs and then reports Disconnected. B stays held until its own release.
TEST(PadReader, APadPulledOutReleasesWhatWasHeldOnItAlone) {
    PadReader reader(PadRepeat{500, 40});
    reader.Read({{PadEvent::Kind::Connected, 1, PadButton::None, 0, 0}, Press(PadButton::B, 2),
                 Press(PadButton::A, 1), Stick(-30000, 0, 1)},
                0);
    EXPECT_EQ(reader.Read({{PadEvent::Kind::Disconnected, 1, PadButton::None, 0, 0}}, 100),
              (Signals{Up(PadButton::A), Up(PadButton::StickLeft), {Kind::Disconnected, PadButton::None, false}}));
    EXPECT_EQ(reader.Read({}, 1000), Signals{});   // no repeat of the pulled pad's stick
    EXPECT_EQ(reader.Read({Release(PadButton::B, 2)}, 1100), Signals{Up(PadButton::B)});
}

}  // namespace
