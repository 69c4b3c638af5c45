#include "game/typed_codes.h"

#include "game/level_start.h"
#include "game/outcome.h"
#include "shell/context.h"
#include "shell/text_utils.h"

namespace {

constexpr std::size_t kTypedKeysKept = 20;   // characters kept before the new one

bool EndsWithIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && EqualsIgnoringCase(text.substr(text.size() - word.size()), word);
}

bool IsBoundTypingKey(const Context& ctx, int c) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    for (int key : ctx.controls.KeyBindings)
        if (key == c) return true;
    return false;
}

void SilverMoth(Context& ctx) {
    GameState& game = ctx.Game;
    game.TimeLeft = -1;
    if (!game.InBonusLevel) {
        game.KeysHeld = 31;
        ++game.Lives;
        game.BonusAwarded = true;
    }
    ctx.host->DrawInfoBar(0);
}

}  // namespace

void KeyPress(Context& ctx, int c) {
    GameState& game = ctx.Game;
    if (IsBoundTypingKey(ctx, c)) return;   // a key used for playing is not typing
    if (ctx.Mode == GameMode::Editing || ctx.Mode == GameMode::Idle || c <= 32 || c > 255) return;

    if (game.TypedKeys.size() > kTypedKeysKept) game.TypedKeys.erase(0, game.TypedKeys.size() - kTypedKeysKept);
    game.TypedKeys += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);

    if ((game.InBonusLevel || ctx.Mode == GameMode::SetComplete) && MatchCode(ctx, "KIT", 0, "", false)) {
        BurstAll(ctx);
        return;
    }
    const int mode = static_cast<int>(ctx.Mode);
    if (mode < 1 || mode > 5) return;

    MatchCode(ctx, "MARBLEHAWK", cheat::Invincibility, "Invincibility", true);
    if (MatchCode(ctx, "SILVERMOTH", 0, "", false)) {
        SilverMoth(ctx);
    } else if (MatchCode(ctx, "TULIPS", cheat::AltPortrait, "", false)) {
        ctx.host->LayoutView(false);
    } else if (!game.InBonusLevel) {
        if (MatchCode(ctx, "MINK", 0, "", false) && !game.Testing && ctx.Set.Levels.size() > 1) {
            GoToLevelPrompt(ctx);
        } else {
            MatchCode(ctx, "ORCHID", cheat::GoodBehaviour, "Good behaviour", true);
            MatchCode(ctx, "KESTREL", cheat::NoClipping, "No clipping", true);
            MatchCode(ctx, "GRANITE", cheat::RepelBeasts, "Repel beasts", true);
            MatchCode(ctx, "LANTERN", cheat::NoForce, "No force", true);
            MatchCode(ctx, "WALNUT", cheat::ChooseControl, "Click on the creature you wish to control", false);
        }
    }
}

bool MatchCode(Context& ctx, std::string_view word, int bit, std::string_view label, bool toggle) {
    GameState& game = ctx.Game;
    if (!EndsWithIgnoringCase(game.TypedKeys, word)) return false;
    if ((game.CheatFlags & bit) == 0) game.CheatFlags |= bit;
    else if (toggle) game.CheatFlags &= ~bit;
    else return false;   // a one-way mode that is already on
    if (label.empty()) return true;
    std::string text(label);
    if (bit > 0 && toggle) text = "'" + text + "' is " + ((game.CheatFlags & bit) != 0 ? "on" : "off");
    SetStatusText(ctx, text);
    return true;
}

void GoToLevelPrompt(Context& ctx) {
    const int levels = static_cast<int>(ctx.Set.Levels.size());
    const std::string prompt = "Enter a level number (1-" + DecimalText(levels) + "):";
    int number = 0;
    for (;;) {
        const auto answer = ctx.services.PromptText(prompt, "Go to level", DecimalText(ctx.Set.CurrentLevel));
        if (!answer || answer->empty()) return;
        // Text that is no number reads as 0; numbers below 1 are pulled up to 1.
        const long long value = RoundHalfEven(ParseNumber(*answer, 0, 1, 1e9));
        if (value != 0 && value <= levels) {
            number = static_cast<int>(value);
            break;
        }
        Inform(ctx.services, "This is not a valid level number.", MessageIcon::Warning);
    }
    if (number == ctx.Set.CurrentLevel) {
        Inform(ctx.services, "You are already playing this level.", MessageIcon::Information);
        return;
    }
    StartLevel(ctx, number, 0, 0, false);
}

void ChooseControlledCreature(Context& ctx, int cellX, int cellY) {
    if (LocatePlayer(ctx, cellX, cellY)) SetStatusText(ctx, "You now control the selected creature", true);
    else SetStatusText(ctx, "You cannot control this object", true);
    ctx.host->KeepPlayerInView();
    ctx.Game.CheatFlags &= ~cheat::ChooseControl;
}
