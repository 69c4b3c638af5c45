/*
 * Carries out the Level menu's set-wide operations on the shared Context. Adding, removing,
 * moving, stepping, choosing and pasting each take an EditSnapshot of the level and set before any
 * change, store the edited level first where it is left, change ctx.Set, record the step in the
 * editor history, then start a level through EnterLevel and ask the host to refresh. Snapshots
 * share unchanged level texts through the LastSetSnapshot cache, and StartFreshHistory drops that
 * cache whenever a set is read or made. Writing goes through WriteSetFile, which notes the file's
 * stamp so that a later save can tell when another program has changed the file.
 */
#include "shell/set_management.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "levels/level_set.h"
#include "platform/file_system.h"
#include "shell/confirm_exit.h"
#include "shell/context.h"
#include "shell/current_level.h"
#include "shell/recovery_copy.h"
#include "shell/settings.h"
#include "shell/settings_keys.h"
#include "shell/solution_file.h"
#include "shell/world_driver.h"
#include "platform/ui_text.h"

namespace {

// Keeps a 1-based level number within 1..count, and the range is still 1..1 for an empty set:
// Clamp(5, 3) gives 3 and Clamp(0, 0) gives 1.
int Clamp(int value, int count) { return std::clamp(value, 1, std::max(count, 1)); }
int LevelCount(const Context& ctx) { return static_cast<int>(ctx.Set.Levels.size()); }
bool Editing(const Context& ctx) { return ctx.Mode == GameMode::Editing; }

// The editor's state before a set step: the level as edited (the copy under test while
// testing) and the set.
EditSnapshot StateNow(Context& ctx) {
    // While testing, the copy under test is the level being edited, so that copy and not ctx.Level
    // goes into the snapshot that undo returns to.
    const LevelRecord& level = ctx.Game.Testing && ctx.Editor.LevelUnderTest ? *ctx.Editor.LevelUnderTest : ctx.Level;
    return EditSnapshot(level, CurrentSetSnapshot(ctx));
}

void RecordSetStep(Context& ctx, const std::string& name, EditSnapshot before) {
    ctx.Editor.History.Record(name, std::move(before));
}

// A set just read or made: its file's time, and a history that starts here.
void StartFreshHistory(Context& ctx, bool saved) {
    ctx.Editor.History.Clear(saved);
    // The cache describes the set that was in memory; without it, the next CurrentSetSnapshot
    // builds a new snapshot from scratch.
    ctx.Editor.LastSetSnapshot.reset();
    ctx.WaitingSolutions.clear();   // runs kept for the set that was in memory
    ctx.SetFiles.StampPath = ctx.Set.SetPath;
    // A set with no file has nothing to watch and gets no stamp, so ChangedOnDisk never asks about
    // it.
    ctx.SetFiles.Stamp = ctx.Set.SetPath.empty() ? std::nullopt : FileStamp(ctx.Set.SetPath);
}

void RefreshSetViews(Context& ctx) {
    ctx.host->UpdateLevelList();
    ctx.host->UpdateInterface();
}

// Only a stamp taken for this same path counts, and a file that can no longer be read is not
// called changed. The result is true only when both stamps exist and differ.
bool ChangedOnDisk(const Context& ctx, const std::string& path) {
    if (!ctx.SetFiles.Stamp || ctx.SetFiles.StampPath != path) return false;
    const std::optional<long long> now = FileStamp(path);
    return now && *now != *ctx.SetFiles.Stamp;
}

bool EditLevel(Context& ctx, int level) { return EnterLevel(ctx, LevelStart::Edit, level); }

}  // namespace

// Gives the 1-based insert position for a new level. With 4 levels and level 2 current: Start
// gives 1, End 5, Before 2 and After 3. Before with current 0 still gives 1.
int AddPosition(int levelCount, int currentLevel, AddPlace place) {
    switch (place) {
        case AddPlace::Start: return 1;
        case AddPlace::End: return levelCount + 1;
        case AddPlace::Before: return std::max(currentLevel, 1);
        case AddPlace::After: return currentLevel + 1;
    }
    return 1;
}

