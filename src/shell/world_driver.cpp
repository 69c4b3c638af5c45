#include "shell/world_driver.h"

#include <optional>

#include "display/info_bar.h"
#include "display/redraw.h"
#include "display/textures.h"
#include "display/view_layout.h"
#include "display/view_menu.h"
#include "display/view_scroll.h"
#include "game/outcome.h"
#include "game/typed_codes.h"
#include "platform/file_system.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"
#include "shell/set_management.h"
#include "shell/hint.h"
#include "shell/solution_file.h"
#include "shell/sound.h"
#include "shell/view_options.h"

namespace {

// A set must be in memory before a level can be played or edited; editing is refused on the
// standard set and on read-only files.
bool MakeSetReady(Context& ctx, bool play) {
    LevelSet& set = ctx.Set;
    if (!set.Loaded && set.SetPath.empty()) set.SetPath = set.StandardSetPath;
    if (!play) {
        if (SamePath(set.SetPath, set.StandardSetPath)) {
            Inform(ctx.services, Ui::Tr(kCannotEditStandardSet), MessageIcon::Warning);
            return false;
        }
        if (IsReadOnlyPath(set.SetPath)) {
            Inform(ctx.services, Ui::Tr("This set of levels is read-only."), MessageIcon::Warning);
            return false;
        }
    }
    return set.Loaded || ReadLevelSet(set, ctx.services, set.SetPath);
}

void OfferSkip(Context& ctx) {
    const MessageAnswer answer = ctx.services.ShowMessage(
        Ui::Tr("You have spent a lot of time on this level.\r\nWould you like to skip to the next?"), MessageIcon::Question,
        MessageButtons::YesNo, kProgramTitle);
    AnswerSkip(ctx, answer == MessageAnswer::Yes);
}

// Asks for a level number until a valid one comes or the player gives up.
void AskForLevelNumber(Context& ctx) {
    const int levels = static_cast<int>(ctx.Set.Levels.size());
    const std::string prompt = Ui::Format(Ui::Tr("Enter a level number (1-%1):"), {DecimalText(levels)});
    for (;;) {
        const auto answer = ctx.services.PromptText(prompt, Ui::Tr("Go to level"), DecimalText(ctx.Set.CurrentLevel));
        if (!answer || answer->empty()) return;
        // Text that is no number reads as 0; numbers below 1 are pulled up to 1.
        const long long value = RoundHalfEven(ParseNumber(*answer, 0, 1, 1e9));
        if (value == 0 || value > levels) {
            Inform(ctx.services, Ui::Tr("This is not a valid level number."), MessageIcon::Warning);
            continue;
        }
        if (value == ctx.Set.CurrentLevel) {
            Inform(ctx.services, Ui::Tr("You are already playing this level."), MessageIcon::Information);
            return;
        }
        GoToLevel(ctx, static_cast<int>(value));
        return;
    }
}

// What the view would show, for a run without a window: only the final screen's stars,
// on the board it has.
void CarryOutForNoWindow(Context& ctx, const WorldRequests& r) {
    if (r.FinalScreen) SetUpFinalScreen(ctx, ctx.Level.Width, ctx.Level.Height);
}

void CarryOutForView(Context& ctx, const WorldRequests& r) {
    if (r.GroundChanged) BuildGroundTiles(ctx.sheets, ctx.Level);

    bool moved = false;
    if (r.FinalScreen) {
        // The final screen fills the window: the layout measures it, the rules size the board.
        LayoutView(ctx, false);
        SetUpFinalScreen(ctx, ctx.display.FinalScreenWidth, ctx.display.FinalScreenHeight);
    }
    if (r.LayoutView || r.FinalScreen) {
        LayoutView(ctx, r.LayoutBringsPlayer && !r.FinalScreen);
        moved = true;
    } else if (r.KeepPlayerInView) {
        KeepPlayerInView(ctx, false);
        moved = true;
    }
    if (r.DrawInfoBar) DrawInfoBar(ctx, 0);
    if (r.RedrawView) RedrawView(ctx);
    if (moved || r.DrawInfoBar || r.RedrawView || r.PresentView) ctx.host->PresentView();
    if (moved) ctx.host->UpdatePointer();
    // Only a level start lays the view out around the player.
    if (r.LayoutView && r.LayoutBringsPlayer) ctx.host->LevelStarted();
    OfferToStopStretching(ctx);
}

void CarryOutOnce(Context& ctx, const WorldRequests& r) {
    for (const std::string& sound : r.Sounds) PlayGameSound(ctx, sound);
    if (r.UpdateInterface) ctx.host->UpdateInterface();
    if (r.UpdateLevelList) ctx.host->UpdateLevelList();
    if (ctx.Headless) CarryOutForNoWindow(ctx, r);
    else CarryOutForView(ctx, r);

    if (r.Minimise) ctx.host->Minimise();
    if (r.ShowPopUpMenu) ctx.host->ShowPopUpMenu();
    if (r.BackToEditor) EnterLevel(ctx, LevelStart::BackToEditor);
    if (r.Question == WorldQuestion::OfferSkip) OfferSkip(ctx);
    if (r.Question == WorldQuestion::AskLevelNumber) AskForLevelNumber(ctx);
    if (r.HighScore) ctx.host->InsertHighScore(*r.HighScore);
}

}  // namespace

