#pragma once

// The one mode the program is in; everything the window does depends on it.
enum class GameMode : int {
    Editing = -1,
    Idle = 0,           // the start-up screen
    LevelIntro = 1,     // a level is set up and waits for a key
    Playing = 2,
    Paused = 3,
    LevelFailed = 4,
    LevelComplete = 5,
    GameOver = 6,
    SetComplete = 7,
};

// The modes in which the game clock runs (the start-up level and the final screen animate);
// in the others a clock tick never happens.
constexpr bool GameClockRuns(GameMode mode) {
    return mode == GameMode::Playing || mode == GameMode::Idle || mode == GameMode::SetComplete;
}
