// The main window's saved-game and high-score commands: the load/save dialog in its game
// modes, the quick save and reload entries, and the high-score table.

#include "forms/frmMain.h"
#include "forms/frmLevels.h"

#include "forms/frmHighScores.h"
#include "forms/frmSave.h"
#include "shell/confirm_exit.h"
#include "shell/context.h"
#include "shell/high_scores.h"
#include "shell/high_scores_dialog.h"
#include "shell/load_save_dialog.h"
#include "shell/practice.h"
#include "shell/watch.h"
#include "shell/saved_games.h"

bool frmMain::ShowGameDialog(int mode) {
    LoadSaveActions actions;
    actions.loadGame = [this](int slot) {
        const bool loaded = LoadGame(ctx_, ctx_.Saved, slot, [this] { return ConfirmLeave(ctx_); });
        UpdateInterface();
        return loaded;
    };
    actions.saveGame = [this](int slot, const std::string& name) {
        const bool saved = SaveGame(ctx_.storage, ctx_.services, ctx_.Saved, slot, name,
                                    SavedGameRecordOf(ctx_.Mode, ctx_.Game, ctx_.Set));
        UpdateInterface();
        return saved;
    };
    actions.refreshMenus = [this] { UpdateInterface(); };
    // The game stands still while the dialog is open, as under every message box.
    CoreCall call(*this);
    LoadSaveDialog dialog(mode == 0 ? LoadSaveMode::LoadGame : LoadSaveMode::SaveGame, ctx_.services, ctx_.storage,
                          ctx_.Saved, ctx_.Mode, std::move(actions));
    return ShowLoadSaveDialog(dialog, this);
}

void frmMain::OnLoadGame() { ShowGameDialog(0); }

void frmMain::OnReload() {
    CoreCall call(*this);
    LoadGame(ctx_, ctx_.Saved, ctx_.Saved.LastSavedSlot, [this] { return ConfirmLeave(ctx_); });
    UpdateInterface();
}

// mnuSaveGame(0) saves again under the last name; mnuSaveGame(1) and the pop-up entry ask.
void frmMain::OnSaveGame(int index) {
    const SavedGames& saved = ctx_.Saved;
    if (index != 0 || saved.LastSavedName.empty() || saved.LastSavedSlot == 0) {
        ShowGameDialog(1);
        return;
    }
    SaveGame(ctx_.storage, ctx_.services, ctx_.Saved, saved.LastSavedSlot, saved.LastSavedName,
             SavedGameRecordOf(ctx_.Mode, ctx_.Game, ctx_.Set));
    UpdateInterface();
}

void frmMain::OnHighScores() {
    CoreCall call(*this);
    if (!HighScoresWorthShowing(ctx_.services, ctx_.HighScores)) return;
    frmHighScores dialog(ctx_.HighScores, -1, ctx_.services, ctx_.storage, grouping_, windowIcon(), this);
    dialog.exec();
}

void frmMain::OnLevels() {
    CoreCall call(*this);
    // The set of the game shown, read first when the start-up screen has not read it yet.
    if (!ctx_.Set.Loaded && !ReadLevelSet(ctx_.Set, ctx_.services, ctx_.Set.SetPath.empty() ? ctx_.Set.StandardSetPath
                                                                                             : ctx_.Set.SetPath))
        return;
    frmLevels dialog(ctx_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const int level = dialog.chosenLevel();
    switch (dialog.choice()) {
        case frmLevels::Choice::Practise: StartPractice(ctx_, level); break;
        case frmLevels::Choice::Watch: WatchSolution(ctx_, level); break;
        case frmLevels::Choice::WatchBest: WatchBestRun(ctx_, level); break;
        case frmLevels::Choice::None: break;
    }
    UpdateInterface();
    picView_->setFocus();
}

void frmMain::OfferHighScore(long score) {
    HighScoreOffer offer;
    offer.Score = score;
    offer.Testing = ctx_.Game.Testing;
    offer.Aided = ctx_.Game.Aided;
    offer.SetPath = ctx_.Set.SetPath;
    offer.StandardSetPath = ctx_.Set.StandardSetPath;
    const int row = InsertHighScore(ctx_.HighScores, offer);
    if (row < 0) return;
    frmHighScores dialog(ctx_.HighScores, row, ctx_.services, ctx_.storage, grouping_, windowIcon(), this);
    dialog.exec();
}
