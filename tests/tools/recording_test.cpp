// A level played through the window's path (every event driven as the window drives it) is
// recorded; replaying the recording with the tool's own replay gives the same game. A won
// test of a level is kept, when the designer says so, in the solutions file beside the set,
// which the tool's verification then accepts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "game/cheat_flags.h"
#include "game/game_step.h"
#include "game/input.h"
#include "game/level_start.h"
#include "game/typed_codes.h"
#include "replay.h"
#include "platform/file_utils.h"
#include "platform/number_grouping.h"
#include "shell/check_level.h"
#include "shell/current_level.h"
#include "shell/set_management.h"
#include "shell/solution_file.h"
#include "shell/world_driver.h"
#include "temp_folder.h"
#include "test_context.h"
#include "verify_command.h"

namespace {

// Virtual keys of the default bindings: the arrows, Z grabs, X drops, and the space bar.
constexpr int kLeftKey = 37, kUpKey = 38, kRightKey = 39, kDownKey = 40, kGrabKey = 90, kDropKey = 88, kSpace = 32;

// The window's events, driven the way the window drives them, without a screen: the pointer
// cell is put where the window would have read it.
struct WindowPlay : TestContext {
    WindowPlay() { ctx.Headless = true; }

    // The window's game clock runs only while a level is played (and at the start-up screen).
    void Tick(bool active = true) {
        if (ctx.Mode == GameMode::Playing) Drive(ctx, ClockTick, active);
    }
    void Key(int code, char typed = 0) {
        Drive(ctx, KeyDown, code, 0);
        if (typed) Drive(ctx, KeyPress, int{static_cast<unsigned char>(typed)});
        Drive(ctx, KeyUp, code, 0);
    }
    void Type(std::string_view text) {
        for (char c : text) Drive(ctx, KeyPress, int{static_cast<unsigned char>(c)});
    }
    void PointAt(int x, int y) {
        ctx.input.PointerOnBoard = true;
        ctx.input.PointerCellX = x;
        ctx.input.PointerCellY = y;
    }
    void Press(int x, int y) {
        PointAt(x, y);
        Drive(ctx, MouseDown, int{kLeftButton}, 0, 0, 0, false);
    }
    void Release() { Drive(ctx, MouseUp, int{kLeftButton}, 0, 0, 0); }
    void Click(int x, int y) {
        Press(x, y);
        Release();
    }
    // A solution's moves as keys and its steps without action as clock ticks, while the
    // level is played.
    void Play(std::string_view moves) {
        for (char c : moves) {
            if (ctx.Mode != GameMode::Playing) return;
            switch (c) {
                case 'L': Key(kLeftKey); break;
                case 'R': Key(kRightKey); break;
                case 'U': Key(kUpKey); break;
                case 'D': Key(kDownKey); break;
                case 'G': Key(kGrabKey, 'z'); break;
                case 'P': Key(kDropKey, 'x'); break;
                default: Tick(); break;
            }
        }
    }
};

LevelSet StandardSet() {
    FakeServices services;
    LevelSet set;
    EXPECT_TRUE(ReadLevelSet(set, services, QUILLABY_DATA "/Default.qby"));
    return set;
}

std::map<int, SolutionLine> StandardSolutions() {
    std::ifstream file(QUILLABY_DATA "/Default.solutions", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return *ParseSolutions(text.str(), nullptr);
}

// The recording replayed by the tool's code, in a fresh game of its own.
struct Replayed {
    RecordingServices services;
    MemorySettingsStorage storage;
    Context ctx{services, storage};
    ReplayHost host;

    Replayed(const LevelSet& set, const PlayRecording& recording) {
        ctx.host = &host;
        ctx.Headless = true;
        ctx.Set = set;
        std::string error;
        const auto actions = ParseReplayActions(recording.Actions, &error);
        EXPECT_TRUE(actions) << error << "\n" << recording.Actions;
        EXPECT_TRUE(StartReplay(ctx, recording.Level, recording.Seed));
        if (actions)
            for (const auto& action : *actions) ApplyReplayAction(ctx, host, action);
    }
};

// Everything the game's outcome is made of: the mode, the game's values and the board.
void ExpectSameGame(const Context& played, const Context& replayed) {
    EXPECT_EQ(played.Mode, replayed.Mode);
    const GameState &a = played.Game, &b = replayed.Game;
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.Lives, b.Lives);
    EXPECT_EQ(a.TimeLeft, b.TimeLeft);
    EXPECT_EQ(a.LevelTicks, b.LevelTicks);
    EXPECT_EQ(a.Tick, b.Tick);
    EXPECT_EQ(a.PlayerX, b.PlayerX);
    EXPECT_EQ(a.PlayerY, b.PlayerY);
    EXPECT_EQ(a.KeysHeld, b.KeysHeld);
    EXPECT_EQ(a.ApeCounts, b.ApeCounts);
    EXPECT_EQ(a.CheatFlags, b.CheatFlags);
    int differing = 0;
    for (Layer layer : {TerrainLayer, FloorLayer, ObjectLayer})
        for (int y = 0; y < played.Level.Height; ++y)
            for (int x = 0; x < played.Level.Width; ++x)
                if (played.board.At(layer, x, y) != replayed.board.At(layer, x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "cells differ on the board";
}

// Every standard level played with its solution through the window's keys and clock, from
// the seed the level's start drew: the replay of the recording ends in the same game.
TEST(Recording, EveryStandardLevelPlayedThroughTheWindowReplaysTheSame) {
    const LevelSet set = StandardSet();
    const auto solutions = StandardSolutions();
    int won = 0;
    for (const auto& [level, line] : solutions) {
        SCOPED_TRACE("level " + std::to_string(level));
        WindowPlay window;
        window.ctx.Set = set;
        window.ctx.rng.Seed(static_cast<std::uint64_t>(level) * 977);
        ASSERT_TRUE(EnterLevel(window.ctx, LevelStart::GoToLevel, level));
        window.Key(kSpace);
        window.Play(line.actions);
        const PlayRecording& recording = window.ctx.Recording;
        EXPECT_EQ(recording.Level, level);
        EXPECT_EQ(recording.Won, window.ctx.Mode == GameMode::LevelComplete);
        won += recording.Won;
        Replayed replayed(set, recording);
        ExpectSameGame(window.ctx, replayed.ctx);
    }
    EXPECT_GE(won, 30);   // most solutions win on most seeds: the plays are real ones
}

// The window's other ways to play: the mouse held and clicked, a pause with the clock still
// firing, the window losing the focus, typed code words, a special mode already on when the
// level starts, and a creature chosen by a click. The game runs on after the level starts
// too, so the replay must have the generator at the same place.
TEST(Recording, MouseTypingPausesAndSpecialModesReplayTheSame) {
    const LevelSet set = StandardSet();
    constexpr int kLevel = 28;   // apes on the loose: randomness everywhere
    WindowPlay window;
    window.ctx.Set = set;
    window.ctx.rng.Seed(12345);
    window.ctx.Game.CheatFlags = cheat::RepelBeasts;   // typed in an earlier level
    ASSERT_TRUE(EnterLevel(window.ctx, LevelStart::GoToLevel, kLevel));
    window.Key(kSpace);
    ASSERT_EQ(window.ctx.Mode, GameMode::Playing);

    const int px = window.ctx.Game.PlayerX, py = window.ctx.Game.PlayerY;
    window.Play("....R..");
    window.Press(px + 3, py);                  // held: the clock walks towards the pointer
    for (int i = 0; i < 6; ++i) window.Tick();
    window.Release();
    window.Click(px, py + 1);
    window.Type("orchid\"");                   // good behaviour, then a quote
    Drive(window.ctx, TogglePause);
    window.Key(kRightKey);                     // refused while paused
    window.Type("mink");                       // typing goes on
    Drive(window.ctx, TogglePause);
    while (window.ctx.Game.Tick % 2 != 0) window.Tick();
    window.Tick(false);                        // the window lost the focus: the game pauses
    ASSERT_EQ(window.ctx.Mode, GameMode::Paused);
    Drive(window.ctx, ResumePlay);
    window.Type("Walnut");
    window.Click(px, py);                      // the player chooses itself again
    window.Play("..G..LLUU....P....");

    const PlayRecording& recording = window.ctx.Recording;
    EXPECT_TRUE(recording.Active);
    EXPECT_EQ(recording.Actions.rfind("\"GRANITE~\"", 0), 0u) << recording.Actions;
    EXPECT_NE(recording.Actions.find("\"orchid~"), std::string::npos) << recording.Actions;
    EXPECT_NE(recording.Actions.find("walnut\"!"), std::string::npos) << recording.Actions;
    EXPECT_NE(recording.Actions.find("@"), std::string::npos) << recording.Actions;
    Replayed replayed(set, recording);
    ExpectSameGame(window.ctx, replayed.ctx);
}

}  // namespace

namespace {

// The ape is shut in and the banana lies far from it: the level is won only by carrying it,
// whatever the seed.
constexpr const char* kWalkLevel =
    "\r\nname:\tWalk\r\ntime:\t300\r\nwidth:\t6\r\nheight:\t5\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t0a`0.1\r\n\t0``0..\r\n\t00.0..\r\n\t@.....\r\n\t`.....\r\n";
constexpr const char* kWalkSolution = "RRRRRUUUGDDDLLLU......";
// An ape beside a banana takes it on its own within a few steps.
constexpr const char* kTinyLevel =
    "\r\nname:\tTiny\r\ntime:\t300\r\nwidth:\t4\r\nheight:\t4\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t@a`1\r\n\t```.\r\n\t....\r\n\t....\r\n";

// A designer's set in a folder of its own, its first level tested from the editor and won.
struct WonTest : WindowPlay {
    TempFolder folder;
    std::string setPath = folder.Write("Jungle.qby", std::string("@@ Quillaby Levels 1.0 @@\r\n\r\n[") + kWalkLevel +
                                                         "]\r\n[" + kTinyLevel + "]\r\n");
    std::string solutionsPath = folder.File("Jungle.solutions");

    void PlayTest(MessageAnswer answer, const std::string& newName = "") {
        ctx.Set.SetPath = setPath;
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
        if (!newName.empty()) ctx.Level.Name = newName;   // an edit not saved in the file
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::Test));
        services.answers.push_back(answer);
        Key(kSpace);
        Play(kWalkSolution);
        ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);
        ASSERT_TRUE(ctx.Recording.Won);
    }
    std::string Line() const {
        return "1 " + std::to_string(ctx.Recording.Seed) + " " + ctx.Recording.Actions;
    }
};

