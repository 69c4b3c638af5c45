#pragma once
// Saved games: 100 named slots in the section "Saved Games", the record each slot holds,
// saving the game in progress and loading one back.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_mode.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"
#include "shell/settings_keys.h"

struct Context;
struct GameState;
struct LevelSet;
class Services;
class SettingsStorage;

inline constexpr int kSavedGameSlots = 100;
inline constexpr int kMaxSavedGameNameLength = 32;
inline constexpr const char* kSaveGameTitle = Ui::Mark("Save Game");
inline constexpr const char* kLoadGameTitle = Ui::Mark("Load Game");
inline constexpr const char* kSaveGameError = Ui::Mark("Error saving game.");
inline constexpr const char* kLoadGameError = Ui::Mark("Error loading game.");

// The slot last saved to or loaded from (0 for none) and its name: the quick-save and
// reload entries of the Game menu.
struct SavedGames {
    int LastSavedSlot = 0;
    std::string LastSavedName;
};

// What a slot's "Data" holds: where the game resumes, always at the start of a level.
struct SavedGameRecord {
    int Level = 1;
    bool Bonus = false;          // the bonus level that follows Level
    int Lives = 1;
    long long Score = 0;
    long long Ticks = 0;         // countdown steps spent on the level
    std::string SetPath;         // "" for the standard set
    bool Aided = false;          // an aid was used: kept beside the record, not in it
};

// The record of the game in progress. Mid-level it holds the level's start (score and lives
// as the level was entered); after a won level, the level that comes next with the score
// and lives as they stand after the win.
SavedGameRecord SavedGameRecordOf(GameMode mode, const GameState& game, const LevelSet& set);
// "3|2|1250|40|/home/ann/Jungle.qby"
std::string SavedGameText(const SavedGameRecord& record);

// A record's five fields, trimmed; nothing when it has fewer than three separators.
struct SavedGameFields {
    std::string Level, Lives, Score, Ticks, SetPath;
};
std::optional<SavedGameFields> SplitSavedGameRecord(std::string_view text);
// The reading rules: a trailing "B" marks the bonus level, numbers are pulled into range
// (level 1..levelCount, lives 1..99, score and ticks 0..2147483647).
SavedGameRecord ReadSavedGameFields(const SavedGameFields& fields, int levelCount);

// A slot's name as the lists show it: cleaned, at most 32 characters; "" for a free slot.
std::string SavedGameName(const SettingsStorage& storage, int slot);
// The scrambled record of a slot, unscrambled.
std::string SavedGameData(const SettingsStorage& storage, int slot);
// Whether the game of a slot used an aid; a slot saved without the mark reads as not aided.
bool SavedGameAided(const SettingsStorage& storage, int slot);
// "Previous" and its slot's name, as read at start-up.
SavedGames ReadLastSaved(const SettingsStorage& storage);
// Every used slot: its name carrying the slot number, in slot order.
std::vector<ListEntry> SavedGameEntries(const SettingsStorage& storage);
// The first slot without a name, or 0 when all 100 are used.
int FirstFreeSlot(const SettingsStorage& storage);

// Writes the slot's name, record and aided mark, and "Previous" when previousSlot is not
// negative, in one commit: the store holds all of them or, with false, what it held before.
bool WriteSavedGameSlot(SettingsStorage& storage, int slot, const std::string& name, const std::string& record,
                        bool aided, int previousSlot = -1);
// Frees a slot; a deleted LastSavedSlot is forgotten for the rest of the run.
bool DeleteSavedGame(SettingsStorage& storage, SavedGames& saved, int slot);

// Stores the record (and its aided mark) in the slot under the name, warns "Error saving game." when the store
// refuses, and writes "Previous" with them. On success the slot and name become the last
// saved ones; after a failure they stay as they were, in memory and in the store.
bool SaveGame(SettingsStorage& storage, Services& services, SavedGames& saved, int slot, const std::string& name,
              const SavedGameRecord& record);

// Restores the game of a slot, aided mark included, and starts its level. confirmLeave is asked first (a refusal
// cancels silently); a damaged record warns "Error loading game.", a set that cannot be
// read gives the reader's own message.
bool LoadGame(Context& ctx, SavedGames& saved, int slot, const std::function<bool()>& confirmLeave);
