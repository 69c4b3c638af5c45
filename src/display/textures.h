#pragma once
// The three ground tiles of a level (background, lakes, walls), made from a small pattern
// of the colour sheet with the level's colour replacements and tiled to 36 × 36; and the
// same for the colour and texture dialog's sample and colour list.

#include <array>
#include <span>
#include <string_view>

#include "levels/level_record.h"
#include "platform/surface.h"
#include "platform/ui_text.h"

struct SpriteSheet;

// The dialog's texture lists, numbered from 0, for the background, the lakes and the walls.
inline constexpr const char* kBackTextureNames[] = {Ui::Mark("Grass"), Ui::Mark("Sand"),   Ui::Mark("Ice"),
                                                    Ui::Mark("Earth"), Ui::Mark("Stone"),  Ui::Mark("Tiling"),
                                                    Ui::Mark("Stars")};
inline constexpr const char* kLakeTextureNames[] = {Ui::Mark("Normal"), Ui::Mark("Calm")};
inline constexpr const char* kWallTextureNames[] = {Ui::Mark("Normal"), Ui::Mark("Embossed"), Ui::Mark("Flat")};
inline constexpr std::array<std::span<const char* const>, 3> kTextureNames{
    std::span<const char* const>(kBackTextureNames), std::span<const char* const>(kLakeTextureNames),
    std::span<const char* const>(kWallTextureNames)};

// A texture's source pattern in the colour sheet: 18 pixels wide.
struct TexturePattern {
    int x = 0, y = 0, height = 0;
};
inline constexpr int kPatternWidth = 18;

// The pattern of a style's texture; the texture is held to the style's list.
TexturePattern PatternOf(int style, int texture);

enum class TextureMode : int {
    GameTile = 0,   // the level's style into its cell of the colour sheet
    Sample = 1,     // the dialog's working copy, tiled over the sample picture
    Collect = 2,    // fills the working copy's free slots with the texture's own colours
};

// GameTile mode: builds the level's tile of the style (0 background, 1 lakes, 2 walls).
void BuildTexture(SpriteSheet& sheets, const LevelRecord& level, int style);
// Sample and Collect modes, for the dialog: the texture is the working copy's Texture;
// the pattern is copied to the sample's top-left corner. GameTile mode ignores both.
void BuildTexture(SpriteSheet& sheets, const LevelRecord& level, int style, TextureMode mode, StyleRecord& working,
                  Surface& sample);
// The same with only the colour sheet, for the dialog's logic.
void BuildTexture(const Surface& sheet, int style, TextureMode mode, StyleRecord& working, Surface& sample);

// All three game tiles, after a level has been filled or its styles changed.
void BuildGroundTiles(SpriteSheet& sheets, const LevelRecord& level);
