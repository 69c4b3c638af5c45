// Creatures acting in the board pass, the hunter's arrows, catching the player and its
// return, and the floor items' own steps.

#include "game/creatures.h"

#include "game/floor_items.h"
#include "game/movement.h"
#include "game/cheat_flags.h"
#include "map_fixture.h"

namespace {

// Shared helpers over MapTest: each writes to or reads from ctx, so a case loads its level first
// and then uses them.
class CreaturesTest : public MapTest {
protected:
    // Puts the player (two cells tall) with its anchor at (x, y) and controls it.
    void PutPlayer(int x, int y) {
        // The anchor gets object 10 and the cell below it object 2 before SetPlayer runs, so
        // control is handed to cells that are already filled.
        SetObj(x, y, 10);
        SetObj(x, y + 1, 2);
        SetPlayer(x, y);
    }
    // Passes whatever code the cell holds at the moment of the call, so once a creature moves, the
    // caller must act on its new cell, as the tortoise, rodent and ball cases do.
    void Act(int x, int y) { CreatureAct(ctx, x, y, Obj(x, y)); }
    // Any nonzero PlayerDown counts as caught; the cases use -1 and -2, and Reappear brings it
    // back to 0.
    bool Caught() const { return ctx.Game.PlayerDown != 0; }
    // Indexes the slot array with a size_t; callers pass indices from 0 to kFlyingSlotCount - 1.
    const FlyingSlot& Slot(int i) const { return ctx.Game.FlyingSlots[static_cast<std::size_t>(i)]; }
};

// Seven rows of seven empty cells, so (3,3) is the centre with three free cells on every side.
const std::vector<std::string> kOpenField = {".......", ".......", ".......", ".......", ".......", ".......", "......."};

// Copies the open field and puts the creature's letter in the centre cell, row 3 column 3.
std::vector<std::string> WithCreature(char creature) {
    auto rows = kOpenField;
    rows[3][3] = creature;
    return rows;
}

// Each row puts the creature at (3,3), the player's anchor at (px, py) and its lower cell at (px,
// py+1). A catch happens only when one of those two cells touches the creature on a side it
// catches from. With 'P' and the anchor at (2,2), the lower cell (2,3) is directly left, giving
// DirLeft. The anchor at (2,4) is only diagonal, and the anchor at (3,0) leaves the lower cell at
// (3,1), two cells away.
TEST_F(CreaturesTest, BeastsCatchThePlayerOnlyFromTheRightSides) {
    const struct {
        char creature;
        int px, py;
        int side;   // 0: not caught
    } cases[] = {
        {'P', 2, 2, DirLeft}, {'P', 2, 3, DirLeft}, {'P', 4, 2, DirRight}, {'P', 4, 3, DirRight},
        {'P', 3, 1, DirUp},   {'P', 3, 4, DirDown}, {'P', 2, 4, 0},        {'P', 4, 1, 0},
        {'P', 3, 0, 0},       {'P', 3, 5, 0},
        {'p', 2, 3, DirLeft}, {'p', 3, 1, DirUp},   {'p', 4, 4, 0},
        {'K', 4, 2, DirRight}, {'K', 3, 4, DirDown}, {'K', 5, 3, 0},
        {'Q', 2, 2, DirLeft}, {'Q', 3, 1, DirUp},
        {'k', 3, 4, DirDown}, {'k', 3, 1, 0},       {'k', 2, 3, 0},        {'k', 4, 2, 0},
    };
    // The level is reloaded for each row, so lives, status and sounds from the previous catch do
    // not carry over.
    for (const auto& c : cases) {
        Load(WithCreature(c.creature));
        PutPlayer(c.px, c.py);
        Act(3, 3);
        // Names the row in failure output, e.g. "P player at 2,3".
        const std::string name = std::string(1, c.creature) + " player at " + std::to_string(c.px) + "," + std::to_string(c.py);
        EXPECT_EQ(Caught(), c.side != 0) << name;
        // Rows with side 0 check only that no catch happened.
        if (c.side == 0) continue;
        // A beast's catch records its own cell as the attacker, unlike the arrow's catch, which
        // leaves AttackerX at -1.
        EXPECT_EQ(ctx.Game.AttackerX, 3) << name;
        EXPECT_EQ(ctx.Game.AttackerY, 3) << name;
        EXPECT_EQ(ctx.Game.AttackDirection, c.side) << name;
        // Each catch here costs one life, leaving 2, and plays only the "Lose" sound.
        EXPECT_EQ(ctx.Game.Lives, 2) << name;
        EXPECT_EQ(Status(), "Beware of beasts!") << name;
        EXPECT_EQ(Sounds(), std::vector<std::string>{"Lose"}) << name;
    }
}

// The rodent spans two cells, "E" at (2,3) and "`" at (3,3), and is acted through its left cell. A
// player beside either end is caught: the lower cell at (1,3) touches the left end and (4,3)
// touches the right end. An anchor at (1,4) is diagonal, and one at (5,3) is a cell too far.
TEST_F(CreaturesTest, RodentBitesAPlayerBesideEitherEnd) {
    const struct {
        int px, py, side;
    } cases[] = {{1, 2, DirLeft}, {1, 3, DirLeft}, {4, 2, DirRight}, {4, 3, DirRight}, {2, 1, 0}, {1, 4, 0}, {5, 3, 0}};
    for (const auto& c : cases) {
        auto rows = kOpenField;
        // Overwrites two characters from column 2 of row 3.
        rows[3].replace(2, 2, "E`");
        Load(rows);
        PutPlayer(c.px, c.py);
        Act(2, 3);
        EXPECT_EQ(Caught(), c.side != 0) << c.px << "," << c.py;
        if (c.side != 0) {
            EXPECT_EQ(ctx.Game.AttackDirection, c.side);
            EXPECT_EQ(Obj(2, 3), 111);   // it stays to bite
        }
    }
}

// Each setUp runs after the load and changes one thing that makes CatchPlayer return false. Lives
// are compared with the value read before setUp, and no sound may play.
TEST_F(CreaturesTest, CatchIsRefusedWhenThePlayerCannotBeCaught) {
    const struct {
        const char* name;
        void (*setUp)(Context&);
    } cases[] = {
        {"start grace", [](Context& c) { c.Game.StartGrace = 1; }},
        {"invincible", [](Context& c) { c.Game.CheatFlags = cheat::Invincibility; }},
        {"already down", [](Context& c) { c.Game.PlayerDown = -2; }},
        {"an attacker already", [](Context& c) { c.Game.AttackerX = c.Game.AttackerY = 0; }},
        {"paused", [](Context& c) { c.Mode = GameMode::Paused; }},
        {"no player", [](Context& c) { c.Game.PlayerX = c.Game.PlayerY = -1; }},
        {"a creature is controlled", [](Context& c) { c.Game.PlayerX = c.Game.PlayerY = 0; }},
    };
    for (const auto& c : cases) {
        // The player's anchor is at (1,1) with its lower cell at (1,2). The 'o' at (0,0) is the
        // cell the "a creature is controlled" case points PlayerX and PlayerY at.
        Load({"o..", ".@.", ".`."});
        const int lives = ctx.Game.Lives;
        c.setUp(ctx);
        EXPECT_FALSE(CatchPlayer(ctx, "x", 1, 0, DirDown)) << c.name;
        EXPECT_EQ(ctx.Game.Lives, lives) << c.name;
        EXPECT_TRUE(Sounds().empty()) << c.name;
    }
}

// Three separate loads: spending the last life keeps play going, a catch with no lives left fails
// the level, and a catch in a bonus level completes it.
TEST_F(CreaturesTest, CatchWithoutLivesFailsTheLevelAndInABonusLevelEndsIt) {
    Load({"...", ".@.", ".`."});
    // With one life the catch takes Lives to 0, but the mode stays Playing, and the empty text
    // passed in leaves the status empty.
    ctx.Game.Lives = 1;
    EXPECT_TRUE(CatchPlayer(ctx, "", 0, 1, DirRight));
    EXPECT_EQ(ctx.Game.Lives, 0);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    EXPECT_EQ(Status(), "");

    Load({"...", ".@.", ".`."});
    // With zero lives before the catch, the mode turns to LevelFailed, "Over" plays instead of
    // "Lose" and PlayerDown is -1.
    ctx.Game.Lives = 0;
    EXPECT_TRUE(CatchPlayer(ctx, "Beware of beasts!", 0, 1, DirRight));
    EXPECT_EQ(ctx.Mode, GameMode::LevelFailed);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Over"});
    EXPECT_EQ(ctx.Game.PlayerDown, -1);

    Load({"...", ".@.", ".`."});
    // In a bonus level the catch ends the level as complete with "Pop", and Lives still read 3
    // afterwards.
    ctx.Game.InBonusLevel = true;
    EXPECT_TRUE(CatchPlayer(ctx, "", 0, 1, DirRight));
    EXPECT_EQ(ctx.Mode, GameMode::LevelComplete);
    EXPECT_EQ(ctx.Game.Lives, 3);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Pop"});
}

// Two passes over the same 'P'. First, an attacker is recorded at its own cell and it does not
// move. Then, with no attacker but the player down, it still steps toward the player, up to (3,2)
// beside the lower cell at (3,1), yet nothing is caught.
TEST_F(CreaturesTest, AttackerAndBeastsStandStillWhileThePlayerIsDown) {
    Load(WithCreature('P'));
    PutPlayer(3, 0);
    ctx.Game.AttackerX = ctx.Game.AttackerY = 3;
    Act(3, 3);
    EXPECT_EQ(Obj(3, 3), 173);
    // -1 in both coordinates is how no attacker is recorded, the same value an arrow's catch
    // leaves.
    ctx.Game.AttackerX = ctx.Game.AttackerY = -1;
    ctx.Game.PlayerDown = -1;
    Act(3, 3);
    EXPECT_EQ(Obj(3, 3), 0);
    EXPECT_EQ(Obj(3, 2), MakeCode(obj::Scorpion, DirUp));   // chases, but cannot catch
}

// The start is (2,1). The cases show the order tried: the start itself, then the cell to its
// right, then the one to its left, then the row below. In the last case (3,1) is empty, but (3,2)
// under it holds 120 and (1,1) and (2,1) are filled, so the player lands at (2,2).
TEST_F(CreaturesTest, ReappearTakesTheNearestFreeCellAroundTheStart) {
    const struct {
        const char* name;
        int caughtX, caughtY;
        std::vector<std::pair<int, int>> rocks;
        int expectX, expectY;
    } cases[] = {
        {"caught on its start: first to the right", 2, 1, {}, 3, 1},
        {"right taken: to the left", 2, 1, {{3, 1}}, 1, 1},
        {"caught elsewhere: back on the start", 4, 2, {}, 2, 1},
        {"row taken: the row below", 4, 3, {{2, 1}, {3, 2}, {1, 1}}, 2, 2},
    };
    for (const auto& c : cases) {
        Load({".....", ".....", ".....", ".....", ".....", "....."});
        ctx.Game.StartX = 2;
        ctx.Game.StartY = 1;
        PutPlayer(c.caughtX, c.caughtY);
        for (auto [x, y] : c.rocks) SetObj(x, y, 120);
        // Reappear works on a player that is down; -2 is one of the down values it clears to 0.
        ctx.Game.PlayerDown = -2;
        Reappear(ctx);
        EXPECT_EQ(ctx.Game.PlayerDown, 0) << c.name;
        EXPECT_EQ(ctx.Game.PlayerX, c.expectX) << c.name;
        EXPECT_EQ(ctx.Game.PlayerY, c.expectY) << c.name;
        EXPECT_TRUE(IsPlayerKind(KindOf(Obj(c.expectX, c.expectY)))) << c.name;
    }
}

// Every cell except the player's own two holds '0', so there is nowhere to move it. PlayerX stays
// 1, and PlayerDown is still cleared to 0.
TEST_F(CreaturesTest, ReappearWithNoRoomLeavesThePlayerWhereItWas) {
    Load({"0@0", "0`0", "000"});
    ctx.Game.PlayerDown = -2;
    Reappear(ctx);
    EXPECT_EQ(ctx.Game.PlayerX, 1);
    EXPECT_EQ(ctx.Game.PlayerDown, 0);
}

// The hunter and its arrows.

TEST_F(CreaturesTest, HunterAimsShootsAndReloads) {
    // The hunter at (0,0) shares row 0 with the player's anchor at (5,0). Read with the aiming
    // case below, a shot leaves state 4 and each later step counts it down by one. So the states
    // 4, 3, 2, 1, 0 and another 4 mean two shots in eight steps, filling slots 0 and 1.
    Load({"h.....", "......"});
    PutPlayer(5, 0);
    std::vector<int> states;
    for (int step = 0; step < 8; ++step) {
        Act(0, 0);
        states.push_back(StateOf(Obj(0, 0)));
    }
    EXPECT_EQ(states, (std::vector<int>{0, 4, 3, 2, 1, 0, 4, 3}));
    EXPECT_EQ(Slot(0).Code, MakeCode(obj::Arrow, DirRight));
    EXPECT_EQ(Slot(1).Code, MakeCode(obj::Arrow, DirRight));
}

// The hunter at (3,3) starts at state 0, so it may shoot at once. It sees the player when either
// of the player's cells shares its row or column. The anchor at (5,2) puts the lower cell at (5,3)
// in row 3, while the anchor at (5,4) covers rows 4 and 5 and is not seen. Without a sighting the
// state reads 1 and no slot is used.
TEST_F(CreaturesTest, HunterSeesThePlayerInItsRowsAndColumn) {
    const struct {
        int px, py, aim;
    } cases[] = {{0, 3, DirLeft}, {6, 3, DirRight}, {5, 2, DirRight}, {3, 0, DirUp}, {3, 5, DirDown}, {0, 0, 0}, {5, 4, 0}};
    for (const auto& c : cases) {
        Load(WithCreature('h'));
        SetObj(3, 3, MakeCode(obj::Hunter, 0));
        PutPlayer(c.px, c.py);
        Act(3, 3);
        EXPECT_EQ(Slot(0).Code, c.aim == 0 ? 0 : MakeCode(obj::Arrow, c.aim)) << c.px << "," << c.py;
        EXPECT_EQ(StateOf(Obj(3, 3)), c.aim == 0 ? 1 : 4) << c.px << "," << c.py;
    }
}

// Every slot is filled first, so the extra FireArrow returns false. The hunter, which sees the
// player along row 0, then keeps state 0 instead of going to 4.
TEST_F(CreaturesTest, HunterKeepsAimingWhenItCannotShoot) {
    Load({"h..@", "...`"});
    SetObj(0, 0, MakeCode(obj::Hunter, 0));
    for (int i = 0; i < kFlyingSlotCount; ++i) FireArrow(ctx, 0, 3, MakeCode(obj::Arrow, DirUp));
    EXPECT_FALSE(FireArrow(ctx, 0, 3, MakeCode(obj::Arrow, DirUp)));
    Act(0, 0);
    EXPECT_EQ(Obj(0, 0), MakeCode(obj::Hunter, 0));
    // Freeing slot 5 alone leaves the hunter exactly one slot to shoot into.
    ctx.Game.FlyingSlots[5].Code = 0;
    ctx.Game.PlayerDown = -1;
    Act(0, 0);
    EXPECT_EQ(Obj(0, 0), MakeCode(obj::Hunter, 0));   // no shooting at a player who is down
    ctx.Game.PlayerDown = 0;
    Act(0, 0);
    EXPECT_EQ(Slot(5).Code, MakeCode(obj::Arrow, DirRight));   // the first free slot
    EXPECT_EQ(Slot(5).W, 1);
}

// Each FlyArrows moves the arrow one cell right, and flown counts the steps after which it is
// still there. With the wall at column 3, it survives at columns 1 and 2 and is gone on the third
// step, giving 2. The gate at column 1 stops it on the first step, giving 0.
TEST_F(CreaturesTest, ArrowsFlyUntilSomethingStopsThem) {
    const struct {
        const char* name;
        std::string row;   // the arrow starts at column 0 and flies right
        int cellsBeforeGone;   // −1: still flying after five steps
    } cases[] = {
        {"over floor and water", "h.~~~~~.", -1},
        {"into a wall", "h..0....", 2},
        {"into a bush", "h.F.....", 1},
        {"into a gate", "h|......", 0},
        {"into a rock", "h.o.....", 1},
        {"off the level", "h..", 2},
    };
    for (const auto& c : cases) {
        Load({c.row});
        FireArrow(ctx, 0, 0, MakeCode(obj::Arrow, DirRight));
        int flown = 0;
        // Stops after five surviving steps or as soon as the slot is cleared, so a stopped arrow
        // is never counted.
        while (flown < 5 && Slot(0).Code != 0) {
            FlyArrows(ctx);
            if (Slot(0).Code != 0) ++flown;
        }
        if (c.cellsBeforeGone < 0) {
            EXPECT_EQ(Slot(0).X, 5) << c.name;
        } else {
            EXPECT_EQ(Slot(0).Code, 0) << c.name;
            EXPECT_EQ(flown, c.cellsBeforeGone) << c.name;
        }
    }
}

// The arrow starts at (0,1) in the player's lower row. Steps one and two reach columns 1 and 2,
// and the third enters (3,1). The spent arrow keeps its slot while PlayerDown is nonzero and is
// cleared by the first flight after the player is back.
TEST_F(CreaturesTest, ArrowCatchesThePlayerAndStaysSpentUntilItIsBack) {
    Load({"h..@", "...`"});
    FireArrow(ctx, 0, 1, MakeCode(obj::Arrow, DirRight));
    FlyArrows(ctx);
    FlyArrows(ctx);
    EXPECT_FALSE(Caught());
    FlyArrows(ctx);   // into the player's lower cell
    EXPECT_TRUE(Caught());
    EXPECT_EQ(Slot(0).Code, MakeCode(obj::SpentArrow, DirRight));
    EXPECT_EQ(Slot(0).X, 3);
    EXPECT_EQ(Status(), "Beware of arrows!");
    EXPECT_EQ(ctx.Game.AttackerX, -1);
    // The player is still down, so the slot stays in use.
    FlyArrows(ctx);
    EXPECT_NE(Slot(0).Code, 0);
    ctx.Game.PlayerDown = 0;
    FlyArrows(ctx);
    EXPECT_EQ(Slot(0).Code, 0);
}

// With Invincibility the arrow passes through the player's anchor at (3,0) and reaches column 5,
// as it would over open floor.
TEST_F(CreaturesTest, ArrowFliesThroughAPlayerThatCannotBeCaught) {
    Load({"...@..", "...`.."});
    ctx.Game.CheatFlags = cheat::Invincibility;
    FireArrow(ctx, 0, 0, MakeCode(obj::Arrow, DirRight));
    for (int i = 0; i < 5; ++i) FlyArrows(ctx);
    EXPECT_FALSE(Caught());
    EXPECT_EQ(Slot(0).X, 5);
}

// Creatures that move.

TEST_F(CreaturesTest, TortoiseWalksEveryOtherStepAndTurnsAtObstacles) {
    // Each entry is column times ten plus state, so 12 is column 1 with state 2. The tortoise
    // moves only on ticks 1 and 5. On tick 3 the wall at column 2 blocks it, and only its state
    // changes, from 2 to 1.
    Load({"R.0"});
    std::vector<int> columns;
    for (int tick = 1; tick <= 6; ++tick) {
        ctx.Game.Tick = static_cast<std::int16_t>(tick);
        // Acts on the first tortoise found and stops scanning, so a tortoise that has just moved
        // right is not acted on twice in one tick.
        for (int x = 0; x < 3; ++x)
            if (KindOf(Obj(x, 0)) == obj::Tortoise) {
                Act(x, 0);
                break;
            }
        for (int x = 0; x < 3; ++x)
            if (KindOf(Obj(x, 0)) == obj::Tortoise) columns.push_back(x * 10 + StateOf(Obj(x, 0)));
    }
    EXPECT_EQ(columns, (std::vector<int>{12, 12, 11, 11, 1, 1}));
}

TEST_F(CreaturesTest, TortoiseSinksInOpenWater) {
    // On tick 1 the tortoise steps into the water: the object is gone and the floor item becomes
    // 65, the value the floor-item table calls a splash.
    Load({"R~"});
    ctx.Game.Tick = 1;
    Act(0, 0);
    EXPECT_EQ(Obj(1, 0), 0);
    EXPECT_EQ(Item(1, 0), 65);
}

TEST_F(CreaturesTest, RodentPacesAndTurns) {
    // The rodent starts over columns 0 and 1. The first act moves it right, and column 1 then
    // holds 112. With the wall at column 3 beyond its right end, the next act leaves 111 at column
    // 1 instead of moving. The third act moves it back left, so column 0 holds 111.
    Load({"e`.0"});
    Act(0, 0);
    EXPECT_EQ(Obj(1, 0), 112);
    Act(1, 0);
    EXPECT_EQ(Obj(1, 0), 111);
    Act(1, 0);
    EXPECT_EQ(Obj(0, 0), 111);
}

TEST_F(CreaturesTest, PushedBallRollsUntilBlocked) {
    // Each act moves the ball one cell, and the caller follows it. At column 2, facing the wall at
    // column 3, the act leaves it in place with direction 0, and a ball with direction 0 does not
    // move.
    Load({"f..0"});
    SetObj(0, 0, MakeCode(obj::Ball, DirRight));
    Act(0, 0);
    Act(1, 0);
    EXPECT_EQ(Obj(2, 0), MakeCode(obj::Ball, DirRight));
    Act(2, 0);
    EXPECT_EQ(Obj(2, 0), MakeCode(obj::Ball, 0));
    Act(2, 0);
    EXPECT_EQ(Obj(2, 0), MakeCode(obj::Ball, 0));   // at rest
}

TEST_F(CreaturesTest, BeeFliesToARandomNeighbour) {
    Load({"...", ".p.", "..."});
    Act(1, 1);
    int bees = 0, at = -1;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (KindOf(Obj(x, y)) == obj::Bee) {
                ++bees;
                // x + 3*y numbers the cells 0 to 8, so 1, 3, 5 and 7 are the four cells sharing a
                // side with the centre: (1,0), (0,1), (2,1) and (1,2).
                at = x + 3 * y;
            }
    EXPECT_EQ(bees, 1);
    EXPECT_TRUE(at == 1 || at == 3 || at == 5 || at == 7) << at;
}

TEST_F(CreaturesTest, ScorpionChasesAlongTheLongerAxisAndFleesUnderRepel) {
    // In the first layout the player's anchor is three across and three down from the scorpion at
    // (0,0), and it steps right. In the second the player is straight below, so it steps down. In
    // the third, the same layout with RepelBeasts makes it step up, away from the player.
    Load({"P.....", "......", "......", "...@..", "...`.."});
    Act(0, 0);
    EXPECT_EQ(Obj(1, 0), MakeCode(obj::Scorpion, DirRight));
    Load({"......", "..P...", "......", "......", "..@...", "..`..."});
    Act(2, 1);
    EXPECT_EQ(Obj(2, 2), MakeCode(obj::Scorpion, DirDown));
    Load({"......", "..P...", "......", "......", "..@...", "..`..."});
    ctx.Game.CheatFlags = cheat::RepelBeasts;
    Act(2, 1);
    EXPECT_EQ(Obj(2, 0), MakeCode(obj::Scorpion, DirUp));
}

TEST_F(CreaturesTest, GhostBlockedByLandTriesTheOtherAxisThenStays) {
    // The ghost at (1,1) has the player down and to the right, with water only at (1,2).
    Load({".....", ".Q...", ".~...", "....@", "....`"});
    Act(1, 1);
    EXPECT_EQ(Obj(1, 2), 145);   // right is land: down through the water
    Act(1, 2);
    EXPECT_EQ(Obj(1, 2), 145);   // land both ways
}

TEST_F(CreaturesTest, ControlledCreaturesDoNotActByThemselves) {
    // Making a creature the controlled one stops it acting by itself: the 'P' keeps its code, and
    // a ball given DirRight and then controlled does not roll.
    Load({"P..", "...", "f.."});
    SetPlayer(0, 0);
    Act(0, 0);
    EXPECT_EQ(Obj(0, 0), 173);
    SetObj(0, 2, MakeCode(obj::Ball, DirRight));
    SetPlayer(0, 2);
    Act(0, 2);
    EXPECT_EQ(Obj(0, 2), MakeCode(obj::Ball, DirRight));
}

// Floor items.

TEST_F(CreaturesTest, RabbitIsOutForEightStepsInEveryTwentyByItsHolesPhase) {
    // Ticks 0 to 39 run, but only ticks 20 to 39 are recorded. In each tick the rabbit acts first
    // if the cell holds an object, then the hole's own step runs. With 'J' the rabbit is out on
    // ticks 21 to 28, and with 'j' on ticks 31 to 38, ten ticks later.
    for (char hole : {'J', 'j'}) {
        Load({std::string(1, hole)});
        std::string seen;
        for (int tick = 0; tick < 40; ++tick) {
            ctx.Game.Tick = static_cast<std::int16_t>(tick);
            if (Obj(0, 0) != 0) Act(0, 0);
            FloorItemStep(ctx, 0, 0);
            if (tick >= 20) seen += Obj(0, 0) == 160 ? 'o' : '.';
        }
        EXPECT_EQ(seen, hole == 'J' ? ".oooooooo..........." : "...........oooooooo.") << hole;
    }
}

TEST_F(CreaturesTest, RepelBeastsKeepsRabbitsIn) {
    // The same loop over twenty ticks, but with RepelBeasts the cell over the hole stays empty.
    Load({"J"});
    ctx.Game.CheatFlags = cheat::RepelBeasts;
    for (int tick = 0; tick < 20; ++tick) {
        ctx.Game.Tick = static_cast<std::int16_t>(tick);
        if (Obj(0, 0) != 0) Act(0, 0);
        FloorItemStep(ctx, 0, 0);
    }
    EXPECT_EQ(Obj(0, 0), 0);
}

TEST_F(CreaturesTest, RaftSinksOnceNothingStandsOnItAndTheSplashFades) {
    // The player at (0,0) and (0,1) steps right onto the two raft cells, turning both from 50 to
    // 51. Only (1,0) is stepped afterwards. While the player stands on it, it stays 51. Once the
    // player moves off, it goes 65, 66, then 0, with a "Splash".
    Load({"@q.", "`q."});
    EXPECT_TRUE(MoveObject(ctx, 0, 0, DirRight, Animate));
    EXPECT_EQ(Item(1, 0), 51);
    EXPECT_EQ(Item(1, 1), 51);
    FloorItemStep(ctx, 1, 0);
    EXPECT_EQ(Item(1, 0), 51);   // still carrying the player
    EXPECT_TRUE(MoveObject(ctx, 1, 0, DirRight, Animate));
    std::vector<int> items;
    for (int i = 0; i < 3; ++i) {
        FloorItemStep(ctx, 1, 0);
        items.push_back(Item(1, 0));
    }
    EXPECT_EQ(items, (std::vector<int>{65, 66, 0}));
    EXPECT_TRUE(Heard("Splash"));
}

TEST_F(CreaturesTest, AnApeOnARaftDoesNotSinkIt) {
    // The ape's move right reaches the raft column, and the raft keeps 50 both after the move and
    // after its own step, unlike the 51 the player's move leaves.
    Load({"a`q", "``q"});
    EXPECT_TRUE(MoveObject(ctx, 0, 0, DirRight, Animate));
    EXPECT_EQ(Item(2, 0), 50);
    FloorItemStep(ctx, 2, 0);
    EXPECT_EQ(Item(2, 0), 50);
}

}  // namespace
