#include "display/redraw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "display/draw_tile.h"
#include "display/hint_trail.h"
#include "display/overlays.h"
#include "display/slow_drawing.h"
#include "game/board.h"
#include "display/screen.h"
#include "game/game_world.h"

namespace {

// The bonus catcher is an ape facing the way it last moved.
constexpr int kCatcherCode = 45;
// Falling objects this far above the board are not drawn yet.
constexpr int kHighestFallingY = -71;

int ShownBuffer(const Screen& screen) {
    const GameWorld& world = screen.World();
    if (world.Mode == GameMode::Editing || world.Mode == GameMode::SetComplete || !screen.viewOptions.ComplexAnimation)
        return 0;
    return (world.Game.Tick / 2) % 2;   // the lake frames alternate every two steps
}

// The copy of the ground buffer onto the view: from (sx, sy, sw, sh) of the buffer to
// (dx, dy, dw, dh) of the window.
struct GroundCopy {
    const Surface* buffer;
    int dx, dy, dw, dh;
    int sx, sy, sw, sh;
};

GroundCopy PlanGround(const Screen& screen) {
    const GameWorld& world = screen.World();
    const ViewGeometry& v = screen.view;
    const Surface& buffer = screen.groundBuffers[static_cast<std::size_t>(ShownBuffer(screen))];
    // The final screen's buffer holds the view itself, whatever the scroll position.
    const bool final = world.Mode == GameMode::SetComplete;
    const int sx = final ? 0 : v.ScrollX - kCellPixels * v.BufferColumn;
    const int sy = final ? 0 : v.ScrollY - kCellPixels * v.BufferRow;
    if (ViewIsScaled(screen))
        return {&buffer, v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight, sx, sy, v.ViewBoardWidth, v.ViewBoardHeight};
    const int w = std::min(v.ViewWidth, kCellPixels * v.BufferColumns);
    const int h = std::min(v.ViewHeight, kCellPixels * v.BufferRows);
    return {&buffer, v.ViewLeft + (v.ViewWidth - w) / 2, v.ViewTop + (v.ViewHeight - h) / 2, w, h, sx, sy, w, h};
}

// A flying slot's code: negative codes are floor items, positive ones objects.
void PlanFlying(const Screen& screen, const FlyingSlot& slot, int x, int y, std::vector<TileCopy>& copies) {
    const int layer = slot.Code < 0 ? FloorLayer : ObjectLayer;
    PlanTile(screen, std::abs(slot.Code), layer, x, y, TileDrawMode::View, copies);
}

void PlanFallingScene(const Screen& screen, std::vector<TileCopy>& copies) {
    const GameWorld& world = screen.World();
    const GameState& game = world.Game;
    if (game.InBonusLevel)
        PlanTile(screen, kCatcherCode + game.CatcherMove, ObjectLayer, kCellPixels * game.PlayerX, game.PlayerY,
                 TileDrawMode::View, copies);
    for (const FlyingSlot& slot : game.FlyingSlots)
        if (slot.Code != 0 && slot.Y >= kHighestFallingY) PlanFlying(screen, slot, slot.X, slot.Y, copies);
}

void PlanBoardObjects(const Screen& screen, std::vector<TileCopy>& copies) {
    const GameWorld& world = screen.World();
    const ViewGeometry& v = screen.view;
    const GameState& game = world.Game;
    const int firstColumn = std::max(v.BufferColumn - 1, 0), firstRow = std::max(v.BufferRow - 1, 0);
    const int lastColumn = std::min<int>(v.BufferColumn + v.BufferColumns - 1, world.Level.Width - 1);
    const int lastRow = std::min<int>(v.BufferRow + v.BufferRows - 1, world.Level.Height - 1);
    for (int layer = FloorLayer; layer <= ObjectLayer; ++layer) {
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                if (layer == ObjectLayer && column == game.AttackerX && row == game.AttackerY) continue;
                const int code = world.board.At(layer, column, row);
                if (code > 9)
                    PlanTile(screen, code, layer, kCellPixels * column, kCellPixels * row, TileDrawMode::View, copies);
            }
        }
    }
    if (game.AttackerX >= 0 && game.AttackerY >= 0)
        PlanTile(screen, world.board.At(ObjectLayer, game.AttackerX, game.AttackerY), ObjectLayer,
                 kCellPixels * game.AttackerX, kCellPixels * game.AttackerY, TileDrawMode::Attacker, copies);
    for (const FlyingSlot& slot : game.FlyingSlots)
        if (slot.Code != 0) PlanFlying(screen, slot, kCellPixels * slot.X, kCellPixels * slot.Y, copies);
}

