// Pad buttons turned into game steps: what a bound button, the d-pad, the stick and Start do,
// and a held direction's repeats taken exactly as a held key's.

#include "game/input.h"
#include "platform/gamepad.h"
#include "rules_fixture.h"

namespace {

// The player at (6, 5) on open floor; the apes stay walled in.
const TestLevel kOpenLevel{{
    "0000000......",
    "0a.0a.0......",
    "0..0..0......",
    "0000000......",
    ".............",
    "......@......",
    ".............",
    ".............",
    ".............",
}};

class PadButtonTest : public RulesTest {
protected:
    void SetUp() override {
        UseLevels({kOpenLevel});
        StartPlaying();
        Steps(6);
    }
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
    TestLevel same = kOpenLevel;
    auto play = [&](auto press) {
        UseLevels({same});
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
