// Walking, pushing, sinking, gates and force arrows.

#include "game/movement.h"

#include "game/cheat_flags.h"
#include "map_fixture.h"

namespace {

// One expected cell: the layer index given to board.At, the cell's coordinates, and the code that
// cell must hold after the move.
struct CellCode {
    int layer, x, y, code;
};

// Drives MoveObject and ApplyForce directly on a board built by Load, with no game step around
// them, so each test checks only what one call does.
class MovementTest : public MapTest {
protected:
    // Uses the MoveObject overload without destination outputs; flags default to Animate so the
    // mover's pose code is updated, as a walking player's is.
    bool Move(int x, int y, int direction, int flags = Animate) { return MoveObject(ctx, x, y, direction, flags); }
    // Checks every listed cell and tags each failure with the case name, layer and position, so a
    // table case shows which case and which cell differ.
    void ExpectCells(const std::vector<CellCode>& cells, const char* name) {
        for (const auto& c : cells)
            EXPECT_EQ(ctx.board.At(c.layer, c.x, c.y), c.code) << name << " layer " << c.layer << " at " << c.x << "," << c.y;
    }
};

TEST_F(MovementTest, PlayerWalksWithAlternatingFramesAndTheViewFollows) {
    Load({"@...", "`..."});
    // Both outputs start at -9 so the test shows the call writes them: one cell right of (0,0) is
    // (1,0).
    int destX = -9, destY = -9;
    EXPECT_TRUE(MoveObject(ctx, 0, 0, DirRight, Animate, destX, destY));
    EXPECT_EQ(destX, 1);
    EXPECT_EQ(destY, 0);
    // The two-cell player leaves zeros in both old cells; its upper cell takes MakeCode(3,
    // DirRight) and the lower cell holds 2.
    ExpectCells({{ObjectLayer, 0, 0, 0}, {ObjectLayer, 0, 1, 0}, {ObjectLayer, 1, 0, MakeCode(3, DirRight)},
                 {ObjectLayer, 1, 1, 2}},
                "first step");
    EXPECT_EQ(ctx.Game.PlayerX, 1);
    EXPECT_TRUE(Move(1, 0, DirRight));
    EXPECT_EQ(Obj(2, 0), MakeCode(2, DirRight));   // walking frames alternate
    // The StampLayer cell under the player's new lower cell records the current tick.
    EXPECT_EQ(ctx.board.At(StampLayer, 2, 1), ctx.Game.Tick);
}

// Direction 0 moves nothing, yet the call returns true.
TEST_F(MovementTest, DirectionZeroMovesNothingButSetsThePose) {
    Load({"..", "R.", "@.", "`."});
    SetObj(0, 2, MakeCode(3, DirUp));
    EXPECT_TRUE(Move(0, 2, 0));
    EXPECT_EQ(Obj(0, 2), MakeCode(3, 0));          // a player faces nowhere
    // With flags 0 the tortoise at (0,1) keeps the code 107 that Load gave it.
    EXPECT_TRUE(Move(0, 1, 0, 0));
    EXPECT_EQ(Obj(0, 1), 107);                     // neither flag: the tortoise keeps its state
}

TEST_F(MovementTest, PushingByThePlayer) {
    // The pose of a player whose push succeeds; in the blocked cases the player stays at (0,0)
    // with MakeCode(2, DirRight).
    const int pushingRight = MakeCode(4, DirRight);
    const struct {
        const char* name;
        std::vector<std::string> rows;
        bool moves;
        std::vector<CellCode> cells;
        int score;
        const char* sound;
    } cases[] = {
        {"two rocks in a column both move", {"@o..", "`o.."}, true,
         {{ObjectLayer, 2, 0, 120}, {ObjectLayer, 2, 1, 120}, {ObjectLayer, 1, 0, pushingRight}, {ObjectLayer, 1, 1, 2}}, 0, nullptr},
        {"one of two rocks blocked: nothing moves", {"@o..", "`o0."}, false,
         {{ObjectLayer, 1, 0, 120}, {ObjectLayer, 1, 1, 120}, {ObjectLayer, 0, 0, MakeCode(2, DirRight)}}, 0, nullptr},
        {"a rock does not push a rock", {"@oo.", "`..."}, false, {{ObjectLayer, 1, 0, 120}, {ObjectLayer, 2, 0, 120}}, 0, nullptr},
        {"a rock sinks in open water", {"@o~.", "`..."}, true,
         {{ObjectLayer, 2, 0, 0}, {FloorLayer, 2, 0, 65}, {ObjectLayer, 1, 0, pushingRight}}, 0, "Splash"},
        {"a rock crosses a sunken cage", {"@oc.", "`..."}, true, {{ObjectLayer, 2, 0, 120}, {FloorLayer, 2, 0, 250}}, 0, nullptr},
        {"a boulder half on floor is placed", {"@O~~", "``~."}, true,
         {{ObjectLayer, 2, 0, 115}, {ObjectLayer, 3, 1, 3}, {FloorLayer, 3, 0, 0}}, 0, nullptr},
        {"a boulder wholly on open water sinks", {"@O~~", "``~~"}, true,
         {{ObjectLayer, 2, 0, 0}, {ObjectLayer, 3, 1, 0}, {FloorLayer, 2, 0, 65}, {FloorLayer, 3, 1, 65}}, 0, "Splash"},
        {"a cage becomes a sunken cage", {"@C~.", "`..."}, true, {{ObjectLayer, 2, 0, 0}, {FloorLayer, 2, 0, 250}}, 1, "Splash"},
        {"a rodent cannot be pushed", {"@E`.", "`..."}, false, {{ObjectLayer, 1, 0, 111}}, 0, nullptr},
        {"a pushed ball starts rolling", {"@f..", "`..."}, true, {{ObjectLayer, 2, 0, 127}}, 0, nullptr},
        {"a rabbit never moves", {"@J..", "`..."}, false, {{ObjectLayer, 1, 0, 160}}, 0, nullptr},
        {"a pushed rock stops at a gate", {"@o|.", "`..."}, false, {{ObjectLayer, 1, 0, 120}, {FloorLayer, 2, 0, 35}}, 0, nullptr},
    };
    // Each case calls Load again, which rebuilds the board and resets the game state, so no case
    // sees another's board, score or sounds.
    for (const auto& c : cases) {
        Load(c.rows);
        EXPECT_EQ(Move(0, 0, DirRight), c.moves) << c.name;
        ExpectCells(c.cells, c.name);
        EXPECT_EQ(Score(), c.score) << c.name;
        // A case with no sound expects no sound request at all, so any sound from a silent move
        // fails the case.
        if (c.sound) {
            EXPECT_TRUE(Heard(c.sound)) << c.name;
        } else {
            EXPECT_TRUE(Sounds().empty()) << c.name;
        }
    }
}

// TestOnly reports that the two-rock push would succeed without writing any layer or moving the
// player.
TEST_F(MovementTest, TestOnlyTellsWithoutChangingAnything) {
    Load({"@o..", "`o.."});
    // All layers are copied so any write at all is caught.
    const auto before = ctx.board.layers;
    EXPECT_TRUE(Move(0, 0, DirRight, Animate | TestOnly));
    EXPECT_EQ(ctx.board.layers, before);
    EXPECT_EQ(ctx.Game.PlayerX, 0);
}

// Which terrain stops a mover depends on its class: players, apes and scorpions stop at open
// water, bees fly over it, and ghosts and crocodiles move only within water.
TEST_F(MovementTest, TerrainByMoverClass) {
    const struct {
        const char* name;
        std::vector<std::string> rows;   // the mover at (0, 0) moves right
        bool noClipping;
        bool moves;
    } cases[] = {
        {"player stopped by open water", {"@~", "`~"}, false, false},
        {"player crosses a raft", {"@q", "`q"}, false, true},
        {"player stopped by a bush", {"@F", "`F"}, false, false},
        {"player under no clipping crosses a wall", {"@0", "`0"}, true, true},
        {"player under no clipping crosses open water", {"@~", "`~"}, true, true},
        {"ape stopped by open water", {"a`~", "``~"}, false, false},
        {"scorpion stopped by open water", {"P~"}, false, false},
        {"bee flies over open water", {"p~"}, false, true},
        {"bee stopped by a fence", {"p="}, false, false},
        {"ghost swims through water", {"Q~"}, false, true},
        {"ghost cannot leave the water", {"Q."}, false, false},
        {"ghost cannot cross a raft", {"Qq"}, false, false},
        {"crocodile is water-bound too", {"K."}, false, false},
    };
    for (const auto& c : cases) {
        Load(c.rows);
        // Set after Load, which replaces the whole GameState; a case without no clipping stores 0
        // explicitly.
        ctx.Game.CheatFlags = c.noClipping ? cheat::NoClipping : 0;
        EXPECT_EQ(Move(0, 0, DirRight), c.moves) << c.name;
    }
}

// The water-bound ghost moves, but the code it leaves at (1,0) is still 145, so Animate set no
// pose for it.
TEST_F(MovementTest, WaterBoundMoverIgnoresAnimate) {
    Load({"Q~~"});
    EXPECT_TRUE(Move(0, 0, DirRight, Animate));
    EXPECT_EQ(Obj(1, 0), 145);   // kept its state: no pose was set
}

// The tortoise is blocked by the wall on its right; with Bounce the call returns false and the
// tortoise is left facing DirLeft.
TEST_F(MovementTest, BounceTurnsABlockedMoverBack) {
    Load({"R0"});
    EXPECT_FALSE(Move(0, 0, kOwnDirection, Bounce));
    EXPECT_EQ(Obj(0, 0), MakeCode(obj::Tortoise, DirLeft));
}

// The scorpion at (1,0) has a wall on its left and the player below it at (1,3); the failed move
// leaves it facing DirDown.
TEST_F(MovementTest, BlockedScorpionTurnsToFaceThePlayer) {
    Load({"0P.", ".0.", "...", ".@.", ".`."});
    EXPECT_FALSE(Move(1, 0, DirLeft));
    EXPECT_EQ(Obj(1, 0), MakeCode(obj::Scorpion, DirDown));
}

// SetPlayer gives control to the object at (0,0); once it sinks into the water at (1,0), the
// controlled position is -1,-1.
TEST_F(MovementTest, ControlledObjectThatSinksLeavesNothingControlled) {
    Load({"o~", "@.", "`."});
    SetPlayer(0, 0);
    EXPECT_TRUE(Move(0, 0, DirRight));
    EXPECT_EQ(ctx.Game.PlayerX, -1);
    EXPECT_EQ(ctx.Game.PlayerY, -1);
}

// The controlled object sinks and leaves 250 on the floor; control passes to the player at (0,1),
// its position as loaded.
TEST_F(MovementTest, ControlledCageThatSinksGivesControlBack) {
    Load({"C~", "@.", "`."});
    SetPlayer(0, 0);
    EXPECT_TRUE(Move(0, 0, DirRight));
    EXPECT_EQ(Item(1, 0), 250);
    EXPECT_EQ(ctx.Game.PlayerX, 0);
    EXPECT_EQ(ctx.Game.PlayerY, 1);
}

// kJump reads its destination from destX and destY instead of a direction; the player lands at
// (2,1) with its lower cell at (2,2) and its pose set to MakeCode(2, 0).
TEST_F(MovementTest, JumpGoesToTheGivenCellAndStopsPose) {
    Load({"@..", "`..", "..."});
    SetObj(0, 0, MakeCode(3, DirRight));
    int destX = 2, destY = 1;
    EXPECT_TRUE(MoveObject(ctx, 0, 0, kJump, Animate, destX, destY));
    EXPECT_EQ(Obj(2, 1), MakeCode(2, 0));
    EXPECT_EQ(Obj(2, 2), 2);
    destX = 2;
    destY = 1;
    EXPECT_FALSE(MoveObject(ctx, 2, 1, kJump, Animate, destX, destY));   // to its own cell
}

// Every edge blocks: left of column 0, down where the player's lower cell would leave the two-row
// level, and a start at x = -1.
TEST_F(MovementTest, OutsideTheLevelIsBlocked) {
    Load({"@.", "`."});
    EXPECT_FALSE(Move(0, 0, DirLeft));
    EXPECT_FALSE(Move(0, 0, DirDown));   // the lower cell would leave the level
    EXPECT_FALSE(MoveObject(ctx, -1, 0, DirRight, 0));
}

// Gates.

TEST_F(MovementTest, GateLineOpensTogetherUpToAOneWayGatePointingTheOtherWay) {
    // Entering row 2 of the gate column at x=1 opens the whole line above and below it; the line
    // stops at the one-way gate in row 4, which points against the move, so row 4 and row 5 keep
    // their gates.
    Load({".|..", ".|..", "@|..", "`|..", ".<..", ".|.."});
    EXPECT_TRUE(Move(0, 2, DirRight));
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Item(1, y), 0) << y;
    EXPECT_EQ(Item(1, 4), 36);
    EXPECT_EQ(Item(1, 5), 35);
    // The score of 3 and the single Click are for the whole line, not for each gate.
    EXPECT_EQ(Score(), 3);   // once for the line
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});
    EXPECT_EQ(ctx.Game.PlayerX, 1);
}

