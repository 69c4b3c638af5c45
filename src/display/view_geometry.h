#pragma once
// Where the board view stands in the window, how much of the board it shows and from
// which board pixel, and how the ground buffers map onto the board. All in pixels.

struct ViewGeometry {
    int ViewLeft = 0, ViewTop = 0;                 // the view's top-left corner in the window
    int ViewWidth = 0, ViewHeight = 0;             // the view's size in the window
    int ViewBoardWidth = 0, ViewBoardHeight = 0;   // the part of the board shown, in board pixels
    int ScrollX = 0, ScrollY = 0;                  // the board pixel at the view's top-left corner
    int ScrollMaxX = 0, ScrollMaxY = 0;
    int BufferColumn = 0, BufferRow = 0;           // the board cell at the ground buffers' top-left
    int BufferColumns = 0, BufferRows = 0;         // the ground buffers' size in cells
    int InfoPanelLeft = 0, InfoPanelWidth = 0;
    int PaletteTop = 0, PaletteColumns = 0;
};

// The view options the user picks from the View menu.
struct ViewOptions {
    int InfoBarPosition = 0;        // 0 left, 1 right, 2 above and below
    bool ComplexAnimation = true;   // two ground buffers (moving water), pushed gate arrows
    bool Stretch = false;
    int EditorZoom = 1;             // 1 normal, 2 zoomed in, −2 zoomed out
};
