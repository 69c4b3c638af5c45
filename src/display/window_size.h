#pragma once
// Keeping a resizable window from becoming smaller than its minimum client area. Sizes
// are in pixels here; the window converts from the twips it stores placements in.

struct WindowFrame {
    int Left = 0, Top = 0;                  // outer placement
    int Width = 0, Height = 0;              // outer size, frame included
    int ClientWidth = 0, ClientHeight = 0;  // inside the frame
    bool Normal = true;                     // neither minimised nor maximised
    bool Visible = true;
};

// Widens (heightens) a normal window whose client area fell below the minimum; a visible
// window then keeps its last left (top) edge, so dragging the left or top edge past the
// minimum does not move it. The last left and top are updated.
void EnforceMinimumSize(WindowFrame& window, int minimumClientWidth, int minimumClientHeight, int& lastLeft,
                        int& lastTop);
