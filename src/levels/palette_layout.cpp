/*
 * Converts between palette item numbers (counted from 1, across each row of grid.Columns and then
 * down) and window pixels; PaletteItemAtPoint undoes PaletteIconRect for any point inside an icon.
 */
#include "levels/palette_layout.h"

#include "levels/editor_state.h"

PixelRect PaletteIconRect(const PaletteGrid& grid, int item) {
    if (item < 1 || item > kPaletteItems || grid.Columns <= 0) return {};
    const int column = (item - 1) % grid.Columns, row = (item - 1) / grid.Columns;
    return {grid.Left + column * kPalettePitch, grid.Top + row * kPalettePitch, kPaletteIcon, kPaletteIcon};
}

PixelRect PaletteFrameRect(const PaletteGrid& grid, int item) {
    const PixelRect icon = PaletteIconRect(grid, item);
    if (icon.w == 0) return {};
    return {icon.x - 2, icon.y - 2, 37 + 2 + 1, 37 + 2 + 1};
}

int PaletteItemAtPoint(const PaletteGrid& grid, int x, int y) {
    if (x < grid.Left || y < grid.Top || grid.Columns <= 0) return 0;
    const int column = (x - grid.Left) / kPalettePitch, row = (y - grid.Top) / kPalettePitch;
    if (column >= grid.Columns) return 0;
    // A point in the 4-pixel gap right of or below an icon hits no item: an x offset of 37 gives
    // column 0 but leaves remainder 37, which is at least 36, so the result is 0.
    if ((x - grid.Left) % kPalettePitch >= kPaletteIcon || (y - grid.Top) % kPalettePitch >= kPaletteIcon) return 0;
    const int item = column + row * grid.Columns + 1;
    return item <= kPaletteItems ? item : 0;
}
