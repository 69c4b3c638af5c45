// Saved games: the record built from the game, the forgiving reading rules, the slots in
// the store, and loading a game back through the level start.

#include <gtest/gtest.h>

#include "shell/saved_games.h"
#include "shell/settings.h"
#include "temp_folder.h"
#include "test_context.h"

namespace {

// Three small levels, each with a player and two apes that already hold equal shares apart.
std::string ThreeLevels() {
    // The header line and a blank line come first; each level is then a bracketed block of
    // tab-separated fields with CRLF line ends, and the data rows after the first continue with a
    // leading tab, giving four rows of six cells to match the stated width and height.
    std::string text = "@@ Quillaby Levels 1.0 @@\r\n\r\n";
    // All three levels share one map and differ only in name, so after a load the level number
    // alone tells which level was started.
    for (const char* name : {"One", "Two", "Three"})
        text += std::string("[\r\nname:\t") + name +
                "\r\ntime:\t60\r\nwidth:\t6\r\nheight:\t4\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
                "data:\t......\r\n\t.@....\r\n\t.`..1.\r\n\t.a`a`.\r\n]\r\n";
    return text;
}

// One row of the record table: the mode and game state the record is built from, and the exact
// text that SavedGameText must give for them.
struct RecordCase {
    const char* what;
    GameMode mode;
    int level;
    bool inBonus;
    bool bonusAwarded;
    const char* text;
};
// gtest calls PrintTo to name a parameter in failure output; printing the short description keeps
// a failing row readable.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.what; }

class SavedGameRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SavedGameRecordTest, HoldsWhereTheGameResumes) {
    const RecordCase& c = GetParam();
    GameState game;
    // The current score and lives (1400, 1) differ from the values at the level's start (1250, 2),
    // so each row shows which pair the record took: mid-level rows give 1250 and 2, rows after a
    // win give 1400 and 1.
    game.Score = 1400;
    game.Lives = 1;
    game.LevelScoreAtStart = 1250;
    game.LevelLivesAtStart = 2;
    // Forty ticks survive in the mid-level rows and become 0 in every row after a win, where the
    // next level has not begun.
    game.LevelTicks = 40;
    game.InBonusLevel = c.inBonus;
    game.BonusAwarded = c.bonusAwarded;
    LevelSet set;
    set.CurrentLevel = static_cast<std::int16_t>(c.level);
    set.SetPath = "/home/ann/Jungle.qby";
    EXPECT_EQ(SavedGameText(SavedGameRecordOf(c.mode, game, set)), c.text);
}

// The fields are level (with B for the bonus level), lives, score, ticks and set path. Traced: a
// win on level 4 records level 5 with what the win earned; the same win with the bonus awarded
// records 4B, the bonus level that follows level 4; a win inside the bonus level goes on to 5.
INSTANTIATE_TEST_SUITE_P(Cases, SavedGameRecordTest, ::testing::Values(
    RecordCase{"mid-level: the level's start", GameMode::Playing, 3, false, false, "3|2|1250|40|/home/ann/Jungle.qby"},
    RecordCase{"paused", GameMode::Paused, 3, false, false, "3|2|1250|40|/home/ann/Jungle.qby"},
    RecordCase{"a failed level", GameMode::LevelFailed, 2, false, false, "2|2|1250|40|/home/ann/Jungle.qby"},
    RecordCase{"inside a bonus level", GameMode::Playing, 3, true, false, "3B|2|1250|40|/home/ann/Jungle.qby"},
    RecordCase{"after a win: the next level with what the win earned", GameMode::LevelComplete, 4, false, false,
               "5|1|1400|0|/home/ann/Jungle.qby"},
    RecordCase{"after a win that earned the bonus", GameMode::LevelComplete, 4, false, true,
               "4B|1|1400|0|/home/ann/Jungle.qby"},
    RecordCase{"after the bonus level itself", GameMode::LevelComplete, 4, true, false,
               "5|1|1400|0|/home/ann/Jungle.qby"}));

// split says whether SplitSavedGameRecord accepts the text at all; the other fields are what
// ReadSavedGameFields makes of it.
struct ReadCase {
    const char* text;
    bool split;
    int level;
    bool bonus;
    int lives;
    long long score;
    long long ticks;
    const char* path;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << "\"" << c.text << "\""; }

class ReadSavedGameTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSavedGameTest, FollowsTheReadingRules) {
    const ReadCase& c = GetParam();
    // Splitting alone decides whether the text is a record; once it is split, reading never fails
    // and only clamps or defaults each field.
    const auto fields = SplitSavedGameRecord(c.text);
    ASSERT_EQ(fields.has_value(), c.split);
    if (!fields) return;
    // The second argument caps the level: in the table both 9 and 1e99 read as level 5.
    const SavedGameRecord r = ReadSavedGameFields(*fields, 5);
    EXPECT_EQ(r.Level, c.level);
    EXPECT_EQ(r.Bonus, c.bonus);
    // Lives below 1 read as 1 and huge values stop at 99, as the "9|0|..." and "1e99" rows show.
    EXPECT_EQ(r.Lives, c.lives);
    // A negative score reads as 0 and an overlong one stops at 2147483647.
    EXPECT_EQ(r.Score, c.score);
    // Ticks follow the score's rules; a word reads as 0, and 3.5 reads as 4 while 2.5 in the other
    // fields reads as 2.
    EXPECT_EQ(r.Ticks, c.ticks);
    EXPECT_EQ(r.SetPath, c.path);
}

// At least three separators are needed: "3|2|1250" is refused, "3|2|1250|40" is accepted with an
// empty path. Spaces around fields are trimmed, and the path takes everything after the fourth
// separator, so "/a|b.qby" keeps its bar. A trailing b or B marks the bonus level, and "B" alone
// is level 1's bonus; a word as the level reads as 1.
INSTANTIATE_TEST_SUITE_P(Cases, ReadSavedGameTest, ::testing::Values(
    ReadCase{"3|2|1250|40|/x/Jungle.qby", true, 3, false, 2, 1250, 40, "/x/Jungle.qby"},
    ReadCase{" 3 | 2 | 1250 | 40 | /x/a b.qby ", true, 3, false, 2, 1250, 40, "/x/a b.qby"},
    ReadCase{"3|2|1250", false, 0, false, 0, 0, 0, ""},
    ReadCase{"", false, 0, false, 0, 0, 0, ""},
    ReadCase{"3|2|1250|40", true, 3, false, 2, 1250, 40, ""},
    ReadCase{"3|2|1250|", true, 3, false, 2, 1250, 0, ""},
    ReadCase{"1|2|3|4|/a|b.qby", true, 1, false, 2, 3, 4, "/a|b.qby"},
    ReadCase{"4b|2|0|0|", true, 4, true, 2, 0, 0, ""},
    ReadCase{"4B|2|0|0|", true, 4, true, 2, 0, 0, ""},
    ReadCase{"B|2|0|0|", true, 1, true, 2, 0, 0, ""},
    ReadCase{"9|0|-5|x|", true, 5, false, 1, 0, 0, ""},
    ReadCase{"1e99|1e99|1e99|1e99|", true, 5, false, 99, 2147483647, 2147483647, ""},
    ReadCase{"two|lots|many|long|", true, 1, false, 1, 0, 0, ""},
    ReadCase{"2.5|2.5|2.5|3.5|", true, 2, false, 2, 2, 4, ""}));

// A store that takes the names alone but refuses any write holding a record: half a save
// must not stay behind.
class RecordRefusingStorage : public MemorySettingsStorage {
public:
    // The whole batch is checked before anything reaches the base store, so a batch holding any
    // value whose name starts with "Data " is refused whole; a batch of names only passes through.
    bool WriteAll(const std::vector<SettingValue>& values) override {
        for (const SettingValue& one : values)
            if (refuseRecords && one.name.rfind("Data ", 0) == 0) return false;
        return MemorySettingsStorage::WriteAll(values);
    }
    // Off by default, so the store acts as the plain memory store until a test turns refusal on.
    bool refuseRecords = false;
};

