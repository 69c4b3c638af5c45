// Playing a level again from a seed and actions, headless, as the tool and the recording's
// checks do.

#include <gtest/gtest.h>

#include "game/cheat_flags.h"
#include "game/game_step.h"
#include "game/level_start.h"
#include "shell/replay_session.h"
#include "shell/world_driver.h"
#include "test_levels.h"

namespace {

using Kind = ReplayAction::Kind;

void UseLevel(Context& ctx, int width, int height, const std::string& map) {
    LevelRecord level;
    level.Width = static_cast<std::int16_t>(width);
    level.Height = static_cast<std::int16_t>(height);
    level.Map = map;
    ctx.Set.Levels = {LevelToText(level)};
    ctx.Set.Loaded = true;
    ctx.Set.CurrentLevel = 1;
}

struct Replayed {
    PlayState state;
    std::vector<std::string> sounds;
};

Replayed Replay(unsigned long long seed, const std::string& actionText) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    ctx.Set.Levels = {LevelToText(WanderingCreaturesLevel())};
    ctx.Set.Loaded = true;
    ctx.Set.CurrentLevel = 1;
    EXPECT_TRUE(StartReplay(ctx, 1, seed));
    const auto actions = ParseReplayActions(actionText, nullptr);
    EXPECT_TRUE(actions) << actionText;
    for (const auto& replayAction : *actions) ApplyReplayAction(ctx, session.host, replayAction);
    return {ctx.Play(), session.services.sounds};
}

TEST(Replay, TheSameSeedAndActionsGiveTheSameGame) {
    const std::string actions = "....RRDD G..P @8,7 ....\"marblehawk\"............................LLUU.";
    const Replayed first = Replay(42, actions);
    const Replayed again = Replay(42, actions);
    EXPECT_EQ(again.state, first.state);
    EXPECT_EQ(HashPlayState(again.state), HashPlayState(first.state));
    EXPECT_EQ(again.sounds, first.sounds);
    EXPECT_NE(Replay(43, actions).state, first.state);
}

// "." is a tick of the game clock, which runs only where the window's clock runs: in a
// level's introduction, after a level ends or while paused it does nothing.
TEST(Replay, ATickDoesNothingWhereTheClockStands) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    UseLevel(ctx, 6, 4, "h....." ".@..a`" ".`..``" "......");
    const ReplayAction tick{Kind::Tick, 0, "", 0, 0};

    ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
    ASSERT_EQ(ctx.Mode, GameMode::LevelIntro);
    const int tick0 = ctx.Game.Tick;
    for (int i = 0; i < 4; ++i) ApplyReplayAction(ctx, session.host, tick);
    EXPECT_EQ(ctx.Game.Tick, tick0);
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);

    RunRule(ctx, Proceed);
    ApplyReplayAction(ctx, session.host, tick);
    EXPECT_NE(ctx.Game.Tick, tick0);   // playing: the clock runs
    RunRule(ctx, TogglePause);
    ASSERT_EQ(ctx.Mode, GameMode::Paused);
    const int paused = ctx.Game.Tick;
    ApplyReplayAction(ctx, session.host, tick);
    EXPECT_EQ(ctx.Game.Tick, paused);
}

// Each kind of action does to the game what the window's event would: a move, a move
// towards the pointer's cell, typing a code word, and the click it asks for.
TEST(Replay, EachKindOfActionActsAsTheWindowsEvent) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    UseLevel(ctx, 8, 4,
             "........"
             ".@...a`."
             ".....``."
             "........");
    ASSERT_TRUE(StartReplay(ctx, 1, 1));
    auto apply = [&](const char* text) {
        const auto actions = ParseReplayActions(text, nullptr);
        ASSERT_TRUE(actions) << text;
        for (const auto& replayAction : *actions) ApplyReplayAction(ctx, session.host, replayAction);
    };
    apply("R");
    EXPECT_EQ(ctx.Game.PlayerX, 2);
    apply("@2,3");
    EXPECT_EQ(ctx.Game.PlayerY, 2);   // one step towards the cell
    apply("\"walnut\"");
    EXPECT_NE(ctx.Game.CheatFlags & cheat::ChooseControl, 0);
    apply("!6,2");   // the lower right cell of the ape at (5, 1)
    EXPECT_EQ(ctx.Status.StatusText, "You now control the selected creature");
    EXPECT_EQ(ctx.Game.PlayerX, 5);
    EXPECT_EQ(ctx.Game.PlayerY, 1);
}

}  // namespace
