#pragma once
// The action language in which a level's play is written down and played again: the
// recording of every play writes it, the command-line tool replays it, and a search over a
// level's futures speaks it.
//
// "." a tick of the game clock (nothing where the window's clock stands), L R U D moves,
// G grab, P drop, "TEXT" typing, @x,y a move towards a cell, !x,y a click on a cell,
// > carry on after a level, < take back the action before (a step, a click or a typed text;
// nothing at the level's start). Blanks between actions are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ReplayAction {
    enum class Kind { Tick, Act, Type, Pointer, Click, Proceed, Undo };
    Kind kind = Kind::Tick;
    int action = 0;        // Act: the game step's action (action::Left .. action::Drop)
    std::string text;      // Type: the characters typed
    int x = 0, y = 0;      // Pointer and Click: the board cell
    bool operator==(const ReplayAction&) const = default;
};

// The actions of a text; nothing, with the reason and its position in error, when a part
// cannot be read.
std::optional<std::vector<ReplayAction>> ParseReplayActions(std::string_view text, std::string* error);

// The text of one action and of a list, which parses back to the same actions. A typed
// text must not hold a quote (no parsed text does).
std::string FormatReplayAction(const ReplayAction& replayAction);
std::string FormatReplayActions(const std::vector<ReplayAction>& actions);

// The action that writes down a game step with this action: a move towards the pointer
// names the pointer's cell; a step without a move of its own is a tick.
ReplayAction StepReplayAction(int stepAction, int pointerCellX, int pointerCellY);

// A typed character as the action language writes it. Capital letters become small ones,
// which the code words read alike and no key binding takes from typing; a quote, which
// cannot stand inside a typed text, and characters outside ASCII become "~", which like
// them belongs to no code word.
char ReplayableCharacter(char c);
