/*
 * Stores games in settings slots 1..100, each with a name, a record and an aided mark, plus
 * "Previous" for the last slot used. Saving builds a SavedGameRecord from the game, turns it into
 * "|"-separated text and writes all of the slot's values in one WriteAll. Loading splits that
 * text, reads the set it names when it differs from the loaded one, pulls the numbers into range,
 * restores score, lives and the aided mark, and enters the level. SavedGames mirrors the last slot
 * in memory: saving and loading set it, and deleting that slot clears it.
 */
#include "shell/saved_games.h"

#include <filesystem>

#include "game/game_state.h"
#include "game/level_start.h"
#include "levels/level_set.h"
#include "platform/services.h"
#include "platform/settings_storage.h"
#include "shell/context.h"
#include "shell/settings.h"
#include "shell/world_driver.h"
#include "platform/ui_text.h"
#include "platform/cp1252.h"

namespace {

// The ceiling for score and ticks read back, the largest signed 32-bit value, so the casts in
// LoadGame keep the value.
constexpr long long kMaxStoredNumber = 2147483647;

// Each slot has its own value names, made of the prefix followed by the slot number.
std::string NameValue(int slot) { return kSavedGameNamePrefix + std::to_string(slot); }
std::string DataValue(int slot) { return kSavedGameDataPrefix + std::to_string(slot); }
std::string AidedValue(int slot) { return kSavedGameAidedPrefix + std::to_string(slot); }

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSavedGameSlots; }

void WarnLoadFailed(Services& services) {
    services.ShowMessage(Ui::Tr(kLoadGameError), MessageIcon::Warning, MessageButtons::Ok, Ui::Tr(kLoadGameTitle));
}

// A pipe, a device or a socket: reading it as a set could wait forever or never end.
bool IsSpecialFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A path that cannot be queried or does not exist is not reported here, so ReadLevelSet
    // reports the failure itself.
    if (error || !std::filesystem::exists(status)) return false;
    // Anything that is neither a regular file nor a directory counts as special.
    return !std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status);
}

}  // namespace

SavedGameRecord SavedGameRecordOf(GameMode mode, const GameState& game, const LevelSet& set) {
    SavedGameRecord record;
    record.SetPath = set.SetPath;
    record.Aided = game.Aided;
    if (mode == GameMode::LevelComplete) {
        // The won level's points and lives are kept: the game resumes where the player stands.
        record.Bonus = game.BonusAwarded;
        // With a bonus awarded, the record stays on this level with Bonus set, because the bonus
        // level follows Level. For example, level 5 saves as 5 with the bonus, otherwise as 6.
        record.Level = game.BonusAwarded ? set.CurrentLevel : set.CurrentLevel + 1;
        record.Lives = game.Lives;
        record.Score = game.Score;
        // The next level has not been started, so no ticks have been spent on it.
        record.Ticks = 0;
    } else {
        record.Bonus = game.InBonusLevel;
        record.Level = set.CurrentLevel;
        // Mid-level, the level's starting lives and score are kept, so loading replays the level
        // from its beginning.
        record.Lives = game.LevelLivesAtStart;
        record.Score = game.LevelScoreAtStart;
        record.Ticks = game.LevelTicks;
    }
    return record;
}

std::string SavedGameText(const SavedGameRecord& record) {
    // For example, a bonus record saves as "5B|3|1200|0|"; an empty SetPath leaves a trailing bar.
    return DecimalText(record.Level) + (record.Bonus ? "B" : "") + "|" + DecimalText(record.Lives) + "|" +
           DecimalText(record.Score) + "|" + DecimalText(record.Ticks) + "|" + record.SetPath;
}

std::optional<SavedGameFields> SplitSavedGameRecord(std::string_view text) {
    std::size_t bars[4] = {};
    int found = 0;
    // Scanning stops at the fourth bar, so any later '|' stays inside SetPath.
    for (std::size_t from = 0; found < 4;) {
        const std::size_t at = text.find('|', from);
        if (at == std::string_view::npos) break;
        bars[found++] = at;
        from = at + 1;
    }
    // With exactly three bars, Ticks runs to the end of the text and SetPath stays empty. For
    // example, "3|2|1250|40" gives Level "3", Lives "2", Score "1250" and Ticks "40".
    if (found < 3) return std::nullopt;
    auto piece = [&text](std::size_t from, std::size_t to) { return TrimBlanks(text.substr(from, to - from)); };
    SavedGameFields fields;
    fields.Level = piece(0, bars[0]);
    fields.Lives = piece(bars[0] + 1, bars[1]);
    fields.Score = piece(bars[1] + 1, bars[2]);
    fields.Ticks = piece(bars[2] + 1, found == 4 ? bars[3] : text.size());
    if (found == 4) fields.SetPath = piece(bars[3] + 1, text.size());
    return fields;
}