// Gives the 1-based move target without clamping. Back from level 1 gives 0 and Forward from the
// last level gives count+1; MoveLevel clamps both and then refuses them as no move.
int MoveTarget(int levelCount, int currentLevel, MovePlace place) {
    switch (place) {
        case MovePlace::Start: return 1;
        case MovePlace::End: return levelCount + 1;
        case MovePlace::Back: return currentLevel - 1;
        case MovePlace::Forward: return currentLevel + 1;
    }
    return currentLevel;
}

std::shared_ptr<const SetSnapshot> CurrentSetSnapshot(Context& ctx) {
    std::shared_ptr<const SetSnapshot>& last = ctx.Editor.LastSetSnapshot;
    const std::vector<LevelText>& levels = ctx.Set.Levels;
    // The cached snapshot is returned whole when the current level and every text match, so
    // history steps that leave the set alone all share one snapshot.
    if (last && last->CurrentLevel == ctx.Set.CurrentLevel && last->Levels.size() == levels.size() &&
        std::equal(levels.begin(), levels.end(), last->Levels.begin(),
                   [](const LevelText& text, const auto& held) { return text == *held; }))
        return last;
    // Texts the last snapshot holds are shared; only changed levels are copied.
    std::unordered_map<std::string_view, std::shared_ptr<const LevelText>> known;
    // The map keys view into the old snapshot's texts, which stay alive until last is replaced
    // after the loop. Duplicate texts keep their first holder, which serves as well as any other
    // because the texts are equal.
    if (last)
        for (const auto& held : last->Levels) known.emplace(*held, held);
    auto snapshot = std::make_shared<SetSnapshot>();
    snapshot->CurrentLevel = ctx.Set.CurrentLevel;
    snapshot->Levels.reserve(levels.size());
    for (const LevelText& text : levels) {
        const auto found = known.find(text);
        snapshot->Levels.push_back(found != known.end() ? found->second : std::make_shared<const LevelText>(text));
    }
    last = std::move(snapshot);
    return last;
}

SetDialogInputs SetDialogInputsOf(const Context& ctx) {
    SetDialogInputs in;
    in.SetsFolder = ctx.SetFiles.UserSetsFolder;
    in.StandardSetPath = ctx.Set.StandardSetPath;
    in.SetPath = ctx.Set.SetPath;
    in.SetLoaded = ctx.Set.Loaded;
    in.Editing = Editing(ctx);
    return in;
}

bool WriteSetFile(Context& ctx, const std::string& path) {
    // An empty path skips this check and, further down, the writing of waiting solutions.
    if (!path.empty() && SamePath(path, ctx.Set.StandardSetPath)) {
        Inform(ctx.services, Ui::Tr(kStandardSetNotWritten), MessageIcon::Warning);
        return false;
    }
    if (!WriteLevelSet(ctx.Set, ctx.services, path)) return false;
    // The stamp is taken after the write, so the program's own write never looks like another
    // program's change.
    ctx.SetFiles.StampPath = path;
    ctx.SetFiles.Stamp = FileStamp(path);
    ctx.Editor.History.MarkSaved();
    RemoveRecoveryCopy(ctx);
    // Runs won while the set had no file are written beside it now, each one only if its level is
    // still found in the set.
    if (!path.empty()) KeepWaitingSolutions(ctx, path);
    ctx.host->UpdateInterface();
    return true;
}

bool SaveEditedSet(Context& ctx, bool as) {
    // The level being edited goes into the set first; if that store is refused, nothing is
    // written.
    if (!StoreEditedLevel(ctx)) return false;
    if (!as && !ctx.Set.SetPath.empty()) {
        // A plain save to a known path checks for an outside change and writes only after Yes.
        // Save As, or a set that was never saved, goes to the dialog instead.
        if (ChangedOnDisk(ctx, ctx.Set.SetPath) &&
            ctx.services.ShowMessage(Ui::Tr(kSetChangedOnDiskQuestion), MessageIcon::Question, MessageButtons::YesNo,
                                     kProgramTitle) != MessageAnswer::Yes)
            return false;
        return WriteSetFile(ctx, ctx.Set.SetPath);
    }
    // Made so the dialog can list it; the result is not checked.
    MakeFolder(ctx.SetFiles.UserSetsFolder);
    LoadSaveActions actions;
    actions.saveSet = [&ctx](const std::string& path) { return WriteSetFile(ctx, path); };
    actions.refreshMenus = [&ctx] { ctx.host->UpdateInterface(); };
    actions.browse = [&ctx](bool) {
        return ctx.services.ChooseFile(FileChoice::Save, Ui::Tr("Save set of levels"), ctx.SetFiles.UserSetsFolder,
                                       kSetsFolderPattern);
    };
    LoadSaveDialog dialog(LoadSaveMode::SaveSet, ctx.services, SetDialogInputsOf(ctx), std::move(actions));
    return ctx.host->ShowSetDialog(dialog);
}

