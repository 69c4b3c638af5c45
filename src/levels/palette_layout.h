#pragma once
// Where the editor's 57 palette items stand: a grid of the given number of columns from
// its top-left corner, one 36 × 36 icon on every 40 pixels, the map alphabet's order
// running across and then down.

inline constexpr int kPalettePitch = 40;
inline constexpr int kPaletteIcon = 36;

struct PaletteGrid {
    int Left = 0, Top = 0;   // the grid's top-left corner in window pixels
    int Columns = 0;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The icon of item 1..57; an empty rectangle for any other item or a grid without columns.
PixelRect PaletteIconRect(const PaletteGrid& grid, int item);
// The red frame around the selected item: from 2 pixels above and left of its icon to 37
// pixels right of and below the icon's top-left corner.
PixelRect PaletteFrameRect(const PaletteGrid& grid, int item);
// The item whose icon holds the point, 0 in the gaps between icons and off the grid.
int PaletteItemAtPoint(const PaletteGrid& grid, int x, int y);
