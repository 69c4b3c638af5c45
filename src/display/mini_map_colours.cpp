/*
 * Gives each map character one average colour. The character is drawn with all its layers into the
 * colour sheet's scratch cell, and that cell is sampled right away, because the next character
 * overwrites it.
 */
#include "display/mini_map_colours.h"

#include "display/draw_tile.h"
#include "display/sprite_sheet.h"
#include "display/screen.h"
#include "game/game_world.h"

// Takes a 9 × 9 grid of samples from x + 2 to x + 34. Red is the low byte and blue is bits 16 to
// 23, and the colour is rebuilt in that same layout. Each sum stays at most 81 × 255.
std::int32_t AverageCellColour(const Surface& sheet, int x, int y) {
    int red = 0, green = 0, blue = 0;
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 9; ++i) {
            const std::int32_t colour = ColourFromPixel(sheet.GetPixel(x + 2 + 4 * i, y + 2 + 4 * j));
            red += colour & 0xFF;
            green += (colour >> 8) & 0xFF;
            blue += (colour >> 16) & 0xFF;
        }
    return red / 81 + 256 * (green / 81) + 65536 * (blue / 81);
}

MiniMapColours MakeMiniMapColours(Screen& screen, std::string_view characters) {
    MiniMapColours colours;
    colours.fill(-1);
    // This must run first, so the sheets, and with them the scratch cell, exist before anything is
    // drawn there.
    AttachDrawingSurfaces(screen.sheets);
    for (char c : characters) {
        DrawMapCharacter(screen, screen.sheets.colour, c, kScratchCellX, kScratchCellY, false);
        colours[static_cast<unsigned char>(c)] = AverageCellColour(screen.sheets.colour, kScratchCellX, kScratchCellY);
    }
    return colours;
}
