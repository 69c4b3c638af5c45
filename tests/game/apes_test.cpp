// Bananas between piles, the player and apes; an ape's turn; fair shares.

#include "game/apes.h"

#include "game/cheat_flags.h"
#include "shell/controls.h"
#include "map_fixture.h"

namespace {

// Object code the tests give the player so it holds one banana; 10 is the code they expect once
// the banana has left its hands.
constexpr int kPlayerWithBanana = 25;   // kind 5, facing nowhere

// Builds an ape's object code as MakeCode(kind, state): the kind is 9 plus the bananas held for a
// standing ape and 17 plus them for one reaching, so ApeCode(3, DirRight, true) is MakeCode(20,
// DirRight).
int ApeCode(int held, int state = 0, bool reaching = false) { return MakeCode((reaching ? 17 : 9) + held, state); }

// Every helper calls HandleBananas on the shared ctx and selects the actor with the fourth
// argument: 5 grabs and 6 drops at the player's cell, and 0 runs an ape's turn at (x, y), passing
// forced through.
class ApesTest : public MapTest {
protected:
    void Grab() { HandleBananas(ctx, ctx.Game.PlayerX, ctx.Game.PlayerY, 5, false); }
    void Drop() { HandleBananas(ctx, ctx.Game.PlayerX, ctx.Game.PlayerY, 6, false); }
    void ApeTurn(int x, int y, bool forced = false) { HandleBananas(ctx, x, y, 0, forced); }
    // Copies ApeCounts, where entry i is the number of apes holding i bananas, into a plain array
    // so a whole tally compares in one EXPECT_EQ.
    std::array<int, 4> Counts() const {
        const auto& c = ctx.Game.ApeCounts;
        return {c[0], c[1], c[2], c[3]};
    }
};

// The map puts the player at (0,0) over (0,1), a pile of one at (1,0), a 2x2 ape from (2,0), water
// at (4,0), a pile of two at (0,2), a raft at (1,2) and a key at (3,2).
TEST_F(ApesTest, BananaCountByWhatHoldsThem) {
    Load({"@1a`~", "`.``.", "2q.5."});
    const struct {
        const char* name;
        int x, y, layer;
        int objectCode;   // −1: as built
        // count is the bananas held and capacity the room for them, e.g. an empty pile holds 0
        // with room for 3 and a player 0 with room for 1.
        int count, capacity;
    } cases[] = {
        {"empty-handed player", 0, 0, ObjectLayer, -1, 0, 1},
        {"player with a banana", 0, 0, ObjectLayer, kPlayerWithBanana, 1, 1},
        {"pushing player with a banana", 0, 0, ObjectLayer, 35, 1, 1},
        {"reaching player", 0, 0, ObjectLayer, 40, 0, 0},
        {"the player's lower cell", 0, 1, ObjectLayer, -1, 0, 0},
        {"ape holding none", 2, 0, ObjectLayer, -1, 0, 3},
        {"walking ape holding three", 2, 0, ObjectLayer, MakeCode(16, DirLeft), 3, 3},
        {"ape that has just taken one", 2, 0, ObjectLayer, ApeCode(2, 0, true), 0, 0},
        {"an ape's other cell", 3, 0, ObjectLayer, -1, 0, 0},
        {"a rock", 4, 1, ObjectLayer, 120, 0, 0},
        {"pile of one", 1, 0, FloorLayer, -1, 1, 3},
        {"pile of two", 0, 2, FloorLayer, -1, 2, 3},
        {"empty floor", 1, 1, FloorLayer, -1, 0, 3},
        {"open water", 4, 0, FloorLayer, -1, 0, 0},
        {"a raft", 1, 2, FloorLayer, -1, 0, 0},
        {"a key", 3, 2, FloorLayer, -1, 0, 0},
        {"outside the level", 5, 0, FloorLayer, -1, 0, 0},
    };
    // The map is reloaded for each case so that an object set by the previous case cannot change
    // this one.
    for (const auto& c : cases) {
        Load({"@1a`~", "`.``.", "2q.5."});
        // Only cases with a code replace the object; pile, terrain and outside cases read the
        // board as built.
        if (c.objectCode >= 0) SetObj(c.x, c.y, c.objectCode);
        const BananaHold hold = BananaCount(ctx, c.x, c.y, c.layer);
        EXPECT_EQ(hold.count, c.count) << c.name;
        EXPECT_EQ(hold.capacity, c.capacity) << c.name;
    }
    // PlayerDown of −1 marks a caught player, which leaves it no room even while its code says it
    // holds a banana.
    ctx.Game.PlayerDown = -1;
    SetObj(0, 0, kPlayerWithBanana);
    EXPECT_EQ(BananaCount(ctx, 0, 0, ObjectLayer).capacity, 0);   // a caught player holds nothing
}

// The pile of three at (1,0) lies ahead of a player facing up; one grab lowers the floor item from
// 13 to 12.
TEST_F(ApesTest, PlayerGrabsOneBananaFromAPileBesideIt) {
    Load({".3.", ".@.", ".`."});
    Grab();
    EXPECT_EQ(Item(1, 0), 12);
    EXPECT_EQ(Obj(1, 1), MakeCode(8, DirUp));   // reaching towards the pile
    EXPECT_EQ(Status(), DescribeControl(ctx.controls, 6) + " to drop the banana");
    // A reaching player has no room, as the capacity table shows, so the second grab leaves the
    // pile alone.
    Grab();                                      // a reaching player cannot grab again
    EXPECT_EQ(Item(1, 0), 12);
}

// Piles lie both under the player's lower cell (1,1) and beside it at (0,0); the one under its own
// cell is taken, so no reach follows.
TEST_F(ApesTest, PlayerGrabsFromUnderItselfFirst) {
    Load({"1@", ".`"});
    SetItem(1, 1, 11);
    Grab();
    EXPECT_EQ(Item(1, 1), 0);
    EXPECT_EQ(Item(0, 0), 11);
    EXPECT_EQ(Obj(1, 0), kPlayerWithBanana);     // taken from its own cell: no reaching
}

// Facing right, the pile ahead at (2,1) wins over the one on the left; facing up with nothing
// above, the left side is tried before the pile behind at (1,3).
TEST_F(ApesTest, PlayerLooksAheadThenAcrossThenBehind) {
    Load({"...", "1@1", ".`.", ".1."});
    SetObj(1, 1, MakeCode(2, DirRight));
    Grab();
    EXPECT_EQ(Item(2, 1), 0);
    Load({"...", "1@.", ".`.", ".1."});
    SetObj(1, 1, MakeCode(2, DirUp));
    Grab();
    EXPECT_EQ(Item(0, 1), 0);   // up finds nothing; left is the first side across
}

TEST_F(ApesTest, DropGoesOntoAPileUnderThePlayerOrAFreeCell) {
    const struct {
        const char* name;
        // Piles run from 11 for one banana to 13 for three; 250 is a code sharing the floor layer.
        int upper, lower;     // floor items under the player's cells
        int terrainUpper;     // 16 for a lake cell
        int upperAfter, lowerAfter;
        bool keeps;
    } cases[] = {
        {"onto the pile under it", 0, 11, 0, 0, 12, false},
        {"pile of three: the other cell", 0, 13, 0, 11, 13, false},
        {"both cells full", 13, 13, 0, 13, 13, true},
        {"standing on a sunken cage", 250, 250, 16, 250, 250, true},
        {"empty floor: the lower cell", 0, 0, 0, 0, 11, false},
    };
    for (const auto& c : cases) {
        Load({"@.", "`."});
        SetObj(0, 0, kPlayerWithBanana);
        SetItem(0, 0, c.upper);
        SetItem(0, 1, c.lower);
        // Terrain 16 on both cells makes the case where nothing can be dropped onto the 250 item.
        if (c.terrainUpper) {
            ctx.board.At(TerrainLayer, 0, 0) = static_cast<std::uint8_t>(c.terrainUpper);
            ctx.board.At(TerrainLayer, 0, 1) = static_cast<std::uint8_t>(c.terrainUpper);
        }
        Drop();
        EXPECT_EQ(Item(0, 0), c.upperAfter) << c.name;
        EXPECT_EQ(Item(0, 1), c.lowerAfter) << c.name;
        // A drop that succeeds leaves the empty-handed code 10, while a kept banana leaves
        // kPlayerWithBanana; the status line stays empty either way.
        EXPECT_EQ(Obj(0, 0), c.keeps ? kPlayerWithBanana : 10) << c.name;
        EXPECT_EQ(Status(), "") << c.name;
    }
}

// Ape A holds one, so it has room for two and takes them from the pile of three, leaving 11 and
// one ape in the three-banana tally.
TEST_F(ApesTest, ApeTakesAsManyAsItHasRoomFor) {
    Load({"A`3", "``."});
    ApeTurn(0, 0);
    EXPECT_EQ(Item(2, 0), 11);
    EXPECT_EQ(Obj(0, 0), ApeCode(3, DirRight, true));
    EXPECT_EQ(Counts(), (std::array<int, 4>{0, 0, 0, 1}));
    // A reaching ape has no room, so its next turn only stands it up again.
    ApeTurn(0, 0);   // the turn after taking: standing again, nothing else
    EXPECT_EQ(Obj(0, 0), ApeCode(3, DirRight));
    EXPECT_EQ(Item(2, 0), 11);
}

// The player at (2,0) stands just right of the ape's 2x2 footprint; a taken banana adds 2 to the
// score and turns the ape to reach right with one.
TEST_F(ApesTest, ApeTakesFromThePlayersHandsUnlessHeldBack) {
    const struct {
        const char* name;
        int cooldown;
        int cheats;
        bool takes;
    } cases[] = {
        {"takes", 0, 0, true},
        {"feed cooldown", 1, 0, false},
        {"good behaviour", 0, cheat::GoodBehaviour, false},
    };
    for (const auto& c : cases) {
        Load({"a`@", "```"});
        SetObj(2, 0, kPlayerWithBanana);
        ctx.Game.FeedCooldown = static_cast<std::int16_t>(c.cooldown);
        ctx.Game.CheatFlags = c.cheats;
        ApeTurn(0, 0);
        EXPECT_EQ(Obj(2, 0), c.takes ? 10 : kPlayerWithBanana) << c.name;
        EXPECT_EQ(Score(), c.takes ? 2 : 0) << c.name;
        EXPECT_EQ(Obj(0, 0), c.takes ? ApeCode(1, DirRight, true) : ApeCode(0)) << c.name;
    }
}

// The forced ape at (0,1) faces the player's lower cell (2,1), which is not a place it may take
// from.
TEST_F(ApesTest, ApeCannotTakeFromThePlayersLowerCell) {
    Load({"..@", "a``", "``."});
    SetObj(2, 0, kPlayerWithBanana);
    // Forced turns keep the ape from wandering, so only taking is tested.
    ApeTurn(0, 1, true);
    EXPECT_EQ(Obj(2, 0), kPlayerWithBanana);
}

// The ape at (0,0) takes from the one at (2,0) only if it holds at least as many; a move between
// apes adds nothing to the score.
TEST_F(ApesTest, ApeTakesOnlyFromAnApeHoldingNoMore) {
    const struct {
        const char* name;
        const char* row;
        int cheats;
        bool takes;
    } cases[] = {
        {"two takes from one", "b`A`", 0, true},
        {"one from one", "A`A`", 0, true},
        {"one never from two", "A`b`", 0, false},
        {"good behaviour", "b`A`", cheat::GoodBehaviour, false},
    };
    for (const auto& c : cases) {
        Load({c.row, "````"});
        ctx.Game.CheatFlags = c.cheats;
        const int giverBefore = Obj(2, 0);
        ApeTurn(0, 0, true);
        EXPECT_EQ(Obj(2, 0), c.takes ? ApeCode(0) : giverBefore) << c.name;
        EXPECT_EQ(Score(), 0) << c.name;
    }
}

// Taking from ape A leaves it holding none, turns the player to reach right, sets FeedCooldown to
// 8 and moves the tally to one ape holding none.
TEST_F(ApesTest, PlayerTakingFromAnApeHoldsTheApesBack) {
    Load({"@A`", "```"});
    Grab();
    EXPECT_EQ(Obj(0, 0), MakeCode(8, DirRight));
    EXPECT_EQ(Obj(1, 0), ApeCode(0));
    EXPECT_EQ(ctx.Game.FeedCooldown, 8);
    EXPECT_EQ(Counts(), (std::array<int, 4>{1, 0, 0, 0}));
}

// A rock covers the pile at (1,0), so the player gets nothing; an ape standing on a pile does not
// shield it from a neighbouring ape.
TEST_F(ApesTest, PilesUnderObjects) {
    Load({"@o", "`."});
    SetItem(1, 0, 11);
    Grab();
    EXPECT_EQ(Item(1, 0), 11);   // under a rock: nobody takes it
    EXPECT_EQ(Obj(0, 0), 10);

    Load({"a`a`", "````"});
    SetItem(2, 0, 12);
    ApeTurn(0, 0);
    EXPECT_EQ(Item(2, 0), 0);    // under another ape: a neighbour may
    EXPECT_EQ(Obj(0, 0), ApeCode(2, DirRight, true));
}

// Twenty forced turns in an open room leave the ape where it was, standing and empty-handed.
TEST_F(ApesTest, ForcedApeTakesButDoesNotWander) {
    Load({"......", "......", "..a`..", "..``..", "......", "......"});
    for (int i = 0; i < 20; ++i) ApeTurn(2, 2, true);
    EXPECT_EQ(Obj(2, 2), ApeCode(0));
}

TEST_F(ApesTest, UnforcedApeWanders) {
    Load({"......", "......", "..a`..", "..``..", "......", "......"});
    int x = 2, y = 2;
    bool moved = false;
    // Each turn the board is scanned for apes; exactly one must remain, and its cell is followed
    // to spot any move within 30 turns.
    for (int turn = 0; turn < 30; ++turn) {
        ApeTurn(x, y);
        int apes = 0;
        for (int cy = 0; cy < 6; ++cy)
            for (int cx = 0; cx < 6; ++cx)
                if (IsApeKind(KindOf(Obj(cx, cy)))) {
                    ++apes;
                    moved = moved || cx != x || cy != y;
                    x = cx;
                    y = cy;
                }
        ASSERT_EQ(apes, 1);
    }
    EXPECT_TRUE(moved);
}

// From (5,5) the answers are 0 for none, 2 for the pile at (8,5), 3 for the player at (3,2) and 4
// for the ape at (7,8); the equal piles at (2,7) and (9,3) give 1.
TEST_F(ApesTest, BestBananaDirectionLooksInFourWindows) {
    const struct {
        const char* name;
        std::vector<std::pair<std::pair<int, int>, int>> items;    // cell → floor item
        std::vector<std::pair<std::pair<int, int>, int>> objects;  // cell → object code
        int best;
    } cases[] = {
        {"nothing near", {}, {}, 0},
        {"a pile to the right", {{{8, 5}, 13}}, {}, 2},
        {"a tie goes to the first", {{{2, 7}, 12}, {{9, 3}, 12}}, {}, 1},
        {"a player with a banana above", {}, {{{3, 2}, kPlayerWithBanana}}, 3},
        {"an ape's bananas below beat a pile", {{{2, 6}, 11}}, {{{7, 8}, ApeCode(2)}}, 4},
        {"outside every window", {{{5, 5}, 13}, {{1, 1}, 13}}, {}, 0},
    };
    for (const auto& c : cases) {
        // A 12x12 empty map lets each case place only its own items and objects.
        Load(std::vector<std::string>(12, std::string(12, '.')));
        for (const auto& [cell, code] : c.items) SetItem(cell.first, cell.second, code);
        for (const auto& [cell, code] : c.objects) SetObj(cell.first, cell.second, code);
        EXPECT_EQ(BestBananaDirection(ctx, 5, 5), c.best) << c.name;
    }
}

// ApeCounts {0,0,3,0} is three apes holding two each, which is equal; all apes holding none, mixed
// holdings and no apes at all are not.
TEST_F(ApesTest, SharesAreEqualWhenEveryApeHoldsTheSamePositiveNumber) {
    const struct {
        std::array<std::int16_t, 4> counts;
        bool equal;
    } cases[] = {
        {{0, 0, 3, 0}, true}, {{0, 2, 0, 0}, true}, {{0, 0, 0, 1}, true}, {{3, 0, 0, 0}, false},
        {{0, 0, 1, 2}, false}, {{1, 0, 2, 0}, false}, {{0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        ctx.Game.ApeCounts = c.counts;
        EXPECT_EQ(SharesEqual(ctx), c.equal) << c.counts[0] << c.counts[1] << c.counts[2] << c.counts[3];
    }
}

// In each call here the fourth argument matches the count already held and the fifth is the
// change, e.g. 2 and −1 leave one; a gain with DirDown sets the pose to reaching down, and a loss
// with state 0 keeps that direction.
TEST_F(ApesTest, SetBananasKeepsApeCountsAndPoses) {
    Load({"a`1", "```", "@..", "`.."});
    SetBananas(ctx, 0, 0, ObjectLayer, 0, 2, DirDown);
    EXPECT_EQ(Obj(0, 0), ApeCode(2, DirDown, true));
    SetBananas(ctx, 0, 0, ObjectLayer, 2, -1, 0);
    EXPECT_EQ(Obj(0, 0), ApeCode(1, DirDown));
    // Changing an ape's holding moves it between entries of ApeCounts; the ape now counts under
    // one banana.
    EXPECT_EQ(Counts(), (std::array<int, 4>{0, 1, 0, 0}));
    SetBananas(ctx, 2, 0, FloorLayer, 1, -1, 0);
    EXPECT_EQ(Item(2, 0), 0);
    SetBananas(ctx, 0, 2, ObjectLayer, 0, 1, 0);
    EXPECT_EQ(Obj(0, 2), kPlayerWithBanana);
    SetBananas(ctx, 0, 2, ObjectLayer, 1, -1, 0);
    EXPECT_EQ(Obj(0, 2), 10);
}

}  // namespace
