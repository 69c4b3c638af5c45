// Keys, mouse buttons and the game clock turned into steps.

#include "game/input.h"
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

}  // namespace
