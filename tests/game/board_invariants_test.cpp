/*
 * Tests FindBrokenInvariant and FindBrokenStepInvariant, which return an empty string for a sound
 * board and otherwise a message naming the rule broken and its cell. Each case starts from
 * WholeBoard, a built 4x4 map whose GameState agrees with it, and breaks exactly one thing.
 */
#include "game/board_invariants.h"

#include <gtest/gtest.h>

#include "test_context.h"

namespace {

// A whole board: an ape holding nothing at (0, 0), the player at (3, 0), a rock at (2, 2).
struct WholeBoard {
    WholeBoard() {
        // Rows "a`.@", "``.`", "..o.", "....": the ape fills (0,0)–(1,1), the player fills
        // (3,0)–(3,1) and the rock sits at (2,2).
        t.SetMap(4, 4, "a`.@``.`..o.....");
        BuildBoard(t.ctx, 0, 0, -1, -1);
        // One ape holding none, matching the built board.
        game.ApeCounts = {1, 0, 0, 0};
        game.PlayerX = 3;
        game.PlayerY = 0;
    }
    std::string Broken() const { return FindBrokenInvariant(t.ctx.board, 4, 4, game); }
    void Set(int x, int y, int code) { t.ctx.board.At(ObjectLayer, x, y) = static_cast<std::uint8_t>(code); }

    TestContext t;
    GameState game;
};

class BoardInvariantsTest : public ::testing::Test, protected WholeBoard {};

TEST_F(BoardInvariantsTest, AWholeBoardBreaksNothing) { EXPECT_EQ(Broken(), ""); }

TEST_F(BoardInvariantsTest, EachBrokenRuleIsNamedWithItsCell) {
    struct Case { const char* what; int x, y, code; const char* broken; };
    const Case cases[] = {
        {"marker pointing off the level", 0, 3, 2, "continuation marker without its object at 0,3"},
        {"marker of a rock", 2, 3, 2, "continuation marker without its object at 2,3"},
        {"ape's marker gone", 1, 1, 0, "footprint broken at 0,0"},
        {"player in the bottom row", 1, 3, 10, "object sticking out of the level at 1,3"},
        {"no such object", 1, 2, 7, "object code 7 at 1,2"},
    };
    for (const auto& c : cases) {
        // A fresh WholeBoard per case keeps earlier edits from adding a second broken rule.
        WholeBoard fresh;
        fresh.Set(c.x, c.y, c.code);
        EXPECT_EQ(fresh.Broken(), c.broken) << c.what;
    }
}

TEST_F(BoardInvariantsTest, TheCountsAndThePlacesOfThePlayerAndTheArrowsAreChecked) {
    game.ApeCounts = {0, 1, 0, 0};
    EXPECT_EQ(Broken(), "apes holding 0 bananas: 1 on the board, counted 0");
    game.ApeCounts = {1, 0, 0, 0};
    game.PlayerX = 4;
    EXPECT_EQ(Broken(), "player outside the level at 4,0");
    game.PlayerX = 3;
    game.FlyingSlots[5] = {-1, 2, 135, 1, 1};
    EXPECT_EQ(Broken(), "flying arrow outside the level at -1,2");
}

// Clearing the ape's marker at (1,1) is reported only while Playing; lives below zero are reported
// even when Idle.
TEST_F(BoardInvariantsTest, AfterAStepTheBoardCountsOnlyInALevelOfTheSet) {
    Set(1, 1, 0);
    EXPECT_EQ(FindBrokenStepInvariant(t.ctx.board, 4, 4, game, GameMode::Playing), "footprint broken at 0,0");
    for (GameMode mode : {GameMode::Idle, GameMode::SetComplete, GameMode::Editing})
        EXPECT_EQ(FindBrokenStepInvariant(t.ctx.board, 4, 4, game, mode), "");
    game.Lives = -1;
    EXPECT_EQ(FindBrokenStepInvariant(t.ctx.board, 4, 4, game, GameMode::Idle), "lives below zero");
}

}  // namespace