TEST(SaveGame, StoresTheSlotAndRemembersItAsTheLastSaved) {
    FakeServices services;
    MemorySettingsStorage storage;
    SavedGames saved;
    // The fields in order are level, bonus, lives, score, ticks and path, the order the record
    // text shows them in.
    const SavedGameRecord record{3, false, 2, 1250, 40, "/x/Jungle.qby"};
    ASSERT_TRUE(SaveGame(storage, services, saved, 7, "Evening", record));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(saved.LastSavedSlot, 7);
    EXPECT_EQ(saved.LastSavedName, "Evening");
    EXPECT_EQ(SavedGameName(storage, 7), "Evening");
    EXPECT_EQ(SavedGameData(storage, 7), "3|2|1250|40|/x/Jungle.qby");
    // The record is reachable as text only through SavedGameData; the section itself holds it
    // transformed.
    EXPECT_NE(storage.sections[kSavedGamesSection]["Data 7"], "3|2|1250|40|/x/Jungle.qby");   // scrambled
    // ReadLastSaved works from the store alone, so the last-saved slot and name are still there
    // for a fresh SavedGames.
    const SavedGames again = ReadLastSaved(storage);
    EXPECT_EQ(again.LastSavedSlot, 7);
    EXPECT_EQ(again.LastSavedName, "Evening");
}

// The aided mark is kept beside the record, which stays as it always was; whatever saves
// over the slot or deletes it takes the mark with it.
TEST(SaveGame, KeepsTheAidedMarkBesideTheRecordAndDropsItWithTheSlot) {
    FakeServices services;
    MemorySettingsStorage storage;
    SavedGames saved;
    SavedGameRecord record{3, false, 2, 1250, 40, "/x/Jungle.qby"};
    // The mark is not part of the six-field initializer and is set on its own.
    record.Aided = true;
    ASSERT_TRUE(SaveGame(storage, services, saved, 7, "Aided", record));
    EXPECT_TRUE(SavedGameAided(storage, 7));
    // The record text is the same five fields whether or not the game was aided.
    EXPECT_EQ(SavedGameData(storage, 7), "3|2|1250|40|/x/Jungle.qby");
    // A slot that never received a mark reads as unaided.
    EXPECT_FALSE(SavedGameAided(storage, 6));

    record.Aided = false;
    // Saving a clean game over the slot removes the earlier mark, not just leaves it stale.
    ASSERT_TRUE(SaveGame(storage, services, saved, 7, "Clean", record));   // overwritten by a clean game
    EXPECT_FALSE(SavedGameAided(storage, 7));

    record.Aided = true;
    ASSERT_TRUE(SaveGame(storage, services, saved, 7, "Aided", record));
    ASSERT_TRUE(DeleteSavedGame(storage, saved, 7));
    EXPECT_FALSE(SavedGameAided(storage, 7));
    // After the delete no slot is taken, so FirstFreeSlot gives 1, and a default record saved
    // there carries no mark.
    ASSERT_TRUE(SaveGame(storage, services, saved, FirstFreeSlot(storage), "Next", SavedGameRecord{}));
    EXPECT_FALSE(SavedGameAided(storage, 1));

    // Read leniently, as every value of the store.
    auto& section = storage.sections[kSavedGamesSection];
    // A positive integer, with or without surrounding spaces, counts as aided; zero, a negative
    // number, an empty value or a word counts as not aided.
    for (const auto& [text, aided] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {" 1 ", true}, {"5", true}, {"0", false}, {"", false}, {"yes", false}, {"-1", false}}) {
        section["Aided 9"] = text;
        EXPECT_EQ(SavedGameAided(storage, 9), aided) << '"' << text << '"';
    }
}

