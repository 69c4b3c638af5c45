#pragma once
// The playfield: four byte layers of 40 × 40 cells, of which the level's Width × Height
// are in use, filled from the level's map and read and changed by the game rules.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GameWorld;
struct LevelRecord;

inline constexpr int kBoardCells = 40;   // capacity in each direction
inline constexpr int kCellPixels = 36;   // a cell in the game's own pixel units

enum Layer : int { TerrainLayer = 0, FloorLayer = 1, ObjectLayer = 2, StampLayer = 3 };

struct Board {
    std::array<std::array<std::uint8_t, kBoardCells * kBoardCells>, 4> layers{};

    std::uint8_t& At(int layer, int x, int y) { return layers[static_cast<std::size_t>(layer)][Index(x, y)]; }
    std::uint8_t At(int layer, int x, int y) const { return layers[static_cast<std::size_t>(layer)][Index(x, y)]; }
    int TerrainType(int x, int y) const { return At(TerrainLayer, x, y) >> 4; }
    void Clear() { layers = {}; }
    bool operator==(const Board&) const = default;

private:
    static std::size_t Index(int x, int y) { return static_cast<std::size_t>(y * kBoardCells + x); }
};

// The 57 characters of the editor's palette, in palette order.
inline constexpr std::string_view kMapAlphabet =
    ".@a1~0FCoOq=!-|<>\\/VvWwXxYyZz56789KkEeQjJPphlrudLRUDfiH*?";
// Marks the cells of a multi-cell object other than its top-left cell.
inline constexpr char kFillerChar = '`';
// The starfish, byte 164 in Windows-1252.
inline constexpr char kStarfishChar = static_cast<char>(164);

struct CellSize {
    int w;
    int h;
};

struct CellRect {
    int x1, y1, x2, y2;
};

// The byte a map character puts into layer 0, 1 or 2; 0 when it puts nothing there.
std::uint8_t TileForChar(char character, int layer);
// Width and height in cells of an object with this code.
CellSize Footprint(int code);
// The component characters of a composite map character; "" for a single component.
std::string ComponentsOf(char character);

// The object covering (x, y), with (x, y) moved to its anchor; −1 outside the level, 0 for
// an empty cell or a stray continuation marker.
int ObjectAt(const GameWorld& world, int& x, int& y);
// −1 outside the level and for lake, wall and bush; 0 for floor; a fence's run bits.
int TerrainJoin(const GameWorld& world, int x, int y);
// The rectangle clipped to the level, with a negative end meaning "to the last cell".
std::optional<CellRect> NormaliseRect(const GameWorld& world, int x1, int y1, int x2, int y2);
// Fills layers 0..2 over the rectangle from the map and recomputes the shape bits around it.
void BuildBoard(GameWorld& world, int x1, int y1, int x2, int y2);
// The same over an explicit board and level, for the editor, which works without the game.
int ObjectAt(const Board& board, const LevelRecord& level, int& x, int& y);
std::optional<CellRect> NormaliseRect(const LevelRecord& level, int x1, int y1, int x2, int y2);
void BuildBoard(Board& board, const LevelRecord& level, int x1, int y1, int x2, int y2);
// Writes an object (code 0 clears) with its continuation markers and stamps the cells.
void PlaceObject(GameWorld& world, int x, int y, int code, int w = 0, int h = 0);
