/*
 * Grows a normal window back to its minimum client size. The frame thickness is kept, and the last
 * left or top edge is restored so that dragging that edge does not move the window.
 */
#include "display/window_size.h"

void EnforceMinimumSize(WindowFrame& window, int minimumClientWidth, int minimumClientHeight, int& lastLeft,
                        int& lastTop) {
    if (!window.Normal) return;
    // The frame thickness is outer size minus client size. It does not change while the size is
    // corrected.
    const int frameWidth = window.Width - window.ClientWidth;
    const int frameHeight = window.Height - window.ClientHeight;
    if (minimumClientWidth + frameWidth > window.Width) {
        window.Width = minimumClientWidth + frameWidth;
        window.ClientWidth = minimumClientWidth;
        if (window.Visible) window.Left = lastLeft;
    }
    if (minimumClientHeight + frameHeight > window.Height) {
        window.Height = minimumClientHeight + frameHeight;
        window.ClientHeight = minimumClientHeight;
        if (window.Visible) window.Top = lastTop;
    }
    // Recorded on every call, so the next correction returns the window to these edges.
    lastLeft = window.Left;
    lastTop = window.Top;
}
