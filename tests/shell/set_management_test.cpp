// The Level menu's set operations, headless: adding, removing, moving, going from level to
// level, the clipboard, saving and loading, the standard set, undo and redo of set steps,
// and a file changed on disk.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/file_system.h"
#include "set_management_fixture.h"
#include "levels/map_editor.h"
#include "shell/confirm_exit.h"
#include "platform/file_utils.h"

namespace {

std::string FileText(const std::string& path) { return ReadFilePrefix(path, 1 << 20, nullptr).value_or("<none>"); }

struct AddCase {
    int count, current;
    AddPlace place;
    // The expected names in order; the new level has an empty name, which is why it shows as "*"
    // alone.
    const char* names;   // "*" marks the level edited afterwards ("" is the new level's name)
};

class AddLevelTest : public SetManagementTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddLevelTest, InsertsAnEmptyLevelAndEditsIt) {
    const AddCase& c = GetParam();
    EditSet(c.count, c.current);
    ASSERT_TRUE(AddLevel(ctx, c.place));
    EXPECT_EQ(Names(), c.names);
    EXPECT_TRUE(ctx.Set.Modified);
    EXPECT_EQ(ctx.Level.Width, 30);   // an empty text gives the 30 × 30 board
    // The new level's first cell is the player, at the top left.
    EXPECT_EQ(ctx.Level.Map.front(), '@');
    // Adding a level refreshes the window's level list at least once.
    EXPECT_GT(host.levelLists, 0);
}

// Start and Before put the new level first when level 1 is current; After on the last level
// appends, as End does.
INSTANTIATE_TEST_SUITE_P(Places, AddLevelTest, ::testing::Values(
    AddCase{5, 3, AddPlace::End, "L1 L2 L3 L4 L5 *"},
    AddCase{2, 1, AddPlace::Start, "* L1 L2"},
    AddCase{2, 1, AddPlace::Before, "* L1 L2"},
    AddCase{3, 2, AddPlace::After, "L1 L2 * L3"},
    AddCase{3, 3, AddPlace::After, "L1 L2 L3 *"}));

// moves is false when the level is already at the edge it would go to; then the set must not be
// marked modified.
struct MoveCase {
    int count, current;
    MovePlace place;
    bool moves;
    const char* names;
};

class MoveLevelTest : public SetManagementTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveLevelTest, MovesTheLevelAndKeepsItCurrent) {
    const MoveCase& c = GetParam();
    EditSet(c.count, c.current);
    EXPECT_EQ(MoveLevel(ctx, c.place), c.moves);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(ctx.Set.Modified, c.moves);
}

// Forward from level 1 puts it second and Back from 3 puts it second; Back from the first level
// and End from the last move nothing.
INSTANTIATE_TEST_SUITE_P(Targets, MoveLevelTest, ::testing::Values(
    MoveCase{5, 1, MovePlace::Forward, true, "L2 *L1 L3 L4 L5"},
    MoveCase{5, 2, MovePlace::End, true, "L1 L3 L4 L5 *L2"},
    MoveCase{5, 4, MovePlace::Start, true, "*L4 L1 L2 L3 L5"},
    MoveCase{5, 3, MovePlace::Back, true, "L1 *L3 L2 L4 L5"},
    MoveCase{5, 1, MovePlace::Back, false, "*L1 L2 L3 L4 L5"},
    MoveCase{5, 5, MovePlace::End, false, "L1 L2 L3 L4 *L5"}));

