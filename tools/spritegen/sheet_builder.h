// Paints every picture of the layout table into its rectangle and derives the
// colour and mask sheets the game copies its sprites from.
#pragma once

#include "sprite_painters.h"

#include <QImage>
#include <QStringList>

namespace spritegen {

struct SpriteSheets {
    QImage colour;  // black wherever no sprite is
    QImage mask;    // black on sprite pixels, white elsewhere
    QStringList problems;  // missing painters, clashing overlaps, holes in opaque pictures
};

SpriteSheets buildSpriteSheets(const PainterTable& painters);

}  // namespace spritegen