void UpdatePointerCell(Context& ctx) {
    if (ctx.Headless) return;
    InputState& input = ctx.input;
    int cellX = 0, cellY = 0;
    input.PointerOnBoard = MouseOverGame(ctx, cellX, cellY);
    input.PointerCellX = cellX;
    input.PointerCellY = cellY;
}

void CarryOut(Context& ctx) {
    // Answering a question runs rules again, which may ask for more.
    while (ctx.Requests.Any()) {
        const WorldRequests requests = std::exchange(ctx.Requests, WorldRequests{});
        CarryOutOnce(ctx, requests);
    }
}

void FollowEvent(Context& ctx, GameMode before) {
    const std::vector<ReplayAction> played = RecordEvent(ctx, before);
    FollowHintTrail(ctx);
    CarryOut(ctx);
    EndRecordingIfLeft(ctx);
    FollowHistory(ctx, before, played);
    FollowWatch(ctx);
    OfferToKeepSolution(ctx);
}

void FollowHistory(Context& ctx, GameMode before, const std::vector<ReplayAction>& played) {
    // The play of a level of the set begins: the bonus level is not taken back.
    if (before == GameMode::LevelIntro && ctx.Mode == GameMode::Playing && !ctx.Game.InBonusLevel)
        ctx.History.Start(ctx);
    else
        ctx.History.Follow(ctx, played);
}

bool EnterLevel(Context& ctx, LevelStart kind, int level) {
    StopWatching(ctx);   // a run being watched ends with any other level started
    const bool edit = kind == LevelStart::Edit || kind == LevelStart::BackToEditor;
    if (kind != LevelStart::StartupScreen && !MakeSetReady(ctx, !edit)) return false;
    // Every level the editor starts gets its tools back at their start: palette item 1, its
    // brush, no rectangle; the editor opens at normal zoom.
    if (edit) ResetEditorTools(ctx.Editor);
    if (edit && ctx.Mode != GameMode::Editing) {
        ChangeZoom(ctx, 1);
        ctx.host->OptionsChanged();
    }
    if (kind == LevelStart::Test) ctx.Editor.LevelUnderTest = ctx.Level;
    if (kind == LevelStart::BackToEditor && ctx.Editor.LevelUnderTest) {
        ctx.Level = std::move(*ctx.Editor.LevelUnderTest);
        ctx.Editor.LevelUnderTest.reset();
    }
    if (edit) ctx.display.PaletteSelection = ctx.Editor.SelectedItem;   // the palette's frame as the layout draws it
    const bool started = StartLevel(ctx, kind, level);
    CarryOut(ctx);
    return started;
}

void RelayOut(Context& ctx, bool keepPlayer) {
    LayoutView(ctx, keepPlayer);
    ctx.host->PresentView();
    ctx.host->UpdatePointer();
    OfferToStopStretching(ctx);
}

void Redraw(Context& ctx) {
    RedrawView(ctx);
    ctx.host->PresentView();
    OfferToStopStretching(ctx);
}
