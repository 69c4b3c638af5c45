#pragma once
#include "platform/ui_text.h"
// Rewinding during play: the rewind control takes the level in play back one step of the
// game clock at a time, to the level's start at most, across lost lives and from a failed
// level. It is an aid: the game is marked and its score enters no high-score table.

struct Context;

// The message of the first rewind in a game that could enter the high-score table.
inline constexpr const char* kRewindAidedMessage =
    Ui::Mark("Rewound: this game's score will not enter the high-score table");

// The rewind control acts now: rewinding is allowed and the level in play (not a bonus
// level) is being played or has just been failed.
bool RewindOffered(const Context& ctx);
// One press of the rewind control: the level one step back, the game marked as aided (said
// once per game), and the window brought up to date. False when nothing was taken back.
bool RewindByPlayer(Context& ctx);
// Options › Allow rewind: switched and written at once.
void ToggleAllowRewind(Context& ctx);
