/*
 * Builds the board's byte layers from a level's map string and answers where objects and terrain
 * joins lie on it. Each map character is looked up in a table built on first use, giving a byte
 * for the terrain, floor-item and object layers. A multi-cell object keeps its code in its
 * top-left anchor cell and continuation markers 1..3 in its other cells, and ObjectAt follows a
 * marker back to the anchor. BuildBoard writes all bytes first and only then recomputes the
 * terrain shape bits, since those bits depend on the neighbours' final types. PlaceObject writes
 * the same anchor-and-marker pattern during play and stamps each cell.
 */
#include "game/board.h"

#include "game/tile_codes.h"
#include "levels/level_record.h"
#include "game/game_world.h"

namespace {

struct CharTiles {
    char character;
    std::uint8_t terrain, floor, object;
};

// What each map character puts into the terrain, floor-item and object layers.
constexpr CharTiles kCharTiles[] = {
    {'.', 0, 0, 0},    {'@', 0, 0, 10},   {'a', 0, 0, 45},   {'1', 0, 11, 0},   {'~', 16, 0, 0},
    {'0', 32, 0, 0},   {'F', 48, 0, 0},   {'C', 0, 0, 250},  {'o', 0, 0, 120},  {'O', 0, 0, 115},
    {'q', 16, 50, 0},  {'=', 99, 0, 0},   {'!', 108, 0, 0},  {'-', 0, 30, 0},   {'|', 0, 35, 0},
    {'<', 0, 36, 0},   {'>', 0, 37, 0},   {'\\', 0, 34, 0},  {'/', 0, 33, 0},   {'V', 0, 40, 0},
    {'v', 0, 45, 0},   {'W', 0, 41, 0},   {'w', 0, 46, 0},   {'X', 0, 42, 0},   {'x', 0, 47, 0},
    {'Y', 0, 43, 0},   {'y', 0, 48, 0},   {'Z', 0, 44, 0},   {'z', 0, 49, 0},   {'5', 0, 20, 0},
    {'6', 0, 21, 0},   {'7', 0, 22, 0},   {'8', 0, 23, 0},   {'9', 0, 24, 0},   {'K', 16, 0, 150},
    {'k', 99, 0, 155}, {'E', 0, 0, 111},  {'e', 0, 0, 112},  {'Q', 16, 0, 145}, {'j', 0, 26, 0},
    {'J', 0, 25, 160}, {'P', 0, 0, 173},  {'p', 0, 0, 165},  {'h', 48, 0, 131}, {'l', 0, 16, 0},
    {'r', 0, 17, 0},   {'u', 0, 18, 0},   {'d', 0, 19, 0},   {'L', 0, 0, 106},  {'R', 0, 0, 107},
    {'U', 0, 0, 108},  {'D', 0, 0, 109},  {'f', 0, 0, 125},  {'i', 0, 70, 0},   {'H', 0, 75, 0},
    {'*', 0, 60, 0},   {'?', 0, 55, 0},
    // Composite characters, made by the editor from palette characters.
    {'A', 0, 0, 50},   {'b', 0, 0, 55},   {'B', 0, 0, 60},   {'2', 0, 12, 0},   {'3', 0, 13, 0},
    {'%', 0, 11, 250}, {'&', 0, 12, 250}, {'$', 0, 13, 250}, {'c', 16, 250, 0}, {'+', 111, 0, 0},
    {kStarfishChar, 0, 80, 0},
};

// A 256-entry lookup indexed by the character as an unsigned byte. Characters absent from
// kCharTiles, such as the filler character and '\0', keep the zero-initialised {0, 0, 0} and put
// nothing on any layer.
struct TileTable {
    std::array<std::array<std::uint8_t, 3>, 256> bytes{};
    TileTable() {
        for (const auto& entry : kCharTiles)
            bytes[static_cast<unsigned char>(entry.character)] = {entry.terrain, entry.floor, entry.object};
    }
};

const TileTable& Tiles() {
    static const TileTable table;
    return table;
}

bool Inside(const LevelRecord& level, int x, int y) {
    return x >= 0 && y >= 0 && x < level.Width && y < level.Height;
}

// Returns -1 outside the level and for any terrain other than floor or fence, 0 for floor, and the
// low four bits of a fence's byte. Because -1 has every bit set, any run-flag test on it is
// non-zero, which ShapedTerrain relies on.
int Join(const Board& board, const LevelRecord& level, int x, int y) {
    if (!Inside(level, x, y)) return -1;
    int type = board.TerrainType(x, y);
    if (type == terrain::Floor) return 0;
    if (type == terrain::Fence) return board.At(TerrainLayer, x, y) & 15;
    return -1;
}

bool IsLake(const Board& board, int x, int y) { return board.TerrainType(x, y) == terrain::Lake; }

// Keeps the terrain type in the high nibble, except that a bush's variant is chosen by position.
// Bits 1, 2, 4 and 8 are the top-left, top-right, bottom-left and bottom-right corners for floor
// and lake, and the left, right, up and down sides for wall and bush.
int ShapedTerrain(const Board& board, const LevelRecord& level, int x, int y) {
    const int width = level.Width, height = level.Height;
    const int byte = board.At(TerrainLayer, x, y);
    const bool hasLeft = x > 0, hasRight = x < width - 1, hasUp = y > 0, hasDown = y < height - 1;

    // Example: a floor cell with lake to its left, above and below gets bits 1 | 4 = 5; the
    // diagonal cells are never read.
    if (byte < 16) {  // floor: the inner corners of lakes around it
        int bits = 0;
        if (hasLeft && IsLake(board, x - 1, y)) {
            if (hasUp && IsLake(board, x, y - 1)) bits |= 1;
            if (hasDown && IsLake(board, x, y + 1)) bits |= 4;
        }
        if (hasRight && IsLake(board, x + 1, y)) {
            if (hasUp && IsLake(board, x, y - 1)) bits |= 2;
            if (hasDown && IsLake(board, x, y + 1)) bits |= 8;
        }
        return bits;
    }
    // Example: lake at (4,4) with floor at (3,4) and (4,3) and no lake at (3,3) gets 16 + 1 = 17.
    if (byte < 32) {  // lake: the outer corners where the shore turns
        int bits = 0;
        auto joins = [&](int nx, int ny) { return Join(board, level, nx, ny) != -1; };
        if (hasLeft && joins(x - 1, y)) {
            if (hasUp && joins(x, y - 1) && !IsLake(board, x - 1, y - 1)) bits |= 1;
            if (hasDown && joins(x, y + 1) && !IsLake(board, x - 1, y + 1)) bits |= 4;
        }
        if (hasRight && joins(x + 1, y)) {
            if (hasUp && joins(x, y - 1) && !IsLake(board, x + 1, y - 1)) bits |= 2;
            if (hasDown && joins(x, y + 1) && !IsLake(board, x + 1, y + 1)) bits |= 8;
        }
        return 16 + bits;
    }
    if (byte < 96) {  // wall or bush: the sides that open onto floor or a fence running in
        // (x + y) % 3 differs between cells that are next to each other in a row or a column, so
        // those bush cells never share a variant.
        int type = byte < 48 ? terrain::Wall : terrain::BushFirst + (x + y) % 3;
        int bits = 0;
        // A side opens when the neighbour's join value lacks that side's run flag. Floor (0)
        // always opens it; the level edge, lake, wall and bush (-1) never do.
        if (!(Join(board, level, x - 1, y) & kRunLeft)) bits |= 1;
        if (!(Join(board, level, x + 1, y) & kRunRight)) bits |= 2;
        if (!(Join(board, level, x, y - 1) & kRunUp)) bits |= 4;
        if (!(Join(board, level, x, y + 1) & kRunDown)) bits |= 8;
        return type * 16 + bits;
    }
    return byte;  // fences keep the run bits the map gave them
}

}  // namespace

