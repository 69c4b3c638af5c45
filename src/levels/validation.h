#pragma once
// Keeps a level playable and its map in normal form: exactly Width × Height characters,
// filler cells regenerated, objects that stick out removed, a single player.

#include <string>
#include <string_view>

struct Context;
struct LevelRecord;
class Services;

struct ApeBananaCount {
    int apes = 0;
    int bananas = 0;
    bool equallyDistributed = false;   // every ape already holds the same 1, 2 or 3 bananas
};

// Normalises the map; with report set also applies the rules and shows the first broken.
bool CheckLevel(Context& ctx, bool report);
// The same on an explicit record; without services (nullptr) it only normalises.
bool CheckLevel(LevelRecord& level, Services* report);
// Marks the other cells of each multi-cell object with the filler ('\0': the object's own character).
std::string SpreadObjects(const LevelRecord& level, std::string map, char filler);
ApeBananaCount CountApesAndBananas(const LevelRecord& level);
std::string StatisticsLine(const LevelRecord& level);
