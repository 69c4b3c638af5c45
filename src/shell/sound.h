#pragma once
// The game's eight sound effects, requested by name: "Bonus", "Click", "Lose", "Over",
// "Pop", "Push", "Splash", "Win". Playing never blocks the rules.

#include <string>

struct Context;

void PlayGameSound(Context& ctx, const std::string& name);