// Fingerprints: a 64-bit mix, order-sensitive.
std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    h ^= value + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}
constexpr std::uint64_t kEmptyPrint = 0x5EED5EED5EED5EEDull;

std::uint64_t PrintOf(const TileCopy& c) {
    auto pack = [](int a, int b, int cc, int d) {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(a)) |
               static_cast<std::uint64_t>(static_cast<std::uint16_t>(b)) << 16 |
               static_cast<std::uint64_t>(static_cast<std::uint16_t>(cc)) << 32 |
               static_cast<std::uint64_t>(static_cast<std::uint16_t>(d)) << 48;
    };
    std::uint64_t h = Mix(kEmptyPrint, pack(c.sx, c.sy, c.sw, c.sh));
    h = Mix(h, pack(c.dx, c.dy, c.dw, c.dh));
    return Mix(h, static_cast<std::uint64_t>(c.opaque) + 2 * static_cast<std::uint64_t>(c.inverted));
}

// The block edges along one axis of the view: the view's edges and, between them, where
// the board's cell edges fall after scaling.
void BlockEdges(int viewStart, int viewSize, int scroll, int boardSize, std::vector<int>& edges, std::vector<int>& blockOf) {
    edges.clear();
    edges.push_back(viewStart);
    for (int b = (scroll / kCellPixels + 1) * kCellPixels; b < scroll + boardSize; b += kCellPixels) {
        const int edge = viewStart + static_cast<int>(static_cast<long long>(b - scroll) * viewSize / boardSize);
        if (edge > edges.back() && edge < viewStart + viewSize) edges.push_back(edge);
    }
    edges.push_back(viewStart + viewSize);
    blockOf.resize(static_cast<std::size_t>(viewSize));
    for (std::size_t k = 0; k + 1 < edges.size(); ++k)
        for (int x = edges[k]; x < edges[k + 1]; ++x) blockOf[static_cast<std::size_t>(x - viewStart)] = static_cast<int>(k);
}

// The first and one past the last ground-buffer pixel the view pixels [from, to) of one
// axis take, as the ground's copy maps them.
std::pair<int, int> GroundSpan(int from, int to, int dest, int destSize, int source, int sourceSize) {
    auto sourceOf = [&](int d) {
        return source + static_cast<int>((2LL * (d - dest) + 1) * sourceSize / (2LL * destSize));
    };
    return {sourceOf(from), sourceOf(to - 1) + 1};
}

// Marks the blocks under which the two ground buffers differ.
void CompareGroundBuffers(ViewCache& cache, const Screen& screen, const GroundCopy& g) {
    const Surface& a = screen.groundBuffers[0];
    const Surface& b = screen.groundBuffers[1];
    const std::size_t columns = cache.columnEdges.size() - 1, rows = cache.rowEdges.size() - 1;
    cache.groundDiffers.assign(columns * rows, 0);
    for (std::size_t r = 0; r < rows; ++r) {
        const auto [y1, y2] = GroundSpan(cache.rowEdges[r], cache.rowEdges[r + 1], g.dy, g.dh, g.sy, g.sh);
        for (std::size_t c = 0; c < columns; ++c) {
            const auto [x1, x2] = GroundSpan(cache.columnEdges[c], cache.columnEdges[c + 1], g.dx, g.dw, g.sx, g.sw);
            bool differs = false;
            for (int y = y1; y < y2 && !differs; ++y)
                differs = std::memcmp(a.Row(y) + x1, b.Row(y) + x1, static_cast<std::size_t>(x2 - x1) * sizeof(Pixel)) != 0;
            cache.groundDiffers[r * columns + c] = differs ? 1 : 0;
        }
    }
}

