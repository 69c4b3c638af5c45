// Every save of the settings store is one commit: a program killed at any point of a save
// leaves the store with all the old values or all the new ones, never a mixture.

#include <gtest/gtest.h>

#include <functional>

#include "shell/controls.h"
#include "shell/high_scores.h"
#include "shell/saved_games.h"
#include "shell/settings.h"
#include "shell/window_placement.h"
#include "test_context.h"

namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

// The store as the file on disk sees it: the program dies after its k-th commit, and nothing
// it tries after that lands.
class DyingStorage : public MemorySettingsStorage {
public:
    // Each call stands for one commit. Once commitsLeft is zero, this call and every later one
    // return false and leave sections untouched, so the store keeps exactly what the last accepted
    // commit left. With commitsLeft = 2, the first two calls reach MemorySettingsStorage::WriteAll
    // and the third is refused.
    bool WriteAll(const std::vector<SettingValue>& values) override {
        if (commitsLeft == 0) return false;
        --commitsLeft;
        return MemorySettingsStorage::WriteAll(values);
    }
    // Decrementing from -1 moves away from zero, so the refusal is never reached.
    int commitsLeft = -1;   // negative: it never dies
};

// The before step fills the sections directly, without any commit, while the save step goes
// through the SettingsStorage interface alone, so DyingStorage can cut off each of its commits.
struct SaveCase {
    const char* what;
    std::function<void(Sections&)> before;                  // what the store holds first
    std::function<void(SettingsStorage&)> save;            // the save, through the storage alone
};

// Puts a game named "first" in slot 2, with Previous set to "2", so the cases that overwrite or
// delete slot 2 have an existing game to act on.
void SomeSavedGames(Sections& store) {
    auto& games = store[kSavedGamesSection];
    games["Name 2"] = "first";
    games["Data 2"] = ScrambleText("1|3|0|0|/x/Old.qby");
    games["Previous"] = "2";
}

// Scores run 900, 800, 700, 600, 500. They are written through SaveHighScores into a scratch store
// and the whole sections are copied, so the store starts in exactly the layout that code itself
// writes.
void SomeHighScores(Sections& store) {
    HighScoreTable table{};
    for (int row = 0; row < 5; ++row) table[static_cast<std::size_t>(row)] = {"Row" + std::to_string(row), 900 - 100 * row};
    MemorySettingsStorage old;
    SaveHighScores(old, table, "Ann");
    store = old.sections;
}

// Built through SaveFormPosition on a scratch store for the same reason, so the placement cases
// start from values that code would really leave.
void OnePlacement(Sections& store) {
    MemorySettingsStorage old;
    // Last seen maximised, over a normal placement stored before.
    SaveFormPosition(old, WindowState::Normal, true, {100, 200, 9000, 7000, false}, FrameMargins{15, 300, 15, 15});
    SaveFormPosition(old, WindowState::Maximised, true, {0, 0, 19200, 14400, true}, FrameMargins{15, 300, 15, 15});
    store = old.sections;
}

// Every save case reads the last-saved record from the storage it is given, so a dying copy starts
// from its own sections.
SavedGames LastSavedIn(const SettingsStorage& storage) { return ReadLastSaved(storage); }

// Each entry is a save that may touch several keys or sections. The test checks that cutting it
// after any number of commits leaves no mix.
const SaveCase kSaves[] = {
    {"a game saved over a slot",
     SomeSavedGames,
     [](SettingsStorage& storage) {
         SavedGames saved = LastSavedIn(storage);
         FakeServices services;
         SaveGame(storage, services, saved, 2, "second", {4, false, 2, 500, 10, "/x/New.qby"});
     }},
    {"a game saved in a new slot",
     SomeSavedGames,
     [](SettingsStorage& storage) {
         SavedGames saved = LastSavedIn(storage);
         FakeServices services;
         SaveGame(storage, services, saved, FirstFreeSlot(storage), "third", {2, true, 1, 70, 0, ""});
     }},
    {"a saved game deleted",
     SomeSavedGames,
     [](SettingsStorage& storage) {
         SavedGames saved = LastSavedIn(storage);
         DeleteSavedGame(storage, saved, 2);
     }},
    {"a score entered in the high-score table",
     SomeHighScores,
     [](SettingsStorage& storage) {
         HighScoreTable table = ReadHighScores(storage);
         const int row = InsertHighScore(table, {650, false, "/d/Default.qby", "/d/Default.qby"});
         table[static_cast<std::size_t>(row)].Name = "Bea";
         SaveHighScores(storage, table, "Bea");
     }},
    {"the high-score table cleared",
     SomeHighScores,
     [](SettingsStorage& storage) { SaveHighScores(storage, HighScoreTable{}); }},
    {"the window's placement",
     OnePlacement,
     [](SettingsStorage& storage) {
         SaveFormPosition(storage, WindowState::Normal, true, {1500, 900, 12000, 8000, false}, FrameMargins{0, 0, 0, 0});
     }},
    {"the window's placement before it is framed",
     OnePlacement,
     [](SettingsStorage& storage) {
         SaveFormPosition(storage, WindowState::Normal, true, {1500, 900, 12000, 8000, false}, std::nullopt);
     }},
    {"the window's placement without a position",
     OnePlacement,
     [](SettingsStorage& storage) {
         SaveFormPosition(storage, WindowState::Normal, true, {1500, 900, 12000, 8000, false}, FrameMargins{30, 450, 30, 30},
                          false);
     }},
    {"the controls",
     [](Sections&) {},
     [](SettingsStorage& storage) {
         FakeServices services;
         Context ctx(services, storage);
         // The store starts empty for this case, so the save must create the whole controls
         // section.
         ctx.controls.KeyBindings = {65, 68, 87, 83, 71, 72, 66};
         ctx.controls.MouseBindings = {9, 10, 5};
         WriteControls(ctx);
     }},
};

class InterruptedSave : public ::testing::TestWithParam<SaveCase> {};

// The first run uses a storage that never dies, to learn the new values. The ASSERT_NE guards
// against a case that changes nothing, where before and after would match and every cut would pass
// trivially.
TEST_P(InterruptedSave, LeavesAllTheOldValuesOrAllTheNewOnes) {
    const SaveCase& save = GetParam();
    DyingStorage healthy;
    save.before(healthy.sections);
    const Sections before = healthy.sections;
    save.save(healthy);
    const Sections after = healthy.sections;
    ASSERT_NE(before, after) << "the save changes nothing";

    // Dying after every possible commit, up to one more than the save could make.
    for (int k = 0; k <= 20; ++k) {
        DyingStorage storage;
        storage.sections = before;
        // With k = 0 the first commit is already refused, so the store must stay at before. Once k
        // reaches the number of commits the save makes, the store must equal after.
        storage.commitsLeft = k;
        save.save(storage);
        // Any state between the two, such as one key rewritten and its neighbour not, fails here.
        EXPECT_TRUE(storage.sections == before || storage.sections == after)
            << "killed after commit " << k << ": a mixture of old and new values";
    }
}

// gtest parameter names must consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EverySave, InterruptedSave, ::testing::ValuesIn(kSaves),
                         [](const ::testing::TestParamInfo<SaveCase>& param) {
                             std::string name;
                             // Every other character becomes '_', so "the window's placement"
                             // becomes "the_window_s_placement". The cast to unsigned char keeps
                             // std::isalnum defined for bytes above 127.
                             for (const char* c = param.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
