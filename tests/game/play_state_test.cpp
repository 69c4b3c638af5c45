// The level in play as a value: copies are equal and hash alike, every field counts in the
// comparison and the hash, and a copy put back plays on exactly as the original did.

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "game/game_step.h"
#include "game/level_start.h"
#include "game/play_state.h"
#include "game/typed_codes.h"
#include "shell/world_driver.h"
#include "test_context.h"
#include "test_levels.h"

namespace {

// A state with something in every part, so that a changed field is never the default.
PlayState SampleState() {
    // Each part of PlayState gets a value away from its default here: the mode, the game, two
    // board layers, the status, the generator and the input. A copy that lost any one of these
    // would then differ from the original.
    PlayState state;
    state.Mode = GameMode::Playing;
    state.Game.Score = 1234;
    state.Game.PlayerX = 3;
    state.Game.PlayerY = 4;
    state.Game.TypedKeys.Push('W');
    state.Game.FlyingSlots[2] = FlyingSlot{5, 6, 7, 1, 1};
    state.board.At(ObjectLayer, 3, 4) = 9;
    // The board's first cell starts at 0x10. The "board, first cell" change XORs bit 0 into it,
    // giving 0x11, so that entry alters the cell whatever it held.
    state.board.At(TerrainLayer, 0, 0) = 0x10;
    state.Status.StatusText = "Extra time";
    state.Status.StatusLifetime = 8;
    // The seed puts the generator in a known state. The "rng" change draws one NextU32 from that
    // state, and comparison and hashing must both see the difference.
    state.rng.Seed(77);
    state.input.PointerCellX = 2;
    return state;
}

// The field name is streamed into the failure message, so a field that operator== or HashPlayState
// leaves out is reported by name.
struct FieldChange {
    const char* field;
    std::function<void(PlayState&)> change;
};

// Each entry must move its field off the value SampleState gave it. For example, Score goes from
// 1234 to 1235, and Lives is decremented so it differs from any start. The board entries touch the
// first cell, the last cell and column 39 outside the level, so comparison and hashing must cover
// all of the board storage and not only the level's area.
const FieldChange kFieldChanges[] = {
    {"Mode", [](PlayState& s) { s.Mode = GameMode::Paused; }},
    {"Score", [](PlayState& s) { s.Game.Score += 1; }},
    {"Lives", [](PlayState& s) { s.Game.Lives -= 1; }},
    {"TimeLeft", [](PlayState& s) { s.Game.TimeLeft = 7; }},
    {"LevelScoreAtStart", [](PlayState& s) { s.Game.LevelScoreAtStart = 5; }},
    {"LevelLivesAtStart", [](PlayState& s) { s.Game.LevelLivesAtStart = 2; }},
    {"LevelTicks", [](PlayState& s) { s.Game.LevelTicks = 1; }},
    {"SkipDeclined", [](PlayState& s) { s.Game.SkipDeclined = true; }},
    {"KeysHeld", [](PlayState& s) { s.Game.KeysHeld = 4; }},
    {"BonusAwarded", [](PlayState& s) { s.Game.BonusAwarded = true; }},
    {"InBonusLevel", [](PlayState& s) { s.Game.InBonusLevel = true; }},
    {"Testing", [](PlayState& s) { s.Game.Testing = true; }},
    {"Practice", [](PlayState& s) { s.Game.Practice = true; }},
    {"BonusCatch", [](PlayState& s) { s.Game.BonusCatch = 1; }},
    {"PlayerX", [](PlayState& s) { s.Game.PlayerX = 5; }},
    {"PlayerY", [](PlayState& s) { s.Game.PlayerY = 5; }},
    {"CatcherMove", [](PlayState& s) { s.Game.CatcherMove = 1; }},
    {"StartX", [](PlayState& s) { s.Game.StartX = 1; }},
    {"StartY", [](PlayState& s) { s.Game.StartY = 1; }},
    {"ApeCounts", [](PlayState& s) { s.Game.ApeCounts[3] = 1; }},
    {"PlayerDown", [](PlayState& s) { s.Game.PlayerDown = 1; }},
    {"AttackerX", [](PlayState& s) { s.Game.AttackerX = 1; }},
    {"AttackerY", [](PlayState& s) { s.Game.AttackerY = 1; }},
    {"AttackDirection", [](PlayState& s) { s.Game.AttackDirection = 1; }},
    {"FeedCooldown", [](PlayState& s) { s.Game.FeedCooldown = 1; }},
    {"StartGrace", [](PlayState& s) { s.Game.StartGrace = 1; }},
    {"Tick", [](PlayState& s) { s.Game.Tick = 1; }},
    {"TypedKeys", [](PlayState& s) { s.Game.TypedKeys.Push('A'); }},
    {"CheatFlags", [](PlayState& s) { s.Game.CheatFlags = 8; }},
    {"FlyingSlots", [](PlayState& s) { s.Game.FlyingSlots[11].H = 2; }},
    {"BonusSpacing", [](PlayState& s) { s.Game.BonusSpacing = 3; }},
    {"board, first cell", [](PlayState& s) { s.board.At(TerrainLayer, 0, 0) ^= 1; }},
    {"board, last cell", [](PlayState& s) { s.board.At(StampLayer, kBoardCells - 1, kBoardCells - 1) = 1; }},
    {"board, a cell outside the level", [](PlayState& s) { s.board.At(FloorLayer, 39, 0) = 3; }},
    {"StatusText", [](PlayState& s) { s.Status.StatusText = "Extra life"; }},
    {"StatusLifetime", [](PlayState& s) { s.Status.StatusLifetime = 7; }},
    {"rng", [](PlayState& s) { s.rng.NextU32(); }},
    {"HeldButtons", [](PlayState& s) { s.input.HeldButtons = kLeftButton; }},
    {"Shift", [](PlayState& s) { s.input.Shift = 1; }},
    {"PointerX", [](PlayState& s) { s.input.PointerX = 1; }},
    {"PointerY", [](PlayState& s) { s.input.PointerY = 1; }},
    {"PointerOnBoard", [](PlayState& s) { s.input.PointerOnBoard = true; }},
    {"PointerCellX", [](PlayState& s) { s.input.PointerCellX = 9; }},
    {"PointerCellY", [](PlayState& s) { s.input.PointerCellY = 9; }},
};

// A copy must be an independent value: the board change on the copy must leave the original's 9 at
// (3, 4) in place.
TEST(PlayState, ACopyIsEqualAndHashesAlike) {
    const PlayState original = SampleState();
    PlayState copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_EQ(HashPlayState(copy), HashPlayState(original));
    EXPECT_EQ(HashPlayState(SampleState()), HashPlayState(original));   // made afresh: the same
    copy.board.At(ObjectLayer, 3, 4) = 0;                                // the copy is its own
    EXPECT_EQ(original.board.At(ObjectLayer, 3, 4), 9);
}

TEST(PlayState, EveryFieldCountsInTheComparisonAndTheHash) {
    const PlayState original = SampleState();
    const std::uint64_t originalHash = HashPlayState(original);
    for (const FieldChange& c : kFieldChanges) {
        // A fresh copy for each entry keeps the changes from piling up, so each check sees exactly
        // one altered field.
        PlayState changed = original;
        c.change(changed);
        EXPECT_NE(changed, original) << c.field;
        EXPECT_NE(HashPlayState(changed), originalHash) << c.field;
    }
}

TEST(PlayState, TypedKeysKeepTheNewestCharactersInPlace) {
    // Checked at compile time, so a member that made the text non-trivially copyable breaks the
    // build here.
    static_assert(std::is_trivially_copyable_v<TypedKeysText>);
    TypedKeysText typed;
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) typed.Push(c);
    // 26 letters are pushed and 21 are kept: A to E fall off the front, and the newest 21 stay in
    // typing order.
    EXPECT_EQ(typed.View(), "FGHIJKLMNOPQRSTUVWXYZ");
    // The same text reached another way is the same value.
    TypedKeysText direct;
    for (char c : std::string("FGHIJKLMNOPQRSTUVWXYZ")) direct.Push(c);
    // Only the kept text counts for equality. Pushing 26 letters and pushing just their last 21
    // give equal values, so dropped characters leave nothing behind.
    EXPECT_EQ(typed, direct);
    typed.clear();
    // Clearing returns the text to the default-constructed value, not just to an empty view.
    EXPECT_EQ(typed, TypedKeysText{});
}