// A copy of the view's drawing: a scaled piece is taken from its copy scaled once (the same
// pixels the scaling copy picks), any other as MakeTileCopy makes it.
void MakeViewCopy(ViewCache& cache, const SpriteSheet& sheets, Surface& surface, const TileCopy& c, const ClipRect& clip) {
    const bool scaled = c.dw != c.sw || c.dh != c.sh;
    // Every pixel of the piece on the sheets, so the scaling copy drops none; sizes that fit the key.
    const bool cacheable = scaled && c.sx >= 0 && c.sy >= 0 && c.sx + c.sw <= sheets.colour.Width() &&
                           c.sy + c.sh <= sheets.colour.Height() && sheets.mask.Width() == sheets.colour.Width() &&
                           sheets.mask.Height() == sheets.colour.Height() && c.sx < 1024 && c.sy < 1024 && c.sw < 512 &&
                           c.sh < 512 && c.dw < 1024 && c.dh < 1024;
    if (!cacheable) {
        MakeTileCopy(sheets, surface, c, clip);
        return;
    }
    // Pieces clipped at the view's edges come in many sizes: the store starts afresh when it grows large.
    constexpr std::size_t kMostScaledPieces = 2048;
    if (cache.scaledPiecesColour != sheets.colour.Stamp() || cache.scaledPiecesMask != sheets.mask.Stamp() ||
        cache.scaledPieces.size() >= kMostScaledPieces) {
        cache.scaledPieces.clear();
        cache.scaledPiecesColour = sheets.colour.Stamp();
        cache.scaledPiecesMask = sheets.mask.Stamp();
    }
    const std::uint64_t key = static_cast<std::uint64_t>(c.sx) | static_cast<std::uint64_t>(c.sy) << 10 |
                              static_cast<std::uint64_t>(c.sw) << 20 | static_cast<std::uint64_t>(c.sh) << 29 |
                              static_cast<std::uint64_t>(c.dw) << 38 | static_cast<std::uint64_t>(c.dh) << 48;
    auto [place, added] = cache.scaledPieces.try_emplace(key);
    ScaledPiece& piece = place->second;
    if (added) {
        const ClipRect whole{0, 0, c.dw, c.dh};
        piece.mask.Resize(c.dw, c.dh);
        piece.colour.Resize(c.dw, c.dh);
        CopyRectClipped(piece.mask, 0, 0, c.dw, c.dh, sheets.mask, c.sx, c.sy, c.sw, c.sh, RasterOp::SrcCopy, whole);
        CopyRectClipped(piece.colour, 0, 0, c.dw, c.dh, sheets.colour, c.sx, c.sy, c.sw, c.sh, RasterOp::SrcCopy, whole);
    }
    TileCopy plain = c;
    plain.sx = plain.sy = 0;
    plain.sw = c.dw;
    plain.sh = c.dh;
    MakeTileCopyFrom(piece.mask, piece.colour, surface, plain, clip);
}

// The ground of the scaled view, scaled once for as long as the buffer and the layout stay.
const Surface& ScaledGround(ViewCache& cache, const GroundCopy& g, int shown, std::uint64_t layout) {
    Surface& image = cache.scaledGround[shown];
    if (cache.scaledGroundLayout[shown] != layout || cache.scaledGroundStamp[shown] != g.buffer->Stamp() ||
        image.Width() != g.dw || image.Height() != g.dh) {
        if (image.Width() != g.dw || image.Height() != g.dh) image.Resize(g.dw, g.dh);
        CopyRectClipped(image, 0, 0, g.dw, g.dh, *g.buffer, g.sx, g.sy, g.sw, g.sh, RasterOp::SrcCopy, {0, 0, g.dw, g.dh});
        cache.scaledGroundLayout[shown] = layout;
        cache.scaledGroundStamp[shown] = g.buffer->Stamp();
    }
    return image;
}