// Both cells the two-cell player enters must let it in: in the mixed column the lower gate
// refuses, so the whole move fails.
TEST_F(MovementTest, GatesByKindKeyAndDirection) {
    const struct {
        const char* name;
        std::vector<std::string> rows;   // the player at (0, 0) moves right
        int keys;
        bool moves;
    } cases[] = {
        {"one-way gate with the direction", {"@>.", "`>."}, 0, true},
        {"one-way gate against the direction", {"@<.", "`<."}, 0, false},
        {"locked gate without its key", {"@v.", "`v."}, 0, false},
        {"locked gate with another key", {"@w.", "`w."}, 1, false},
        {"locked gate with its key", {"@v.", "`v."}, 1, true},
        {"mixed column: one gate refuses", {"@|.", "`<."}, 0, false},
        {"a plain gate of the other orientation", {"@-.", "`.."}, 0, true},
    };
    for (const auto& c : cases) {
        Load(c.rows);
        // KeysHeld is set after Load resets the game state; 1 opens the gate loaded from 'v' but
        // not the one from 'w'.
        ctx.Game.KeysHeld = static_cast<std::uint8_t>(c.keys);
        EXPECT_EQ(Move(0, 0, DirRight), c.moves) << c.name;
        // A refused move must leave the gate at (1,0) in place.
        if (!c.moves) {
            EXPECT_NE(Item(1, 0), 0) << c.name;
        }
    }
}

