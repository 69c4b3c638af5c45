/*
 * Turns a tile code and layer into copies from the sprite sheets. ChooseTilePieces picks the
 * pieces from the game's state. ForEachTileCopy sizes and aligns each piece in the tile's
 * footprint, moves it to the board place and, for the view, scrolls, clips and scales it into a
 * TileCopy. DrawTile performs those copies at once, while PlanTile only collects them for later
 * use through MakeTileCopyFrom. The rest draws map characters for icons, the two-word title, and
 * makes sure both sheets have their full size before drawing.
 */
#include "display/draw_tile.h"

#include <algorithm>
#include <cmath>

#include "display/ground.h"
#include "display/tile_pieces.h"
#include "game/cheat_flags.h"
#include "game/tile_codes.h"
#include "display/screen.h"
#include "game/game_world.h"
#include "platform/text_utils.h"

namespace {

using namespace piece_flag;

// The raster operations of one masked (or opaque) copy.
struct CopyOps {
    // The mask pass and the paint pass of a masked copy, and the single operation of an opaque
    // copy.
    RasterOp mask;
    RasterOp paint;
    RasterOp opaque;
};
// The mask is ANDed in, then the colour ORed, or for an opaque piece the colour simply replaces
// what is there.
constexpr CopyOps kNormalCopy{RasterOp::SrcAnd, RasterOp::SrcPaint, RasterOp::SrcCopy};
// Inverts the sprite's own pixels and leaves everything outside its mask as it was.
constexpr CopyOps kInvertedCopy{RasterOp::SrcErase, RasterOp::NotSrcErase, RasterOp::NotSrcCopy};

struct Rectangle {
    int x, y, w, h;
};

// Halves go to the even neighbour: 7.5 gives 8 and 2.5 gives 2.
int RoundPixel(double value) { return static_cast<int>(RoundHalfEven(value)); }

// Clips the piece (source and destination together) to the view and scales it to the
// window; false when the view has no size yet.
bool FitToView(const ViewGeometry& view, Piece& piece, Rectangle& dest) {
    // A view without size makes the caller drop the whole tile, returning 0.
    if (view.ViewBoardWidth <= 0 || view.ViewBoardHeight <= 0) return false;
    if (piece.dx < 0) {
        // Clipping moves source and destination together: dx -5, w 36, x 100 becomes dx 0, w 31, x
        // 105.
        piece.w += piece.dx;
        piece.x -= piece.dx;
        piece.dx = 0;
    }
    if (piece.dy < 0) {
        piece.h += piece.dy;
        piece.y -= piece.dy;
        piece.dy = 0;
    }
    // A piece starting past the edge ends with a zero or negative width, which the caller skips.
    if (piece.dx + piece.w >= view.ViewBoardWidth) piece.w = view.ViewBoardWidth - piece.dx;
    if (piece.dy + piece.h >= view.ViewBoardHeight) piece.h = view.ViewBoardHeight - piece.dy;
    if (view.ViewWidth == view.ViewBoardWidth && view.ViewHeight == view.ViewBoardHeight) {
        // Unscaled: the rounding below leaves every size and place as it is.
        dest = {piece.dx + view.ViewLeft, piece.dy + view.ViewTop, piece.w, piece.h};
        return true;
    }
    // With a 360-pixel board in a 540-pixel view, sx is 1.5. A piece at dx 5, 36 wide, lands at 8
    // (7.5 rounded to even) and spans floor(54.9) = 54; one 7 wide spans floor(11.4) = 11.
    const double sx = static_cast<double>(view.ViewWidth) / view.ViewBoardWidth;
    const double sy = static_cast<double>(view.ViewHeight) / view.ViewBoardHeight;
    // A scaled piece widens to the next whole pixel unless the fraction is below 0.1.
    dest = {RoundPixel(piece.dx * sx) + view.ViewLeft, RoundPixel(piece.dy * sy) + view.ViewTop,
            static_cast<int>(std::floor(piece.w * sx + 0.9)), static_cast<int>(std::floor(piece.h * sy + 0.9))};
    return true;
}

// Works out the copies of one tile, in drawing order, and hands each to copy; returns what
// DrawTile returns.
template <typename CopyFunction>
std::int16_t ForEachTileCopy(const Screen& screen, int code, int layer, int x, int y, TileDrawMode mode,
                             CopyFunction&& copy) {
    const GameWorld& world = screen.World();
    const bool inView = mode == TileDrawMode::View || mode == TileDrawMode::Attacker;
    if (inView) {
        x -= screen.view.ScrollX;
        y -= screen.view.ScrollY;
        // Only the right and bottom are tested here; a piece over the left or top is clipped in
        // FitToView.
        if (x >= screen.view.ViewBoardWidth || y >= screen.view.ViewBoardHeight) return 0;
    }

    TileLook look;
    look.mode = mode;
    look.gameMode = world.Mode;
    look.tick = world.Game.Tick;
    look.inBonusLevel = world.Game.InBonusLevel;
    look.altPortrait = (world.Game.CheatFlags & cheat::AltPortrait) != 0;
    look.attackDirection = world.Game.AttackDirection;
    look.complexAnimation = screen.viewOptions.ComplexAnimation;
    const TilePieces tile = ChooseTilePieces(code, layer, look);

    // Only the player's own object, drawn in the view while PlayerDown is -2, is inverted.
    const bool inverted = mode == TileDrawMode::View && layer == ObjectLayer && IsPlayerKind(KindOf(code)) &&
                          world.Game.PlayerDown == -2;
    const int footW = kCellPixels * tile.columns;
    const int footH = kCellPixels * tile.rows;

    int result = 0;
    for (Piece piece : tile.pieces) {
        if (!piece.Present()) continue;
        // A zero width takes the footprint's width; otherwise a zero height takes its height.
        if (piece.w == 0) {
            piece.w = footW;
        } else if (piece.h == 0) {
            piece.h = footH;
        }
        // Plain drawing keeps each piece's offsets as given. With a 36-pixel footprint and a
        // 20-pixel piece, CentreX adds 8 to dx, and AlignRight measures dx back from the right
        // edge.
        if (mode != TileDrawMode::Plain) {
            if (piece.flags & CentreX) {
                piece.dx += (footW - piece.w) / 2;
            } else if (piece.flags & AlignRight) {
                piece.dx = footW + piece.dx - piece.w;
            }
            if (piece.flags & CentreY) {
                piece.dy += (footH - piece.h) / 2;
            } else if (piece.flags & AlignBottom) {
                piece.dy = footH + piece.dy - piece.h;
            }
        }
        piece.dx += x;
        piece.dy += y;
        // The attacker's pieces shift one whole cell towards the attack direction, and any other
        // direction leaves them in place.
        if (mode == TileDrawMode::Attacker && tile.movesToAttack) {
            switch (world.Game.AttackDirection) {
                case DirLeft: piece.dx -= kCellPixels; break;
                case DirRight: piece.dx += kCellPixels; break;
                case DirUp: piece.dy -= kCellPixels; break;
                case DirDown: piece.dy += kCellPixels; break;
                default: break;
            }
        }

        Rectangle dest{piece.dx, piece.dy, piece.w, piece.h};
        if (inView && !FitToView(screen.view, piece, dest)) return 0;
        if (dest.w <= 0 || dest.h <= 0) continue;
        // Measuring makes no copies but still yields the width.
        if (mode != TileDrawMode::Measure) {
            copy(TileCopy{piece.x, piece.y, piece.w, piece.h, dest.x, dest.y, dest.w, dest.h,
                          (piece.flags & Opaque) != 0, inverted});
        }
        // The result is the source width of the last piece that survived clipping, and 0 when none
        // did.
        result = piece.w;
    }
    return static_cast<std::int16_t>(result);
}

}  // namespace

