#pragma once
// What the rules ask of the outside world. A rule never plays a sound, draws or asks the
// user anything itself: it leaves its wishes here, and the shell carries them out after
// the rule returns, in a fixed order (sounds, the interface, the view, then questions).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A question the rules need answered before the game can go on.
enum class WorldQuestion : int {
    None = 0,
    OfferSkip,        // "skip to the next level?" after a long time on a failed level
    AskLevelNumber,   // the level to go to, after the typed code for it
};

// What an event of the player did to the level in play, told to the shell, which records
// every play so that it can be replayed.
struct PlayedInput {
    // The action of the game step that ran while Playing, as asked (a move towards the
    // pointer is not yet turned into a direction: the pointer's cell is in the input).
    std::optional<int> StepAction;
    std::string Typed;                                  // characters taken into the typed code words
    std::optional<std::pair<int, int>> ChosenCell;      // a click chose the controlled creature here
    bool operator==(const PlayedInput&) const = default;
    bool Any() const { return *this != PlayedInput{}; }
};

struct WorldRequests {
    std::vector<std::string> Sounds;      // by name, in the order asked for
    bool UpdateInterface = false;         // menus, buttons and the game clock follow the mode
    bool UpdateLevelList = false;
    bool GroundChanged = false;           // a level was filled: its ground tiles are made afresh
    bool LayoutView = false;              // the view laid out afresh for the level
    bool LayoutBringsPlayer = false;      // ... and scrolled to the player
    bool FinalScreen = false;             // the final screen is to be sized to the window
    bool KeepPlayerInView = false;
    bool DrawInfoBar = false;             // the values of the information bar that changed
    bool RedrawView = false;
    bool PresentView = false;             // show the window's picture now, within a step
    bool Minimise = false;                // the boss key
    bool ShowPopUpMenu = false;
    bool BackToEditor = false;            // a tested level ended: the editor takes its level back
    WorldQuestion Question = WorldQuestion::None;
    std::optional<std::int32_t> HighScore;   // a finished game's score, for the high-score table
    PlayedInput Played;                      // not a request: what the event did, for the recording

    // Whether anything at all was asked: every member counts, a new one included, so no
    // request can wait unseen for a later step.
    bool operator==(const WorldRequests&) const = default;
    bool Any() const { return *this != WorldRequests{}; }
};