bool CreateLevelSet(Context& ctx) {
    if (!ConfirmLeave(ctx)) return false;
    LevelSet& set = ctx.Set;
    // The free text of the file read last stays: a new set saved later carries it.
    set.SetPath.clear();
    set.Loaded = true;
    set.Levels.assign(1, LevelText{});
    set.CurrentLevel = 1;
    set.Modified = true;
    ctx.Game.Testing = false;
    ctx.Editor.LevelUnderTest.reset();
    // false, because this new state matches no file on disk.
    StartFreshHistory(ctx, false);
    const bool started = EditLevel(ctx, 1);
    RefreshSetViews(ctx);
    return started;
}

bool ShowLoadSetDialog(Context& ctx) {
    LoadSaveActions actions;
    actions.loadSet = [&ctx](const std::string& path) { return LoadLevelSetFile(ctx, path); };
    actions.refreshMenus = [&ctx] { ctx.host->UpdateInterface(); };
    actions.browse = [&ctx](bool) {
        return ctx.services.ChooseFile(FileChoice::Open, Ui::Tr("Load set of levels"), ctx.SetFiles.UserSetsFolder,
                                       kSetsFolderPattern);
    };
    LoadSaveDialog dialog(LoadSaveMode::LoadSet, ctx.services, SetDialogInputsOf(ctx), std::move(actions));
    return ctx.host->ShowSetDialog(dialog);
}

bool LoadLevelSetFile(Context& ctx, const std::string& path) {
    const bool editing = Editing(ctx);
    // The standard set can be loaded to play but not in the editor. The check comes before
    // ConfirmLeave, so a refused load gives up nothing.
    if (editing && SamePath(path, ctx.Set.StandardSetPath)) {
        Inform(ctx.services, Ui::Tr(kCannotEditStandardSet), MessageIcon::Warning);
        return false;
    }
    if (!ConfirmLeave(ctx)) return false;
    // A failed read returns before the history is reset.
    if (!ReadLevelSet(ctx.Set, ctx.services, path)) return false;
    StartFreshHistory(ctx, true);
    RemoveRecoveryCopy(ctx);
    ctx.host->UpdateInterface();
    return EnterLevel(ctx, editing ? LevelStart::Edit : LevelStart::NewGame, 1);
}

bool PlayStandardSet(Context& ctx) {
    if (!ConfirmLeave(ctx)) return false;
    if (!ReadLevelSet(ctx.Set, ctx.services, ctx.Set.StandardSetPath)) return false;
    StartFreshHistory(ctx, true);
    return EnterLevel(ctx, LevelStart::NewGame);
}

bool EditThisLevel(Context& ctx) {
    if (!ConfirmLeave(ctx)) return false;
    if (!EnterLevel(ctx, LevelStart::Edit, 0)) return false;
    // The history's saved mark follows the set's Modified flag as it stands when the editor is
    // entered.
    StartFreshHistory(ctx, !ctx.Set.Modified);
    ctx.host->UpdateInterface();
    return true;
}

bool AddLevel(Context& ctx, AddPlace place) {
    // The set holds at most kMaxLevels. The snapshot is taken before the store, so undo returns to
    // the level as it was being edited.
    if (!Editing(ctx) || LevelCount(ctx) >= kMaxLevels) return false;
    EditSnapshot before = StateNow(ctx);
    if (!StoreEditedLevel(ctx)) return false;
    const int position = AddPosition(LevelCount(ctx), ctx.Set.CurrentLevel, place);
    // min caps the position at one past the end, the last place insert accepts. For example, After
    // with current 7 in a 5-level set gives 8, which becomes 6.
    const int at = std::min(position, LevelCount(ctx) + 1);
    ctx.Set.Levels.insert(ctx.Set.Levels.begin() + (at - 1), LevelText{});
    ctx.Set.Modified = true;
    RecordSetStep(ctx, Ui::Mark("add level"), std::move(before));
    const bool started = EditLevel(ctx, at);
    RefreshSetViews(ctx);
    return started;
}

