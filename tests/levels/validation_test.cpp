/*
 * Tests level checking, map normalisation, object spreading and the ape and banana statistics.
 * Each test builds a fresh TestContext and loads a map into its level with SetMap. It then runs
 * CheckLevel and compares the result with what that call should give: the boolean, the single
 * warning posted to t.services.messages, or the rewritten map. CheckLevel gets the services
 * pointer only where a broken rule should be reported; without it, only the rewritten map matters.
 * The randomised test links the checked map to BuildBoard and FindBrokenInvariant, and for maps
 * without overlaps compares it with what SpreadObjects alone produces.
 */
#include "levels/validation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/board.h"
#include "game/board_invariants.h"
#include "test_context.h"

namespace {

// One map of width × height cells, given row by row, with the one warning CheckLevel must post for
// it.
struct CheckCase {
    const char* what;
    int width, height;
    std::string map;
    const char* message;   // nullptr: accepted
};

// The first case breaks every rule but is told only that it lacks a player, so the rules are tried
// in a fixed order and the check stops at the first failure.
TEST(CheckLevel, RulesAreAppliedInOrderWithTheFirstBrokenReported) {
    const CheckCase cases[] = {
        {"nothing at all", 4, 4, "................", "A level must include a player."},
        {"only ape holds one", 4, 4, "@A`.``..........", "The bananas must not be equally distributed between the apes when a level begins."},
        {"empty-handed ape, a banana about", 4, 4, "@a`1``..........", nullptr},
        {"no ape", 4, 4, "@..1............", "A level must include at least one ape."},
        {"too few bananas", 4, 4, "@a`.``..a`..``..", "A level must include at least one banana for each ape."},
        {"one and two bananas held", 4, 4, "@A`.``..b`..``..", nullptr},
        {"caged bananas count", 4, 4, "@a`%```.a`&.``..", nullptr},
        {"all hold three", 4, 4, "@B`.``..B`..``..", "The bananas must not be equally distributed between the apes when a level begins."},
    };
    for (const auto& c : cases) {
        // A new context per case keeps messages from earlier cases out of the count below.
        TestContext t;
        t.SetMap(c.width, c.height, c.map);
        // CheckLevel must return true exactly for the cases that expect no message.
        EXPECT_EQ(CheckLevel(t.ctx.Level, &t.ctx.services), c.message == nullptr) << c.what;
        if (c.message) {
            // ASSERT rather than EXPECT, so messages[0] is never read when nothing was posted.
            ASSERT_EQ(t.services.messages.size(), 1u) << c.what;
            EXPECT_EQ(t.services.messages[0].text, c.message);
            EXPECT_EQ(t.services.messages[0].icon, MessageIcon::Warning);
        } else {
            EXPECT_TRUE(t.services.messages.empty()) << c.what;
        }
    }
}

// The limit lies between 99 and 100 apes; every other rule is met in both rounds, so the ape count
// alone decides the result.
TEST(CheckLevel, NinetyNineApesPassAndAHundredAreTooMany) {
    for (int apes : {99, 100}) {
        TestContext t;
        // Apes side by side in rows of 20 on a 40 × 40 board, the player and bananas below.
        std::string map(1600, '.');
        // Apes take 2 × 2 cells, so they are placed two columns and two rows apart (80 is two rows
        // of 40). For example, ape 99 lands at 4·80 + 19·2 = 358, which is row 8, column 38.
        for (int i = 0; i < apes; ++i) map[static_cast<std::size_t>((i / 20) * 80 + (i % 20) * 2)] = 'a';
        // Index 1200 is row 30, column 0, well below the last row of apes.
        map[1200] = '@';
        // A '3' counts as three bananas (see the statistics cases), so these 34 cells give 102,
        // enough for one per ape even with 100 apes.
        for (int i = 0; i < 34; ++i) map[static_cast<std::size_t>(1400 + i)] = '3';
        t.SetMap(40, 40, map);
        EXPECT_EQ(CheckLevel(t.ctx.Level, &t.ctx.services), apes == 99);
        if (apes == 100) {
            EXPECT_EQ(t.services.MessageTexts(), std::vector<std::string>{"Sorry, this level includes too many apes."});
        }
    }
}

TEST(CheckLevel, NormalisesTheMap) {
    struct Case { const char* what; int w, h; std::string map, normal; };
    // The backquote filler marks the cells an object covers beyond its anchor: 2 × 2 for 'a' and
    // 'O', two across for 'E', two down for '@'. In the 5 × 4 case, 'O' at index 2 fills 3, 7 and
    // 8, and '@' at 5 fills 10. Objects whose footprint would leave the board are turned into '.'.
    const Case cases[] = {
        {"short map padded", 4, 4, "@", "@...`..........."},
        {"long map cut", 4, 4, std::string(20, '.'), std::string(16, '.')},
        {"second player removed", 4, 4, "@..@............", "@...`..`........"},  // its stale filler is harmless
        {"ape in the last column dropped", 4, 4, "@..a............", "@...`..........."},
        {"ape in the last row dropped", 4, 4, "@...`.......a...", "@...`..........."},
        {"stale filler cleared, missing filler restored", 4, 4, "@.``..a.........", "@...`.a`..``...."},
        {"rodent and boulder", 5, 4, "E.O..@..........o...", "E`O`.@.``.`.....o..."},
    };
    for (const auto& c : cases) {
        TestContext t;
        t.SetMap(c.w, c.h, c.map);
        // Called without services, so only the rewrite is tested here, not any reported rule.
        EXPECT_TRUE(CheckLevel(t.ctx.Level)) << c.what;
        EXPECT_EQ(t.ctx.Level.Map, c.normal) << c.what;
    }
}

TEST(CheckLevel, OfTwoOverlappingObjectsTheLaterIsDropped) {
    struct Case { const char* what; int w, h; std::string map, normal; };
    // Overlaps are settled in map order, left to right and then top to bottom: the object met
    // first keeps its cells.
    const Case cases[] = {
        // The rodent's right cell is the player's lower cell; neither covers the other's anchor.
        {"rodent under a player", 4, 4, ".@..E...........", ".@...`.........."},
        {"two apes sharing a cell", 4, 4, ".a..a...........", ".a`..``........."},
        {"boulder and ape", 5, 4, ".O...a..........o...", ".O`...``........o..."},
        // A later object whose anchor lies under an earlier one is dropped too, and the cells
        // it would have covered keep what the map put there.
        {"ape on an ape's anchor", 4, 4, "a...ao..oo.o....", "a`..``..oo.o...."},
        // A second player is removed later on, as before; it takes no room from others.
        {"second player over an ape", 4, 4, "@.@..a..........", "@...`a`..``....."},
    };
    for (const auto& c : cases) {
        TestContext t;
        t.SetMap(c.w, c.h, c.map);
        EXPECT_TRUE(CheckLevel(t.ctx.Level)) << c.what;
        EXPECT_EQ(t.ctx.Level.Map, c.normal) << c.what;
    }
}

// Every board built from a checked map starts whole, and a map without overlapping objects
// comes out of the check exactly as the older rule made it (spreading alone), so the
// levels already saved play as before.
TEST(CheckLevel, EveryCheckedMapBuildsAWholeBoardAndMapsWithoutOverlapsKeepTheirForm) {
    // 40 of the 53 characters are '.', so about three cells in four are empty and objects overlap
    // only part of the time.
    const std::string alphabet = std::string(40, '.') + "@aAbBOEe" + "o1C~0";
    std::uint32_t state = 12345;
    // A fixed-seed linear congruential generator, so every run builds the same 3000 maps. Bits
    // from 16 upwards are used because the low bits of such a generator repeat in short cycles.
    auto next = [&](std::uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    int withoutOverlaps = 0;
    for (int round = 0; round < 3000; ++round) {
        // Sides run from 4 to 9 cells.
        const int width = 4 + static_cast<int>(next(6)), height = 4 + static_cast<int>(next(6));
        std::string map;
        for (int i = 0; i < width * height; ++i) map += alphabet[next(static_cast<std::uint32_t>(alphabet.size()))];

        TestContext t;
        t.SetMap(width, height, map);
        // The result is ignored; only the map it rewrites is used below.
        CheckLevel(t.ctx.Level);
        BuildBoard(t.ctx, 0, 0, -1, -1);
        GameState game;
        const std::string& normal = t.ctx.Level.Map;
        // Each of the four ape characters, in the order of "aAbB", is counted in the checked map
        // and stored at that index for the invariant check.
        for (std::size_t held = 0; held < 4; ++held)
            game.ApeCounts[held] = static_cast<std::int16_t>(std::count(normal.begin(), normal.end(), "aAbB"[held]));
        // An empty string means no invariant is broken; the raw generated map is printed so a
        // failing round can be rebuilt.
        ASSERT_EQ(FindBrokenInvariant(t.ctx.board, width, height, game), "") << map;

        // Footprints of the objects that fit, in cells; an overlap shows as a cell counted twice.
        std::vector<int> cover(map.size(), 0);
        bool overlaps = false;
        // Single-cell objects and objects that would cross the right or bottom edge are skipped,
        // matching the objects the check drops, so only footprints that stay on the board are
        // counted.
        for (std::size_t i = 0; i < map.size(); ++i) {
            CellSize size = Footprint(TileForChar(map[i], ObjectLayer));
            const int column = static_cast<int>(i) % width, row = static_cast<int>(i) / width;
            if (size.w * size.h == 1 || column + size.w > width || row + size.h > height) continue;
            for (int r = row; r < row + size.h; ++r)
                for (int c = column; c < column + size.w; ++c) overlaps |= ++cover[static_cast<std::size_t>(r * width + c)] > 1;
        }
        // Only maps without overlaps are compared with the older rule, because that rule did
        // nothing about overlaps.
        if (overlaps) continue;
        ++withoutOverlaps;
        LevelRecord level;
        level.Width = static_cast<std::int16_t>(width);
        level.Height = static_cast<std::int16_t>(height);
        std::string older = SpreadObjects(level, map, kFillerChar);
        const std::size_t player = older.find('@');
        // The check keeps only the first player, so later '@' anchors become '.'. Their spread
        // filler stays, as it does in the checked map.
        if (player != std::string::npos) std::replace(older.begin() + static_cast<std::ptrdiff_t>(player) + 1, older.end(), '@', '.');
        EXPECT_EQ(normal, older) << map;
    }
    // Proves the comparison above really ran often, not just the invariant check.
    EXPECT_GT(withoutOverlaps, 100);   // the generator must also make maps the older rule handled
}

// Without services this map passes, though it has neither a player nor a banana, and nothing is
// posted.
TEST(CheckLevel, WithoutTheReportFlagALevelWithoutPlayerIsAccepted) {
    TestContext t;
    t.SetMap(4, 4, "a`..``..........");
    EXPECT_TRUE(CheckLevel(t.ctx.Level));
    EXPECT_TRUE(t.services.messages.empty());
}

// The ape at index 0 spreads over 0, 1, 4 and 5. The player at 8 is in the last row, so only its
// anchor appears in the result.
TEST(SpreadObjects, WithoutFillerRepeatsTheObjectsOwnCharacter) {
    LevelRecord level;
    level.Width = 4;
    level.Height = 3;
    EXPECT_EQ(SpreadObjects(level, "a...@.......", '\0'), "aa..aa..@...");
}

// The line leaves out the ratio when either count is zero, uses the singular for 1, and prints the
// ratio with at most two decimals and no trailing zeros (1.5, 4, 0.67).
TEST(Statistics, CountsAndDescribesApesAndBananas) {
    struct Case { std::string map; int apes, bananas; bool equal; const char* line; };
    const Case cases[] = {
        {"a.a.a.3.3.", 3, 6, false, "This level includes 3 apes and 6 bananas (2 bananas per ape)"},
        {"a.1.......", 1, 1, false, "This level includes 1 ape and 1 banana (1 banana per ape)"},
        {"..........", 0, 0, false, "This level includes 0 apes and 0 bananas"},
        {"a.a.a.2...", 3, 2, false, "This level includes 3 apes and 2 bananas (0.67 bananas per ape)"},
        {"a.a.3.....", 2, 3, false, "This level includes 2 apes and 3 bananas (1.5 bananas per ape)"},
        {"A.b.&.$...", 2, 8, false, "This level includes 2 apes and 8 bananas (4 bananas per ape)"},
        {"A.A.......", 2, 2, true, "This level includes 2 apes and 2 bananas (1 banana per ape)"},
        {"a.........", 1, 0, false, "This level includes 1 ape and 0 bananas"},
    };
    for (const auto& c : cases) {
        LevelRecord level;
        level.Map = c.map;
        ApeBananaCount count = CountApesAndBananas(level);
        EXPECT_EQ(count.apes, c.apes) << c.map;
        EXPECT_EQ(count.bananas, c.bananas) << c.map;
        // Only the "A.A" case, where both apes are the same kind, counts as equally distributed.
        EXPECT_EQ(count.equallyDistributed, c.equal) << c.map;
        EXPECT_EQ(StatisticsLine(level), c.line);
    }
}

// 0.125 and 0.375 are exact in binary, so these really are halves: one rounds down to the even 2,
// the other up to the even 8.
TEST(Statistics, RatioRoundsHalvesToEven) {
    LevelRecord level;
    level.Map = std::string(8, 'a') + "1";   // 1 ÷ 8 = 0.125 → 0.12
    EXPECT_EQ(StatisticsLine(level), "This level includes 8 apes and 1 banana (0.12 bananas per ape)");
    level.Map = std::string(8, 'a') + "111";  // 3 ÷ 8 = 0.375 → 0.38
    EXPECT_EQ(StatisticsLine(level), "This level includes 8 apes and 3 bananas (0.38 bananas per ape)");
}

}  // namespace