std::int16_t DrawTile(Screen& screen, Surface& surface, int code, int layer, int x, int y, TileDrawMode mode) {
    // Clipped only to the target surface's own bounds.
    const ClipRect whole{0, 0, surface.Width(), surface.Height()};
    return ForEachTileCopy(screen, code, layer, x, y, mode,
                           [&](const TileCopy& copy) { MakeTileCopy(screen.sheets, surface, copy, whole); });
}

std::int16_t PlanTile(const Screen& screen, int code, int layer, int x, int y, TileDrawMode mode,
                      std::vector<TileCopy>& copies) {
    // The copies are added to the end of the list, which is not cleared first.
    return ForEachTileCopy(screen, code, layer, x, y, mode, [&](const TileCopy& copy) { copies.push_back(copy); });
}

void MakeTileCopy(const SpriteSheet& sheets, Surface& surface, const TileCopy& copy, const ClipRect& clip) {
    const CopyOps& ops = copy.inverted ? kInvertedCopy : kNormalCopy;
    // A target that is one of the sheets goes through plain BitBlt or StretchBlt, never the
    // clipped copy routines; equal source and destination sizes use BitBlt.
    if (&surface == &sheets.colour || &surface == &sheets.mask) {
        // Drawing into a sheet (a colour sample) may read what it writes: the copies that allow it.
        auto blit = [&](const Surface& sheet, RasterOp op) {
            if (copy.dw == copy.sw && copy.dh == copy.sh) {
                BitBlt(surface, copy.dx, copy.dy, copy.dw, copy.dh, sheet, copy.sx, copy.sy, op);
            } else {
                StretchBlt(surface, copy.dx, copy.dy, copy.dw, copy.dh, sheet, copy.sx, copy.sy, copy.sw, copy.sh, op);
            }
        };
        if (copy.opaque) {
            blit(sheets.colour, ops.opaque);
        } else {
            blit(sheets.mask, ops.mask);
            blit(sheets.colour, ops.paint);
        }
        return;
    }
    MakeTileCopyFrom(sheets.mask, sheets.colour, surface, copy, clip);
}