TEST_F(SetManagementTest, RemovingTheLastLevelEditsTheNewLastAndTheOnlyLevelStays) {
    EditSet(5, 5);
    t.services.answers = {MessageAnswer::No};
    // The No answer refuses the removal, so the question is asked before anything changes.
    EXPECT_FALSE(RemoveLevel(ctx));
    EXPECT_EQ(Names(), "L1 L2 L3 L4 *L5");
    t.services.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(RemoveLevel(ctx));
    EXPECT_EQ(t.services.messages.back().text, kRemoveLevelQuestion);
    // Removing the last of five leaves L4 as the new last level, and it becomes the level in the
    // editor.
    EXPECT_EQ(Names(), "L1 L2 L3 *L4");

    EditSet(1);
    t.services.messages.clear();
    // With one level there is nothing to remove, and the refusal asks no question.
    EXPECT_FALSE(RemoveLevel(ctx));
    EXPECT_TRUE(t.services.messages.empty());
    EXPECT_EQ(ctx.Set.Levels.size(), 1u);
}

TEST_F(SetManagementTest, AMovedLevelKeepsItsUnstoredEditsAtItsNewPlace) {
    EditSet(5, 2);
    ctx.Level.Name = "Changed";
    ASSERT_TRUE(MoveLevel(ctx, MovePlace::End));
    ASSERT_TRUE(SaveEditedSet(ctx, false));
    LevelSet reread;
    ASSERT_TRUE(ReadLevelSet(reread, t.services, ctx.Set.SetPath));
    // After the save the file's fifth level carries the edited name, and its second is L3 since L2
    // moved out.
    EXPECT_EQ(ReadFieldFromText(reread.Levels[4], "name", 40), "Changed");
    EXPECT_EQ(ReadFieldFromText(reread.Levels[1], "name", 40), "L3");
    EXPECT_FALSE(ctx.Set.Modified);
}

TEST_F(SetManagementTest, ALevelThatBreaksARuleIsNotLeft) {
    EditSet(3, 2);
    ctx.Level.Map[0] = '.';   // no player
    EXPECT_FALSE(StepLevel(ctx, 1));
    EXPECT_EQ(t.services.messages.back().text, "A level must include a player.");
    EXPECT_EQ(ctx.Set.CurrentLevel, 2);

    ctx.Level.Map[0] = '@';
    ctx.Level.Map[1] = '.';   // no ape: the list goes back to the current level
    // The count is taken so that the single refresh that puts the list back on the current level
    // can be checked.
    const int lists = host.levelLists;
    EXPECT_FALSE(ChooseLevel(ctx, 3));
    EXPECT_EQ(t.services.messages.back().text, "A level must include at least one ape.");
    EXPECT_EQ(ctx.Set.CurrentLevel, 2);
    EXPECT_EQ(host.levelLists, lists + 1);

    // The unary plus turns each captureless lambda into a function pointer so the braced list has
    // one element type; each operation must refuse while the level lacks an ape.
    for (auto op : {+[](Context& c) { return AddLevel(c, AddPlace::End); }, +[](Context& c) { return PasteLevels(c); },
                    +[](Context& c) { return SaveEditedSet(c, false); }})
        EXPECT_FALSE(op(ctx));
    EXPECT_EQ(ctx.Set.Levels.size(), 3u);
}

TEST_F(SetManagementTest, PreviousNextAndTheListGoFromLevelToLevel) {
    EditSet(3, 2);
    EXPECT_TRUE(StepLevel(ctx, -1));
    EXPECT_EQ(Names(), "*L1 L2 L3");
    // Going back from level 1 fails, as there is no level before it.
    EXPECT_FALSE(StepLevel(ctx, -1));
    EXPECT_TRUE(ChooseLevel(ctx, 3));
    EXPECT_EQ(Names(), "L1 L2 *L3");
    // Choosing the current level's own entry changes nothing and reports false.
    EXPECT_FALSE(ChooseLevel(ctx, 3));   // the current level's own entry
}

