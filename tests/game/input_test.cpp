// Keys, mouse buttons, pad buttons and the game clock turned into steps.

#include "game/input.h"
#include "platform/gamepad.h"
#include "rules_fixture.h"

namespace {

// The player at (6, 5) on open floor with room on every side; the apes stay walled in.
const TestLevel kOpenLevel{{
    "0000000......",
    "0a.0a.0......",
    "0..0..0......",
    "0000000......",
    ".............",
    "......@......",
    ".............",
    ".............",
    ".....1.......",
}};

class InputTest : public RulesTest {
protected:
    void SetUp() override {
        UseLevels({kOpenLevel});
        StartPlaying();
        Steps(6);   // past the start
    }
};

TEST_F(InputTest, TheFirstKeyOnlyStartsPlay) {
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
    RunRule(ctx, KeyDown, 37, 0);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    EXPECT_EQ(ctx.Status.StatusText, "Use arrow keys to move");
    EXPECT_EQ(ctx.Game.Tick, 60);   // no step yet
}

struct KeyCase {
    int key;
    int dx, dy;
};

class KeyMoves : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMoves, BoundAndFixedKeysMoveThePlayer) {
    const KeyCase& c = GetParam();
    ctx.controls.KeyBindings = {65, 68, 87, 83, 90, 88, 0, 8};   // A D W S
    RunRule(ctx, KeyDown, c.key, 0);
    EXPECT_EQ(ctx.Game.PlayerX, 6 + c.dx);
    EXPECT_EQ(ctx.Game.PlayerY, 5 + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyMoves, ::testing::Values(
    KeyCase{65, -1, 0}, KeyCase{68, 1, 0}, KeyCase{87, 0, -1}, KeyCase{83, 0, 1},
    KeyCase{37, -1, 0}, KeyCase{102, 1, 0}, KeyCase{104, 0, -1}, KeyCase{98, 0, 1}, KeyCase{66, 0, 0}));

struct PointerCase {
    int cellX, cellY;
    int dx, dy;
    bool taken;
};

class PointerMoves : public InputTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerMoves, TheLongerDistanceDecidesAndTiesGoSideways) {
    const PointerCase& c = GetParam();
    PointAt(c.cellX, c.cellY);
    EXPECT_EQ(RunRule(ctx, GameStep, action::TowardsPointer), c.taken);
    EXPECT_EQ(ctx.Game.PlayerX, 6 + c.dx);
    EXPECT_EQ(ctx.Game.PlayerY, 5 + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerMoves, ::testing::Values(
    PointerCase{4, 2, 0, -1, true},    // two left, three up: up
    PointerCase{9, 2, 1, 0, true},     // exactly diagonal: sideways
    PointerCase{6, 6, 0, 1, true},     // the player's own lower cell: down
    PointerCase{6, 5, 0, 0, false}));  // the player's anchor: nothing

TEST_F(InputTest, ThePointerOffTheBoardRefusesTheMove) {
    EXPECT_FALSE(RunRule(ctx, GameStep, action::TowardsPointer));
}

TEST_F(InputTest, AHeldButtonRepeatsItsActionOnEveryTick) {
    PointAt(12, 5);
    RunRule(ctx, MouseDown, kLeftButton, 0, 0, 0, false);
    EXPECT_EQ(ctx.Game.PlayerX, 7);
    RunRule(ctx, ClockTick, true);
    RunRule(ctx, ClockTick, true);
    EXPECT_EQ(ctx.Game.PlayerX, 9);
    RunRule(ctx, MouseUp, kLeftButton, 0, 0, 0);
    RunRule(ctx, ClockTick, true);
    EXPECT_EQ(ctx.Game.PlayerX, 9);
    EXPECT_EQ(ctx.input.HeldButtons, 0);
}

TEST_F(InputTest, TheRightButtonAndTheContextKeyOpenThePopUpMenu) {
    RunRule(ctx, MouseDown, kRightButton, 0, 0, 0, false);
    RunRule(ctx, KeyDown, 93, 0);
    EXPECT_EQ(host.popUps, 2);
}

TEST_F(InputTest, TheDoubleClickDoesItsBoundAction) {
    RunRule(ctx, DblClick);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    ctx.controls.MouseBindings[2] = action::Pause;
    RunRule(ctx, DblClick);
    EXPECT_EQ(ctx.Mode, GameMode::Paused);
}

TEST_F(InputTest, SwitchingAwayPausesOnAnEvenTick) {
    if (ctx.Game.Tick % 2 != 0) RunRule(ctx, ClockTick, true);
    const int tick = ctx.Game.Tick;
    RunRule(ctx, ClockTick, false);
    EXPECT_EQ(ctx.Mode, GameMode::Paused);
    EXPECT_EQ(ctx.Game.Tick, tick);
}

TEST_F(InputTest, AnOddTickStepsEvenWhenInactive) {
    if (ctx.Game.Tick % 2 == 0) RunRule(ctx, ClockTick, true);
    RunRule(ctx, ClockTick, false);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    RunRule(ctx, ClockTick, false);
    EXPECT_EQ(ctx.Mode, GameMode::Paused);
}

// Pad buttons: what a bound button, the d-pad, the stick and Start do, and a held direction's
// repeats taken exactly as a held key's.
class PadButtonTest : public InputTest {
protected:
    void Pad(PadButton button) { RunRule(ctx, PadButtonDown, static_cast<int>(button)); }
};

struct PadMoveCase {
    PadButton button;
    int dx, dy;
};

class PadMoves : public PadButtonTest, public ::testing::WithParamInterface<PadMoveCase> {};

TEST_P(PadMoves, BoundButtonsTheDpadAndTheStickWalk) {
    // Left and Up on the shoulder buttons; the d-pad and the stick still walk, as the arrow keys do.
    ctx.controls.PadBindings = {7, 8, 0, 0, 1, 2, 0, 4, 3};
    Pad(GetParam().button);
    EXPECT_EQ(ctx.Game.PlayerX, 6 + GetParam().dx);
    EXPECT_EQ(ctx.Game.PlayerY, 5 + GetParam().dy);
}

INSTANTIATE_TEST_SUITE_P(Cases, PadMoves, ::testing::Values(
    PadMoveCase{PadButton::LeftShoulder, -1, 0}, PadMoveCase{PadButton::RightShoulder, 1, 0},
    PadMoveCase{PadButton::DpadUp, 0, -1}, PadMoveCase{PadButton::DpadDown, 0, 1},
    PadMoveCase{PadButton::StickLeft, -1, 0}, PadMoveCase{PadButton::StickUp, 0, -1},
    PadMoveCase{PadButton::X, 0, 0}, PadMoveCase{PadButton::LeftStickPress, 0, 0}));

TEST_F(PadButtonTest, AHeldDirectionStepsAsAHeldKeyDoes) {
    // The same presses, by key and by pad, between the same clock ticks, end the same way.
    auto play = [&](auto press) {
        UseLevels({kOpenLevel});
        StartPlaying();
        Steps(6);
        for (int round = 0; round < 4; ++round) {
            press();   // the first press, then the repeats
            press();
            RunRule(ctx, ClockTick, true);
        }
        return std::tuple{ctx.Game.PlayerX, ctx.Game.PlayerY, ctx.Game.Tick, ctx.Game.Score};
    };
    const auto byKey = play([&] { RunRule(ctx, KeyDown, 39, 0); });
    const auto byPad = play([&] { Pad(PadButton::DpadRight); });
    EXPECT_EQ(byKey, byPad);
    EXPECT_EQ(std::get<0>(byPad), 12);   // the player walked to the edge and stays there
}

TEST_F(PadButtonTest, StartPausesAndResumesAndEveryButtonStartsALevel) {
    Pad(PadButton::Start);
    EXPECT_EQ(ctx.Mode, GameMode::Paused);
    Pad(PadButton::DpadLeft);   // refused while paused, as a key is
    EXPECT_EQ(ctx.Game.PlayerX, 6);
    Pad(PadButton::Start);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);

    for (PadButton any : {PadButton::Start, PadButton::A, PadButton::DpadLeft}) {
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
        ASSERT_EQ(ctx.Mode, GameMode::LevelIntro);
        Pad(any);
        EXPECT_EQ(ctx.Mode, GameMode::Playing) << static_cast<int>(any);   // not paused by the same press
        EXPECT_EQ(ctx.Game.Tick, 60);   // no step yet
        EXPECT_EQ(ctx.Game.PlayerX, 6);
    }
}

TEST_F(PadButtonTest, AControlFollowsItsButtonAlone) {
    ctx.controls.PadBindings = {13, 14, 11, 12, 0, 2, 1, 4, 3};   // the boss key on A, grab on none
    Pad(PadButton::X);   // rewind's button: the window's business, no step
    EXPECT_EQ(host.minimised, 0);
    Pad(PadButton::A);
    EXPECT_EQ(host.minimised, 1);
    EXPECT_EQ(ctx.Game.PlayerX, 6);
}

}  // namespace
