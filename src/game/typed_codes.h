#pragma once
// Code words typed during a game, which switch special modes, give extra lives and time,
// jump to a level or choose the creature the player controls.

#include <string_view>

struct Context;

// Special-mode bits of CheatFlags.
namespace cheat {
inline constexpr int AltPortrait = 1;
inline constexpr int NoClipping = 2;
inline constexpr int GoodBehaviour = 4;
inline constexpr int Invincibility = 8;
inline constexpr int ChooseCreature = 16;
inline constexpr int NoForce = 32;
inline constexpr int RepelBeasts = 64;
}  // namespace cheat

// One typed character (its character code).
void KeyPress(Context& ctx, int character);
// True when TypedKeys ends with the word and the mode bit changed (or bit is 0).
bool MatchCode(Context& ctx, std::string_view word, int bit, std::string_view label, bool toggle);
// Asks for a level number and goes there.
void GoToLevelPrompt(Context& ctx);
// The click that follows "WALNUT": the object covering the cell becomes the controlled one.
void ChooseControlledCreature(Context& ctx, int cellX, int cellY);
