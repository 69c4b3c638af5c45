#include "shell/play_recording.h"

#include "game/cheat_flags.h"
#include "game/play_actions.h"
#include "shell/context.h"

namespace {

bool InPlay(GameMode mode) { return mode == GameMode::Playing || mode == GameMode::Paused; }

// The special modes already on when a play begins are typed first, so that the replay,
// which starts a fresh game, plays under them too. The "~" keeps what the player types next
// from completing a code word with the end of these.
std::string TypedSpecialModes(int flags) {
    static const std::pair<int, const char*> kCodes[] = {
        {cheat::AltPortrait, "TULIPS"},     {cheat::NoClipping, "KESTREL"}, {cheat::GoodBehaviour, "ORCHID"},
        {cheat::Invincibility, "MARBLEHAWK"}, {cheat::ChooseControl, "WALNUT"}, {cheat::NoForce, "LANTERN"},
        {cheat::RepelBeasts, "GRANITE"}};
    std::string text;
    for (const auto& [bit, word] : kCodes)
        if (flags & bit) text += word;
    return text.empty() ? text : "\"" + text + "~\"";
}

void BeginRecording(Context& ctx) {
    PlayRecording& recording = ctx.Recording;
    recording = PlayRecording{};
    recording.Active = true;
    recording.Testing = ctx.Game.Testing;
    recording.Level = ctx.Set.CurrentLevel;
    // Nothing has drawn from the generator since the level started (the rules draw only in
    // steps), so seeding it here is what a replay's seeding before the start comes to.
    recording.Seed = ctx.rng.NextU32();
    ctx.rng.Seed(recording.Seed);
    recording.Actions = TypedSpecialModes(ctx.Game.CheatFlags);
}

void EndRecording(Context& ctx) {
    PlayRecording& recording = ctx.Recording;
    recording.Active = false;
    recording.Finished = true;
    recording.Won = ctx.Mode == GameMode::LevelComplete && !ctx.Game.InBonusLevel;
    NoteLevelWon(ctx);
}

}  // namespace

std::vector<ReplayAction> PlayedActions(const PlayedInput& played, const InputState& input) {
    std::vector<ReplayAction> actions;
    if (!played.Typed.empty()) {
        ReplayAction typed;
        typed.kind = ReplayAction::Kind::Type;
        for (char c : played.Typed) typed.text += ReplayableCharacter(c);
        actions.push_back(std::move(typed));
    }
    if (played.ChosenCell) {
        ReplayAction click;
        click.kind = ReplayAction::Kind::Click;
        click.x = played.ChosenCell->first;
        click.y = played.ChosenCell->second;
        actions.push_back(click);
    }
    if (played.StepAction) actions.push_back(StepReplayAction(*played.StepAction, input.PointerCellX, input.PointerCellY));
    return actions;
}

std::vector<ReplayAction> RecordEvent(Context& ctx, GameMode before) {
    const PlayedInput played = std::exchange(ctx.Requests.Played, PlayedInput{});
    PlayRecording& recording = ctx.Recording;
    // The bonus level is no level of the set: it is not recorded.
    if (before == GameMode::LevelIntro && ctx.Mode == GameMode::Playing && !ctx.Game.InBonusLevel) {
        BeginRecording(ctx);
        return {};
    }
    std::vector<ReplayAction> actions = PlayedActions(played, ctx.input);
    if (!recording.Active) return actions;
    for (const ReplayAction& replayAction : actions) {
        if (replayAction.kind == ReplayAction::Kind::Type) {
            // Characters typed one after another make one text.
            if (recording.TypedEnd != 0 && recording.TypedEnd == recording.Actions.size()) recording.Actions.pop_back();
            else recording.Actions += '"';
            recording.Actions += replayAction.text;
            recording.Actions += '"';
            recording.TypedEnd = recording.Actions.size();
        } else {
            recording.Actions += FormatReplayAction(replayAction);
        }
    }
    if (!InPlay(ctx.Mode)) EndRecording(ctx);
    return actions;
}

void EndRecordingIfLeft(Context& ctx) {
    if (ctx.Recording.Active && !InPlay(ctx.Mode)) EndRecording(ctx);
}
