/*
 * Runs a level without a window. RecordingServices keeps every message, prompt and file-choice
 * title, answers questions with their default button, cancels prompts and choices, and offers no
 * clipboard or desktop. StartReplay seeds the generator, resets the game and proceeds past the
 * introduction. Each ApplyReplayAction then places the replayed pointer, runs the action's rules
 * through RunRule, appends the action to an active recording and passes it to the history.
 */
#include "shell/replay_session.h"

#include "game/game_step.h"
#include "game/input.h"
#include "game/level_start.h"
#include "game/typed_codes.h"
#include "shell/world_driver.h"

MessageAnswer RecordingServices::ShowMessage(const std::string& text, MessageIcon, MessageButtons buttons,
                                             const std::string&) {
    messages.push_back(text);
    // A Yes/No or Yes/No/Cancel question is answered Yes; any other is answered OK.
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
}

std::optional<std::string> RecordingServices::PromptText(const std::string& prompt, const std::string&,
                                                         const std::string&) {
    messages.push_back(prompt);
    return std::nullopt;
}

std::optional<std::string> RecordingServices::ReadClipboardText(std::string* error) {
    if (error) *error = "The clipboard is not available.";
    return std::nullopt;
}

bool RecordingServices::WriteClipboardText(const std::string&, std::string* error) {
    if (error) *error = "The clipboard is not available.";
    return false;
}

void RecordingServices::PlaySound(const std::string& name) { sounds.push_back(name); }

bool RecordingServices::OpenDocument(const std::string&) { return false; }

std::optional<std::string> RecordingServices::ChooseFile(FileChoice, const std::string& title, const std::string&,
                                                         const std::string&) {
    messages.push_back(title);
    return std::nullopt;
}

namespace {

// The replayed pointer stands over the board cell the last action named, while a level is
// played or edited and the cell is on the board.
void PointAtReplayedCell(Context& ctx, const ReplayHost& host) {
    InputState& input = ctx.input;
    const auto& cell = host.pointerCell;
    // The pointer counts as on the board only in Playing or Editing, with a remembered cell inside
    // the level. The coordinates are still copied otherwise, so they stay those last named.
    input.PointerOnBoard = cell && (ctx.Mode == GameMode::Playing || ctx.Mode == GameMode::Editing) &&
                           cell->first < ctx.Level.Width && cell->second < ctx.Level.Height;
    if (cell) {
        input.PointerCellX = cell->first;
        input.PointerCellY = cell->second;
    }
}

}  // namespace

bool StartReplay(Context& ctx, int level, unsigned long long seed, LevelStart kind) {
    // Seeding first and then resetting score, lives, bonus and aided mark makes every replay from
    // a seed begin the same game.
    ctx.rng.Seed(seed);
    ctx.Game.Score = 0;
    ctx.Game.Lives = 3;
    ctx.Game.InBonusLevel = false;
    ctx.Game.Aided = false;
    if (!EnterLevel(ctx, kind, level)) return false;
    const bool proceeded = RunRule(ctx, Proceed);
    // The history is told that the mode before was LevelIntro and that no actions were played, as
    // after the window's own start of play.
    FollowHistory(ctx, GameMode::LevelIntro, {});
    return proceeded;
}

void ApplyReplayAction(Context& ctx, ReplayHost& host, const ReplayAction& replayAction) {
    // Undo bypasses the rules and the recording. CarryOut runs only when a step was actually taken
    // back.
    if (replayAction.kind == ReplayAction::Kind::Undo) {
        if (ctx.History.StepBack(ctx)) CarryOut(ctx);
        return;
    }
    const GameMode before = ctx.Mode;
    // Only Pointer and Click move the remembered cell; every other action leaves the pointer where
    // it was.
    if (replayAction.kind == ReplayAction::Kind::Pointer || replayAction.kind == ReplayAction::Kind::Click)
        host.pointerCell = std::pair{replayAction.x, replayAction.y};
    PointAtReplayedCell(ctx, host);
    RunReplayActionRules(replayAction, GameClockRuns(ctx.Mode),
                         [&](auto rule, auto... args) { RunRule(ctx, rule, args...); });
    // A run watched in the window is written down as it is played, so that a player taking
    // over goes on with a recording that replays from the level's start.
    if (ctx.Recording.Active) {
        ctx.Recording.Actions += FormatReplayAction(replayAction);
        EndRecordingIfLeft(ctx);
    }
    FollowHistory(ctx, before, {replayAction});
}