TEST_F(SetManagementTest, PastingAddsTheClipboardsLevelsAndBadClipboardsChangeNothing) {
    EditSet(2, 1);
    ASSERT_TRUE(CopyLevel(ctx));
    ASSERT_TRUE(t.services.clipboard.has_value());
    ASSERT_TRUE(PasteLevels(ctx));
    // The copied level is inserted after the current one and becomes the level being edited.
    EXPECT_EQ(Names(), "L1 *L1 L2");

    // Text with no levels, text of more than ten million characters and a few binary bytes are
    // each refused.
    const std::string junk[] = {"no levels here", std::string(10'000'001, 'x'), std::string("\0\x01\xff[\x02", 5)};
    for (const std::string& text : junk) {
        t.services.clipboard = text;
        // The undo count is taken to show that a refused paste leaves no step behind.
        const std::size_t steps = ctx.Editor.History.UndoCount();
        EXPECT_FALSE(PasteLevels(ctx));
        EXPECT_EQ(Names(), "L1 *L1 L2");
        EXPECT_EQ(ctx.Editor.History.UndoCount(), steps);
    }
}

TEST_F(SetManagementTest, PastingIntoANearlyFullSetTakesWhatFits) {
    EditSet(2, 1);
    t.services.clipboard = SetTextOf({"A", "B", "C"});
    // Filling the set to 199 with copies of one level leaves room for a single pasted level.
    ctx.Set.Levels.resize(199, NamedLevel("X"));
    ASSERT_TRUE(PasteLevels(ctx));
    // Only "A" of the three pasted levels fits under the 200-level limit, and a message tells of
    // the rest.
    EXPECT_EQ(ctx.Set.Levels.size(), 200u);
    EXPECT_EQ(ctx.Level.Name, "A");
    EXPECT_FALSE(t.services.messages.empty());
}

TEST_F(SetManagementTest, ANewSetIsSavedThroughTheDialogIntoTheUsersFolderAndLoadsAgain) {
    ASSERT_TRUE(CreateLevelSet(ctx));
    EXPECT_EQ(ctx.Mode, GameMode::Editing);
    EXPECT_TRUE(ctx.Set.Modified);
    EXPECT_TRUE(ctx.Set.SetPath.empty());
    // Each new level needs its ape before it can be stored, which AddLevel and saving both
    // require.
    AddApe(ctx.Level);
    ASSERT_TRUE(AddLevel(ctx, AddPlace::End));
    AddApe(ctx.Level);
    ctx.Level.Name = "Second";

    // Closing asks to save; Yes opens the dialog, whose Cancel keeps the program running.
    t.services.answers = {MessageAnswer::Yes};
    // ConfirmExit returns false, so the program keeps running; the dialog opened and, with no
    // scripted answer set, was cancelled.
    EXPECT_FALSE(ConfirmExit(ctx, {}));
    ASSERT_EQ(host.dialogCaptions.size(), 1u);
    EXPECT_EQ(host.dialogCaptions[0], "Save set of levels");

    host.dialog = TypeName("Jungle");
    ASSERT_TRUE(SaveEditedSet(ctx, false));
    // A typed name lands in the user's sets folder with the set extension added.
    const std::string saved = JoinPath(ctx.SetFiles.UserSetsFolder, "Jungle.qby");
    EXPECT_EQ(ctx.Set.SetPath, saved);
    EXPECT_FALSE(ctx.Set.Modified);
    EXPECT_NE(FileText(saved).find("Second"), std::string::npos);

    ASSERT_TRUE(CreateLevelSet(ctx));   // nothing unsaved: no question
    // The user's folder now holds one set, the one just saved, so it is picked and loaded.
    host.dialog = [](LoadSaveDialog& d) {
        EXPECT_EQ(d.Entries().size(), 1u);
        d.Pick(0);
        return d.Ok().Result;
    };
    // The new set has unsaved changes, and No drops them before the load goes on.
    t.services.answers = {MessageAnswer::No};   // the new set's changes are dropped
    ASSERT_TRUE(ShowLoadSetDialog(ctx));
    EXPECT_EQ(ctx.Mode, GameMode::Editing);
    EXPECT_EQ(ctx.Set.SetPath, saved);
    // The saved set's first level has an empty name, so it shows as "*" alone before "Second".
    EXPECT_EQ(Names(), "* Second");
    EXPECT_FALSE(ctx.Editor.History.CanUndo());
}

