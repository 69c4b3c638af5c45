#pragma once
// The logic of the colour and texture dialog frmStyle for one of the level's three styles:
// the texture list, the four colour rows ("Normal colour", "Colour used"), the hidden
// colour palette, the colour adjustments, "Reset colours", the RGB label, the sample drawn
// by the real texture code, and OK, which gives the level the working copy.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "levels/level_record.h"
#include "platform/surface.h"
#include "platform/ui_text.h"

struct StyleDialog {
    int Style = 0;                       // 0 background, 1 lakes, 2 walls
    std::string Caption;                 // "Colour and texture - Background"
    std::vector<std::string> Textures;   // cmbTexture's entries
    int Texture = 0;                     // its selection
    std::array<bool, 4> Shown{};         // the colour rows shown
    std::array<std::int32_t, 4> Normal{-1, -1, -1, -1};   // lblDefColour(i)
    std::array<std::int32_t, 4> Used{-1, -1, -1, -1};     // lblNewColour(i)
    StyleRecord Working;                 // the rows stored, as the sample draws them
};

StyleDialog OpenStyleDialog(const LevelRecord& level, int style, const Surface& sheet);
// Another texture chosen in the list: its colour rows, with the level's own replacements
// when it is the level's texture.
void ChooseTexture(StyleDialog& dialog, const LevelRecord& level, int texture, const Surface& sheet);
// A click on the palette for row 0..3: the row's "Colour used".
void SetColourUsed(StyleDialog& dialog, int row, std::int32_t colour);
// "Reset colours": every shown row uses its normal colour again.
void ResetColours(StyleDialog& dialog);

// The entries of the menu "AdjustColours", in order.
enum class ColourAdjustment : int {
    IncreaseRed, DecreaseRed, IncreaseGreen, DecreaseGreen, IncreaseBlue, DecreaseBlue, Darker, Brighter
};
inline constexpr std::array<const char*, 8> kColourAdjustmentNames{
    Ui::Mark("Increase red"),  Ui::Mark("Decrease red"),  Ui::Mark("Increase green"), Ui::Mark("Decrease green"),
    Ui::Mark("Increase blue"), Ui::Mark("Decrease blue"), Ui::Mark("Darker"),         Ui::Mark("Brighter")};
std::int32_t AdjustColour(std::int32_t colour, ColourAdjustment adjustment);
// The adjustment on one row, or on every shown row when row is −1.
void AdjustColours(StyleDialog& dialog, ColourAdjustment adjustment, int row);

// lblRGB for a colour: "Red 50%", CR LF, "Green 0%", CR LF, "Blue 100%".
std::string RgbLabel(std::int32_t colour);
// The hidden palette: 6 rows by 37 columns of boxes; the last column greys.
std::int32_t PaletteColour(int row, int column);
void PaintColourPalette(Surface& palette);
// The palette colour under a pixel of the painted palette.
std::int32_t PaletteColourAt(const Surface& palette, int x, int y);

// Stores the rows into the working copy and draws the sample with it.
void DrawStyleSample(StyleDialog& dialog, const Surface& sheet, Surface& sample);
// OK: the level's style takes the texture and the rows. The caller makes the ground tiles
// again, lays the view out, and marks the set Modified. True when the style changed.
bool ApplyStyle(StyleDialog& dialog, LevelRecord& level);
