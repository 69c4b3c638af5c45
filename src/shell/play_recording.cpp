#include "shell/play_recording.h"

#include "game/cheat_flags.h"
#include "game/game_step.h"
#include "platform/text_utils.h"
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

// A character as the replay types it. Capital letters become small ones, which the code
// words read alike and no key binding takes from typing; a quote, which cannot stand
// inside the replay's text, and characters outside ASCII become "~", which like them
// belongs to no code word.
char ReplayableCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u == '"' || u <= 32 || u >= 127) return '~';
    return c;
}

std::string CellText(int x, int y) { return DecimalText(x) + "," + DecimalText(y); }

void AppendStep(Context& ctx, int act) {
    std::string& actions = ctx.Recording.Actions;
    switch (act) {
        case action::Left: actions += 'L'; break;
        case action::Right: actions += 'R'; break;
        case action::Up: actions += 'U'; break;
        case action::Down: actions += 'D'; break;
        case action::Grab: actions += 'G'; break;
        case action::Drop: actions += 'P'; break;
        case action::TowardsPointer: actions += "@" + CellText(ctx.input.PointerCellX, ctx.input.PointerCellY); break;
        default: actions += '.'; break;
    }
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
}

}  // namespace

void RecordEvent(Context& ctx, GameMode before) {
    const PlayedInput played = std::exchange(ctx.Requests.Played, PlayedInput{});
    PlayRecording& recording = ctx.Recording;
    // The bonus level is no level of the set: it is not recorded.
    if (before == GameMode::LevelIntro && ctx.Mode == GameMode::Playing && !ctx.Game.InBonusLevel) {
        BeginRecording(ctx);
        return;
    }
    if (!recording.Active) return;
    if (!played.Typed.empty()) {
        // Characters typed one after another make one text.
        if (recording.TypedEnd != 0 && recording.TypedEnd == recording.Actions.size()) recording.Actions.pop_back();
        else recording.Actions += '"';
        for (char c : played.Typed) recording.Actions += ReplayableCharacter(c);
        recording.Actions += '"';
        recording.TypedEnd = recording.Actions.size();
    }
    if (played.ChosenCell) recording.Actions += "!" + CellText(played.ChosenCell->first, played.ChosenCell->second);
    if (played.StepAction) AppendStep(ctx, *played.StepAction);
    if (!InPlay(ctx.Mode)) EndRecording(ctx);
}

void EndRecordingIfLeft(Context& ctx) {
    if (ctx.Recording.Active && !InPlay(ctx.Mode)) EndRecording(ctx);
}
