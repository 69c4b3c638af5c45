/*
 * Fits a text to its field, turns each character into a rectangle in one row of the sprite sheet,
 * and copies them one by one. The pen runs rightwards from x, or leftwards from the field's right
 * edge. Characters other than digits, '+', '-', ':', 'K' and space are dropped before drawing. The
 * field, or with no field each glyph's room, is cleared to black unless drawing masked.
 */
#include "display/bar_text.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "display/screen.h"
#include "game/game_world.h"
#include "platform/text_utils.h"

namespace {

constexpr int kLineHeight = 24;
constexpr int kGlyphGap = 2;
constexpr int kGlyphRow = 211;
// Room taken by one character when working out how many fit a field.
constexpr int kCharacterPitch = 20;

struct Glyph {
    int x = 0, y = kGlyphRow, width = 0, height = kLineHeight;
    bool picture = true;
};

std::optional<Glyph> GlyphOf(char c) {
    static constexpr int kDigitX[] = {0, 18, 28, 43, 58, 74, 89, 107, 123, 140};
    static constexpr int kDigitWidth[] = {18, 10, 15, 15, 16, 15, 18, 16, 17, 17};
    if (c >= '0' && c <= '9') return Glyph{kDigitX[c - '0'], kGlyphRow, kDigitWidth[c - '0'], kLineHeight, true};
    switch (c) {
        case '+': return Glyph{157, 218, 17, 17, true};
        case '-': return Glyph{157, 211, 17, 7, true};
        case ':': return Glyph{174, kGlyphRow, 7, kLineHeight, true};
        case 'K': return Glyph{181, kGlyphRow, 18, kLineHeight, true};
        // A space takes room and is cleared like the others, but nothing is copied for it.
        case ' ': return Glyph{0, kGlyphRow, 18, kLineHeight, false};
        default: return std::nullopt;
    }
}

// The number a text starts with, as a lenient reader takes it ("9:59" reads 9).
double LeadingValue(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

std::string FitBarText(const std::string& text, int fieldWidth) {
    // A 38-pixel field gives (38 + 2) / 20 = 2 characters. A zero or negative field, or one under
    // 18 pixels where fits is 0, returns the text unchanged.
    const int fits = (fieldWidth + 2) / kCharacterPitch;
    if (fieldWidth <= 0 || fits <= 0 || static_cast<int>(text.size()) <= fits) return text;
    std::string shown = text;
    double value = 0;
    if (ReadNumber(text, &value) && fits > 2) shown = std::to_string(RoundHalfEven(value / 1000)) + "K";
    // The sign comes from the number at the text's start: "-500" in 2 characters becomes "--",
    // while zero or no number gives '-' as well.
    if (static_cast<int>(shown.size()) > fits) shown = std::string(static_cast<std::size_t>(fits), LeadingValue(text) > 0 ? '+' : '-');
    return shown;
}

int DrawBarText(Screen& screen, Surface& surface, const std::string& text, int x, int y, int fieldWidth,
                bool rightAlign, bool masked) {
    const std::string shown = FitBarText(text, fieldWidth);
    if (fieldWidth > 0 && !masked) surface.FillRect(x, y, fieldWidth, kLineHeight, kBlackPixel);

    std::vector<Glyph> glyphs;
    for (char c : shown)
        if (auto glyph = GlyphOf(c)) glyphs.push_back(*glyph);
    const int count = static_cast<int>(glyphs.size());
    // Without a field, only the room of each drawn glyph is blackened, so text around it is kept.
    const bool clearEach = fieldWidth <= 0 && !masked;

    int total = 0;
    int pen = rightAlign ? x + fieldWidth : x;
    for (int k = 0; k < count; ++k) {
        // Right-aligned, the characters go from the last one backwards, each gap on the left.
        const int index = rightAlign ? count - 1 - k : k;
        const Glyph& g = glyphs[static_cast<std::size_t>(index)];
        const bool gap = k < count - 1;
        const int room = g.width + (gap ? kGlyphGap : 0);
        const int left = rightAlign ? pen - g.width : pen;
        // Right-aligned, the gap lies left of the glyph, so the cleared rectangle starts that far
        // before it.
        if (clearEach) surface.FillRect(rightAlign ? left - (gap ? kGlyphGap : 0) : left, y, room, kLineHeight, kBlackPixel);
        if (g.picture) {
            // Shorter glyphs sit centred in the 24-pixel line: '-' (7 high) starts 8 down and '+'
            // (17 high) starts 3 down.
            const int top = y + (kLineHeight - g.height) / 2;
            if (masked) {
                // AND with the mask, then XOR with the colour, leaves the background wherever the
                // mask lets it through.
                BitBlt(surface, left, top, g.width, g.height, screen.sheets.mask, g.x, g.y, RasterOp::SrcAnd);
                BitBlt(surface, left, top, g.width, g.height, screen.sheets.colour, g.x, g.y, RasterOp::SrcInvert);
            } else {
                BitBlt(surface, left, top, g.width, g.height, screen.sheets.colour, g.x, g.y, RasterOp::SrcCopy);
            }
        }
        pen = rightAlign ? left - (gap ? kGlyphGap : 0) : left + room;
        total += room;
    }
    // Gaps come between glyphs only: "10" gives 10 + 2 + 18 = 30.
    return total;
}