// Under NoClipping the player walks through the gate without opening it or scoring, then on
// through the wall at x=2.
TEST_F(MovementTest, NoClippingPassesGatesWithoutOpeningThem) {
    Load({"@|0", "`|0"});
    ctx.Game.CheatFlags = cheat::NoClipping;
    EXPECT_TRUE(Move(0, 0, DirRight));
    EXPECT_EQ(Item(1, 0), 35);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Move(1, 0, DirRight));
}

// With its fourth argument true, OpenGate only answers whether the gate would open, so the gate
// below stays 35.
TEST_F(MovementTest, OpenGateTestsWithoutOpening) {
    Load({"|.", "|."});
    EXPECT_TRUE(OpenGate(ctx, 0, 0, DirRight, true, false));
    EXPECT_EQ(Item(0, 1), 35);
    EXPECT_FALSE(OpenGate(ctx, 0, 0, DirRight, true, true));   // a vertical gate asked as horizontal
}

// Stepping onto the key clears that floor cell, sets KeysHeld to 2 and adds 5 to the score.
TEST_F(MovementTest, WalkingOntoAKeyTakesIt) {
    Load({"@6.", "`.."});
    EXPECT_TRUE(Move(0, 0, DirRight));
    EXPECT_EQ(ctx.Game.KeysHeld, 2);
    EXPECT_EQ(Item(1, 0), 0);
    EXPECT_EQ(Score(), 5);
}

