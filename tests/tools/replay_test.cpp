// The command-line tool's arguments and its report of a replayed game.

#include <gtest/gtest.h>

#include "replay.h"
#include "test_levels.h"

namespace {

// One command line for ParseCliArguments, with whether it must be accepted.
struct ArgumentCase {
    std::vector<std::string> args;
    bool valid;
};

class CliArguments : public ::testing::TestWithParam<ArgumentCase> {};

// Both results must agree: an accepted line leaves `error` empty and a refused one fills it, and
// the message is printed if the check fails.
TEST_P(CliArguments, AreAcceptedOnlyWhenComplete) {
    std::string error;
    const auto options = ParseCliArguments(GetParam().args, &error);
    EXPECT_EQ(options.has_value(), GetParam().valid) << error;
    EXPECT_EQ(error.empty(), GetParam().valid);
}

// Among the accepted cases, options after the level may come in any order and `--actions` may be
// empty. The refused cases cover missing or extra positionals, an unknown command, a level of 0 or
// a non-number, a missing or negative seed, missing actions, an unknown action letter, an unknown
// option and `--seed` with no value.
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

// The seed is the largest unsigned 64-bit value and must come through unchanged. The actions text
// keeps its quotes as written, and a null error pointer is allowed.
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

// Loads the one-level set, starts level 1 with `seed`, applies each parsed action in order and
// returns the report. `actionText` must parse, since its result is dereferenced.
std::string Replay(unsigned long long seed, const std::string& actionText, bool json) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    const LevelRecord level = WanderingCreaturesLevel();
    // StartReplay runs after the set holds the level text, is marked loaded and has level 1
    // current.
    ctx.Set.Levels = {LevelToText(level)};
    ctx.Set.Loaded = true;
    ctx.Set.CurrentLevel = 1;
    EXPECT_TRUE(StartReplay(ctx, 1, seed));
    const auto actions = ParseReplayActions(actionText, nullptr);
    for (const auto& replayAction : *actions) ApplyReplayAction(ctx, session.host, replayAction);
    return ReplayReport(ctx, session.services, json);
}

TEST(Replay, ReportsTheGameAsJson) {
    const std::string report = Replay(1, ".", true);
    // The report must begin with the mode, score, lives and time, in that order.
    EXPECT_EQ(report.rfind("{\"GameMode\":\"Playing\",\"Score\":0,\"Lives\":3,\"TimeLeft\":1199,", 0), 0u) << report;
    EXPECT_NE(report.find("\"Status\":\"Use arrow keys to move\""), std::string::npos);
    // The report ends in a newline.
    EXPECT_EQ(report.back(), '\n');
}

// `--help` and `-h` on their own parse as a command and are not refused for lacking a set.
TEST(CliArguments, HelpIsACommandOfItsOwn) {
    for (const char* help : {"--help", "-h"}) {
        const auto options = ParseCliArguments({help}, nullptr);
        ASSERT_TRUE(options) << help;
        EXPECT_EQ(options->command, CliOptions::Command::Help);
    }
}

}  // namespace
