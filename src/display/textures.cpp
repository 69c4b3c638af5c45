#include "display/textures.h"

#include <algorithm>

#include "display/draw_tile.h"
#include "display/sprite_sheet.h"

namespace {

constexpr int kTileSize = 36;
constexpr int kBrickRowHeight = 9;

int HighestTexture(int style) { return style == BackStyle ? 6 : style == LakeStyle ? 1 : 2; }

// Replaces the colours of the slots that have a replacement in the w × h block at (x, y).
// A pixel takes the replacement of the first slot whose normal colour it has.
void ReplaceColours(Surface& surface, int x, int y, int w, int h, const StyleRecord& style) {
    bool anyReplacement = false;
    for (std::size_t i = 0; i < 4; ++i) {
        std::int32_t normal = style.NormalColours[i], replacement = style.ReplacementColours[i];
        if (normal >= 0 && replacement >= 0 && normal != replacement) anyReplacement = true;
    }
    if (!anyReplacement) return;
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(x + w, surface.Width()), y2 = std::min(y + h, surface.Height());
    for (int row = y1; row < y2; ++row) {
        Pixel* pixels = surface.Row(row);
        for (int column = x1; column < x2; ++column) {
            const std::int32_t colour = ColourFromPixel(pixels[column]);
            for (std::size_t i = 0; i < 4; ++i) {
                if (style.NormalColours[i] < 0 || style.NormalColours[i] != colour) continue;
                // A slot without a replacement keeps the colour as it is.
                if (style.ReplacementColours[i] >= 0) pixels[column] = PixelFromColour(style.ReplacementColours[i]);
                break;
            }
        }
    }
}

// Fills the free slots with the pattern's colours in reading order, each colour once.
void CollectColours(const Surface& surface, int x, int y, int w, int h, StyleRecord& style) {
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(x + w, surface.Width()), y2 = std::min(y + h, surface.Height());
    const int columns = std::max(x2 - x1, 0);
    const int count = columns * std::max(y2 - y1, 0);
    int next = 0;   // the next pixel to look at, counted in reading order
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (style.NormalColours[slot] != -1) continue;
        for (; next < count; ++next) {
            const std::int32_t colour = ColourFromPixel(surface.Row(y1 + next / columns)[x1 + next % columns]);
            if (std::find(style.NormalColours.begin(), style.NormalColours.end(), colour) != style.NormalColours.end()) {
                continue;
            }
            style.NormalColours[slot] = colour;
            style.ReplacementColours[slot] = colour;
            break;
        }
        if (next >= count) return;   // the pattern is used up
    }
}

// Copies the pattern to (x, y) of the destination, recolours it, makes wall bricks
// staggered, and tiles the result over w × h.
void MakeTexture(const Surface& sheet, Surface& dest, int x, int y, int w, int h, int style, const StyleRecord& record) {
    const TexturePattern pattern = PatternOf(style, record.Texture);
    BitBlt(dest, x, y, kPatternWidth, pattern.height, sheet, pattern.x, pattern.y, RasterOp::SrcCopy);
    ReplaceColours(dest, x, y, kPatternWidth, pattern.height, record);
    int height = pattern.height;
    if (style == WallStyle) {
        // A second row of bricks below the first, shifted by half a pattern.
        const int half = kPatternWidth / 2;
        BitBlt(dest, x, y + kBrickRowHeight, half, kBrickRowHeight, dest, x + half, y, RasterOp::SrcCopy);
        BitBlt(dest, x + half, y + kBrickRowHeight, half, kBrickRowHeight, dest, x, y, RasterOp::SrcCopy);
        height = 2 * kBrickRowHeight;
    }
    TileFill(dest, x, y, w, h, dest, x, y, kPatternWidth, height);
}

}  // namespace

TexturePattern PatternOf(int style, int texture) {
    style = std::clamp(style, 0, 2);
    texture = std::clamp(texture, 0, HighestTexture(style));
    switch (style) {
        case BackStyle: return texture <= 2 ? TexturePattern{96 + 18 * texture, 235, 12} : TexturePattern{306 + 18 * texture, 181, 18};
        case LakeStyle: return {18 * texture, 247, 12};
        default: return {269 + 18 * texture, 199, kBrickRowHeight};
    }
}

void BuildTexture(SpriteSheet& sheets, const LevelRecord& level, int style) {
    if (style < BackStyle || style > WallStyle) return;
    const StyleRecord& record = level.Styles[static_cast<std::size_t>(style)];
    MakeTexture(sheets.colour, sheets.colour, kTextureCellX + kTileSize * style, kTextureCellY, kTileSize,
                kTileSize, style, record);
}

void BuildTexture(SpriteSheet& sheets, const LevelRecord& level, int style, TextureMode mode, StyleRecord& working,
                  Surface& sample) {
    if (mode == TextureMode::GameTile) {
        BuildTexture(sheets, level, style);
        return;
    }
    BuildTexture(sheets.colour, style, mode, working, sample);
}

void BuildTexture(const Surface& sheet, int style, TextureMode mode, StyleRecord& working, Surface& sample) {
    if (style < BackStyle || style > WallStyle || mode == TextureMode::GameTile) return;
    if (mode == TextureMode::Collect) {
        const TexturePattern pattern = PatternOf(style, working.Texture);
        BitBlt(sample, 0, 0, kPatternWidth, pattern.height, sheet, pattern.x, pattern.y, RasterOp::SrcCopy);
        CollectColours(sample, 0, 0, kPatternWidth, pattern.height, working);
        return;
    }
    MakeTexture(sheet, sample, 0, 0, sample.Width(), sample.Height(), style, working);
}

void BuildGroundTiles(SpriteSheet& sheets, const LevelRecord& level) {
    AttachDrawingSurfaces(sheets);
    for (int style = BackStyle; style <= WallStyle; ++style) BuildTexture(sheets, level, style);
}
