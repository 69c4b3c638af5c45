/*
 * Runs the input through two independent checks, each of which aborts on a broken rule. As a
 * saved-game record, it is split and read against sets of 1, 3 and 200 levels, where every field
 * must land in range and survive a write and re-read. When the record names no other set file, it
 * is loaded into a context holding a three-level set taken from the fake clipboard. Cut at line
 * ends, the input then fills a stored high-score table, which is read and checked, given one new
 * score, saved and read back unchanged.
 */
#include "saved_game_input.h"

#include <cstdlib>
#include <string>

#include "game/level_start.h"
#include "levels/level_set.h"
#include "fake_services.h"
#include "shell/context.h"
#include "shell/high_scores.h"
#include "shell/saved_games.h"
#include "shell/settings.h"

namespace {

// Stays active whatever the build's NDEBUG setting, unlike assert, and the abort is what the
// fuzzer reports.
void Check(bool condition) {
    if (!condition) std::abort();
}

// The name given to the in-memory set, and the only set path a record may name and still reach the
// loading step.
constexpr const char* kSetPath = "fuzz.qby";

// Three levels, so that the level field has room on both sides.
std::string SmallSet() {
    std::string text = "@@ Quillaby Levels 1.0 @@\r\n";
    for (int i = 0; i < 3; ++i)
        text += "[\r\nname:\tL\r\ntime:\t60\r\nwidth:\t6\r\nheight:\t4\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
                "data:\t......\r\n\t.@....\r\n\t.`..1.\r\n\t.a`a`.\r\n]\r\n";
    return text;
}

void RunRecord(const std::string& bytes) {
    // The stored value is unscrambled on reading: store the bytes so that they read back as given.
    const std::optional<SavedGameFields> fields = SplitSavedGameRecord(bytes);
    if (fields) {
        // One level leaves no room on either side, three matches the set loaded below, and 200 is
        // wide; whatever level is stored must come out inside 1..levels for each.
        for (int levels : {1, 3, 200}) {
            const SavedGameRecord record = ReadSavedGameFields(*fields, levels);
            Check(record.Level >= 1 && record.Level <= levels);
            Check(record.Lives >= 1 && record.Lives <= 99);
            Check(record.Score >= 0 && record.Score <= kMaxScore);
            Check(record.Ticks >= 0 && record.Ticks <= kMaxScore);
            // What the writer makes of it reads back the same.
            const auto again = SplitSavedGameRecord(SavedGameText(record));
            Check(again.has_value());
            const SavedGameRecord back = ReadSavedGameFields(*again, levels);
            Check(back.Level == record.Level && back.Bonus == record.Bonus && back.Lives == record.Lives &&
                  back.Score == record.Score && back.Ticks == record.Ticks && back.SetPath == record.SetPath);
        }
    }

    // Loading it, as long as it names no file: the set stays the one in memory.
    if (fields && !fields->SetPath.empty() && fields->SetPath != kSetPath) return;
    FakeServices services;
    services.clipboard = SmallSet();
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    // The fixed set is read with an empty path from the clipboard filled above; if that fails, the
    // input played no part, so this aborts directly rather than through Check.
    if (!ReadLevelSet(ctx.Set, ctx.services, "")) std::abort();
    ctx.Set.SetPath = ctx.Set.StandardSetPath = kSetPath;
    ctx.Set.Loaded = true;   // never read from disk
    storage.sections[kSavedGamesSection]["Name 1"] = bytes.substr(0, 64);
    // The value is scrambled here because the load unscrambles it, so the loader sees the fuzz
    // bytes exactly.
    storage.sections[kSavedGamesSection]["Data 1"] = ScrambleText(bytes);
    SavedGames saved;
    const bool loaded = LoadGame(ctx, saved, 1, [] { return true; });
    // Loading must succeed exactly when the record splits and fits the settings length limit, and
    // a failure must always leave a message while success leaves none.
    Check(loaded == (fields.has_value() && bytes.size() <= kMaxSettingLength));
    Check(loaded == services.messages.empty());
    if (!loaded) return;
    Check(ctx.Mode == GameMode::LevelIntro);
    Check(ctx.Set.CurrentLevel >= 1 && ctx.Set.CurrentLevel <= 3);
    Check(ctx.Game.Lives >= 1 && ctx.Game.Lives <= 99 && ctx.Game.Score >= 0);
    Check(saved.LastSavedSlot == 1 && saved.LastSavedName.size() <= kMaxSavedGameNameLength);
}

void RunHighScores(const std::string& bytes) {
    MemorySettingsStorage storage;
    std::size_t from = 0;
    // Values alternate Name n and Score n. For "ab\n5" this gives Name 0 "ab" and Score 0 "5",
    // then from becomes 5, past the size of 4, and the loop stops. A trailing newline still yields
    // one last empty value.
    for (int value = 0; value < 2 * kHighScoreRows && from <= bytes.size(); ++value) {
        const std::size_t end = std::min(bytes.find('\n', from), bytes.size());
        const std::string name = (value % 2 ? "Score " : "Name ") + std::to_string(value / 2);
        storage.sections[kHighScoresSection][name] = bytes.substr(from, end - from);
        from = end + 1;
    }
    HighScoreTable table = ReadHighScores(storage);
    bool ended = false;
    // A row counts as used exactly when its score is positive, used rows must all come before the
    // first unused one, and no name may exceed its limit.
    for (const HighScoreRow& row : table) {
        const bool used = !row.Name.empty();
        Check(used == (row.Score > 0));
        Check(!(used && ended));
        Check(row.Name.size() <= static_cast<std::size_t>(kMaxHighScoreNameLength));
        ended = ended || !used;
    }

    // A new score named as the dialog would name it, written and read back unchanged.
    const long score = bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) * 1000L + 1;
    const int row = InsertHighScore(table, {score, false, kSetPath, kSetPath});
    if (row >= 0) {
        Check(table[static_cast<std::size_t>(row)].Score == score);
        table[static_cast<std::size_t>(row)].Name = CleanHighScoreName(bytes.substr(0, 50));
    }
    // The save must succeed, and the table read back must match name for name and score for score.
    Check(SaveHighScores(storage, table));
    const HighScoreTable back = ReadHighScores(storage);
    for (std::size_t i = 0; i < table.size(); ++i)
        Check(back[i].Name == table[i].Name && back[i].Score == table[i].Score);
}

}  // namespace

// The bytes are copied into a string with their size, so zero bytes stay part of the input.
void RunSavedGameInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RunRecord(bytes);
    RunHighScores(bytes);
}
