/*
 * Keeps the colour and texture dialog's state in a StyleDialog. OpenStyleDialog and ChooseTexture
 * build the four colour rows by running BuildTexture in Collect mode. The edit functions change
 * Used, and StoreRows copies the rows into Working after every change. DrawStyleSample draws
 * Working through BuildTexture in Sample mode, and ApplyStyle writes Working into the level's
 * style record. A hidden row is stored as -1 in both colour arrays. Colours hold red in the low
 * byte, green in the next byte and blue in the third.
 */
#include "shell/style_dialog.h"

#include <algorithm>

#include "display/textures.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

constexpr const char* kStyleNames[] = {Ui::Mark("Background"), Ui::Mark("Lakes"), Ui::Mark("Walls")};
constexpr int kPaletteRows = 6;
constexpr int kPaletteColumns = 37;

int HighestTexture(int style) { return style == BackStyle ? 6 : style == LakeStyle ? 1 : 2; }

// Callers check that the row is 0..3 before using it as an index.
std::size_t Slot(int row) { return static_cast<std::size_t>(row); }

// The rows into the working copy: a hidden row is a free slot.
void StoreRows(StyleDialog& dialog) {
    dialog.Working.Texture = static_cast<std::int16_t>(dialog.Texture);
    for (std::size_t i = 0; i < 4; ++i) {
        dialog.Working.NormalColours[i] = dialog.Shown[i] ? dialog.Normal[i] : -1;
        dialog.Working.ReplacementColours[i] = dialog.Shown[i] ? dialog.Used[i] : -1;
    }
}

// Channel 0 is the low byte: for 0x336699, channel 0 gives 0x99 and channel 2 gives 0x33.
int Channel(std::int32_t colour, int channel) { return (colour >> (8 * channel)) & 0xFF; }

}  // namespace

StyleDialog OpenStyleDialog(const LevelRecord& level, int style, const Surface& sheet) {
    StyleDialog dialog;
    // Styles out of range are clamped, so every index into Styles and kTextureNames below stays
    // within 0..2.
    dialog.Style = std::clamp(style, 0, 2);
    dialog.Caption = Ui::Format(Ui::Tr("Colour and texture - %1"), {Ui::Tr(kStyleNames[dialog.Style])});
    for (const char* name : kTextureNames[static_cast<std::size_t>(dialog.Style)]) dialog.Textures.push_back(Ui::Tr(name));
    const int stored = level.Styles[static_cast<std::size_t>(dialog.Style)].Texture;
    // A stored texture out of range is clamped for the list. The clamped value then differs from
    // the stored one, so ChooseTexture shows no own replacements: a lakes texture stored as 9
    // opens as 1 with default rows.
    ChooseTexture(dialog, level, std::clamp(stored, 0, HighestTexture(dialog.Style)), sheet);
    return dialog;
}

void ChooseTexture(StyleDialog& dialog, const LevelRecord& level, int texture, const Surface& sheet) {
    dialog.Texture = std::clamp(texture, 0, HighestTexture(dialog.Style));
    const StyleRecord& stored = level.Styles[static_cast<std::size_t>(dialog.Style)];
    StyleRecord working;
    working.Texture = static_cast<std::int16_t>(dialog.Texture);
    for (std::size_t i = 0; i < 4; ++i) {
        // The level's replacements carry over only when the chosen texture is the stored one; any
        // other texture starts with every slot at -1.
        const bool own = dialog.Texture == stored.Texture;
        working.NormalColours[i] = own ? stored.NormalColours[i] : -1;
        working.ReplacementColours[i] = own ? stored.ReplacementColours[i] : -1;
    }
    // This surface is thrown away: Collect mode runs here only for the colours it leaves in
    // working, which are read back below.
    Surface scratch(kPatternWidth, 18);
    BuildTexture(sheet, dialog.Style, TextureMode::Collect, working, scratch);
    for (std::size_t i = 0; i < 4; ++i) {
        // A slot that is still negative after collecting is a hidden row.
        dialog.Shown[i] = working.NormalColours[i] >= 0;
        dialog.Normal[i] = working.NormalColours[i];
        // A free slot's replacement means nothing, whatever it holds.
        dialog.Used[i] = !dialog.Shown[i] ? -1
                         : working.ReplacementColours[i] >= 0 ? working.ReplacementColours[i]
                                                              : working.NormalColours[i];
    }
    StoreRows(dialog);
}

void SetColourUsed(StyleDialog& dialog, int row, std::int32_t colour) {
    // Rows outside 0..3 and hidden rows are ignored, and the colour is clamped to 24 bits.
    if (row < 0 || row > 3 || !dialog.Shown[Slot(row)]) return;
    dialog.Used[Slot(row)] = std::clamp(colour, 0, 0xFFFFFF);
    StoreRows(dialog);
}

void ResetColours(StyleDialog& dialog) {
    for (std::size_t i = 0; i < 4; ++i)
        if (dialog.Shown[i]) dialog.Used[i] = dialog.Normal[i];
    StoreRows(dialog);
}