TEST_F(SetManagementTest, SaveAsBrowsesForAPathAnywhere) {
    EditSet(2, 1);
    const std::string elsewhere = folder.File("Elsewhere.qby");
    t.services.chosenFiles = {elsewhere};
    // Answers only if the dialog offers browsing, which then takes the path from the scripted file
    // chooser.
    host.dialog = [](LoadSaveDialog& d) { return d.OffersBrowse() && d.Browse().Result; };
    ASSERT_TRUE(SaveEditedSet(ctx, true));
    EXPECT_EQ(ctx.Set.SetPath, elsewhere);
    // Saving elsewhere still makes the user's sets folder when it does not exist yet.
    EXPECT_TRUE(std::filesystem::is_directory(ctx.SetFiles.UserSetsFolder));   // made when first needed
}

TEST_F(SetManagementTest, TheStandardSetIsNeverEditedNorWritten) {
    const std::string standard = ctx.Set.StandardSetPath;
    std::ofstream(standard, std::ios::binary) << SetTextOf({"Std"});
    const std::string before = FileText(standard);
    // The standard set opens for play, and asking to edit it is refused with a message.
    ASSERT_TRUE(PlayStandardSet(ctx));
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    EXPECT_FALSE(EditThisLevel(ctx));
    EXPECT_NE(ctx.Mode, GameMode::Editing);
    EXPECT_EQ(t.services.messages.back().text, kCannotEditStandardSet);

    EditSet(1);
    // Typing the standard set's full path targets that file from the save dialog.
    host.dialog = TypeName(standard);
    t.services.answers = {MessageAnswer::Yes};   // overwrite it?
    // Even after Yes to overwriting, the write is refused and the file keeps its bytes.
    EXPECT_FALSE(SaveEditedSet(ctx, true));
    EXPECT_EQ(t.services.messages.back().text, kStandardSetNotWritten);
    EXPECT_EQ(FileText(standard), before);
}

