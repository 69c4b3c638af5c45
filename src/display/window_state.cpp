/*
 * Works out, from one snapshot of InterfaceInputs, what each menu entry and control shows. The
 * result is a list of name and state pairs, together with the window caption and whether the clock
 * runs. ComputeInterfaceState is a pure function: it builds every entry's state from scratch on
 * each call, so changes to options, mode or files appear at the next call. The Visible, Enabled
 * and Checked fields of an entry are optional, and the code sets them only where it decides them.
 * Find and IsVisible read the resulting list back.
 */
#include "display/window_state.h"

#include "display/screen.h"
#include "game/game_world.h"
#include "platform/file_utils.h"
#include "levels/undo_history.h"
#include "platform/ui_text.h"

namespace {

// Inclusive range check. It relies on the order of GameMode's enumerators.
bool ModeBetween(GameMode mode, GameMode first, GameMode last) {
    return static_cast<int>(mode) >= static_cast<int>(first) && static_cast<int>(mode) <= static_cast<int>(last);
}

// Sets only Visible. Enabled, Checked and Caption stay unset.
EntryState Shown(bool visible) {
    EntryState entry;
    entry.Visible = visible;
    return entry;
}

}  // namespace

const EntryState* InterfaceState::Find(const std::string& name) const {
    // Linear search. If a name occurs more than once, the first entry wins, though each name here
    // is added only once.
    for (const auto& [entryName, state] : Entries)
        if (entryName == name) return &state;
    return nullptr;
}

bool InterfaceState::IsVisible(const std::string& name) const {
    const EntryState* entry = Find(name);
    // An entry whose Visible is unset counts as hidden.
    return entry != nullptr && entry->Visible.value_or(false);
}

bool OtherSetLoaded(const InterfaceInputs& in) {
    // A set counts as another only when it is loaded and its path is not the standard set's path.
    return in.Loaded && !SamePath(in.SetPath, in.StandardSetPath);
}

bool GameInProgress(const InterfaceInputs& in) {
    switch (in.Mode) {
        // The intro of the first level of a normal run does not count as a game in progress, so
        // nothing needs saving yet.
        case GameMode::LevelIntro: return in.CurrentLevel > 1 || in.InBonusLevel;
        case GameMode::Playing:
        case GameMode::Paused:
        case GameMode::LevelFailed:
        case GameMode::LevelComplete: return true;
        default: return false;
    }
}

bool CanSkip(const InterfaceInputs& in) {
    // Skipping is allowed from LevelIntro through LevelFailed, outside bonus levels and practice,
    // once LevelTicks reaches 16000, and only while a later level exists.
    return ModeBetween(in.Mode, GameMode::LevelIntro, GameMode::LevelFailed) && !in.InBonusLevel && !in.Practice &&
           in.LevelTicks > 15999 && in.CurrentLevel < in.LevelCount;
}