TEST(SaveGame, AFailedWriteWarnsAndLeavesTheSlotAndTheMenusAsTheyWere) {
    // Two ways of failing: with refuseAll the store takes no write at all; otherwise it takes
    // names but refuses the record, and the old name must not be left paired with a missing
    // record.
    for (bool refuseAll : {true, false}) {
        FakeServices services;
        RecordRefusingStorage storage;
        SavedGames saved;
        // This record reads back as "2|3|100|0|", the text checked after the failed save.
        ASSERT_TRUE(SaveGame(storage, services, saved, 4, "Old", {2, false, 3, 100, 0, ""}));
        storage.writable = !refuseAll;
        storage.refuseRecords = !refuseAll;
        EXPECT_FALSE(SaveGame(storage, services, saved, 4, "New", {3, false, 1, 900, 0, ""}));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, "Error saving game.");
        EXPECT_EQ(services.messages[0].title, "Save Game");
        EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(SavedGameName(storage, 4), "Old");
        EXPECT_EQ(SavedGameData(storage, 4), "2|3|100|0|");
        // The in-memory last-saved name is only updated after a write succeeds.
        EXPECT_EQ(saved.LastSavedName, "Old");

        // A new slot that fails stays free.
        EXPECT_FALSE(SaveGame(storage, services, saved, 5, "Other", {3, false, 1, 900, 0, ""}));
        EXPECT_EQ(SavedGameName(storage, 5), "");
        EXPECT_EQ(saved.LastSavedSlot, 4);
    }
}

TEST(SavedGameSlots, ReadForgivinglyListedAndDeleted) {
    MemorySettingsStorage storage;
    auto& section = storage.sections[kSavedGamesSection];
    // Surrounding spaces are trimmed when a name is read.
    section["Name 3"] = "  Morning ";
    // A 33-character name is shortened to 29 characters plus "...", 32 in all, as the last-saved
    // name shows.
    section["Name 9"] = std::string(33, 'n');
    // Slots 3 and 9 hold names, 12 is read as free and slot 1 was never used, so the list has two
    // entries and the first free slot is 1.
    section["Name 12"] = "\x01\x02";     // a name of control characters: a free slot
    section["Previous"] = "9";
    const SavedGames last = ReadLastSaved(storage);
    EXPECT_EQ(last.LastSavedSlot, 9);
    EXPECT_EQ(last.LastSavedName, std::string(29, 'n') + "...");
    const auto entries = SavedGameEntries(storage);
    // Each entry's data is its slot number, and entries come in slot order.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Morning");
    EXPECT_EQ(entries[0].data, 3);
    EXPECT_EQ(FirstFreeSlot(storage), 1);

    // A word, a negative number, an empty value or zero all read as 0, meaning no last-saved slot.
    for (const char* previous : {"abc", "-4", "", "0"}) {
        section["Previous"] = previous;
        EXPECT_EQ(ReadLastSaved(storage).LastSavedSlot, 0) << previous;
    }
    // Too large a slot number is clamped to 100 rather than dropped.
    section["Previous"] = "500";
    EXPECT_EQ(ReadLastSaved(storage).LastSavedSlot, 100);

    // Deleting the slot that is remembered as last saved also forgets it, setting the slot to 0.
    SavedGames saved{3, "Morning"};
    EXPECT_TRUE(DeleteSavedGame(storage, saved, 3));
    EXPECT_EQ(saved.LastSavedSlot, 0);
    EXPECT_EQ(SavedGameName(storage, 3), "");
    EXPECT_EQ(SavedGameData(storage, 3), "");

    // With every slot named, FirstFreeSlot gives 0 for none; turning one name into control
    // characters frees that slot again.
    for (int slot = 1; slot <= kSavedGameSlots; ++slot) section["Name " + std::to_string(slot)] = "g";
    EXPECT_EQ(FirstFreeSlot(storage), 0);
    section["Name 12"] = "\x01";
    EXPECT_EQ(FirstFreeSlot(storage), 12);
}

// Two copies of the same levels at different paths, one as the standard set, so a load shows which
// file it opened by the set path alone.
class LoadGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.ctx.Set.StandardSetPath = folder.Write("Default.qby", ThreeLevels());
        other = folder.Write("Other.qby", ThreeLevels());
    }

    // Writes a slot's name and record text directly, bypassing SaveGame, so malformed or older
    // records can be placed in the store.
    void Store(int slot, const std::string& name, const std::string& record) {
        WriteSetting(t.storage, kSavedGamesSection, "Name " + std::to_string(slot), name);
        WriteSetting(t.storage, kSavedGamesSection, "Data " + std::to_string(slot), record, true);
    }

    // LoadGame asks the callback whether the current game may be left; false stands for the player
    // declining.
    bool Load(int slot, bool leave = true) { return LoadGame(t.ctx, saved, slot, [leave] { return leave; }); }

    TempFolder folder;
    TestContext t;
    SavedGames saved;
    std::string other;
};