TEST_F(SetManagementTest, AFileChangedOnDiskIsOverwrittenOnlyAfterYes) {
    EditSet(2, 1);
    const std::string path = ctx.Set.SetPath;
    const std::string theirs = SetTextOf({"Theirs"});
    std::ofstream(path, std::ios::binary | std::ios::trunc) << theirs;
    // The modification time is moved five seconds on so it differs from the one recorded when the
    // set itself wrote the file.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    ctx.Level.Name = "Mine";
    t.services.answers = {MessageAnswer::No};
    // No to the changed-on-disk question cancels the save and the other writer's text stays.
    EXPECT_FALSE(SaveEditedSet(ctx, false));
    EXPECT_EQ(t.services.messages.back().text, kSetChangedOnDiskQuestion);
    EXPECT_EQ(FileText(path), theirs);
    t.services.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(SaveEditedSet(ctx, false));
    EXPECT_NE(FileText(path).find("Mine"), std::string::npos);
    t.services.messages.clear();
    // The set's own write records the new modification time, so the next save sees no change and
    // asks nothing.
    ASSERT_TRUE(SaveEditedSet(ctx, false));   // our own write does not count as a change
    EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(SetManagementTest, TestingPlaysTheLevelAndComesBackToTheEditor) {
    EditSet(3, 2);
    ctx.Level.Name = "Edited";
    ASSERT_TRUE(ToggleTestLevel(ctx));
    EXPECT_TRUE(ctx.Game.Testing);
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    // Stepping to the next level while testing keeps testing and plays L3.
    EXPECT_TRUE(StepLevel(ctx, 1));   // next, still testing
    EXPECT_TRUE(ctx.Game.Testing);
    EXPECT_EQ(ctx.Level.Name, "L3");
    ASSERT_TRUE(ToggleTestLevel(ctx));
    EXPECT_EQ(ctx.Mode, GameMode::Editing);
    // The edited name of level 2 was stored in the set before the test run started, so returning
    // to the editor keeps it.
    EXPECT_EQ(Names(), "L1 Edited *L3");
}

TEST_F(SetManagementTest, TheStartUpLevelIsWrittenToTheSettings) {
    EditSet(1);
    ASSERT_TRUE(ShowLevelOnStartup(ctx));
    const auto& section = t.storage.sections["Splash Screen"];
    // The start-up level is written to the settings as width, height, map data and a back field,
    // and also kept in the context.
    EXPECT_EQ(section.at("Width"), "4");
    EXPECT_EQ(section.at("Height"), "4");
    EXPECT_EQ(section.at("Data"), ctx.Level.Map);
    EXPECT_EQ(section.count("Back"), 1u);
    EXPECT_EQ(ctx.StartupLevel.at("Data"), ctx.Level.Map);
    EXPECT_EQ(t.services.messages.back().text, "This level will now be displayed when Quillaby is loaded.");
}

// ---- Undo and redo of set steps ----

struct UndoCase {
    // The label the edit history must show for this step, first for undo and then for redo.
    const char* step;
    std::function<bool(Context&, FakeServices&)> act;
};

class SetUndoTest : public SetManagementTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(SetUndoTest, UndoGivesBackTheSetAndRedoTheStep) {
    EditSet(4, 2);
    // The name is changed only in the level being edited, so the step must store and restore it
    // too.
    ctx.Level.Name = "Unstored";   // edits not yet in the set come back too
    const std::string before = Names();
    ASSERT_TRUE(GetParam().act(ctx, t.services));
    const std::string after = Names();
    ASSERT_NE(after, before);
    EXPECT_EQ(ctx.Editor.History.UndoName(), GetParam().step);

    ASSERT_TRUE(UndoEditStep(ctx));
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ctx.Editor.History.RedoName(), GetParam().step);
    ASSERT_TRUE(RedoEditStep(ctx));
    EXPECT_EQ(Names(), after);
    ASSERT_TRUE(UndoEditStep(ctx));
    EXPECT_EQ(Names(), before);
    // EditSet cleared the history, so the one step made here is the only thing to undo.
    EXPECT_FALSE(UndoEditStep(ctx));
}

// Each step is one set operation that changes the names or the current level; "go to level" counts
// as a step as well.
INSTANTIATE_TEST_SUITE_P(Steps, SetUndoTest, ::testing::Values(
    UndoCase{"add level", [](Context& c, FakeServices&) { return AddLevel(c, AddPlace::After); }},
    UndoCase{"remove level", [](Context& c, FakeServices& s) {
                 s.answers = {MessageAnswer::Yes};
                 return RemoveLevel(c);
             }},
    UndoCase{"move level", [](Context& c, FakeServices&) { return MoveLevel(c, MovePlace::End); }},
    UndoCase{"paste level", [](Context& c, FakeServices& s) {
                 s.clipboard = SetTextOf({"P1", "P2"});
                 return PasteLevels(c);
             }},
    UndoCase{"go to level", [](Context& c, FakeServices&) { return StepLevel(c, 1); }}));