// Draws the view onto the window composing only the blocks whose picture changed since the
// last redraw; false, with nothing drawn, where the view is not laid out for it (the view
// off the window, or the ground not covering the whole view).
bool DrawChangedBlocks(Screen& screen) {
    ViewCache& cache = screen.viewCache;
    const ViewGeometry& v = screen.view;
    Surface& window = screen.window;
    const GroundCopy g = PlanGround(screen);
    const Surface& buffer = *g.buffer;
    const ClipRect view{v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight};
    if (view.x < 0 || view.y < 0 || view.x + view.w > window.Width() || view.y + view.h > window.Height()) return false;
    if (g.dx != view.x || g.dy != view.y || g.dw != view.w || g.dh != view.h || g.sx < 0 || g.sy < 0 ||
        g.sx + g.sw > buffer.Width() || g.sy + g.sh > buffer.Height() || g.sw <= 0 || g.sh <= 0)
        return false;

    std::uint64_t layout = kEmptyPrint;
    for (int value : {window.Width(), window.Height(), v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight, v.ViewBoardWidth,
                      v.ViewBoardHeight, v.ScrollX, v.ScrollY, g.sx, g.sy, g.sw, g.sh, buffer.Width(), buffer.Height()})
        layout = Mix(layout, static_cast<std::uint32_t>(value));
    const int shown = static_cast<int>(g.buffer - screen.groundBuffers.data());
    // Read before anything is drawn: a window touched since the last redraw left it gets the whole view.
    const bool windowUntouched = cache.windowHoldsView && window.Stamp() == cache.windowAfter;
    const SurfaceStamp ground[2] = {screen.groundBuffers[0].Stamp(), screen.groundBuffers[1].Stamp()};
    bool everything = !cache.valid || layout != cache.layoutKey || cache.composed.Width() != window.Width() ||
                      cache.composed.Height() != window.Height() || screen.sheets.colour.Stamp() != cache.colour ||
                      screen.sheets.mask.Stamp() != cache.mask || ground[shown] != cache.ground[shown];
    if (everything) {
        BlockEdges(view.x, view.w, v.ScrollX, g.sw, cache.columnEdges, cache.columnBlock);
        BlockEdges(view.y, view.h, v.ScrollY, g.sh, cache.rowEdges, cache.rowBlock);
        cache.groundDiffKnown = false;
    }
    const std::size_t columns = cache.columnEdges.size() - 1, rows = cache.rowEdges.size() - 1;
    const std::size_t blocks = columns * rows;

    // The other buffer shown than last time: only the blocks where the two buffers differ change.
    bool groundFlipped = false;
    if (!everything && shown != cache.shownBuffer) {
        const Surface& other = screen.groundBuffers[static_cast<std::size_t>(cache.shownBuffer)];
        if (ground[cache.shownBuffer] != cache.ground[cache.shownBuffer] || other.Width() != buffer.Width() ||
            other.Height() != buffer.Height()) {
            everything = true;
        } else {
            if (!cache.groundDiffKnown || cache.groundStamps[0] != ground[0] || cache.groundStamps[1] != ground[1]) {
                CompareGroundBuffers(cache, screen, g);
                cache.groundStamps[0] = ground[0];
                cache.groundStamps[1] = ground[1];
                cache.groundDiffKnown = true;
            }
            groundFlipped = true;
        }
    }

    // Which copies fall on which blocks, and each block's fingerprint.
    const std::vector<TileCopy>& copies = cache.copies;
    cache.prints.assign(blocks, kEmptyPrint);
    cache.listStart.assign(blocks + 1, 0);
    cache.reachesOut.assign(copies.size(), 0);
    struct Span {
        int c1, c2, r1, r2;
    };
    auto spanOf = [&](const TileCopy& c, Span& span) {
        const int x1 = std::max(c.dx, view.x), x2 = std::min(c.dx + c.dw, view.x + view.w);
        const int y1 = std::max(c.dy, view.y), y2 = std::min(c.dy + c.dh, view.y + view.h);
        if (x1 >= x2 || y1 >= y2) return false;
        span = {cache.columnBlock[static_cast<std::size_t>(x1 - view.x)],
                cache.columnBlock[static_cast<std::size_t>(x2 - 1 - view.x)],
                cache.rowBlock[static_cast<std::size_t>(y1 - view.y)], cache.rowBlock[static_cast<std::size_t>(y2 - 1 - view.y)]};
        return true;
    };
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const TileCopy& c = copies[i];
        cache.reachesOut[i] = c.dx < view.x || c.dy < view.y || c.dx + c.dw > view.x + view.w || c.dy + c.dh > view.y + view.h;
        Span s{};
        if (!spanOf(c, s)) continue;
        const std::uint64_t print = PrintOf(c);
        for (int r = s.r1; r <= s.r2; ++r)
            for (int k = s.c1; k <= s.c2; ++k) {
                const std::size_t b = static_cast<std::size_t>(r) * columns + static_cast<std::size_t>(k);
                cache.prints[b] = Mix(cache.prints[b], print);
                ++cache.listStart[b + 1];
            }
    }
    for (std::size_t b = 0; b < blocks; ++b) cache.listStart[b + 1] += cache.listStart[b];
    cache.listCopies.resize(static_cast<std::size_t>(cache.listStart[blocks]));
    cache.listFill.assign(cache.listStart.begin(), cache.listStart.end() - 1);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        Span s{};
        if (!spanOf(copies[i], s)) continue;
        for (int r = s.r1; r <= s.r2; ++r)
            for (int k = s.c1; k <= s.c2; ++k) {
                const std::size_t b = static_cast<std::size_t>(r) * columns + static_cast<std::size_t>(k);
                cache.listCopies[static_cast<std::size_t>(cache.listFill[b]++)] = static_cast<int>(i);
            }
    }

    if (everything) {
        if (cache.composed.Width() != window.Width() || cache.composed.Height() != window.Height())
            cache.composed.Resize(window.Width(), window.Height());
        cache.blockPrints.assign(blocks, 0);
    }
    Surface& composed = cache.composed;
    const bool copyBlocks = !everything && windowUntouched;
    if (everything) {
        // All of it: the ground in one copy, then every copy in order.
        CopyRectClipped(composed, g.dx, g.dy, g.dw, g.dh, buffer, g.sx, g.sy, g.sw, g.sh, RasterOp::SrcCopy, view);
        for (const TileCopy& c : copies) MakeViewCopy(cache, screen.sheets, composed, c, view);
    } else {
        const bool scaled = g.dw != g.sw || g.dh != g.sh;
        const Surface* scaledGround = nullptr;
        for (std::size_t b = 0; b < blocks; ++b) {
            const bool changed = cache.prints[b] != cache.blockPrints[b] || (groundFlipped && cache.groundDiffers[b] != 0);
            if (!changed) continue;
            const std::size_t r = b / columns, k = b % columns;
            const ClipRect clip{cache.columnEdges[k], cache.rowEdges[r], cache.columnEdges[k + 1] - cache.columnEdges[k],
                                cache.rowEdges[r + 1] - cache.rowEdges[r]};
            if (scaled) {
                if (!scaledGround) scaledGround = &ScaledGround(cache, g, shown, layout);
                CopyRectClipped(composed, g.dx, g.dy, g.dw, g.dh, *scaledGround, 0, 0, g.dw, g.dh, RasterOp::SrcCopy, clip);
            } else {
                CopyRectClipped(composed, g.dx, g.dy, g.dw, g.dh, buffer, g.sx, g.sy, g.sw, g.sh, RasterOp::SrcCopy, clip);
            }
            for (int i = cache.listStart[b]; i < cache.listStart[b + 1]; ++i)
                MakeViewCopy(cache, screen.sheets, composed,
                             copies[static_cast<std::size_t>(cache.listCopies[static_cast<std::size_t>(i)])], clip);
            if (copyBlocks) BitBlt(window, clip.x, clip.y, clip.w, clip.h, composed, clip.x, clip.y, RasterOp::SrcCopy);
        }
    }
    if (!copyBlocks) BitBlt(window, view.x, view.y, view.w, view.h, composed, view.x, view.y, RasterOp::SrcCopy);

    // What reaches past the view is drawn on the window itself, in order, as a full redraw draws it.
    const ClipRect outside[4] = {{0, 0, window.Width(), view.y},
                                 {0, view.y + view.h, window.Width(), window.Height() - view.y - view.h},
                                 {0, view.y, view.x, view.h},
                                 {view.x + view.w, view.y, window.Width() - view.x - view.w, view.h}};
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (cache.reachesOut[i])
            for (const ClipRect& band : outside) MakeTileCopy(screen.sheets, window, copies[i], band);

    cache.blockPrints.swap(cache.prints);
    cache.valid = true;
    cache.layoutKey = layout;
    cache.colour = screen.sheets.colour.Stamp();
    cache.mask = screen.sheets.mask.Stamp();
    cache.ground[0] = ground[0];
    cache.ground[1] = ground[1];
    cache.shownBuffer = shown;
    return true;
}

