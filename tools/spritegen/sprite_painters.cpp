/*
 * Builds one painter table by letting each picture group's add function fill in its own picture
 * names.
 */
#include "sprite_painters.h"

namespace spritegen {

PainterTable allPainters()
{
    PainterTable table;
    addApePainters(table);
    addPlayerPainters(table);
    addCreaturePainters(table);
    addFloorItemPainters(table);
    addGroundPainters(table);
    addTitleAndBarPainters(table);
    return table;
}

}  // namespace spritegen