bool RemoveLevel(Context& ctx) {
    // A set always keeps at least one level.
    if (!Editing(ctx) || LevelCount(ctx) <= 1) return false;
    if (ctx.services.ShowMessage(Ui::Tr(kRemoveLevelQuestion), MessageIcon::Question, MessageButtons::YesNo, kProgramTitle) !=
        MessageAnswer::Yes)
        return false;
    // The edited level is not stored because it is the one being removed; the snapshot keeps it
    // for undo.
    EditSnapshot before = StateNow(ctx);
    // Clamped so that a current number outside the list still erases a real level.
    const int current = Clamp(ctx.Set.CurrentLevel, LevelCount(ctx));
    ctx.Set.Levels.erase(ctx.Set.Levels.begin() + (current - 1));
    ctx.Set.Modified = true;
    RecordSetStep(ctx, Ui::Mark("remove level"), std::move(before));
    // The level that took its place opens; removing level 5 of 5 opens level 4.
    const bool started = EditLevel(ctx, Clamp(current, LevelCount(ctx)));
    RefreshSetViews(ctx);
    return started;
}

bool MoveLevel(Context& ctx, MovePlace place) {
    const int count = LevelCount(ctx);
    const int current = ctx.Set.CurrentLevel;
    // A current number outside 1..count would put the erase below out of range, so it is refused.
    if (!Editing(ctx) || count <= 1 || current < 1 || current > count) return false;
    const int target = MoveTarget(count, current, place);
    // A target that clamps back to the current place is no move. For example, Back from level 1
    // gives 0, which clamps to 1.
    if (Clamp(target, count) == current) return false;
    EditSnapshot before = StateNow(ctx);
    LevelText moved = std::move(ctx.Set.Levels[static_cast<std::size_t>(current - 1)]);
    ctx.Set.Levels.erase(ctx.Set.Levels.begin() + (current - 1));
    const int at = std::min(std::max(target, 1), count);   // count is one more than the shortened list
    ctx.Set.Levels.insert(ctx.Set.Levels.begin() + (at - 1), std::move(moved));
    // The current level follows the moved one. With 4 levels, End gives target 5, which is
    // inserted at 4 with 4 current; Back from 3 gives 2 for both.
    ctx.Set.CurrentLevel = static_cast<std::int16_t>(Clamp(target, count));
    ctx.Set.Modified = true;
    RecordSetStep(ctx, Ui::Mark("move level"), std::move(before));
    RefreshSetViews(ctx);
    return true;
}

bool StepLevel(Context& ctx, int step) {
    const bool testing = ctx.Game.Testing;
    // Testing counts as well, because a test also steps from level to level.
    if (!Editing(ctx) && !testing) return false;
    EditSnapshot before = StateNow(ctx);
    if (!StoreEditedLevel(ctx)) return false;
    // At either end the clamp gives the current number back and the step is refused, as with +1 on
    // the last level.
    const int target = Clamp(ctx.Set.CurrentLevel + step, LevelCount(ctx));
    if (target == ctx.Set.CurrentLevel) return false;
    RecordSetStep(ctx, Ui::Mark("go to level"), std::move(before));
    if (!testing) return EditLevel(ctx, target);
    // The next level is tested as stored; the editor comes back to it when the test ends.
    ctx.Set.CurrentLevel = static_cast<std::int16_t>(target);
    ctx.Editor.LevelUnderTest.reset();
    FillCurrentLevel(ctx);
    return EnterLevel(ctx, LevelStart::Test);
}

bool ChooseLevel(Context& ctx, int level) {
    // Choosing the current level again is no step, so nothing is recorded.
    if (!Editing(ctx) || level < 1 || level > LevelCount(ctx) || level == ctx.Set.CurrentLevel) return false;
    EditSnapshot before = StateNow(ctx);
    if (!StoreEditedLevel(ctx)) {
        ctx.host->UpdateLevelList();   // the list selects the current level again
        return false;
    }
    RecordSetStep(ctx, Ui::Mark("go to level"), std::move(before));
    return EditLevel(ctx, level);
}

bool CopyLevel(Context& ctx) { return Editing(ctx) && SaveLevelSet(ctx, ""); }