SavedGameRecord ReadSavedGameFields(const SavedGameFields& fields, int levelCount) {
    SavedGameRecord record;
    std::string level = fields.Level;
    // The bonus suffix may be either case and is removed before the number is read.
    if (!level.empty() && (level.back() == 'B' || level.back() == 'b')) {
        record.Bonus = true;
        level.pop_back();
    }
    // Holding levelCount to at least 1 keeps the range valid for a set with no levels.
    record.Level = static_cast<int>(ParseWholeNumber(level, 1, 1, std::max(levelCount, 1)));
    record.Lives = static_cast<int>(ParseWholeNumber(fields.Lives, 1, 1, 99));
    record.Score = ParseWholeNumber(fields.Score, 0, 0, kMaxStoredNumber);
    record.Ticks = ParseWholeNumber(fields.Ticks, 0, 0, kMaxStoredNumber);
    record.SetPath = fields.SetPath;
    return record;
}

std::string SavedGameName(const SettingsStorage& storage, int slot) {
    // Names are stored in Windows-1252.
    return Cp1252ToUtf8(CleanText(ReadSetting(storage, kSavedGamesSection, NameValue(slot)), 0, kMaxSavedGameNameLength, ""));
}

std::string SavedGameData(const SettingsStorage& storage, int slot) {
    return ReadSetting(storage, kSavedGamesSection, DataValue(slot), true);
}

bool SavedGameAided(const SettingsStorage& storage, int slot) {
    return ParseWholeNumber(ReadSetting(storage, kSavedGamesSection, AidedValue(slot)), 0, 0, 1) != 0;
}

SavedGames ReadLastSaved(const SettingsStorage& storage) {
    SavedGames saved;
    // Holds the slot to 0..100, where 0 means none.
    saved.LastSavedSlot =
        static_cast<int>(ParseWholeNumber(ReadSetting(storage, kSavedGamesSection, kPreviousValue), 0, 0, kSavedGameSlots));
    // A name is looked up only for a real slot.
    if (saved.LastSavedSlot != 0) saved.LastSavedName = SavedGameName(storage, saved.LastSavedSlot);
    return saved;
}

std::vector<ListEntry> SavedGameEntries(const SettingsStorage& storage) {
    std::vector<ListEntry> entries;
    for (int slot = 1; slot <= kSavedGameSlots; ++slot) {
        std::string name = SavedGameName(storage, slot);
        // A slot whose name is empty is free and is not listed.
        if (!name.empty()) entries.push_back({std::move(name), slot});
    }
    return entries;
}

// A name that cleans to nothing counts as free too: such a slot is never listed, so it
// could otherwise be neither deleted nor overwritten.
int FirstFreeSlot(const SettingsStorage& storage) {
    for (int slot = 1; slot <= kSavedGameSlots; ++slot)
        if (SavedGameName(storage, slot).empty()) return slot;
    return 0;
}

bool WriteSavedGameSlot(SettingsStorage& storage, int slot, const std::string& name, const std::string& record,
                        bool aided, int previousSlot) {
    // An invalid slot or an over-long record is refused before anything is written.
    if (!ValidSlot(slot) || record.size() > kMaxSettingLength) return false;
    // The name, the record, its mark and the last saved slot go together: a name without its
    // record would list a game that cannot be loaded, and a mark left from the slot's last
    // game would pass to the next. Names are kept in Windows-1252.
    std::vector<SettingValue> values{StoredSetting(kSavedGamesSection, NameValue(slot), Utf8ToCp1252(name)),
                                     StoredSetting(kSavedGamesSection, DataValue(slot), record, true),
                                     StoredSetting(kSavedGamesSection, AidedValue(slot), aided ? "1" : "")};
    // Negative skips "Previous"; deletion passes -1 so that "Previous" is left alone.
    if (previousSlot >= 0)
        values.push_back(StoredSetting(kSavedGamesSection, kPreviousValue, DecimalText(previousSlot)));
    // A single commit: either all of the values are stored or none are.
    return storage.WriteAll(values);
}

