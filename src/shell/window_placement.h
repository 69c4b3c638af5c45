#pragma once
// The main window's placement in the section "Main Form", in twips (1/1440 inch): restored
// at start-up inside the screen, stored at every resize and at exit.

#include <optional>

#include "shell/settings_keys.h"

class SettingsStorage;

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
// frame: the desktop's frame, once the desktop has framed the window. Before that the outer frame
// is the client area alone: the stored margins stand, and the placement is widened by them, so the
// next start still gets the same client area. storePosition: false where the desktop reports no
// real position (Wayland): "Left" and "Top" keep what they hold.
void SaveFormPosition(SettingsStorage& storage, WindowState state, bool visible, const WindowPlacement& normal,
                      const std::optional<FrameMargins>& frame = std::nullopt, bool storePosition = true);

// ---- The same in the desktop's pixels, for the window ----

struct PixelRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PixelMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const PixelMargins&) const = default;
};

// The screen the window is placed on.
struct PlacementScreen {
    PixelRect Available;                    // its free area (without the desktop's panels)
    double TwipsPerPixelX = 15, TwipsPerPixelY = 15;
    int ChromeWidth = 0, ChromeHeight = 0;  // the window's own parts around the view (the menu bar)
    bool Positions = true;                  // false where a window cannot be placed (Wayland)
};

struct RestoredWindow {
    PixelRect Client;        // where the client area goes
    bool Place = true;       // false: only the client's size is applied, the desktop places it
    bool Maximised = false;
};

// The stored placement for this screen: the outer frame inside the available area, and the
// client area within it. frame: the desktop's frame when the window is shown already; before
// that the stored margins stand in for it (none stored: no frame).
RestoredWindow RestoreWindow(const SettingsStorage& storage, const PlacementScreen& screen,
                             const std::optional<PixelMargins>& frame);

// Once the desktop has framed a restored window: the client area moved, and shrunk where it
// must be, so that the whole window, title bar included, lies inside the available area. The
// client never gets smaller than minimumClient; a window that still does not fit keeps its
// title bar on the screen at the available area's top-left.
PixelRect FitFramedWindow(const PixelRect& client, const PixelMargins& frame, const PixelRect& available,
                          int minimumClientWidth, int minimumClientHeight);