bool PasteLevels(Context& ctx) {
    // Refused when the set is full. The snapshot comes before the store, so undo gives back the
    // level as it was being edited.
    if (!Editing(ctx) || LevelCount(ctx) >= kMaxLevels) return false;
    EditSnapshot before = StateNow(ctx);
    if (!StoreEditedLevel(ctx)) return false;
    if (!ReadLevelSet(ctx.Set, ctx.services, "")) return false;
    RecordSetStep(ctx, Ui::Mark("paste level"), std::move(before));
    // Opens whatever level ReadLevelSet left current.
    const bool started = EditLevel(ctx, ctx.Set.CurrentLevel);
    RefreshSetViews(ctx);
    return started;
}

bool ToggleTestLevel(Context& ctx) {
    // Testing can end in any mode, but starting a test needs the editor and a level that stored
    // without refusal.
    if (ctx.Game.Testing) return EnterLevel(ctx, LevelStart::BackToEditor);
    if (!Editing(ctx) || !StoreEditedLevel(ctx)) return false;
    return EnterLevel(ctx, LevelStart::Test);
}

bool ShowLevelOnStartup(Context& ctx) {
    if (!Editing(ctx)) return false;
    const LevelRecord& level = ctx.Level;
    // In the order of the section's values: map, width, height and the three styles.
    const std::array<std::string, kSplashValues.size()> fields = {
        level.Map, std::to_string(level.Width), std::to_string(level.Height),
        StyleToText(level.Styles[BackStyle]), StyleToText(level.Styles[LakeStyle]),
        StyleToText(level.Styles[WallStyle])};
    // Each field is written as a setting of its own rather than in one commit, and
    // ReadStartupLevel then reads them back.
    for (std::size_t i = 0; i < fields.size(); ++i) WriteSetting(ctx.storage, kSplashSection, kSplashValues[i], fields[i]);
    ReadStartupLevel(ctx);
    Inform(ctx.services, Ui::Format(Ui::Tr("This level will now be displayed when %1 is loaded."), {kProgramTitle}),
           MessageIcon::Information);
    return true;
}

namespace {

bool ApplyEditHistory(Context& ctx, bool undo) {
    if (!Editing(ctx)) return false;
    // The present state goes into the history so that the opposite step can come back to it; its
    // set part is shared when unchanged.
    EditSnapshot now(ctx.Level, CurrentSetSnapshot(ctx));
    std::optional<EditSnapshot> restored = undo ? ctx.Editor.History.Undo(std::move(now))
                                                : ctx.Editor.History.Redo(std::move(now));
    if (!restored) return false;
    // A snapshot without a set part leaves ctx.Set as it is; otherwise the levels are copied back
    // out of the shared texts.
    if (restored->Set) {
        ctx.Set.Levels.clear();
        for (const auto& text : restored->Set->Levels) ctx.Set.Levels.push_back(*text);
        ctx.Set.CurrentLevel = restored->Set->CurrentLevel;
        // The restored snapshot becomes the cache, so the next CurrentSetSnapshot of this same
        // state reuses it.
        ctx.Editor.LastSetSnapshot = restored->Set;
    }
    // EditSnapshot is converted to its LevelRecord part, and that part is assigned to ctx.Level.
    ctx.Level = static_cast<const LevelRecord&>(*restored);
    // Modified follows the history, so undoing back to the saved state clears it.
    ctx.Set.Modified = !ctx.Editor.History.AtSavedState();
    // The stroke, anchor and last-cell state belong to the map that was replaced, so they are
    // reset.
    ctx.Editor.StrokeStart.reset();
    ctx.Editor.AnchorX = ctx.Editor.AnchorY = -1;
    ctx.Editor.LastCellX = ctx.Editor.LastCellY = -1;
    // The level kept as restored: its board, ground and view are made again.
    ctx.Requests.GroundChanged = true;
    // The result is not used: the history has already moved, so the step counts as done.
    EnterLevel(ctx, LevelStart::Edit, 0);
    RefreshSetViews(ctx);
    return true;
}

}  // namespace

bool UndoEditStep(Context& ctx) { return ApplyEditHistory(ctx, true); }
bool RedoEditStep(Context& ctx) { return ApplyEditHistory(ctx, false); }