// Stored as level 3, 2 lives, 1250 points and 40 ticks from the second set file.
TEST_F(LoadGameTest, StartsTheSavedLevelWithItsScoreAndLives) {
    Store(2, "Evening", "3|2|1250|40|" + other);
    ASSERT_TRUE(Load(2));
    EXPECT_TRUE(t.services.messages.empty());
    EXPECT_EQ(t.ctx.Set.SetPath, other);
    EXPECT_EQ(t.ctx.Set.CurrentLevel, 3);
    EXPECT_EQ(t.ctx.Mode, GameMode::LevelIntro);
    // The loaded score and lives become both the current values and the values at the level's
    // start, and ticks restart at 0 because the game resumes at the level's introduction.
    EXPECT_EQ(t.ctx.Game.Score, 1250);
    EXPECT_EQ(t.ctx.Game.Lives, 2);
    EXPECT_EQ(t.ctx.Game.LevelScoreAtStart, 1250);
    EXPECT_EQ(t.ctx.Game.LevelLivesAtStart, 2);
    EXPECT_EQ(t.ctx.Game.LevelTicks, 0);
    EXPECT_FALSE(t.ctx.Game.InBonusLevel);
    EXPECT_EQ(saved.LastSavedSlot, 2);
    EXPECT_EQ(saved.LastSavedName, "Evening");
    // A load also becomes the remembered last-saved slot, in memory and in the store.
    EXPECT_EQ(ReadSetting(t.storage, kSavedGamesSection, kPreviousValue), "2");
}

// Saved from level 2, a mid-level game resumes at level 2 with the 500 points it had at the start;
// a win resumes at level 3 with 740; a win that earned the bonus resumes in level 2's bonus level
// with 740.
TEST_F(LoadGameTest, SavingAndLoadingRoundTripsMidLevelAndAfterAWin) {
    struct Case {
        GameMode mode;
        bool bonusAwarded;
        int level;
        bool inBonus;
        int score;
    };
    // Saved on level 2 with 500 points at its start and 740 now.
    for (const Case c : {Case{GameMode::Playing, false, 2, false, 500}, Case{GameMode::LevelComplete, false, 3, false, 740},
                         Case{GameMode::LevelComplete, true, 2, true, 740}}) {
        // The set is read again each round so the previous round's load does not leak into the
        // next save.
        ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, other));
        t.ctx.Set.CurrentLevel = 2;
        t.ctx.Mode = c.mode;
        t.ctx.Game = {};
        t.ctx.Game.LevelScoreAtStart = 500;
        t.ctx.Game.Score = 740;
        t.ctx.Game.BonusAwarded = c.bonusAwarded;
        ASSERT_TRUE(SaveGame(t.storage, t.services, saved, 1, "Game",
                             SavedGameRecordOf(t.ctx.Mode, t.ctx.Game, t.ctx.Set)));
        t.ctx.Mode = GameMode::Idle;
        t.ctx.Game = {};
        t.ctx.Game.InBonusLevel = !c.inBonus;   // what the last game left behind does not matter
        ASSERT_TRUE(Load(1));
        EXPECT_EQ(t.ctx.Set.CurrentLevel, c.level);
        EXPECT_EQ(t.ctx.Game.InBonusLevel, c.inBonus);
        EXPECT_EQ(t.ctx.Game.Score, c.score);
        EXPECT_EQ(t.ctx.Mode, GameMode::LevelIntro);
        if (c.inBonus) {
            // The set's own levels are six cells wide, so a width of 10 shows the bonus level's
            // record was started rather than level 2's.
            EXPECT_EQ(t.ctx.Level.Width, 10);   // the bonus level's own record
        }
    }
}