TEST(KeepingASolution, AWonTestReplacesTheLevelsLineKeepsTheRestAndVerifies) {
    WonTest test;
    test.folder.Write("Jungle.solutions", "# Jungle, by me\n1 5 ....\n\n# the easy one\n2 3 ........\n");
    test.PlayTest(MessageAnswer::Yes);

    ASSERT_EQ(test.services.messages.size(), 1u);
    const RecordedMessage& offer = test.services.messages[0];
    EXPECT_EQ(offer.buttons, MessageButtons::YesNo);
    EXPECT_EQ(offer.icon, MessageIcon::Question);
    EXPECT_EQ(offer.text, "You have won this level.\r\nKeep this run as the solution of level 1 in Jungle.solutions?");
    EXPECT_EQ(test.folder.Read("Jungle.solutions"),
              "# Jungle, by me\n" + test.Line() + "\n\n# the easy one\n2 3 ........\n");
    EXPECT_EQ(RunVerifyCommand({test.setPath, test.solutionsPath}), 0);

    test.Key(kSpace);   // the test ends: back to the editor, with nothing more asked
    EXPECT_EQ(test.ctx.Mode, GameMode::Editing);
    EXPECT_EQ(test.services.messages.size(), 1u);
    // Only the temporary file's rename touched the folder: nothing is left beside the set.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(test.folder.Path()), {}), 2);
}

