// The command-line tool's arguments and actions, and replays that repeat exactly.

#include <gtest/gtest.h>

#include "game/game_step.h"
#include "game/level_start.h"
#include "fake_services.h"
#include "shell/context.h"
#include "shell/world_driver.h"
#include "replay.h"

namespace {

using Kind = ReplayAction::Kind;

ReplayAction Act(int action) { return {Kind::Act, action, "", 0, 0}; }
ReplayAction Cell(Kind kind, int x, int y) { return {kind, 0, "", x, y}; }

TEST(ReplayActions, ParseEveryKindOfAction) {
    std::string error;
    const auto actions = ParseReplayActions(". LRUDGP \"walnut\" @3,14 !0,2 >", &error);
    ASSERT_TRUE(actions) << error;
    const std::vector<ReplayAction> expected{
        {Kind::Tick, 0, "", 0, 0}, Act(1), Act(2), Act(3), Act(4), Act(5), Act(6),
        {Kind::Type, 0, "walnut", 0, 0}, Cell(Kind::Pointer, 3, 14), Cell(Kind::Click, 0, 2),
        {Kind::Proceed, 0, "", 0, 0}};
    EXPECT_EQ(*actions, expected);
}

TEST(ReplayActions, RejectWhatTheyCannotRead) {
    for (const char* bad : {"X", "\"open", "\"\"", "@3", "@3,", "!,4", "@-1,2", "@12345,1"}) {
        std::string error;
        EXPECT_FALSE(ParseReplayActions(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_TRUE(ParseReplayActions("", nullptr)->empty());
}

struct ArgumentCase {
    std::vector<std::string> args;
    bool valid;
};

class CliArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(CliArguments, AreAcceptedOnlyWhenComplete) {
    std::string error;
    const auto options = ParseCliArguments(GetParam().args, &error);
    EXPECT_EQ(options.has_value(), GetParam().valid) << error;
    EXPECT_EQ(error.empty(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliArguments, ::testing::Values(
    ArgumentCase{{"check", "a.qby"}, true},
    ArgumentCase{{"play", "a.qby", "2", "--seed", "9", "--actions", "..R"}, true},
    ArgumentCase{{"play", "a.qby", "2", "--actions", "", "--json", "--seed", "0"}, true},
    ArgumentCase{{}, false},
    ArgumentCase{{"check"}, false},
    ArgumentCase{{"check", "a.qby", "b.qby"}, false},
    ArgumentCase{{"run", "a.qby"}, false},
    ArgumentCase{{"play", "a.qby", "0", "--seed", "1", "--actions", "."}, false},
    ArgumentCase{{"play", "a.qby", "x", "--seed", "1", "--actions", "."}, false},
    ArgumentCase{{"play", "a.qby", "1", "--actions", "."}, false},
    ArgumentCase{{"play", "a.qby", "1", "--seed", "-4", "--actions", "."}, false},
    ArgumentCase{{"play", "a.qby", "1", "--seed", "1"}, false},
    ArgumentCase{{"play", "a.qby", "1", "--seed", "1", "--actions", "Q"}, false},
    ArgumentCase{{"play", "a.qby", "1", "--seed", "1", "--actions", ".", "--fast"}, false},
    ArgumentCase{{"play", "a.qby", "1", "--seed"}, false}));

TEST(CliArguments, CarryTheirValues) {
    const auto options = ParseCliArguments({"play", "s.qby", "3", "--seed", "18446744073709551615", "--actions",
                                            "\"KIT\"", "--json"}, nullptr);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->command, CliOptions::Command::Play);
    EXPECT_EQ(options->setPath, "s.qby");
    EXPECT_EQ(options->level, 3);
    EXPECT_EQ(options->seed, 18446744073709551615ull);
    EXPECT_EQ(options->actions, "\"KIT\"");
    EXPECT_TRUE(options->json);
}

// A level where the apes wander at random, a bee flies and a hunter shoots.
std::string Replay(unsigned long long seed, const std::string& actionText, bool json) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    LevelRecord level;
    level.Width = 10;
    level.Height = 8;
    level.Map = "h........."
                ".@...a...."
                "....1....."
                "..2......."
                "......a..p"
                "...o......"
                "3........."
                "......1...";
    ctx.Set.Levels = {LevelToText(level)};
    ctx.Set.Loaded = true;
    ctx.Set.CurrentLevel = 1;
    EXPECT_TRUE(StartReplay(ctx, 1, seed));
    const auto actions = ParseReplayActions(actionText, nullptr);
    for (const auto& replayAction : *actions) ApplyReplayAction(ctx, session.host, replayAction);
    return ReplayReport(ctx, session.services, json);
}

TEST(Replay, TheSameSeedAndActionsGiveTheSameGame) {
    const std::string actions = "....RRDD G..P @8,7 ....\"marblehawk\"............................LLUU.";
    for (bool json : {false, true}) EXPECT_EQ(Replay(42, actions, json), Replay(42, actions, json));
    EXPECT_NE(Replay(42, actions, false), Replay(43, actions, false));
}

TEST(Replay, ReportsTheGameAsJson) {
    const std::string report = Replay(1, ".", true);
    EXPECT_EQ(report.rfind("{\"GameMode\":\"Playing\",\"Score\":0,\"Lives\":3,\"TimeLeft\":1199,", 0), 0u) << report;
    EXPECT_NE(report.find("\"Status\":\"Use arrow keys to move\""), std::string::npos);
    EXPECT_EQ(report.back(), '\n');
}

// "." is a tick of the game clock, which runs only where the window's clock runs: in a
// level's introduction, after a level ends or while paused it does nothing.
TEST(Replay, ATickDoesNothingWhereTheClockStands) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    LevelRecord level;
    level.Width = 6;
    level.Height = 4;
    level.Map = "h....." ".@..a`" ".`..``" "......";
    ctx.Set.Levels = {LevelToText(level)};
    ctx.Set.Loaded = true;
    ctx.Set.CurrentLevel = 1;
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

TEST(CliArguments, HelpIsACommandOfItsOwn) {
    for (const char* help : {"--help", "-h"}) {
        const auto options = ParseCliArguments({help}, nullptr);
        ASSERT_TRUE(options) << help;
        EXPECT_EQ(options->command, CliOptions::Command::Help);
    }
}

}  // namespace
