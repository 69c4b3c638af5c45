// Animation frames of the piece tables: which picture shows at which tick, and where
// frames stand still.

#include <gtest/gtest.h>

#include "display/tile_pieces.h"
#include "game/tile_codes.h"

namespace {

// A look in View mode at the given tick. Other fields keep their defaults, so gate arrows animate
// unless a test turns complexAnimation off.
TileLook ViewAt(int tick, GameMode gameMode = GameMode::Playing) {
    TileLook look;
    look.mode = TileDrawMode::View;
    look.gameMode = gameMode;
    look.tick = tick;
    return look;
}

// The x of the first piece tells which picture was chosen.
int FirstX(int code, int layer, const TileLook& look) { return ChooseTilePieces(code, layer, look).pieces[0].x; }

TEST(TilePieces, BonusStarsOfDifferentStatesTwinkleInTurn) {
    for (int tick = 0; tick < 8; ++tick) {
        const int star0 = FirstX(MakeCode(item::BonusStar, 0), 1, ViewAt(tick));
        const int star3 = FirstX(MakeCode(item::BonusStar, 3), 1, ViewAt(tick));
        EXPECT_NE(star0, star3) << tick;
        // A state-0 star shows 241 on ticks 0–1 and 273 on ticks 2–3, then repeats. A state-3 star
        // never matches it at the same tick.
        EXPECT_EQ(star0, tick % 4 >= 2 ? 273 : 241) << tick;
    }
    // Still while editing and outside View mode.
    EXPECT_EQ(FirstX(MakeCode(item::BonusStar, 0), 1, ViewAt(2, GameMode::Editing)), 241);
    TileLook icon = ViewAt(2);
    icon.mode = TileDrawMode::Icon;
    EXPECT_EQ(FirstX(MakeCode(item::BonusStar, 0), 1, icon), 241);
}

TEST(TilePieces, TortoiseLegsEveryThreeTicksBeeWingsEveryTick) {
    const int tortoise = MakeCode(obj::Tortoise, DirLeft), bee = MakeCode(obj::Bee, 0);
    // The leg picture changes every three ticks: 140 for ticks 0–2, 151 for ticks 3–5, and back to
    // 140 at tick 6.
    const int legs[] = {140, 140, 140, 151, 151, 151, 140};
    for (int tick = 0; tick < 7; ++tick) {
        TilePieces t = ChooseTilePieces(tortoise, 2, ViewAt(tick));
        EXPECT_EQ(t.pieces[0].x, legs[tick]) << tick;
        EXPECT_EQ(t.pieces[1].x, legs[tick] == 140 ? 151 : 140) << tick;   // the strips swap
        // The bee alternates every tick: 446 on even ticks and 467 on odd ones.
        EXPECT_EQ(FirstX(bee, 2, ViewAt(tick)), tick % 2 == 0 ? 446 : 467) << tick;
    }
    // While editing the tortoise stands still but the bee keeps flapping.
    EXPECT_EQ(FirstX(tortoise, 2, ViewAt(3, GameMode::Editing)), 140);
    // Tick 1 in the editor still gives the odd wing frame, so the bee ignores the editing mode.
    EXPECT_EQ(FirstX(bee, 2, ViewAt(1, GameMode::Editing)), 467);
}

TEST(TilePieces, GateArrowsBobOnlyWithComplexAnimation) {
    const int gate = MakeCode(item::HorizontalGate, DirRight);
    // A right-pointing gate's arrow sits 5 pixels right at tick 0 and 5 pixels left at tick 2. An
    // up gate moves its arrow on dy instead.
    EXPECT_EQ(ChooseTilePieces(gate, 1, ViewAt(0)).pieces[1].dx, 5);
    EXPECT_EQ(ChooseTilePieces(gate, 1, ViewAt(2)).pieces[1].dx, -5);
    EXPECT_EQ(ChooseTilePieces(MakeCode(item::VerticalGate, DirUp), 1, ViewAt(1)).pieces[1].dy, -5);
    TileLook simple = ViewAt(0);
    simple.complexAnimation = false;
    // Without complex animation the arrow stays at 0. The editing case below gives the same
    // result.
    EXPECT_EQ(ChooseTilePieces(gate, 1, simple).pieces[1].dx, 0);
    EXPECT_EQ(ChooseTilePieces(gate, 1, ViewAt(0, GameMode::Editing)).pieces[1].dx, 0);
    // An unlocked gate without a direction has no arrow; a locked one always has its lock.
    EXPECT_FALSE(ChooseTilePieces(MakeCode(item::HorizontalGate, 0), 1, ViewAt(0)).pieces[1].Present());
    EXPECT_EQ(ChooseTilePieces(MakeCode(item::VerticalLockedGate, 2), 1, ViewAt(0)).pieces[1].x, 241);
}

TEST(TilePieces, ApeMoodFollowsTheGameMode) {
    const int ape = MakeCode(11, 0);   // two bananas
    struct Case {
        GameMode gameMode;
        bool bonus;
        int mood;
    };
    const Case cases[] = {{GameMode::Playing, false, 2},       {GameMode::Playing, true, 2},
                          {GameMode::LevelComplete, true, 3},  {GameMode::SetComplete, false, 3},
                          {GameMode::LevelFailed, true, 0},    {GameMode::GameOver, false, 0}};
    for (const Case& c : cases) {
        TileLook look = ViewAt(0, c.gameMode);
        look.inBonusLevel = c.bonus;
        // The third piece's x is 28 times the mood. A completed level or set gives mood 3, so x is
        // 84.
        EXPECT_EQ(ChooseTilePieces(ape, 2, look).pieces[2].x, 28 * c.mood) << static_cast<int>(c.gameMode);
    }
    TileLook look = ViewAt(0);
    look.inBonusLevel = true;
    EXPECT_EQ(ChooseTilePieces(MakeCode(9, 0), 2, look).pieces[2].x, 56);   // cheerful in a bonus level
    look = ViewAt(0, GameMode::Editing);
    look.mode = TileDrawMode::Icon;
    EXPECT_EQ(ChooseTilePieces(MakeCode(9, 0), 2, look).pieces[0].x, 56);   // and on the palette
}

}  // namespace