// A real level is entered as level 1 with the generator seeded to 5 and played past its
// introduction with Proceed, so two runs of the same moves start from the same state.
class PlayStateGame : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.Level = WanderingCreaturesLevel();
        ctx.Set.Levels = {LevelToText(ctx.Level)};
        ctx.Set.Loaded = true;
        ctx.rng.Seed(5);
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
        ASSERT_TRUE(RunRule(ctx, Proceed));
    }
    // One rule per character: '.' is a clock tick and 'k' a press of the k key. L, R, U, D, G and
    // P become game-step actions 1 to 6 by their position in "LRUDGP"; for example, 'D' sits at
    // index 3 and sends 4.
    void Play(const std::string& moves) {
        for (char m : moves) {
            if (m == '.') RunRule(ctx, ClockTick, true);
            else if (m == 'k') RunRule(ctx, KeyPress, int{'k'});
            else RunRule(ctx, GameStep, 1 + static_cast<int>(std::string("LRUDGP").find(m)));
        }
    }

    TestContext t;
    // Declared after t so that t is constructed before this reference binds to its context.
    Context& ctx = t.ctx;
};

// The game is played to a point, the whole PlayState is saved, and a fixed run is played. The
// state is then put back and the same run played again, and it must end in the same state with the
// same hash.
TEST_F(PlayStateGame, ACopyPutBackPlaysOnExactlyAsBefore) {
    Play("RR..D.k");
    const PlayState saved = ctx.Play();
    const std::string later = "..DDRR....G..LLUU......P.........";
    Play(later);
    const PlayState first = ctx.Play();
    // If the later moves left the state unchanged, putting the saved copy back would prove
    // nothing.
    ASSERT_NE(first, saved);

    ctx.Play() = saved;
    // Assigning through ctx.Play() must replace the live state, not a temporary.
    EXPECT_EQ(ctx.Play(), saved);
    Play(later);
    EXPECT_EQ(ctx.Play(), first);
    EXPECT_EQ(HashPlayState(ctx.Play()), HashPlayState(first));
}

}  // namespace