// Force arrows.

TEST_F(MovementTest, ForceArrowsCarryByTheirNetPull) {
    // ApplyForce sums the arrows under all four cells of the two-by-two ape anchored at (2,1);
    // opposite arrows cancel, and the anchor ends one cell along the winner. In "two left, one
    // right" the net pull is one left, so the anchor goes from (2,1) to (1,1); in the tie,
    // sideways wins and it goes to (3,1).
    const struct {
        const char* name;
        std::vector<int> arrows;   // floor items under the ape's four cells, row by row
        bool force;
        int anchorX, anchorY;
    } cases[] = {
        {"two left, one right", {16, 16, 17, 0}, true, 1, 1},
        {"left and right cancel", {16, 17, 0, 0}, false, 2, 1},
        {"up wins over one sideways", {18, 18, 17, 0}, true, 2, 0},
        {"a tie goes sideways", {17, 19, 0, 0}, true, 3, 1},
        {"down", {19, 0, 0, 0}, true, 2, 2},
    };
    for (const auto& c : cases) {
        Load({"......", "..a`..", "..``..", "......", "......"});
        SetItem(2, 1, c.arrows[0]);
        SetItem(3, 1, c.arrows[1]);
        SetItem(2, 2, c.arrows[2]);
        SetItem(3, 2, c.arrows[3]);
        // The last two arguments match the object's size in cells: 2 by 2 for the ape here, 1 by 2
        // for a player and 1 by 1 for a single cell below.
        EXPECT_EQ(ApplyForce(ctx, 2, 1, 2, 2), c.force) << c.name;
        // Only the anchor cell is checked, by its kind, since the ape's other cells are filler.
        EXPECT_TRUE(IsApeKind(KindOf(Obj(c.anchorX, c.anchorY)))) << c.name;
    }
}