std::int32_t AdjustColour(std::int32_t colour, ColourAdjustment adjustment) {
    // The factors are single-precision values.
    constexpr float kMore = 1.35f, kLess = 0.7407407f, kDarker = 0.8f, kBrighter = 1.2f;
    // Only the factor for the chosen adjustment differs from 1.
    std::array<float, 3> f{1.0f, 1.0f, 1.0f};
    switch (adjustment) {
        case ColourAdjustment::IncreaseRed: f[0] = kMore; break;
        case ColourAdjustment::DecreaseRed: f[0] = kLess; break;
        case ColourAdjustment::IncreaseGreen: f[1] = kMore; break;
        case ColourAdjustment::DecreaseGreen: f[1] = kLess; break;
        case ColourAdjustment::IncreaseBlue: f[2] = kMore; break;
        case ColourAdjustment::DecreaseBlue: f[2] = kLess; break;
        case ColourAdjustment::Darker: f = {kDarker, kDarker, kDarker}; break;
        case ColourAdjustment::Brighter: f = {kBrighter, kBrighter, kBrighter}; break;
    }
    std::int32_t result = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const double factor = f[static_cast<std::size_t>(channel)];
        // Each channel is scaled about -64 rather than 0, as c·f + (f−1)·64. Red 100 with Increase
        // red gives 135 + 22.4 = 157.4, stored as 157. Brighter turns a channel of 0 into 12.8,
        // stored as 13.
        const double value = Channel(colour, channel) * factor + (factor - 1) * 64;
        result |= static_cast<std::int32_t>(RoundHalfEven(std::clamp(value, 0.0, 255.0))) << (8 * channel);
    }
    return result;
}

void AdjustColours(StyleDialog& dialog, ColourAdjustment adjustment, int row) {
    for (int i = 0; i < 4; ++i) {
        // Hidden rows are always skipped. With row −1 every shown row changes; otherwise only the
        // matching row changes.
        if (!dialog.Shown[Slot(i)] || (row >= 0 && row != i)) continue;
        dialog.Used[Slot(i)] = AdjustColour(dialog.Used[Slot(i)], adjustment);
    }
    StoreRows(dialog);
}

std::string RgbLabel(std::int32_t colour) {
    // Shows each channel as a rounded percentage of 255: 128 / 2.55 = 50.2 gives "50%".
    auto percent = [&](int channel) { return std::to_string(RoundHalfEven(Channel(colour, channel) / 2.55)) + "%"; };
    return Ui::Format(Ui::Tr("Red %1\r\nGreen %2\r\nBlue %3"), {percent(0), percent(1), percent(2)});
}

std::int32_t PaletteColour(int row, int column) {
    row = std::clamp(row, 0, kPaletteRows - 1);
    column = std::clamp(column, 0, kPaletteColumns - 1);
    // The last column is grey, with the same value in all three channels: row 5 gives 255 ×
    // 0x010101 = 0xFFFFFF.
    if (column == kPaletteColumns - 1) return row * 51 * 0x010101;
    // Columns 0..35 step red by column % 6 and green by column / 6, and rows step blue, each in
    // steps of 51. Row 2, column 8 gives red 102, green 51 and blue 102, that is 0x663366.
    return (column % 6) * 51 + 256 * ((column / 6) * 51) + 65536 * (row * 51);
}

void PaintColourPalette(Surface& palette) {
    // The box size is the surface size divided with integer division, so pixels beyond 37 whole
    // boxes across or 6 down are left unpainted.
    const int boxWidth = palette.Width() / kPaletteColumns, boxHeight = palette.Height() / kPaletteRows;
    for (int row = 0; row < kPaletteRows; ++row)
        for (int column = 0; column < kPaletteColumns; ++column)
            palette.FillRect(column * boxWidth, row * boxHeight, boxWidth, boxHeight,
                             PixelFromColour(PaletteColour(row, column)));
}

std::int32_t PaletteColourAt(const Surface& palette, int x, int y) {
    // Reads the colour back from the painted surface rather than working out the box from x and y.
    return ColourFromPixel(palette.GetPixel(x, y));
}

void DrawStyleSample(StyleDialog& dialog, const Surface& sheet, Surface& sample) {
    // The rows are stored first so the sample shows the latest edits.
    StoreRows(dialog);
    sample.Fill(kBlackPixel);
    BuildTexture(sheet, dialog.Style, TextureMode::Sample, dialog.Working, sample);
}

bool ApplyStyle(StyleDialog& dialog, LevelRecord& level) {
    StoreRows(dialog);
    StyleRecord& style = level.Styles[static_cast<std::size_t>(dialog.Style)];
    const StyleRecord before = style;
    style.Texture = dialog.Working.Texture;
    for (std::size_t i = 0; i < 4; ++i) {
        // A colour used as it is replaces nothing: the slot stays free, as the level file
        // would give it back, so an OK that changes nothing leaves the record as it was.
        const bool replaced = dialog.Working.NormalColours[i] >= 0 &&
                              dialog.Working.ReplacementColours[i] >= 0 &&
                              dialog.Working.NormalColours[i] != dialog.Working.ReplacementColours[i];
        style.NormalColours[i] = replaced ? dialog.Working.NormalColours[i] : -1;
        // A slot that is not replaced keeps the record's old replacement value, so a slot that was
        // already free compares equal to before.
        style.ReplacementColours[i] = replaced ? dialog.Working.ReplacementColours[i] : before.ReplacementColours[i];
    }
    // True when the texture or any slot differs from the record as it was before OK.
    return !(style == before);
}