TEST(KeepingASolution, AFirstSolutionStartsTheFileWhichVerifiesOnceEveryLevelHasOne) {
    WonTest test;
    test.PlayTest(MessageAnswer::Yes);
    const std::string text = test.folder.Read("Jungle.solutions");
    EXPECT_EQ(text, "# Solutions of Jungle.qby: LEVEL SEED ACTIONS, replayed by\n"
                    "# quillaby-cli verify Jungle.qby Jungle.solutions\n" + test.Line() + "\n");
    EXPECT_EQ(RunVerifyCommand({test.setPath, test.solutionsPath}), 1);   // level 2 has no line yet
    test.folder.Write("Jungle.solutions", text + "2 3 ........\n");
    EXPECT_EQ(RunVerifyCommand({test.setPath, test.solutionsPath}), 0);
}

TEST(KeepingASolution, DeclinedOrUnwritableLeavesWhatWasThere) {
    {
        WonTest test;
        test.folder.Write("Jungle.solutions", "1 5 ....\n");
        test.PlayTest(MessageAnswer::No);
        EXPECT_EQ(test.folder.Read("Jungle.solutions"), "1 5 ....\n");
    }
    {
        // The level was changed since the set was saved: the offer says so.
        WonTest test;
        test.PlayTest(MessageAnswer::No, "Long walk");
        ASSERT_EQ(test.services.messages.size(), 1u);
        EXPECT_EQ(test.services.MessageTexts()[0],
                  "You have won this level.\r\nKeep this run as the solution of level 1 in Jungle.solutions?\r\n\r\n"
                  "The level as you tested it is not saved in Jungle.qby yet: the run will be kept when you save "
                  "the set, if the level is then as you tested it.");
        EXPECT_FALSE(std::filesystem::exists(test.solutionsPath));
    }
    {
        // Something that is no file stands where the solutions would go.
        WonTest test;
        std::filesystem::create_directory(test.solutionsPath);
        test.folder.Write("Jungle.solutions/notes", "mine");
        test.PlayTest(MessageAnswer::Yes);
        ASSERT_EQ(test.services.messages.size(), 2u);
        EXPECT_EQ(test.services.messages[1].icon, MessageIcon::Warning);
        EXPECT_EQ(test.services.messages[1].text.rfind("The following error occurred saving Jungle.solutions:", 0), 0u);
        EXPECT_EQ(test.folder.Read("Jungle.solutions/notes"), "mine");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(test.folder.Path()), {}), 2);
    }
    {
        // A play that is not a test is recorded but offers nothing.
        WonTest test;
        test.ctx.Set.SetPath = test.setPath;
        ASSERT_TRUE(EnterLevel(test.ctx, LevelStart::GoToLevel, 1));
        test.Key(kSpace);
        test.Play(kWalkSolution);
        ASSERT_TRUE(test.ctx.Recording.Won);
        EXPECT_TRUE(test.services.messages.empty());
        EXPECT_FALSE(std::filesystem::exists(test.solutionsPath));
    }
}

