// What the player finds on the floor, and extra time.

#include "game/floor_items.h"

#include "game/movement.h"
#include "game/cheat_flags.h"
#include "shell/controls.h"
#include "map_fixture.h"

namespace {

// No extra helpers; every case loads its own level.
class FloorItemsTest : public MapTest {};

// Each item is touched twice. The pass with the last argument true must give an answer but leave
// the item in place; the pass with false applies the effects. Items marked false are refused both
// times and left as they were.
TEST_F(FloorItemsTest, TouchingEachFloorItem) {
    const struct {
        const char* name;
        int item;
        bool testResult, realResult;
        int itemAfter;
        int score;
        const char* status;
        const char* sound;   // "" for none
    } cases[] = {
        {"banana pile", 11, true, true, 11, 0, "", ""},
        {"key of colour 0", 20, true, true, 0, 5, "", "Click"},
        {"raft", 50, true, true, 51, 0, "", ""},
        {"sinking raft", 51, true, true, 51, 0, "", ""},
        {"hint sign", 55, true, true, 55, 0, "Hint: Feed them all", ""},
        {"bonus star", 60, true, true, 0, 5, "Bonus level awarded!", "Bonus"},
        {"extra time", 70, true, true, 0, 5, "Extra time", "Pop"},
        {"extra life", 75, true, true, 0, 5, "Extra life", "Pop"},
        {"starfish", 80, true, true, 80, 0, "The winking brown starfish is watching you!", ""},
        {"force arrow", 17, false, false, 17, 0, "", ""},
        {"hole", 26, false, false, 26, 0, "", ""},
        {"splash", 65, false, false, 65, 0, "", ""},
        {"sunken cage", 250, false, false, 250, 0, "", ""},
    };
    for (const auto& c : cases) {
        // The player covers (0,0) and (0,1), and the item sits beside it at (1,0). The hint and a
        // TimeLeft of 100 are set after loading, so the sign and the extra time have something to
        // work on.
        Load({"@.", "`."});
        ctx.Level.Hint = "Feed them all";
        ctx.Game.TimeLeft = 100;
        SetItem(1, 0, c.item);
        EXPECT_EQ(TouchFloorItem(ctx, 1, 0, true), c.testResult) << c.name;
        EXPECT_EQ(Item(1, 0), c.item) << c.name << ": the test pass changes nothing";
        EXPECT_EQ(TouchFloorItem(ctx, 1, 0, false), c.realResult) << c.name;
        EXPECT_EQ(Item(1, 0), c.itemAfter) << c.name;
        EXPECT_EQ(Score(), c.score) << c.name;
        // The banana pile's message names control 5 as the current bindings describe it, so it
        // follows whatever is bound there.
        const std::string status = c.item == 11 ? DescribeControl(ctx.controls, 5) + " to pick up a banana" : c.status;
        EXPECT_EQ(Status(), status) << c.name;
        EXPECT_EQ(Sounds(), std::string(c.sound).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound})
            << c.name;
    }
}

// The effects build up on one level. The extra time takes 40 to 120, the same 80 that AddTime
// adds.
TEST_F(FloorItemsTest, SideEffectsOfTakenItems) {
    Load({"@.", "`."});
    SetItem(1, 0, 24);
    TouchFloorItem(ctx, 1, 0, false);
    EXPECT_EQ(ctx.Game.KeysHeld, 16);
    SetItem(1, 0, 60);
    TouchFloorItem(ctx, 1, 0, false);
    EXPECT_TRUE(ctx.Game.BonusAwarded);
    SetItem(1, 0, 75);
    TouchFloorItem(ctx, 1, 0, false);
    EXPECT_EQ(ctx.Game.Lives, 4);
    ctx.Game.TimeLeft = 40;
    SetItem(1, 0, 70);
    TouchFloorItem(ctx, 1, 0, false);
    EXPECT_EQ(ctx.Game.TimeLeft, 120);
}

// In each case the real touch returns false and leaves the item. 99 lives take no extra life, a
// sign with no hint says nothing, and a pile beside a player whose anchor holds 25 passes the test
// touch but is not taken, with no message.
TEST_F(FloorItemsTest, ItemsThatStayOrSayNothing) {
    Load({"@.", "`."});
    ctx.Game.Lives = 99;
    SetItem(1, 0, 75);
    EXPECT_FALSE(TouchFloorItem(ctx, 1, 0, true));
    EXPECT_FALSE(TouchFloorItem(ctx, 1, 0, false));
    EXPECT_EQ(Item(1, 0), 75);   // the heart stays at 99 lives
    EXPECT_EQ(ctx.Game.Lives, 99);

    SetItem(1, 0, 55);           // a hint sign in a level without a hint
    EXPECT_FALSE(TouchFloorItem(ctx, 1, 0, true));
    EXPECT_FALSE(TouchFloorItem(ctx, 1, 0, false));

    SetItem(1, 0, 11);           // a player already holding a banana is not told about a pile
    SetObj(0, 0, 25);
    EXPECT_TRUE(TouchFloorItem(ctx, 1, 0, true));
    EXPECT_FALSE(TouchFloorItem(ctx, 1, 0, false));
    EXPECT_EQ(Status(), "");

    // With NoClipping the real touch of a raft still returns true, but the raft is not turned into
    // 51.
    ctx.Game.CheatFlags = cheat::NoClipping;
    SetItem(1, 0, 50);
    EXPECT_TRUE(TouchFloorItem(ctx, 1, 0, false));
    EXPECT_EQ(Item(1, 0), 50);   // no clipping: the raft stays afloat
}

// Every case scores 5 and plays "Pop", but time changes only where it is counted. 0 becomes 80,
// 23990 is held at 23996 instead of reaching 24070, and -1, a level with no limit, stays -1 with
// no status.
TEST_F(FloorItemsTest, AddTimeAddsTwentySecondsUpToTheLimit) {
    const struct {
        int before, after;
        const char* status;
    } cases[] = {{0, 80, "Extra time"}, {23990, 23996, "Extra time"}, {-1, -1, ""}};
    for (const auto& c : cases) {
        Load({"."});
        ctx.Game.TimeLeft = static_cast<std::int16_t>(c.before);
        AddTime(ctx);
        EXPECT_EQ(ctx.Game.TimeLeft, c.after) << c.before;
        EXPECT_EQ(Score(), 5) << c.before;
        EXPECT_EQ(Status(), c.status) << c.before;
        EXPECT_EQ(Sounds(), std::vector<std::string>{"Pop"}) << c.before;
    }
}

// One step right puts the player's two cells over (1,0) and (1,1), and both items are taken in
// that step. Both cells clear, time goes from 10 to 90, lives go to 4 and the score to 10, five
// for each item.
TEST_F(FloorItemsTest, WalkingOntoItemsTouchesThem) {
    Load({"@i*", "`H."});
    ctx.Game.TimeLeft = 10;
    EXPECT_TRUE(MoveObject(ctx, 0, 0, DirRight, Animate));
    EXPECT_EQ(Item(1, 0), 0);
    EXPECT_EQ(Item(1, 1), 0);
    EXPECT_EQ(ctx.Game.TimeLeft, 90);
    EXPECT_EQ(ctx.Game.Lives, 4);
    EXPECT_EQ(Score(), 10);
    EXPECT_EQ(Item(2, 0), 60);   // not reached yet
}

}  // namespace
