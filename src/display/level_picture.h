#pragma once
// A small picture of a level's map for lists of levels: one block of colour per cell, the
// colours those the resize dialog's mini-map gives the same level, so the two agree.

#include <vector>

#include "levels/level_record.h"
#include "platform/surface.h"

struct Screen;

// The largest picture of a map: its cells are whole blocks of pixels inside this box.
inline constexpr int kLevelPictureWidth = 64;
inline constexpr int kLevelPictureHeight = 40;

// The block size in pixels for a map of this many cells: the largest that keeps the map
// within 64 × 40, at least 1 (a 40 × 40 map is 40 × 40 pixels).
int LevelPictureBlock(int width, int height);

// One picture per level: each character's colour is the average of its tile drawn as the
// editor draws it, on the level's own ground. The screen's sheets are only read; the level's
// ground tiles are made on a copy of them.
std::vector<Surface> DrawLevelPictures(const Screen& screen, const std::vector<LevelRecord>& levels);
