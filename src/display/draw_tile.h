#pragma once
// Drawing single things out of the sprite sheets: tiles of the floor-item and object
// layers, palette characters, repeated textures and the title logo.

#include <cstdint>
#include <vector>

#include "display/sprite_sheet.h"
#include "platform/surface.h"

struct Screen;

enum class TileDrawMode : int {
    View = 0,       // board pixels: scrolled, clipped to the view, scaled to the window, animated
    Icon = 1,       // surface pixels: a simplified one-cell picture, no animation
    Plain = 2,      // surface pixels: alignment flags not applied
    Measure = 3,    // nothing drawn; only the width is returned
    Attacker = 4,   // as View, in the attack pose toward the AttackDirection
};

// Draws the object of a layer-1 or layer-2 code with its footprint's top-left corner at
// (x, y). Returns the unscaled width of the last piece drawn (or, measuring, that would
// be drawn), or 0 when nothing was.
std::int16_t DrawTile(Screen& screen, Surface& surface, int code, int layer, int x, int y, TileDrawMode mode);

// One rectangle copy of a tile: from (sx, sy, sw, sh) of the sheets to (dx, dy, dw, dh) of
// the surface, scaled when the sizes differ; masked unless opaque; inverted for the player
// in the frame before it reappears.
struct TileCopy {
    int sx, sy, sw, sh;
    int dx, dy, dw, dh;
    bool opaque;
    bool inverted;
    bool operator==(const TileCopy&) const = default;
};

// The copies DrawTile would make, appended in drawing order without drawing anything, and
// the width DrawTile would return.
std::int16_t PlanTile(const Screen& screen, int code, int layer, int x, int y, TileDrawMode mode,
                      std::vector<TileCopy>& copies);

// Makes one copy of a tile, changing only the surface's pixels inside clip.
void MakeTileCopy(const SpriteSheet& sheets, Surface& surface, const TileCopy& copy, const ClipRect& clip);
// The same from a mask and colour picture of their own (a piece scaled beforehand), which
// must not be the surface drawn on.
void MakeTileCopyFrom(const Surface& mask, const Surface& colour, Surface& surface, const TileCopy& copy,
                      const ClipRect& clip);

// What one map character stands for: its top object only (the palette) or all three
// layers (a colour sample).
void DrawMapCharacter(Screen& screen, Surface& surface, char character, int x, int y, bool topOnly);


// Title logo alignment flags.
namespace logo {
inline constexpr int CentreX = 1;
inline constexpr int AlignRight = 2;
inline constexpr int Stacked = 16;
}  // namespace logo

// The two-word title logo on the window.
void DrawTitleLogo(Screen& screen, int x, int y, int flags);

// Makes the sheets usable for drawing: a sheet that is missing or of the wrong size is
// replaced by a blank one of the sheet size (black colours, white mask), so the cells
// written while running always exist. Copies here always sample the nearest pixel.
void AttachDrawingSurfaces(SpriteSheet& sheets);