// The whole view drawn straight onto the window.
void DrawWholeView(Screen& screen) {
    const GroundCopy g = PlanGround(screen);
    if (g.dw == g.sw && g.dh == g.sh) {
        BitBlt(screen.window, g.dx, g.dy, g.dw, g.dh, *g.buffer, g.sx, g.sy, RasterOp::SrcCopy);
    } else {
        StretchBlt(screen.window, g.dx, g.dy, g.dw, g.dh, *g.buffer, g.sx, g.sy, g.sw, g.sh, RasterOp::SrcCopy);
    }
    const ClipRect whole{0, 0, screen.window.Width(), screen.window.Height()};
    for (const TileCopy& copy : screen.viewCache.copies) MakeTileCopy(screen.sheets, screen.window, copy, whole);
}

}  // namespace

void PlanViewCopies(const Screen& screen, std::vector<TileCopy>& copies) {
    const GameWorld& world = screen.World();
    copies.clear();
    if (world.Mode == GameMode::SetComplete || world.Game.InBonusLevel) {
        PlanFallingScene(screen, copies);
    } else {
        PlanBoardObjects(screen, copies);
    }
}

bool ViewIsScaled(const Screen& screen) {
    const ViewGeometry& v = screen.view;
    return v.ViewWidth != v.ViewBoardWidth || v.ViewHeight != v.ViewBoardHeight;
}

void RedrawView(Screen& screen) {
    const ViewGeometry& v = screen.view;
    if (v.ViewWidth == 0 || v.ViewHeight == 0) return;
    const double started = screen.display.SlowDrawingWatch >= 1 ? TimeOfDay(screen) : 0.0;

    ViewCache& cache = screen.viewCache;
    PlanViewCopies(screen, cache.copies);
    const bool composed = DrawChangedBlocks(screen);
    if (!composed) {
        cache.valid = false;
        DrawWholeView(screen);
    }
    // The hint's marks lie over the board as the mode's message does: drawn on the window
    // after the view, so the composed blocks never hold them.
    const SurfaceStamp beforeOverlays = screen.window.Stamp();
    const GameWorld& world = screen.World();
    if (world.Mode != GameMode::SetComplete && !world.Game.InBonusLevel) DrawHintTrail(screen);
    ShowModeMessage(screen);
    ShowBanner(screen);
    // Anything drawn over the view now must be covered again next time: the whole view is copied then.
    cache.windowAfter = screen.window.Stamp();
    cache.windowHoldsView = composed && cache.windowAfter == beforeOverlays;

    if (screen.display.SlowDrawingWatch >= 1) WatchRedraw(screen, started);
}