bool DeleteSavedGame(SettingsStorage& storage, SavedGames& saved, int slot) {
    if (!ValidSlot(slot)) return false;
    // Blanks the name, record and mark, which frees the slot for listing and for FirstFreeSlot.
    const bool written = WriteSavedGameSlot(storage, slot, "", "", false, -1);
    // The slot is forgotten in memory even when the write fails.
    if (slot == saved.LastSavedSlot) saved.LastSavedSlot = 0;
    return written;
}

bool SaveGame(SettingsStorage& storage, Services& services, SavedGames& saved, int slot, const std::string& name,
              const SavedGameRecord& record) {
    // "Previous" is written as this same slot, in the same commit.
    if (!WriteSavedGameSlot(storage, slot, name, SavedGameText(record), record.Aided, slot)) {
        services.ShowMessage(Ui::Tr(kSaveGameError), MessageIcon::Warning, MessageButtons::Ok, Ui::Tr(kSaveGameTitle));
        return false;
    }
    saved.LastSavedSlot = slot;
    saved.LastSavedName = name;
    return true;
}

bool LoadGame(Context& ctx, SavedGames& saved, int slot, const std::function<bool()>& confirmLeave) {
    // The confirmation comes before any check, and a refusal shows no message.
    if (confirmLeave && !confirmLeave()) return false;
    if (!ValidSlot(slot)) {
        WarnLoadFailed(ctx.services);
        return false;
    }
    const std::optional<SavedGameFields> fields = SplitSavedGameRecord(SavedGameData(ctx.storage, slot));
    if (!fields) {
        WarnLoadFailed(ctx.services);
        return false;
    }
    // An empty path stands for the standard set.
    const std::string path = fields->SetPath.empty() ? ctx.Set.StandardSetPath : fields->SetPath;
    if (path != ctx.Set.SetPath) {
        // Special files are refused before reading, since reading one could wait or never end.
        if (IsSpecialFile(path)) {
            WarnLoadFailed(ctx.services);
            return false;
        }
        // ReadLevelSet reports its own failure, so no extra warning is shown.
        if (!ReadLevelSet(ctx.Set, ctx.services, path)) return false;
    }
    // The same path with its set not yet loaded is read now.
    if (!ctx.Set.Loaded && !ReadLevelSet(ctx.Set, ctx.services, path)) return false;
    if (ctx.Set.Levels.empty()) {
        WarnLoadFailed(ctx.services);
        return false;
    }
    // The level is held to the size of the set just read.
    SavedGameRecord record = ReadSavedGameFields(*fields, static_cast<int>(ctx.Set.Levels.size()));
    // The mark comes from the slot's own value, not from the record text.
    record.Aided = SavedGameAided(ctx.storage, slot);

    // The last slot and "Previous" are updated before the level starts, so they stay even if
    // EnterLevel fails.
    saved.LastSavedName = SavedGameName(ctx.storage, slot);
    saved.LastSavedSlot = slot;
    WriteSetting(ctx.storage, kSavedGamesSection, kPreviousValue, DecimalText(slot));

    GameState& game = ctx.Game;
    // These casts keep the value, because score was held to 2147483647 and lives to 1..99.
    game.Score = static_cast<std::int32_t>(record.Score);
    game.Lives = static_cast<std::int16_t>(record.Lives);
    game.InBonusLevel = record.Bonus;
    game.Aided = record.Aided;   // the game's own mark, not the one the game before left behind
    bool started = false;
    if (record.Bonus) {
        // The bonus level keeps the score and lives it starts with: they are the ones restored.
        ctx.Set.CurrentLevel = static_cast<std::int16_t>(record.Level);
        game.LevelTicks = 0;
        game.SkipDeclined = false;
        started = EnterLevel(ctx, LevelStart::BonusLevel);
    } else {
        // A normal level is entered by number through the saved-game start.
        started = EnterLevel(ctx, LevelStart::SavedGame, record.Level);
    }
    // Any failure to start, from either path, is reported with the load warning.
    if (!started) WarnLoadFailed(ctx.services);
    return started;
}
