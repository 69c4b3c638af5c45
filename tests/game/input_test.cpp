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
    ASSERT_TRUE(StartLevel(ctx, 1, 0, 0, false));
    KeyDown(ctx, 37, 0);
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
    ctx.controls.KeyBindings = {65, 68, 87, 83, 90, 88, 0};   // A D W S
    KeyDown(ctx, c.key, 0);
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
    host.pointerCell = std::pair{c.cellX, c.cellY};
    EXPECT_EQ(GameStep(ctx, action::TowardsPointer), c.taken);
    EXPECT_EQ(ctx.Game.PlayerX, 6 + c.dx);
    EXPECT_EQ(ctx.Game.PlayerY, 5 + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerMoves, ::testing::Values(
    PointerCase{4, 2, 0, -1, true},    // two left, three up: up
    PointerCase{9, 2, 1, 0, true},     // exactly diagonal: sideways
    PointerCase{6, 6, 0, 1, true},     // the player's own lower cell: down
    PointerCase{6, 5, 0, 0, false}));  // the player's anchor: nothing

TEST_F(InputTest, ThePointerOffTheBoardRefusesTheMove) {
    EXPECT_FALSE(GameStep(ctx, action::TowardsPointer));
}

TEST_F(InputTest, AHeldButtonRepeatsItsActionOnEveryTick) {
    host.pointerCell = std::pair{12, 5};
    MouseDown(ctx, kLeftButton, 0, 0, 0);
    EXPECT_EQ(ctx.Game.PlayerX, 7);
    ClockTick(ctx, true);
    ClockTick(ctx, true);
    EXPECT_EQ(ctx.Game.PlayerX, 9);
    MouseUp(ctx, kLeftButton, 0, 0, 0);
    ClockTick(ctx, true);
    EXPECT_EQ(ctx.Game.PlayerX, 9);
    EXPECT_EQ(ctx.input.HeldButtons, 0);
}

TEST_F(InputTest, TheRightButtonAndTheContextKeyOpenThePopUpMenu) {
    MouseDown(ctx, kRightButton, 0, 0, 0);
    KeyDown(ctx, 93, 0);
    EXPECT_EQ(host.popUps, 2);
}

TEST_F(InputTest, TheDoubleClickDoesItsBoundAction) {
    DblClick(ctx);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    ctx.controls.MouseBindings[2] = action::Pause;
    DblClick(ctx);
    EXPECT_EQ(ctx.Mode, GameMode::Paused);
}

TEST_F(InputTest, SwitchingAwayPausesOnAnEvenTick) {
    if (ctx.Game.Tick % 2 != 0) ClockTick(ctx, true);
    const int tick = ctx.Game.Tick;
    ClockTick(ctx, false);
    EXPECT_EQ(ctx.Mode, GameMode::Paused);
    EXPECT_EQ(ctx.Game.Tick, tick);
}

TEST_F(InputTest, AnOddTickStepsEvenWhenInactive) {
    if (ctx.Game.Tick % 2 == 0) ClockTick(ctx, true);
    ClockTick(ctx, false);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    ClockTick(ctx, false);
    EXPECT_EQ(ctx.Mode, GameMode::Paused);
}

}  // namespace
