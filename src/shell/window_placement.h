#pragma once
// The main window's placement in the section "Main Form", in twips (1/1440 inch): restored
// at start-up inside the screen, stored at every resize and at exit.

class SettingsStorage;

#include "shell/settings_keys.h"

// The smallest client area of the main window, in pixels.
inline constexpr int kMinimumClientWidth = 540;
inline constexpr int kMinimumClientHeight = 420;

// How far the window's frame (title bar and borders, drawn by the desktop) reaches past
// the client area on each side, in twips. The desktop tells it only once the window is
// shown, so it is stored beside the outer placement: a window restored before it is shown
// gets its client area from the two, and comes back exactly as it was.
struct FrameMargins {
    long long Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct WindowPlacement {
    long long Left = 0, Top = 0, Width = 0, Height = 0;   // twips, the outer frame
    bool Maximised = false;
};

struct WindowSize {
    long long Width = 0, Height = 0;   // twips
};

// The smallest window: the smallest client area plus the window frame (outer size less
// client size, in pixels), converted with the screen's twips per pixel.
WindowSize MinimumWindowSize(double twipsPerPixelX, double twipsPerPixelY, int frameWidth, int frameHeight);

// The stored placement pulled inside the screen; a first start gives a centred window
// halfway between the minimum size and the screen size.
WindowPlacement RestorePlacement(const SettingsStorage& storage, WindowSize minimum, WindowSize screen);
// The stored frame margins of a window of that outer size: 0 when never stored, and never
// more than a quarter of the window on either axis.
FrameMargins RestoreFrameMargins(const SettingsStorage& storage, const WindowPlacement& placement);

enum class WindowState { Normal, Maximised, Minimised };

// Stores "Max", and for a window in its normal state its placement and frame margins too, so that a
// maximised window keeps its last normal placement. A minimised or hidden window stores nothing.
void SaveFormPosition(SettingsStorage& storage, WindowState state, bool visible, const WindowPlacement& normal,
                      const FrameMargins& frame = {});