// The cast to unsigned char keeps characters above 127, such as kStarfishChar, from indexing below
// the table.
std::uint8_t TileForChar(char character, int layer) {
    if (layer < 0 || layer > 2) return 0;
    return Tiles().bytes[static_cast<unsigned char>(character)][static_cast<std::size_t>(layer)];
}

CellSize Footprint(int code) {
    int kind = KindOf(code);
    if (IsPlayerKind(kind)) return {1, 2};
    if (kind >= 9 && kind <= 20) return {2, 2};
    if (kind == obj::Rodent) return {2, 1};
    if (kind == obj::Boulder) return {2, 2};
    return {1, 1};
}

std::string ComponentsOf(char character) {
    switch (character) {
        case 'A': return "a1";
        case 'b': return "a11";
        case 'B': return "a111";
        case '2': return "11";
        case '3': return "111";
        case '%': return "1C";
        case '&': return "11C";
        case '$': return "111C";
        case 'c': return "~C";
        case 'h': return "F";
        case 'q': case 'K': case 'Q': return "~";
        case 'k': return "=";
        case '+': return "=!";
        case 'J': return "j";
        case '<': return "|l";
        case '>': return "|r";
        case '/': return "-u";
        case '\\': return "-d";
        case 'V': return "-5";
        case 'W': return "-6";
        case 'X': return "-7";
        case 'Y': return "-8";
        case 'Z': return "-9";
        case 'v': return "|5";
        case 'w': return "|6";
        case 'x': return "|7";
        case 'y': return "|8";
        case 'z': return "|9";
        default: return "";
    }
}