TEST_F(SetManagementTest, UndoingBackToTheSaveClearsModifiedAndMapStepsMixWithSetSteps) {
    EditSet(3, 1);
    ASSERT_TRUE(AddLevel(ctx, AddPlace::End));            // level 4, a set step
    LevelRecord before = ctx.Level;
    ctx.Level.Map[1] = '1';
    // A map step recorded with its before and after states and a label, so it sits on the same
    // history as the set steps.
    RecordEditStep(ctx.Editor, before, ctx.Level, "rectangle");   // a map step on the new level
    ctx.Set.Modified = true;
    EXPECT_EQ(ctx.Editor.History.UndoName(), "rectangle");

    ASSERT_TRUE(UndoEditStep(ctx));
    EXPECT_EQ(ctx.Level.Map[1], '.');
    EXPECT_TRUE(ctx.Set.Modified);
    ASSERT_TRUE(UndoEditStep(ctx));
    EXPECT_EQ(Names(), "*L1 L2 L3");
    // Undo reaches the state written by EditSet's save, so the set is no longer marked modified.
    EXPECT_FALSE(ctx.Set.Modified);   // back at the saved state
    ASSERT_TRUE(RedoEditStep(ctx));
    ASSERT_TRUE(RedoEditStep(ctx));
    EXPECT_EQ(ctx.Set.Levels.size(), 4u);
    EXPECT_EQ(ctx.Level.Map[1], '1');
    // Redoing both steps restores the fourth level and its map change and marks the set modified
    // again.
    EXPECT_TRUE(ctx.Set.Modified);
}

TEST_F(SetManagementTest, StepsShareTheLevelTextsTheyHaveInCommon) {
    EditSet(50, 1);
    const auto first = CurrentSetSnapshot(ctx);
    // With no change since the last snapshot, the same snapshot is returned again.
    EXPECT_EQ(CurrentSetSnapshot(ctx), first);   // nothing changed: the same snapshot
    ASSERT_TRUE(MoveLevel(ctx, MovePlace::End));
    const auto moved = CurrentSetSnapshot(ctx);
    ASSERT_NE(moved, first);
    EXPECT_EQ(moved->Levels.back(), first->Levels.front());   // the moved level's text is not copied
    // Every other level of the moved snapshot equals the one a place further on in the first,
    // shifted by the move rather than rewritten.
    for (int i = 1; i < 50; ++i) EXPECT_EQ(moved->Levels[static_cast<std::size_t>(i - 1)], first->Levels[static_cast<std::size_t>(i)]);
    // Restoring gives the texts back as they were.
    ASSERT_TRUE(UndoEditStep(ctx));
    // Only the first two names are checked; the rest are unchanged.
    EXPECT_EQ(Names().substr(0, 7), "*L1 L2 ");
}

TEST_F(SetManagementTest, LoadingOrCreatingStartsAFreshHistory) {
    EditSet(3, 1);
    ASSERT_TRUE(AddLevel(ctx, AddPlace::End));
    AddApe(ctx.Level);
    // Saving keeps the history, so the add step can still be undone.
    ASSERT_TRUE(SaveEditedSet(ctx, false));
    ASSERT_TRUE(ctx.Editor.History.CanUndo());
    ASSERT_TRUE(CreateLevelSet(ctx));
    EXPECT_FALSE(ctx.Editor.History.CanUndo());
    const std::string path = folder.File("Mine.qby");
    // No drops the new set's unsaved changes before the load.
    t.services.answers = {MessageAnswer::No};
    ASSERT_TRUE(LoadLevelSetFile(ctx, path));
    EXPECT_FALSE(ctx.Editor.History.CanUndo());
    // The loaded file holds the four levels saved above.
    EXPECT_EQ(ctx.Set.Levels.size(), 4u);
}

}  // namespace

// ---- Every level the editor starts: palette item 1 and its brush ----

struct EditorStartCase {
    const char* name;
    // Optional; when set it prepares state, such as a step to undo, before the ape brush is
    // chosen.
    std::function<void(Context&, FakeServices&)> before;   // runs before the block is chosen
    std::function<bool(Context&, FakeServices&)> act;
};

class EditorToolsTest : public SetManagementTest, public ::testing::WithParamInterface<EditorStartCase> {};

