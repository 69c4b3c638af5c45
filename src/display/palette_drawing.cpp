/*
 * Draws the map editor's palette on the window: one icon per map character on the grid beside the
 * board, plus a red frame around the chosen item. DrawPalette paints the whole palette and then
 * frames display.PaletteSelection. MovePaletteFrame keeps the same field up to date, moving the
 * frame by painting the old one in the background colour. Outside Editing nothing is drawn and
 * only the selection is stored.
 */
#include "display/palette_drawing.h"

#include "display/draw_tile.h"
#include "display/screen.h"
#include "game/board.h"
#include "game/game_world.h"
#include "levels/palette_layout.h"

namespace {

constexpr Pixel kFrameColour = Rgb(255, 0, 0);
constexpr Pixel kBackground = kBlackPixel;   // the window behind the panel

PaletteGrid GridOf(const Screen& screen) {
    const ViewGeometry& v = screen.view;
    return {v.InfoPanelLeft, v.PaletteTop, v.PaletteColumns};
}

// A frame rectangle of zero width is never drawn.
void FrameItem(Screen& screen, int item, Pixel colour) {
    const PixelRect frame = PaletteFrameRect(GridOf(screen), item);
    if (frame.w > 0) screen.window.FrameRect(frame.x, frame.y, frame.w, frame.h, colour);
}

}  // namespace

void DrawPalette(Screen& screen) {
    if (screen.World().Mode != GameMode::Editing) return;
    const PaletteGrid grid = GridOf(screen);
    // Items count from 1, so item k shows kMapAlphabet[k - 1], and icons of zero width are
    // skipped.
    for (int item = 1; item <= static_cast<int>(kMapAlphabet.size()); ++item) {
        const PixelRect icon = PaletteIconRect(grid, item);
        if (icon.w == 0) continue;
        // Clearing the cell first keeps any earlier icon from showing through the new one.
        screen.window.FillRect(icon.x, icon.y, icon.w, icon.h, kBackground);
        DrawMapCharacter(screen, screen.window, kMapAlphabet[static_cast<std::size_t>(item - 1)], icon.x, icon.y, true);
    }
    FrameItem(screen, screen.display.PaletteSelection, kFrameColour);
}

void MovePaletteFrame(Screen& screen, int item) {
    int& selection = screen.display.PaletteSelection;
    if (screen.World().Mode != GameMode::Editing) {
        selection = item;
        return;
    }
    if (item == selection) {
        FrameItem(screen, item, kFrameColour);
        return;
    }
    // The old frame is erased by painting it in the colour behind the panel.
    FrameItem(screen, selection, kBackground);
    selection = item;
    FrameItem(screen, item, kFrameColour);
}