// The object has a wall on its left and cannot move, yet the arrow under it still makes ApplyForce
// return true; its code stays 120.
TEST_F(MovementTest, ForceCountsEvenWhenTheObjectCannotMove) {
    Load({"0l."});
    SetObj(1, 0, 120);
    EXPECT_TRUE(ApplyForce(ctx, 1, 0, 1, 1));
    EXPECT_EQ(Obj(1, 0), 120);
}

// NoForce exempts only the controlled object: the player is not carried and the call returns
// false, while the other object is carried right and posed as MakeCode(obj::Rock, DirRight).
TEST_F(MovementTest, NoForceSparesOnlyTheControlledObject) {
    Load({"@.o.", "`...", "...."});
    SetItem(0, 0, 17);
    SetItem(2, 0, 17);
    ctx.Game.CheatFlags = cheat::NoForce;
    EXPECT_FALSE(ApplyForce(ctx, 0, 0, 1, 2));
    EXPECT_EQ(ctx.Game.PlayerX, 0);
    EXPECT_TRUE(ApplyForce(ctx, 2, 0, 1, 1));
    EXPECT_EQ(Obj(3, 0), MakeCode(obj::Rock, DirRight));
}

// An arrow under the player's lower cell carries it, and the player pushes the rock ahead as a
// walking player would, taking the pose MakeCode(4, DirRight).
TEST_F(MovementTest, CarriedPlayerPushesLikeAWalkingOne) {
    Load({"@o.", "`.."});
    SetItem(0, 1, 17);
    EXPECT_TRUE(ApplyForce(ctx, 0, 0, 1, 2));
    EXPECT_EQ(Obj(1, 0), MakeCode(4, DirRight));
    EXPECT_EQ(Obj(2, 0), 120);
}

// Opposite pairs 1 with 2 and 3 with 4; 0 and the out-of-range 6 both give 0.
TEST(Opposite, SwapsLeftRightAndUpDown) {
    EXPECT_EQ(Opposite(1), 2);
    EXPECT_EQ(Opposite(2), 1);
    EXPECT_EQ(Opposite(3), 4);
    EXPECT_EQ(Opposite(4), 3);
    EXPECT_EQ(Opposite(0), 0);
    EXPECT_EQ(Opposite(6), 0);
}

}  // namespace