TEST_P(EditorToolsTest, ALevelStartInTheEditorChoosesTheEmptyCellAgain) {
    EditSet(4, 2);
    if (GetParam().before) GetParam().before(ctx, t.services);
    // The ape item gives a 2 × 2 brush and the anchor is set, so the reset of every one of these
    // values can be seen.
    ASSERT_TRUE(SelectPaletteItem(ctx.Editor, PaletteItemOf('a')));   // an ape: a 2 × 2 brush
    ctx.Editor.AnchorX = ctx.Editor.AnchorY = 1;
    ASSERT_EQ(ctx.Editor.BrushWidth, 2);

    ASSERT_TRUE(GetParam().act(ctx, t.services)) << GetParam().name;
    EXPECT_EQ(ctx.Mode, GameMode::Editing);
    // Each level start puts the palette back on item 1, the empty cell with a 1 × 1 brush, and
    // clears the anchor to -1.
    EXPECT_EQ(ctx.Editor.SelectedItem, 1) << GetParam().name;
    EXPECT_EQ(ctx.Editor.SelectedBlock, '.');
    EXPECT_EQ(ctx.Editor.BrushWidth, 1);
    EXPECT_EQ(ctx.Editor.BrushHeight, 1);
    EXPECT_EQ(ctx.Editor.AnchorX, -1);
    EXPECT_EQ(ctx.display.PaletteSelection, 1);   // the frame the palette draws
}

// The undo case first adds a level, so the undone step is one that starts a level in the editor.
INSTANTIATE_TEST_SUITE_P(Starts, EditorToolsTest, ::testing::Values(
    EditorStartCase{"next", {}, [](Context& c, FakeServices&) { return StepLevel(c, 1); }},
    EditorStartCase{"previous", {}, [](Context& c, FakeServices&) { return StepLevel(c, -1); }},
    EditorStartCase{"add", {}, [](Context& c, FakeServices&) { return AddLevel(c, AddPlace::After); }},
    EditorStartCase{"remove", {}, [](Context& c, FakeServices& s) {
                        s.answers = {MessageAnswer::Yes};
                        return RemoveLevel(c);
                    }},
    EditorStartCase{"paste", {}, [](Context& c, FakeServices& s) {
                        s.clipboard = SetTextOf({"P1"});
                        return PasteLevels(c);
                    }},
    EditorStartCase{"level list", {}, [](Context& c, FakeServices&) { return ChooseLevel(c, 4); }},
    EditorStartCase{"undo", [](Context& c, FakeServices&) { ASSERT_TRUE(AddLevel(c, AddPlace::End)); },
                    [](Context& c, FakeServices&) { return UndoEditStep(c); }}),
    [](const ::testing::TestParamInfo<EditorStartCase>& param) {
        // gtest names parameterised tests from this string and takes only letters, digits and
        // underscores, so spaces become underscores.
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(SetManagementTest, ANewSetKeepsTheFreeTextOfTheFileReadLast) {
    // The header and a blank line, two lines of free text, then the levels of a one-level set with
    // that set's own header cut off.
    const std::string text = "@@ Quillaby Levels 1.0 @@\r\n\r\nMade by Ann, 2026.\r\nShare freely." + SetTextOf({"A"}).substr(LevelSetHeader().size());
    const std::string read = folder.Write("Ann.qby", text);
    ASSERT_TRUE(LoadLevelSetFile(ctx, read));
    // The free text between the header and the first level is kept as the set's preamble, without
    // the blank line before it.
    ASSERT_EQ(ctx.Set.Preamble, "Made by Ann, 2026.\r\nShare freely.");

    // A new set starts with the preamble of the file read last rather than an empty one.
    ASSERT_TRUE(CreateLevelSet(ctx));
    AddApe(ctx.Level);
    host.dialog = TypeName("Fresh");
    ASSERT_TRUE(SaveEditedSet(ctx, false));
    const std::string saved = FileText(JoinPath(ctx.SetFiles.UserSetsFolder, "Fresh.qby"));
    // The saved file is the header, a blank line, the same free text, a blank line and then the
    // first level's opening bracket.
    EXPECT_EQ(saved.rfind(LevelSetHeader() + "\r\n\r\nMade by Ann, 2026.\r\nShare freely.\r\n\r\n[", 0), 0u) << saved;
}
