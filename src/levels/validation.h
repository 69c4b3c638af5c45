#pragma once
// Keeps a level playable and its map in normal form: exactly Width × Height characters,
// filler cells regenerated, objects that stick out removed, a single player.

#include <string>
#include <string_view>

class Services;
struct LevelRecord;

struct ApeBananaCount {
    int apes = 0;
    int bananas = 0;
    bool equallyDistributed = false;   // every ape already holds the same 1, 2 or 3 bananas
};

// Normalises the map; with services to report to, also applies the rules and shows the
// first one broken.
bool CheckLevel(LevelRecord& level, Services* report = nullptr);
// Marks the other cells of each multi-cell object with the filler ('\0': the object's own character).
std::string SpreadObjects(const LevelRecord& level, std::string map, char filler);
ApeBananaCount CountApesAndBananas(const LevelRecord& level);
std::string StatisticsLine(const LevelRecord& level);
