#pragma once
// The message line of the information bar and how long it stays while playing.

#include <string>

struct GameWorld;

struct StatusLine {
    std::string StatusText;     // "" for none
    int StatusLifetime = 0;     // countdown steps left while Playing; 0 = no limit
    bool operator==(const StatusLine&) const = default;
};

// Shows a text on the status line; a text set while Playing stays for 8 countdown steps.
void SetStatusText(GameWorld& world, const std::string& text, bool redraw = false);
// Counts the lifetime down (every second step while Playing) and clears the line at its end.
void CountDownStatus(GameWorld& world);