InterfaceState ComputeInterfaceState(const InterfaceInputs& in) {
    InterfaceState out;
    auto& entries = out.Entries;
    auto add = [&entries](const std::string& name, EntryState state) { entries.emplace_back(name, std::move(state)); };

    const GameMode mode = in.Mode;
    const bool editing = mode == GameMode::Editing;
    const bool editingOrTesting = editing || in.Testing;
    const bool otherSet = OtherSetLoaded(in);
    const bool inProgress = GameInProgress(in);
    const bool canSkip = CanSkip(in);
    // A last save needs both a name and a slot above 0.
    const bool lastSaved = !in.LastSavedName.empty() && in.LastSavedSlot > 0;
    const bool manyLevels = in.LevelCount >= 2;
    const bool notFirst = in.CurrentLevel > 1;
    const bool notLast = in.CurrentLevel < in.LevelCount;

    for (int i = 0; i < 3; ++i) add("cmdSplash_" + std::to_string(i), Shown(mode == GameMode::Idle));

    EntryState newGame = Shown(true);
    newGame.Caption = editing      ? Ui::Tr("&Finish editing and play game")
                      : in.Testing ? Ui::Tr("&Finish testing and play game")
                                   : Ui::Tr("&New game");
    add("mnuNewGame", newGame);

    const bool loadShown = !editing && !in.Testing;
    add("mnuLoadGame", Shown(loadShown));
    add("mnuReload", Shown(loadShown && lastSaved && !in.Testing));

    const bool saveNewShown = !in.Testing && !in.Practice && inProgress;
    // When the game can be saved again under the last name, the plain save entry is relabelled as
    // a save under a new name.
    const bool saveAgainShown = lastSaved && saveNewShown;
    EntryState saveNew = Shown(saveNewShown);
    saveNew.Caption = saveAgainShown ? Ui::Tr("&Save (under a new name)...") : Ui::Tr("&Save game...");
    EntryState saveAgain = Shown(saveAgainShown);
    saveAgain.Caption = Ui::Format(Ui::Tr("Save &as \"%1\""), {in.LastSavedName});
    add("mnuSaveGame_1", saveNew);
    add("mnuSaveGame_0", saveAgain);
    add("mnuGameBar1", Shown(saveNewShown || saveAgainShown));

    const bool highScores = !in.Testing && !otherSet && !editing;
    add("mnuHighScores", Shown(highScores));
    add("mnuLevels", Shown(!editing && !in.Testing));
    add("mnuGameBar2", Shown(highScores));

    EntryState pause = Shown(inProgress);
    // Pause shows throughout a game in progress, but it can be used only while Playing or Paused,
    // and it is checked while Paused.
    pause.Enabled = mode == GameMode::Playing || mode == GameMode::Paused;
    pause.Checked = mode == GameMode::Paused;
    add("mnuPause", pause);

    // The option marks: set here from the options themselves, so that a change made anywhere
    // (a menu, a question the game asked) shows at the next update.
    auto marked = [](std::optional<bool> visible, bool checked) {
        EntryState entry;
        entry.Visible = visible;
        entry.Checked = checked;
        return entry;
    };
    const ViewOptions& view = in.View;
    add("mnuAnimationRoot", Shown(!editing));
    // These entries get no Visible value. Only their marks are set, one per option value.
    add("mnuAnimation_0", marked(std::nullopt, !view.ComplexAnimation));
    add("mnuAnimation_1", marked(std::nullopt, view.ComplexAnimation));
    add("mnuStretch", marked(!editing, view.Stretch));
    // Normal zoom covers both 1 and −1, matching ZoomFactor.
    add("mnuZoomNormal", marked(editing, view.EditorZoom == 1 || view.EditorZoom == -1));
    add("mnuZoomIn", marked(editing, view.EditorZoom > 1));
    add("mnuZoomOut", marked(editing, view.EditorZoom < -1));
    for (int i = 0; i < 3; ++i)
        add("mnuInfoBar_" + std::to_string(i), marked(std::nullopt, view.InfoBarPosition == i));
    add("mnuPopUpSound", marked(std::nullopt, in.SoundOn));
    for (int i = 0; i < 5; ++i) add("mnuSpeed_" + std::to_string(i), marked(std::nullopt, in.SpeedSetting == i));
    const bool infoBar = !editing && mode != GameMode::Idle;
    add("mnuInfoBarRoot", Shown(infoBar));
    add("mnuViewBar0", Shown(infoBar));

    // Shown from LevelIntro through LevelComplete outside bonus levels, but enabled only between
    // those two end modes.
    const bool restartShown = ModeBetween(mode, GameMode::LevelIntro, GameMode::LevelComplete) && !in.InBonusLevel;
    EntryState restart = Shown(restartShown);
    restart.Enabled = mode != GameMode::LevelIntro && mode != GameMode::LevelComplete;
    add("mnuRestartLevel", restart);
    add("mnuLevelBar0", Shown(restartShown));

    add("mnuDefaultLevels", Shown(!in.Testing && !editing && otherSet));
    const bool saveLevels = editing && !in.Testing;
    add("mnuSaveLevels_0", Shown(saveLevels));
    add("mnuSaveLevels_1", Shown(saveLevels && !in.SetPath.empty()));

    // Editing a level is offered only when another set is loaded.
    const bool editLevel = otherSet && ModeBetween(mode, GameMode::LevelIntro, GameMode::GameOver) &&
                           !in.InBonusLevel && !in.Testing;
    add("mnuEditLevel", Shown(editLevel));
    EntryState addRoot = Shown(editing), remove = Shown(editing);
    if (editing) {
        addRoot.Enabled = in.LevelCount < kMaxLevels;
        remove.Enabled = in.LevelCount > 1;
    }
    add("mnuAddLevelRoot", addRoot);
    add("mnuRemoveLevel", remove);
    EntryState moveRoot = Shown(editing);
    // Outside editing and testing, Enabled stays unset.
    if (editingOrTesting) moveRoot.Enabled = manyLevels;
    add("mnuMoveLevelRoot", moveRoot);
    add("mnuLevelBar1", Shown(editLevel || editing));

    EntryState next, previous;
    // When skipping is allowed, next becomes a skip entry and previous stays wholly unset.
    // Otherwise both entries belong to editing and testing.
    if (canSkip) {
        next.Visible = true;
        next.Enabled = true;
        next.Caption = Ui::Tr("Skip to &next level");
    } else {
        next.Visible = editingOrTesting;
        next.Caption = Ui::Tr("&Next");
        previous.Visible = editingOrTesting;
    }
    // Each direction is enabled only when a neighbouring level exists there.
    if (!canSkip && editingOrTesting) {
        next.Enabled = notLast;
        previous.Enabled = notFirst;
    }
    add("mnuGotoLevel_1", next);
    add("mnuGotoLevel_0", previous);

    const bool moveTargets = editingOrTesting && !canSkip;
    // The move targets get Enabled only while editing or testing without a skip. Their visibility
    // is never set here.
    const std::pair<const char*, bool> moves[] = {{"mnuMoveLevelAbs_0", notFirst}, {"mnuMoveLevelRel_0", notFirst},
                                                  {"mnuMoveLevelAbs_1", notLast}, {"mnuMoveLevelRel_1", notLast}};
    for (const auto& [name, enabled] : moves) {
        EntryState move;
        if (moveTargets) move.Enabled = enabled;
        add(name, move);
    }
    // When previous has no Visible value, the state the window last showed it in is used. Example:
    // with a skip, PreviousLevelShown false and next shown, the separator still shows.
    const bool previousShown = previous.Visible.value_or(in.PreviousLevelShown);
    add("mnuLevelBar2", Shown(next.Visible.value_or(false) || previousShown));

    add("mnuCopyLevel", Shown(editing));
    EntryState paste = Shown(editing);
    // Pasting needs room for one more level below kMaxLevels.
    if (moveTargets) paste.Enabled = in.LevelCount < kMaxLevels;
    add("mnuPasteLevel", paste);
    add("mnuLevelBar3", Shown(editing));

    EntryState test = Shown(editingOrTesting);
    test.Caption = in.Testing ? Ui::Tr("Finish &testing level") : Ui::Tr("&Test this level");
    add("mnuTestLevel", test);
    // The solver's check of the level as drawn, in the editor only.
    add("mnuCheckLevel", Shown(editing));
    // A hint while a level is played, in the game or a test.
    EntryState hint = Shown(restartShown);
    hint.Enabled = mode == GameMode::Playing;
    add("mnuHint", hint);
    add("mnuLevelBar4", Shown(editingOrTesting || restartShown));

    add("mnuSound", marked(!editing, in.SoundOn));
    add("mnuAllowRewind", marked(!editing, in.RewindAllowed));
    for (const char* name : {"mnuControls", "mnuSpeedRoot"}) add(name, Shown(!editing));
    for (const char* name : {"mnuLevelProperties", "mnuStyleRoot", "mnuResizeLevel", "mnuFlipLevel_0",
                             "mnuFlipLevel_1", "mnuSetSplashLevel", "mnuOptionsBar1"})
        add(name, Shown(editing));

    // Undo and redo name the step they act on; they are offered in the editor only.
    EntryState undo = Shown(editing), redo = Shown(editing);
    undo.Enabled = !in.UndoName.empty();
    // The captions name the step to undo or redo. Each entry is enabled only when it has a name.
    undo.Caption = UndoCaptionFor(in.UndoName);
    redo.Enabled = !in.RedoName.empty();
    redo.Caption = RedoCaptionFor(in.RedoName);
    add("mnuUndo", undo);
    add("mnuRedo", redo);
    add("mnuLevelBarUndo", Shown(editing));

    add("cmbLevels", Shown(editing));
    add("cmdPaused", Shown(mode == GameMode::Paused));
    out.ClockEnabled = GameClockRuns(mode);

    if (editing) {
        out.Caption.NamesSet = true;
        // The caption names the set's file, or Untitled.qby when the set has no path yet. The
        // caption is filled in only while editing.
        out.Caption.FileName = in.SetPath.empty() ? Ui::Tr("Untitled.qby") : SplitPath(in.SetPath).name;
        out.Caption.Modified = in.Modified;
    }
    return out;
}
