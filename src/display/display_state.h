#pragma once
// What the display keeps about the main window besides the view geometry: the client
// size, where the window's controls go (the layout computes it, the window applies it),
// the status area, the values last drawn in the information bar and the slow-drawing watch.

#include <array>
#include <cstdint>
#include <string>

#include "display/hint_trail.h"
#include "platform/text_drawer.h"

// A control of the main window: its rectangle in client pixels and whether it is shown.
struct ControlPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
};

// hscLevel or vscLevel: its place and its range (minimum 0), position and steps.
struct ScrollBarPlace {
    ControlPlace Place;
    int Max = 0;
    int Value = 0;
    int SmallChange = 36;   // one cell per arrow click
    int LargeChange = 36;
};

// The values the information bar shows, as last drawn.
struct InfoBarValues {
    std::array<int, 4> ApeCounts{};
    int Lives = 0;
    int Seconds = 0;
    long long Score = 0;
    int BonusCatch = 0;
    int KeysHeld = 0;
    int Aided = 0;
    std::string StatusText;
};

inline constexpr int kSplashButtonCount = 3;

struct DisplayState {
    int ScaleWidth = 540, ScaleHeight = 420;   // the client area, set by the window
    int ScrollBarSize = 17;                    // hscLevel's height, vscLevel's width

    ScrollBarPlace hscLevel, vscLevel;
    bool ScrollCornerShown = false;            // the square between two shown scroll bars
    ControlPlace cmbLevels{12, 8, 138, 21, false};
    // cmdSplash(0..2), at their places for the smallest window until the first layout moves them.
    std::array<ControlPlace, kSplashButtonCount> cmdSplash{{
        {18, 348, 160, 64, false}, {190, 348, 160, 64, false}, {362, 348, 160, 64, false}}};

    int PaletteSelection = 1;  // the editor's palette item 1..57 that carries the red frame
    int InfoBarPosition = 0;   // the position the layout used (Idle and Editing count as 0)
    int SplashPanelTop = 0;    // the start-up panel's top, for the status area below it
    TextRect StatusRect;       // right and bottom edges included
    InfoBarValues InfoBarCache;

    int FinalScreenWidth = 0, FinalScreenHeight = 0;   // the window's size in cells, for the final screen

    int SlowDrawingWatch = 0;        // −1 off for this run, 0 idle, 1..12 counting redraws
    double SlowDrawingTime = 0;      // seconds spent in the measured redraws
    double (*TimeOfDay)() = nullptr; // seconds; the steady clock when null (tests set their own)
    bool SlowDrawingNoticed = false; // the measured redraws were slow: the shell offers to stop stretching
    HintTrailCells HintTrail;        // the player's cell, then where a hint leads; empty without a hint
    std::string Banner;              // a line across the view's top (watching a run); empty for none
};