// A game saved after a rewind or a hint loads marked, whatever the game before it was; a
// game saved before the mark existed loads unmarked.
TEST_F(LoadGameTest, AnAidedGameLoadsAidedAndAnOlderSaveLoadsUnaided) {
    // Both values of the mark are saved and loaded, each time over a game that holds the opposite
    // mark.
    for (const bool aided : {true, false}) {
        ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, other));
        t.ctx.Set.CurrentLevel = 2;
        t.ctx.Mode = GameMode::Playing;
        t.ctx.Game = {};
        t.ctx.Game.Aided = aided;
        ASSERT_TRUE(SaveGame(t.storage, t.services, saved, 1, "Game", SavedGameRecordOf(t.ctx.Mode, t.ctx.Game, t.ctx.Set)));
        t.ctx.Mode = GameMode::Idle;
        t.ctx.Game = {};
        t.ctx.Game.Aided = !aided;   // the last game's mark does not pass to the loaded one
        ASSERT_TRUE(Load(1));
        EXPECT_EQ(t.ctx.Game.Aided, aided);
        EXPECT_EQ(t.ctx.Set.CurrentLevel, 2);
        EXPECT_EQ(t.ctx.Mode, GameMode::LevelIntro);
    }

    // A record with no mark stored beside it loads unaided, even though the game before it was
    // aided.
    Store(3, "Older", "2|3|400|0|" + other);   // as a version without the mark wrote it
    t.ctx.Game.Aided = true;
    ASSERT_TRUE(Load(3));
    EXPECT_FALSE(t.ctx.Game.Aided);
    EXPECT_EQ(t.ctx.Game.Score, 400);
}

// The set last read was the other file, so landing on the standard path shows the empty path was
// read as the standard set rather than as the current set.
TEST_F(LoadGameTest, AnEmptyPathIsTheStandardSet) {
    ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, other));
    Store(1, "Std", "2|3|0|0|");
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(t.ctx.Set.SetPath, t.ctx.Set.StandardSetPath);
    EXPECT_EQ(t.ctx.Set.CurrentLevel, 2);
}

struct BadLoadCase {
    const char* what;
    std::string record;
    const char* message;     // the start of the message shown
    const char* title;
};
void PrintTo(const BadLoadCase& c, std::ostream* os) { *os << c.what; }

class BadLoadTest : public LoadGameTest, public ::testing::WithParamInterface<BadLoadCase> {};

// Besides the one warning, the set path, the current level and the last-saved slot are all left as
// they were before the load.
TEST_P(BadLoadTest, WarnsAndChangesNothing) {
    const BadLoadCase& c = GetParam();
    ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, other));
    t.ctx.Set.CurrentLevel = 2;
    Store(5, "Bad", c.record);
    EXPECT_FALSE(Load(5));
    ASSERT_EQ(t.services.messages.size(), 1u);
    // rfind with position 0 tests for a prefix, so only the start of the message is compared and
    // the rest may name the file.
    EXPECT_EQ(t.services.messages[0].text.rfind(c.message, 0), 0u) << t.services.messages[0].text;
    EXPECT_EQ(t.services.messages[0].title, c.title);
    EXPECT_EQ(t.ctx.Set.SetPath, other);
    EXPECT_EQ(t.ctx.Set.CurrentLevel, 2);
    EXPECT_EQ(saved.LastSavedSlot, 0);
}

// A record that does not split, or a path that cannot be read as a set file such as a device,
// warns under the Load Game title; a missing file or a folder instead fails in loading the levels,
// which warns under the program's own title.
INSTANTIATE_TEST_SUITE_P(Cases, BadLoadTest, ::testing::Values(
    BadLoadCase{"two separators", "3|2|1250", "Error loading game.", "Load Game"},
    BadLoadCase{"nothing stored", "", "Error loading game.", "Load Game"},
    BadLoadCase{"a deleted set", "1|3|0|0|/nonexistent/Gone.qby", "Sorry, the levels could not be loaded",
                "Quillaby"},
    BadLoadCase{"a folder", "1|3|0|0|/tmp", "Sorry, the levels could not be loaded", "Quillaby"},
    BadLoadCase{"a device", "1|3|0|0|/dev/null", "Error loading game.", "Load Game"}));

// When leaving the current game is refused, the load stops without any message and nothing is
// remembered as last saved.
TEST_F(LoadGameTest, ARefusedLeaveCancelsSilently) {
    Store(1, "Game", "2|3|0|0|");
    EXPECT_FALSE(Load(1, false));
    EXPECT_TRUE(t.services.messages.empty());
    EXPECT_EQ(saved.LastSavedSlot, 0);
}

}  // namespace
