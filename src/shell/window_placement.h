#pragma once
// The main window's placement in the section "Main Form", in twips (1/1440 inch): restored
// at start-up inside the screen, stored at every resize and at exit.

class SettingsStorage;

inline constexpr const char* kMainFormSection = "Main Form";

// The smallest client area of the main window, in pixels.
inline constexpr int kMinimumClientWidth = 540;
inline constexpr int kMinimumClientHeight = 420;

struct WindowPlacement {
    long long Left = 0, Top = 0, Width = 0, Height = 0;   // twips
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

enum class WindowState { Normal, Maximised, Minimised };

// Stores "Max", and for a window in its normal state its placement too, so that a
// maximised window keeps its last normal placement. A minimised or hidden window stores nothing.
void SaveFormPosition(SettingsStorage& storage, WindowState state, bool visible, const WindowPlacement& normal);