// Only values 1..3 are treated as markers. 0 and every other code are returned with (x, y)
// unchanged.
int ObjectAt(const Board& board, const LevelRecord& level, int& x, int& y) {
    if (!Inside(level, x, y)) return -1;
    int value = board.At(ObjectLayer, x, y);
    if (value < 1 || value > 3) return value;
    // A continuation marker leads to its object's anchor. One that leads off the level, or to
    // a cell whose object does not cover this one, belongs to nothing: an empty cell.
    const int ax = x - (value & 1), ay = y - value / 2;
    // The marker's bit 0 is the column offset and marker / 2 the row offset: marker 3 at (5,6)
    // leads to (4,5), and marker 2 leads to (5,5).
    if (!Inside(level, ax, ay)) return 0;
    const int anchor = board.At(ObjectLayer, ax, ay);
    const CellSize size = Footprint(anchor);
    // An anchor of 3 or less is empty or another marker. The offset test rejects, for example,
    // marker 2 below an object whose Footprint height is 1.
    if (anchor <= 3 || x - ax >= size.w || y - ay >= size.h) return 0;
    x = ax;
    y = ay;
    return anchor;
}

int ObjectAt(const GameWorld& world, int& x, int& y) { return ObjectAt(world.board, world.Level, x, y); }

int TerrainJoin(const GameWorld& world, int x, int y) { return Join(world.board, world.Level, x, y); }

std::optional<CellRect> NormaliseRect(const GameWorld& world, int x1, int y1, int x2, int y2) {
    return NormaliseRect(world.Level, x1, y1, x2, y2);
}

// Returns nothing only when an axis starts past the far edge or lies wholly below 0. Example with
// Width 20: x1 = 5, x2 = -1 gives columns 5..19, and x1 = -3, x2 = 4 gives 0..4.
std::optional<CellRect> NormaliseRect(const LevelRecord& level, int x1, int y1, int x2, int y2) {
    const int width = level.Width, height = level.Height;
    if (x1 >= width || (x1 < 0 && x2 < 0) || y1 >= height || (y1 < 0 && y2 < 0)) return std::nullopt;
    if (x2 < x1) x2 = width - 1;
    if (y2 < y1) y2 = height - 1;
    auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
    x1 = clamp(x1, 0, width - 1);
    x2 = clamp(x2, x1, width - 1);
    y1 = clamp(y1, 0, height - 1);
    y2 = clamp(y2, y1, height - 1);
    return CellRect{x1, y1, x2, y2};
}

