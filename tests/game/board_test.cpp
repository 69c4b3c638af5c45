/*
 * Tests how map text becomes the layered board: TileForChar gives each character's terrain, floor
 * and object bytes, ComponentsOf splits composite characters, and BuildBoard fills the layers of
 * ctx from the map set with SetMap. A multi-cell object keeps its code in its top-left anchor cell
 * and marker codes 1, 2 and 3 in the others, which ObjectAt follows back to the anchor. Other
 * tests check derived terrain such as bush looks, wall sides and lake corners, plus NormaliseRect
 * and PlaceObject.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include "game/tile_codes.h"
#include "test_context.h"

namespace {

class BoardTest : public ::testing::Test {
protected:
    // Builds the whole board from rows of a map.
    void Build(std::initializer_list<std::string> rows) {
        // The width comes from the last row, so the rows must all be the same length; they are
        // joined into one string row after row.
        std::string map;
        int width = 0, height = 0;
        for (const auto& row : rows) {
            width = static_cast<int>(row.size());
            map += row;
            ++height;
        }
        t.SetMap(width, height, map);
        // The ends (−1, −1) read as the last cell, so the whole board is rebuilt.
        BuildBoard(t.ctx, 0, 0, -1, -1);
    }
    int At(int layer, int x, int y) const { return t.ctx.board.At(layer, x, y); }

    TestContext t;
};

TEST(MapAlphabet, HasItsCharactersInPaletteOrder) {
    // The alphabet has 57 characters, each appearing exactly once, with '|' at 14 and '\\' at 17.
    EXPECT_EQ(kMapAlphabet.size(), 57u);
    EXPECT_EQ(kMapAlphabet[14], '|');
    EXPECT_EQ(kMapAlphabet[17], '\\');
    for (char c : kMapAlphabet) EXPECT_EQ(std::count(kMapAlphabet.begin(), kMapAlphabet.end(), c), 1) << c;
}

TEST(TileForChar, GivesTheLayerBytesOfSingleAndCompositeCharacters) {
    struct Case { char c; int terrain, floor, object; };
    const Case cases[] = {
        {'.', 0, 0, 0},    {'@', 0, 0, 10},   {'h', 48, 0, 131}, {'k', 99, 0, 155}, {'J', 0, 25, 160},
        {'q', 16, 50, 0},  {'c', 16, 250, 0}, {'+', 111, 0, 0},  {'$', 0, 13, 250}, {'B', 0, 0, 60},
        {'\\', 0, 34, 0},  {'|', 0, 35, 0},   {'z', 0, 49, 0},   {'P', 0, 0, 173},  {kStarfishChar, 0, 80, 0},
        {kFillerChar, 0, 0, 0}, {'g', 0, 0, 0}, {' ', 0, 0, 0},  {'\0', 0, 0, 0},
    };
    // Layer 0 is terrain, 1 floor and 2 object; 'h', for instance, gives terrain 48 and object
    // 131, and unknown characters give zeros.
    for (const auto& c : cases) {
        EXPECT_EQ(TileForChar(c.c, 0), c.terrain) << c.c;
        EXPECT_EQ(TileForChar(c.c, 1), c.floor) << c.c;
        EXPECT_EQ(TileForChar(c.c, 2), c.object) << c.c;
    }
}

TEST(Footprint, FollowsTheKind) {
    // The player code 10 spans 1x2, the ape code 45 spans 2x2, 111 spans 2x1, the rock 120 spans
    // 1x1, and 0 counts as 1x1.
    const std::pair<int, CellSize> cases[] = {{10, {1, 2}}, {44, {1, 2}}, {45, {2, 2}}, {104, {2, 2}},
                                              {111, {2, 1}}, {115, {2, 2}}, {120, {1, 1}}, {250, {1, 1}}, {0, {1, 1}}};
    for (auto [code, size] : cases) {
        EXPECT_EQ(Footprint(code).w, size.w) << code;
        EXPECT_EQ(Footprint(code).h, size.h) << code;
    }
}

TEST(ComponentsOf, SplitsCompositesInOrder) {
    const std::pair<char, const char*> cases[] = {{'B', "a111"}, {'$', "111C"}, {'c', "~C"}, {'+', "=!"},
                                                  {'q', "~"},    {'\\', "-d"},  {'Z', "-9"}, {'v', "|5"},
                                                  {'J', "j"},    {'a', ""},     {'.', ""}};
    // Letters that are not composite, such as 'a', give an empty string.
    for (auto [c, components] : cases) EXPECT_EQ(ComponentsOf(c), components) << c;
}

TEST_F(BoardTest, MultiCellObjectKeepsItsCodeInTheAnchorAndMarkersElsewhere) {
    Build({"a`..", "``..", "....", "...."});
    EXPECT_EQ(At(ObjectLayer, 0, 0), 45);
    EXPECT_EQ(At(ObjectLayer, 1, 0), 1);
    EXPECT_EQ(At(ObjectLayer, 0, 1), 2);
    EXPECT_EQ(At(ObjectLayer, 1, 1), 3);
    // ObjectAt takes x and y by reference and moves them to the anchor; from (1,1) it reaches
    // (0,0) and returns 45.
    int x = 1, y = 1;
    EXPECT_EQ(ObjectAt(t.ctx, x, y), 45);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    x = 4;
    y = 0;
    EXPECT_EQ(ObjectAt(t.ctx, x, y), -1);
    EXPECT_EQ(x, 4);   // left unchanged outside the level
}

TEST_F(BoardTest, AContinuationMarkerWithoutItsObjectIsAnEmptyCell) {
    Build({"o...", "....", "....", "...."});
    // A marker on the top row or the left column that points off the level, one that points
    // at an empty cell, and one whose anchor holds an object too small to reach it.
    const struct { int x, y, marker; } strays[] = {{2, 0, 2}, {0, 2, 1}, {0, 3, 3}, {3, 2, 3}, {1, 0, 1}};
    for (const auto& stray : strays) t.ctx.board.At(ObjectLayer, stray.x, stray.y) = static_cast<std::uint8_t>(stray.marker);
    for (const auto& stray : strays) {
        int x = stray.x, y = stray.y;
        EXPECT_EQ(ObjectAt(t.ctx, x, y), 0) << stray.x << "," << stray.y;
        EXPECT_EQ(x, stray.x);
        EXPECT_EQ(y, stray.y);
    }
}

TEST_F(BoardTest, ObjectsThatWouldStickOutAreDropped) {
    // The object at (3,0) would cross the right edge and the player at (0,3) would cross the
    // bottom, so neither is placed.
    Build({"...O", "....", "....", "@..."});
    EXPECT_EQ(At(ObjectLayer, 3, 0), 0);
    EXPECT_EQ(At(ObjectLayer, 0, 3), 0);
}

TEST_F(BoardTest, CreaturesBringTheirGround) {
    Build({"hkJ.", "....", "....", "...."});
    // The bush look is kept in the high nibble of the terrain byte.
    EXPECT_EQ(At(TerrainLayer, 0, 0) >> 4, terrain::BushFirst + 0);
    EXPECT_EQ(At(ObjectLayer, 0, 0), 131);
    EXPECT_EQ(At(TerrainLayer, 1, 0), 99);
    EXPECT_EQ(At(ObjectLayer, 1, 0), 155);
    EXPECT_EQ(At(FloorLayer, 2, 0), 25);
    EXPECT_EQ(At(ObjectLayer, 2, 0), 160);
}

TEST_F(BoardTest, BushLooksRepeatDiagonallyWhateverWasRebuilt) {
    Build({"FFFF", "FFFF", "FFFF", "FFFF"});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(At(TerrainLayer, x, y) >> 4, 3 + (x + y) % 3);
    BuildBoard(t.ctx, 2, 1, 2, 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(At(TerrainLayer, x, y) >> 4, 3 + (x + y) % 3);
}

TEST_F(BoardTest, WallSidesOpenOntoFloorAndFencesRunningIn) {
    Build({"......", ".0.=0.", "......", "0.....", "......", "......"});
    // Terrain 32 plus one bit per open side, 1 being the left: 15 is all four open, and at (0,3)
    // the edge keeps bit 1 closed, giving 2 + 4 + 8.
    EXPECT_EQ(At(TerrainLayer, 1, 1), 32 + 15);       // floor all around
    EXPECT_EQ(At(TerrainLayer, 4, 1), 32 + 14);       // "=" runs left and right: the left side stays closed
    EXPECT_EQ(At(TerrainLayer, 0, 3), 32 + 2 + 4 + 8); // the level's edge never opens
}

TEST_F(BoardTest, LakeCornersAndShores) {
    Build({"~~...", "~....", "..~~~", "..~~~", "..~~~"});
    // (1,1) is floor with lake to its left and above it.
    EXPECT_EQ(At(TerrainLayer, 1, 1), 1);              // lake left and above: inner corner 1
    EXPECT_EQ(At(TerrainLayer, 3, 3), 16);             // lake on all sides: no outer corner
    EXPECT_EQ(At(TerrainLayer, 2, 2), 16 + 1);         // the shore turns at its top-left
    Build({".....", ".....", "..~..", ".....", "....."});
    EXPECT_EQ(At(TerrainLayer, 2, 2), 16 + 15);        // a lone pond turns at all four corners
}

TEST_F(BoardTest, UnknownCharactersMakeEmptyFloor) {
    Build({"g .#", "....", "....", "...."});
    for (int x = 0; x < 4; ++x)
        for (int layer = 0; layer < 3; ++layer) EXPECT_EQ(At(layer, x, 0), 0);
}

TEST_F(BoardTest, ShortMapsLeaveTheRestEmptyAndRebuildsLeaveStampsAlone) {
    // The map text covers only two of the sixteen cells, so the rest are built empty.
    t.SetMap(4, 4, "0o");
    t.ctx.board.At(StampLayer, 3, 3) = 42;
    BuildBoard(t.ctx, 0, 0, -1, -1);
    EXPECT_EQ(At(TerrainLayer, 0, 0) >> 4, terrain::Wall);
    EXPECT_EQ(At(ObjectLayer, 1, 0), 120);
    EXPECT_EQ(At(ObjectLayer, 3, 3), 0);
    // BuildBoard leaves the stamp layer untouched.
    EXPECT_EQ(At(StampLayer, 3, 3), 42);
}

TEST_F(BoardTest, NormaliseRectClampsAndReadsNegativeEndsAsTheLastCell) {
    t.SetMap(10, 8, "");
    struct Case { int x1, y1, x2, y2; bool some; CellRect r; };
    // On a 10x8 level, (3,2)–(1,1) becomes (3,2)–(9,7) because an end before its start reaches the
    // last cell, while rectangles lying wholly off one side give no value.
    const Case cases[] = {
        {0, 0, -1, -1, true, {0, 0, 9, 7}},  {3, 2, 1, 1, true, {3, 2, 9, 7}}, {-5, -5, 2, 3, true, {0, 0, 2, 3}},
        {2, 2, 50, 50, true, {2, 2, 9, 7}},  {10, 0, 12, 3, false, {}},       {-3, 0, -1, 3, false, {}},
        {0, 8, 3, 9, false, {}},             {0, -2, 3, -1, false, {}},
    };
    for (const auto& c : cases) {
        auto r = NormaliseRect(t.ctx, c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(r.has_value(), c.some) << c.x1 << ',' << c.y1 << ',' << c.x2 << ',' << c.y2;
        if (r) {
            EXPECT_EQ(r->x1, c.r.x1);
            EXPECT_EQ(r->y1, c.r.y1);
            EXPECT_EQ(r->x2, c.r.x2);
            EXPECT_EQ(r->y2, c.r.y2);
        }
    }
}

TEST_F(BoardTest, PlaceObjectWritesMarkersAndStampsAndClearsWithCodeZero) {
    t.SetMap(6, 6, "");
    t.ctx.Game.Tick = 17;
    // Placing the 2x2 object 115 writes markers 1, 2 and 3 beside its anchor and stamps (3,3) with
    // the current Tick.
    PlaceObject(t.ctx, 2, 2, 115);
    EXPECT_EQ(At(ObjectLayer, 2, 2), 115);
    EXPECT_EQ(At(ObjectLayer, 3, 2), 1);
    EXPECT_EQ(At(ObjectLayer, 2, 3), 2);
    EXPECT_EQ(At(ObjectLayer, 3, 3), 3);
    EXPECT_EQ(At(StampLayer, 3, 3), 17);
    // Code 0 with an explicit 2x2 size clears every cell the object covered.
    PlaceObject(t.ctx, 2, 2, 0, 2, 2);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) EXPECT_EQ(At(ObjectLayer, x, y), 0);
}

}  // namespace