// The run is kept for the level as it was played: asked at the win; written at once when the
// file holds that level, else when the set is saved with it, and never for a level changed
// since.
struct KeepCase {
    const char* name;
    bool setSaved;          // the set has a file (else it was never saved)
    bool changedBefore;     // the level was changed, not saved, before the test
    bool changedAfter;      // ... and changed again after it
    const char* afterQuestion;
    bool writtenAtWin;
    bool writtenAtSave;
};

TEST(KeepingASolution, TheRunIsKeptOnlyForTheLevelAsItWasPlayed) {
    const std::string changedNote = "\r\n\r\nThe level as you tested it is not saved in Jungle.qby yet: the run will be "
                                    "kept when you save the set, if the level is then as you tested it.";
    const std::string newSetNote = "\r\n\r\nThis set of levels has not been saved yet: the run will be kept beside it "
                                   "when you first save it, if the level is then as you tested it.";
    const KeepCase cases[] = {
        {"saved level", true, false, false, "", true, true},
        {"level changed before the test", true, true, false, changedNote.c_str(), false, true},
        {"level changed before and after the test", true, true, true, changedNote.c_str(), false, false},
        {"set never saved", false, false, false, newSetNote.c_str(), false, true},
        {"set never saved, level changed after the test", false, false, true, newSetNote.c_str(), false, false},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.name);
        WonTest test;
        Context& ctx = test.ctx;
        ctx.Set.StandardSetPath = test.folder.File("Default.qby");
        std::string target = test.setPath;
        if (c.setSaved) {
            ctx.Set.SetPath = test.setPath;
        } else {
            // A set made in the editor: in memory only.
            ASSERT_TRUE(ReadLevelSet(ctx.Set, test.services, test.setPath));
            ctx.Set.SetPath.clear();
            ctx.Set.Modified = true;
            target = test.folder.File("Fresh.qby");
        }
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
        if (c.changedBefore) {
            ctx.Level.Name = "Long walk";
            ctx.Set.Modified = true;
        }
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::Test));
        test.services.answers = {MessageAnswer::Yes};
        test.Key(kSpace);
        test.Play(kWalkSolution);
        ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);
        const std::string line = test.Line();

        // Asked at the win, whatever the set.
        const std::string where = c.setSaved ? " in Jungle.solutions?" : "?";
        ASSERT_EQ(test.services.MessageTexts(),
                  std::vector<std::string>{"You have won this level.\r\nKeep this run as the solution of level 1" +
                                           where + c.afterQuestion});
        const std::string solutions = SolutionsPathOf(target);
        EXPECT_EQ(std::filesystem::exists(solutions), c.writtenAtWin);

        test.Key(kSpace);   // back to the editor
        ASSERT_EQ(ctx.Mode, GameMode::Editing);
        if (c.changedAfter) {
            ctx.Level.Map[29] = '0';   // a wall in the way of the run
            ctx.Set.Modified = true;
        }
        test.services.messages.clear();
        ASSERT_TRUE(StoreEditedLevel(ctx));
        ASSERT_TRUE(WriteSetFile(ctx, target));   // what saving, or the save dialog's OK, does
        EXPECT_EQ(std::filesystem::exists(solutions), c.writtenAtSave);
        if (c.writtenAtSave) {
            const std::string text = test.folder.Read(SplitPath(solutions).name);
            EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << text;
            test.folder.Write(SplitPath(solutions).name, text + "2 3 ........\n");
            EXPECT_EQ(RunVerifyCommand({target, solutions}), 0);
            EXPECT_TRUE(test.services.messages.empty());
        } else {
            EXPECT_EQ(test.services.MessageTexts(),
                      std::vector<std::string>{"The run you kept for level 1 was not saved as its solution: the "
                                               "level has changed since you tested it."});
        }
        EXPECT_TRUE(ctx.WaitingSolutions.empty());
    }
}