void BuildBoard(GameWorld& world, int x1, int y1, int x2, int y2) { BuildBoard(world.board, world.Level, x1, y1, x2, y2); }

void BuildBoard(Board& board, const LevelRecord& level, int x1, int y1, int x2, int y2) {
    auto rect = NormaliseRect(level, x1, y1, x2, y2);
    if (!rect) return;
    const std::string& map = level.Map;
    const int width = level.Width, height = level.Height;

    for (int layer = TerrainLayer; layer <= ObjectLayer; ++layer) {
        // The pass runs from bottom-right to top-left. An anchor is written after the filler cells
        // to its right and below have put down 0, so its markers land over those zeros instead of
        // being wiped by them. Markers may also land outside the rectangle.
        for (int y = rect->y2; y >= rect->y1; --y) {
            for (int x = rect->x2; x >= rect->x1; --x) {
                std::size_t index = static_cast<std::size_t>(x + y * width);
                // Cells past the end of the map string read as '\0', which puts nothing on any
                // layer.
                char character = index < map.size() ? map[index] : '\0';
                int b = TileForChar(character, layer);
                if (layer != ObjectLayer || b == 0) {
                    board.At(layer, x, y) = static_cast<std::uint8_t>(b);
                    continue;
                }
                CellSize size = Footprint(b);
                bool large = size.w * size.h > 1;
                // A multi-cell object that would stick out of the level becomes 0. The loop below
                // then clears each in-level cell of its footprint instead of writing markers.
                if (large && (x > width - size.w || y > height - size.h)) b = 0;
                for (int l = 0; l < size.h; ++l) {
                    for (int m = 0; m < size.w; ++m) {
                        if (x + m >= width || y + l >= height) continue;
                        // Example for a 2 × 2 object: the anchor gets its code, and offsets (1,0),
                        // (0,1) and (1,1) get markers 1, 2 and 3.
                        int value = (b != 0 && l + m > 0) ? m + 2 * l : b;
                        board.At(ObjectLayer, x + m, y + l) = static_cast<std::uint8_t>(value);
                    }
                }
            }
        }
    }

    // Shape bits over the rectangle and one cell around it; they read only terrain types
    // and fence runs, which this pass never changes, so the order does not matter.
    int sx1 = std::max(rect->x1 - 1, 0), sy1 = std::max(rect->y1 - 1, 0);
    int sx2 = std::min(rect->x2 + 1, width - 1), sy2 = std::min(rect->y2 + 1, height - 1);
    for (int y = sy1; y <= sy2; ++y)
        for (int x = sx1; x <= sx2; ++x)
            board.At(TerrainLayer, x, y) = static_cast<std::uint8_t>(ShapedTerrain(board, level, x, y));
}

// A width or height below 1 means the code's Footprint is used. Code 0 writes 0 to every covered
// cell, leaving no markers behind.
void PlaceObject(GameWorld& world, int x, int y, int code, int w, int h) {
    if (w < 1 || h < 1) {
        CellSize size = Footprint(code);
        w = size.w;
        h = size.h;
    }
    auto stamp = static_cast<std::uint8_t>(world.Game.Tick);
    for (int l = 0; l < h; ++l) {
        for (int m = 0; m < w; ++m) {
            int cx = x + m, cy = y + l;
            // Cells are clipped to the 40 × 40 board, not to the level's Width × Height.
            if (cx < 0 || cy < 0 || cx >= kBoardCells || cy >= kBoardCells) continue;
            int value = (l + m > 0 && code > 0) ? m + 2 * l : code;
            world.board.At(ObjectLayer, cx, cy) = static_cast<std::uint8_t>(value);
            world.board.At(StampLayer, cx, cy) = stamp;
        }
    }
}
