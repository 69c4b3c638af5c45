#pragma once
// What the display owns: the sprite sheets, the view geometry and options, the window's
// picture and the ground buffers behind it, the places of the window's controls. It draws
// the game's world, which it only reads.

#include <array>

#include "display/display_state.h"
#include "display/sprite_sheet.h"
#include "display/view_cache.h"
#include "display/view_geometry.h"
#include "platform/surface.h"
#include "platform/text_drawer.h"

struct GameWorld;

struct Screen {
    explicit Screen(const GameWorld& shown) : world_(&shown) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The world this screen shows.
    const GameWorld& World() const { return *world_; }

    SpriteSheet sheets;                     // picSource(0) colour, picSource(1) mask
    ViewGeometry view;
    ViewOptions viewOptions;
    Surface window;                         // the main window's client area
    std::array<Surface, 2> groundBuffers;   // picDraw(0), picDraw(1): the Terrain layer in frames 0 and 1
    DisplayState display;                   // client size, control places, status area, info bar cache
    ViewCache viewCache;                    // what the last redraw of the view left for the next
    FixedWidthTextDrawer plainText;
    TextDrawer* textDrawer = &plainText;    // the window installs the desktop's text drawing

private:
    const GameWorld* world_;
};
