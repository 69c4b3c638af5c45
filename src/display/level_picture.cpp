/*
 * Draws map thumbnails through a scratch Screen whose world is in Editing mode, so tiles are drawn
 * with the editor's look. For each level, the ground tiles are built on scratch's sheets and
 * MakeMiniMapColours averages each character's tile. Then one filled block is written per cell.
 */
#include "display/level_picture.h"

#include <algorithm>
#include <string>

#include "display/mini_map_colours.h"
#include "display/screen.h"
#include "display/textures.h"
#include "game/game_world.h"
#include "levels/validation.h"

// For example, a 20 × 10 map takes min(64 / 20, 40 / 10) = 3. A map wider than 64 cells gives 0,
// which is raised to 1, so its picture is larger than the box.
int LevelPictureBlock(int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    return std::max(1, std::min(kLevelPictureWidth / width, kLevelPictureHeight / height));
}

std::vector<Surface> DrawLevelPictures(const Screen& screen, const std::vector<LevelRecord>& levels) {
    // The tiles look as the editor shows them (apes neither glad nor sad, nothing animated),
    // whatever the game in progress is doing.
    GameWorld editing;
    editing.Mode = GameMode::Editing;
    Screen scratch(editing);
    // Ground tiles and scratch-cell drawing go to scratch.sheets, so the screen passed in is only
    // read from.
    scratch.sheets = screen.sheets;

    std::vector<Surface> pictures;
    pictures.reserve(levels.size());
    for (const LevelRecord& level : levels) {
        // A map with zero width or height is treated as 1 cell, so the picture is never empty.
        const int width = std::max<int>(level.Width, 1), height = std::max<int>(level.Height, 1);
        // Every cell of an object holds the object's character.
        std::string cells = SpreadObjects(level, level.Map, '\0');
        // Pads with '.' or cuts to exactly width * height, so every index below is in range.
        cells.resize(static_cast<std::size_t>(width * height), '.');
        // '.' is always measured, because the picture's background takes its colour.
        std::string characters = ".";
        for (char c : cells)
            if (characters.find(c) == std::string::npos) characters += c;

        BuildGroundTiles(scratch.sheets, level);
        const MiniMapColours colours = MakeMiniMapColours(scratch, characters);
        // A character with no colour (-1) is clamped to 0 and drawn as black.
        auto pixelOf = [&colours](char c) { return PixelFromColour(std::max(colours[static_cast<unsigned char>(c)], 0)); };

        const int block = LevelPictureBlock(width, height);
        // The picture starts in the colour of '.', so '.' cells need no fill.
        Surface picture(width * block, height * block, pixelOf('.'));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const char c = cells[static_cast<std::size_t>(x + y * width)];
                if (c != '.') picture.FillRect(x * block, y * block, block, block, pixelOf(c));
            }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}