// Levels moved between the win and the save: the run goes to the level where it now stands.
TEST(KeepingASolution, AKeptRunFollowsItsLevelToItsNewPlace) {
    WonTest test;
    Context& ctx = test.ctx;
    ctx.Set.StandardSetPath = test.folder.File("Default.qby");
    ASSERT_TRUE(ReadLevelSet(ctx.Set, test.services, test.setPath));
    ctx.Set.SetPath.clear();   // a set made in the editor, never saved
    ctx.Set.Modified = true;
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Test));
    test.services.answers = {MessageAnswer::Yes};
    test.Key(kSpace);
    test.Play(kWalkSolution);
    ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);
    const std::string run = std::to_string(ctx.Recording.Seed) + " " + ctx.Recording.Actions;
    test.Key(kSpace);
    ASSERT_TRUE(MoveLevel(ctx, MovePlace::End));   // the tested level is now level 2

    const std::string target = test.folder.File("Fresh.qby");
    ASSERT_TRUE(StoreEditedLevel(ctx));
    ASSERT_TRUE(WriteSetFile(ctx, target));
    const std::string text = test.folder.Read("Fresh.solutions");
    EXPECT_NE(text.find("\n2 " + run + "\n"), std::string::npos) << text;
    test.folder.Write("Fresh.solutions", text + "1 3 ........\n");
    EXPECT_EQ(RunVerifyCommand({target, test.folder.File("Fresh.solutions")}), 0);
}

}  // namespace

namespace {

// The editor's check finds the shortest win of the level as drawn; kept, the run goes the
// way a won test's run goes: at once when the set's file holds the level as checked, else
// at the save, and the tool's verification accepts it.
TEST(KeepingASolution, ACheckedLevelsShortestWinIsKeptAndVerifies) {
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "level changed since the save" : "level as saved");
        WonTest test;
        Context& ctx = test.ctx;
        ctx.Set.StandardSetPath = test.folder.File("Default.qby");
        test.folder.Write("Jungle.solutions", "# Jungle, by me\n1 5 ....\n2 3 ........\n");
        ctx.Set.SetPath = test.setPath;
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
        if (changed) {
            ctx.Level.Name = "Long walk";
            ctx.Set.Modified = true;
        }
        const std::unique_ptr<LevelCheck> check = StartLevelCheck(ctx);
        ASSERT_NE(check, nullptr);
        while (!check->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const CheckReport report = ReportOfCheck(ctx, *check, FixedNumberGrouping());
        ASSERT_TRUE(report.Found.has_value()) << report.Text;
        const std::string line = "1 1 " + report.Found->Actions;
        EXPECT_LT(report.Found->Actions.size(), std::string_view(kWalkSolution).size());

        KeepSolution(ctx, *report.Found);
        EXPECT_TRUE(test.services.messages.empty());
        if (changed) {
            EXPECT_EQ(test.folder.Read("Jungle.solutions"), "# Jungle, by me\n1 5 ....\n2 3 ........\n");
            ASSERT_EQ(ctx.WaitingSolutions.size(), 1u);
            ASSERT_TRUE(SaveEditedSet(ctx, false));
        }
        EXPECT_TRUE(ctx.WaitingSolutions.empty());
        EXPECT_EQ(test.folder.Read("Jungle.solutions"), "# Jungle, by me\n" + line + "\n2 3 ........\n");
        EXPECT_EQ(RunVerifyCommand({test.setPath, test.solutionsPath}), 0);
    }
}

}  // namespace
