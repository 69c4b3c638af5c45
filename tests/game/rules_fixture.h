#pragma once
// A whole game driven through the rules from small maps written in the tests: a set of
// levels in memory, a host that records what the rules asked of the window, and helpers
// to start a game and run steps.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/game_step.h"
#include "game/level_start.h"
#include "game/outcome.h"
#include "levels/level_record.h"
#include "shell/world_driver.h"
#include "test_context.h"

// The window's side, recorded: what the shell passed on after carrying out the rules' requests.
class RecordingHost : public Frontend {
public:
    void UpdateInterface() override { ++interfaceUpdates; }
    void UpdateLevelList() override { ++levelListUpdates; }
    void Minimise() override { ++minimised; }
    void ShowPopUpMenu() override { ++popUps; }
    void InsertHighScore(std::int32_t score) override { highScores.push_back(score); }

    int interfaceUpdates = 0, levelListUpdates = 0, minimised = 0, popUps = 0;
    std::vector<long> highScores;
};

// One level of the set: its map rows (all the same length) and its time limit.
struct TestLevel {
    TestLevel(std::vector<std::string> rowsIn, int timeLimitIn = 300, std::string hintIn = "")
        : rows(std::move(rowsIn)), timeLimit(timeLimitIn), hint(std::move(hintIn)) {}
    std::vector<std::string> rows;
    int timeLimit;
    std::string hint;
};

inline LevelText LevelTextFor(const TestLevel& level) {
    LevelRecord record;
    record.Name = "Test level";
    record.Hint = level.hint;
    record.TimeLimit = static_cast<std::int16_t>(level.timeLimit);
    record.Width = static_cast<std::int16_t>(level.rows.front().size());
    record.Height = static_cast<std::int16_t>(level.rows.size());
    for (const auto& row : level.rows) record.Map += row;
    return LevelToText(record);
}

class RulesTest : public ::testing::Test {
protected:
    RulesTest() {
        ctx.host = &host;
        ctx.Headless = true;   // the rules and the shell without a view
        ctx.Set.StandardSetPath = "/nonexistent/Default.qby";
        ctx.Set.SetPath = "/nonexistent/Test.qby";
        ctx.Set.Loaded = true;
    }

    void UseLevels(std::initializer_list<TestLevel> levels) {
        ctx.Set.Levels.clear();
        for (const auto& level : levels) ctx.Set.Levels.push_back(LevelTextFor(level));
        ctx.Set.CurrentLevel = 1;
    }

    // A new game at level 1 (or a given level entered by number), past its introduction.
    void StartPlaying(int level = -1) {
        if (level < 0) ASSERT_TRUE(RunRule(ctx, StartLevel, LevelStart::NewGame, 0));
        else ASSERT_TRUE(RunRule(ctx, StartLevel, LevelStart::GoToLevel, level));
        ASSERT_TRUE(RunRule(ctx, Proceed));
        ASSERT_EQ(ctx.Mode, GameMode::Playing);
    }

    void Steps(int count, int act = action::None) {
        for (int i = 0; i < count; ++i) RunRule(ctx, GameStep, act);
    }

    // The pointer over a board cell, as the window would find it before an event.
    void PointAt(int x, int y) {
        ctx.input.PointerOnBoard = true;
        ctx.input.PointerCellX = x;
        ctx.input.PointerCellY = y;
    }

    int ObjectCode(int x, int y) const { return ctx.board.At(ObjectLayer, x, y); }
    int FloorCode(int x, int y) const { return ctx.board.At(FloorLayer, x, y); }

    TestContext t;
    Context& ctx = t.ctx;
    FakeServices& services = t.services;
    RecordingHost host;
};

// Two apes walled in apart from the bananas, so their shares change only when a test says so.
inline const TestLevel kWalledApesLevel{{
    "0000000.",
    "0a.0a.0.",
    "0..0..0.",
    "0000000.",
    "@.....1.",
    "......1.",
}};

// Small maps used by several tests. "@" the player (1 × 2), "a" an ape (2 × 2), "1".."3" piles.
inline const TestLevel kTwoApesLevel{{
    "......",
    ".@....",
    "......",
    "a`..a`",
    "``..``",
    "1....1",
}};
