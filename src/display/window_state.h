#pragma once
// Which menu entries, buttons and lists of the main window are shown, enabled, checked and
// how they are captioned in each game mode. The window applies the record; nothing here
// knows about widgets.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/view_geometry.h"
#include "game/game_mode.h"

struct Screen;

// What the menus depend on, gathered from the game, the level set and the saved games.
struct InterfaceInputs {
    GameMode Mode = GameMode::Idle;
    bool Testing = false;
    bool Practice = false;   // a level played alone: no game to save, no level to skip to
    bool InBonusLevel = false;
    long LevelTicks = 0;
    int LevelCount = 0;
    int CurrentLevel = 0;
    std::string SetPath;
    std::string StandardSetPath;
    bool Loaded = false;
    int LastSavedSlot = 0;
    std::string LastSavedName;
    // "Previous" keeps its visibility while skipping is offered, and its separator follows it.
    bool PreviousLevelShown = false;
    // The options the check marks show, and whether the set has unsaved changes (the caption).
    bool SoundOn = true;
    bool RewindAllowed = true;
    int SpeedSetting = 2;
    ViewOptions View;
    bool Modified = false;
    // The editor's next undo and redo steps by name; "" when there is none.
    std::string UndoName;
    std::string RedoName;
};


// One entry's settings; an empty optional leaves that property as it is.
struct EntryState {
    std::optional<bool> Visible;
    std::optional<bool> Enabled;
    std::optional<bool> Checked;
    std::optional<std::string> Caption;
};

// The window's caption: the program's title, and while editing the set's file name first
// (a path's last part, in the system's own bytes) with "*" for unsaved changes.
struct CaptionState {
    bool NamesSet = false;
    std::string FileName;   // "Untitled.qby" for a set never saved
    bool Modified = false;
};

struct InterfaceState {
    // Keyed by the control's object name: "mnuSaveGame_0" for mnuSaveGame(0), "cmdSplash_1", ...
    std::vector<std::pair<std::string, EntryState>> Entries;
    bool ClockEnabled = false;   // timAnimate
    CaptionState Caption;

    const EntryState* Find(const std::string& name) const;
    // Shown when the record sets it so; false when it is hidden or left alone.
    bool IsVisible(const std::string& name) const;
};

// Conditions the table is written in.
bool OtherSetLoaded(const InterfaceInputs& in);
bool GameInProgress(const InterfaceInputs& in);
bool CanSkip(const InterfaceInputs& in);

InterfaceState ComputeInterfaceState(const InterfaceInputs& in);