void MakeTileCopyFrom(const Surface& mask, const Surface& colour, Surface& surface, const TileCopy& copy,
                      const ClipRect& clip) {
    const CopyOps& ops = copy.inverted ? kInvertedCopy : kNormalCopy;
    if (copy.opaque) {
        // An opaque copy is one pass with the colour sheet; otherwise the mask and colour passes
        // go together with the same clip.
        CopyRectClipped(surface, copy.dx, copy.dy, copy.dw, copy.dh, colour, copy.sx, copy.sy, copy.sw, copy.sh,
                        ops.opaque, clip);
    } else {
        CopyRectPairClipped(surface, copy.dx, copy.dy, copy.dw, copy.dh, mask, ops.mask, colour, ops.paint, copy.sx,
                            copy.sy, copy.sw, copy.sh, clip);
    }
}

void DrawMapCharacter(Screen& screen, Surface& surface, char character, int x, int y, bool topOnly) {
    const int terrain = TileForChar(character, TerrainLayer);
    // The terrain code is split into its upper part and its low four bits, so 0x23 gives 2 and 3.
    auto drawGround = [&] { DrawGround(screen, surface, x, y, terrain >> 4, terrain & 15, kIconFrame); };
    if (topOnly) {
        // The palette shows the top object only, the ground when there is none.
        for (int layer : {ObjectLayer, FloorLayer}) {
            int code = TileForChar(character, layer);
            // A zero width from the icon draw counts as nothing shown, so the floor and then the
            // ground are tried next.
            if (code != 0 && DrawTile(screen, surface, code, layer, x, y, TileDrawMode::Icon) != 0) return;
        }
        drawGround();
        return;
    }
    drawGround();
    // Ground, floor, then object, so each later layer covers the one before.
    for (int layer : {FloorLayer, ObjectLayer}) {
        int code = TileForChar(character, layer);
        if (code != 0) DrawTile(screen, surface, code, layer, x, y, TileDrawMode::Icon);
    }
}

void DrawTitleLogo(Screen& screen, int x, int y, int flags) {
    struct Word {
        int sx, w;
    };
    constexpr Word kFirst{162, 48}, kSecond{210, 118};
    constexpr int kHeight = 24, kSheetRow = 235;
    constexpr int kSecondOffset = 58;   // the second word's left edge, side by side
    constexpr int kStackedOffset = 26;  // the second word's top edge, stacked
    // CentreX wins over AlignRight when both are set; neither keeps the anchor as the left edge.
    auto leftFor = [flags](int anchor, int width) {
        if (flags & logo::CentreX) return anchor - width / 2;
        if (flags & logo::AlignRight) return anchor - width;
        return anchor;
    };
    auto draw = [&screen](const Word& word, int left, int top) {
        BitBlt(screen.window, left, top, word.w, kHeight, screen.sheets.mask, word.sx, kSheetRow, RasterOp::SrcAnd);
        BitBlt(screen.window, left, top, word.w, kHeight, screen.sheets.colour, word.sx, kSheetRow, RasterOp::SrcInvert);
    };
    if (flags & logo::Stacked) {
        draw(kFirst, leftFor(x, kFirst.w), y);
        draw(kSecond, leftFor(x, kSecond.w), y + kStackedOffset);
    } else {
        // Side by side, the pair spans 58 + 118 = 176 pixels, so centred on 270 the first word
        // starts at 182 and the second at 240.
        int left = leftFor(x, kSecondOffset + kSecond.w);
        draw(kFirst, left, y);
        draw(kSecond, left + kSecondOffset, y);
    }
}

void AttachDrawingSurfaces(SpriteSheet& sheets) {
    auto ensure = [](Surface& sheet, Pixel blank) {
        // A sheet already at full size is left as it is; otherwise the colour sheet is filled
        // black and the mask white.
        if (sheet.Width() != kSheetWidth || sheet.Height() != kSheetHeight) sheet.Resize(kSheetWidth, kSheetHeight, blank);
    };
    ensure(sheets.colour, kBlackPixel);
    ensure(sheets.mask, kWhitePixel);
}
