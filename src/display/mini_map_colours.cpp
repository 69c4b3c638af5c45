#include "display/mini_map_colours.h"

#include "display/draw_tile.h"
#include "display/sprite_sheet.h"
#include "shell/context.h"

MiniMapColours MakeMiniMapColours(Context& ctx, std::string_view characters) {
    MiniMapColours colours;
    colours.fill(-1);
    AttachDrawingSurfaces(ctx);
    for (char c : characters) {
        DrawMapCharacter(ctx, ctx.sheets.colour, c, kScratchCellX, kScratchCellY, false);
        colours[static_cast<unsigned char>(c)] = AverageCellColour(ctx.sheets.colour, kScratchCellX, kScratchCellY);
    }
    return colours;
}
