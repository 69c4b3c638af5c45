#include "shell/confirm_exit.h"

#include "game/outcome.h"
#include "shell/context.h"
#include "shell/set_management.h"
#include "platform/ui_text.h"
#include "shell/world_driver.h"

namespace {

bool GameInProgress(const Context& ctx) {
    switch (ctx.Mode) {
        case GameMode::LevelIntro: return ctx.Set.CurrentLevel > 1;
        case GameMode::Playing:
        case GameMode::Paused:
        case GameMode::LevelFailed:
        case GameMode::LevelComplete: return true;
        default: return false;
    }
}

}  // namespace

bool ConfirmLeave(Context& ctx, const std::function<bool()>& saveLevelSet) {
    // A level practised alone is left without a word: it has no score to enter.
    if (GameInProgress(ctx) && !ctx.Game.Testing && !ctx.Game.Practice) {
        if (ctx.services.ShowMessage(Ui::Tr(kAbandonGameQuestion), MessageIcon::Question, MessageButtons::YesNo,
                                     kProgramTitle) != MessageAnswer::Yes)
            return false;
        // The end is carried out at once, while the game's set is still the one in use: its
        // score goes to the high-score table before whatever asked goes on (and before the
        // program ends, for the close box and Exit).
        RunRule(ctx, EndGame, false);
        return true;
    }
    if ((ctx.Mode == GameMode::Editing || ctx.Game.Testing) && ctx.Set.Modified) {
        switch (ctx.services.ShowMessage(Ui::Tr(kSaveChangesQuestion), MessageIcon::Question, MessageButtons::YesNoCancel,
                                         kProgramTitle)) {
            case MessageAnswer::Yes: return saveLevelSet ? saveLevelSet() : SaveEditedSet(ctx, false);
            case MessageAnswer::No: ctx.Set.Loaded = false; return true;
            default: return false;
        }
    }
    return true;
}

bool ConfirmExit(Context& ctx, const std::function<void()>& saveFormPosition,
                 const std::function<bool()>& saveLevelSet) {
    if (!ConfirmLeave(ctx, saveLevelSet)) return false;
    if (saveFormPosition) saveFormPosition();
    return true;
}
