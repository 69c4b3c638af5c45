/*
 * Turns typed characters into code words: each printable key not bound to play is stored
 * upper-cased in TypedKeys and recorded in the played requests, then the buffer's end is compared
 * with each word. A match sets or toggles a bit of CheatFlags and may show a status message, or
 * acts at once. GoToLevel and ChooseControlledCreature carry out what the MINK level question and
 * the WALNUT click lead to.
 */
#include "game/typed_codes.h"

#include "game/level_start.h"
#include "game/outcome.h"
#include "game/game_world.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && EqualsIgnoringCase(text.substr(text.size() - word.size()), word);
}

// Only digits and capital letters are checked against the bindings; any other character is never
// treated as bound.
bool IsBoundTypingKey(const GameWorld& world, int c) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    for (int key : world.controls.KeyBindings)
        if (key == c) return true;
    return false;
}

void SilverMoth(GameWorld& world) {
    GameState& game = world.Game;
    game.TimeLeft = -1;
    if (!game.InBonusLevel) {
        game.KeysHeld = 31;
        ++game.Lives;
        game.BonusAwarded = true;
    }
    world.Requests.DrawInfoBar = true;
}

}  // namespace

void KeyPress(GameWorld& world, int c) {
    GameState& game = world.Game;
    if (IsBoundTypingKey(world, c)) return;   // a key used for playing is not typing
    // Control characters, space and codes above 255 never enter the buffer.
    if (world.Mode == GameMode::Editing || world.Mode == GameMode::Idle || c <= 32 || c > 255) return;

    // Lower-case letters lose 32, so 'k' (107) is stored as 'K' (75).
    game.TypedKeys.Push(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    world.Requests.Played.Typed += static_cast<char>(c);

    // KIT is checked first and returns, so it ends the key's handling when it matches.
    if ((game.InBonusLevel || world.Mode == GameMode::SetComplete) && MatchCode(world, "KIT", 0, "", false)) {
        BurstAll(world);
        return;
    }
    const int mode = static_cast<int>(world.Mode);
    if (mode < 1 || mode > 5) return;

    MatchCode(world, "MARBLEHAWK", cheat::Invincibility, Ui::Mark("Invincibility"), true);
    if (MatchCode(world, "SILVERMOTH", 0, "", false)) {
        SilverMoth(world);
    } else if (MatchCode(world, "TULIPS", cheat::AltPortrait, "", false)) {
        world.Requests.LayoutView = true;
    } else if (!game.InBonusLevel) {
        if (MatchCode(world, "MINK", 0, "", false) && !game.Testing && world.Set.Levels.size() > 1) {
            world.Requests.Question = WorldQuestion::AskLevelNumber;
        } else {
            MatchCode(world, "ORCHID", cheat::GoodBehaviour, Ui::Mark("Good behaviour"), true);
            MatchCode(world, "KESTREL", cheat::NoClipping, Ui::Mark("No clipping"), true);
            MatchCode(world, "GRANITE", cheat::RepelBeasts, Ui::Mark("Repel beasts"), true);
            MatchCode(world, "LANTERN", cheat::NoForce, Ui::Mark("No force"), true);
            MatchCode(world, "WALNUT", cheat::ChooseControl, Ui::Mark("Click on the creature you wish to control"), false);
        }
    }
}

bool MatchCode(GameWorld& world, std::string_view word, int bit, std::string_view label, bool toggle) {
    GameState& game = world.Game;
    if (!EndsWithIgnoringCase(game.TypedKeys.View(), word)) return false;
    // With bit 0 this branch changes nothing, so a word without a bit counts as matched every time
    // it is typed.
    if ((game.CheatFlags & bit) == 0) game.CheatFlags |= bit;
    else if (toggle) game.CheatFlags &= ~bit;
    else return false;   // a one-way mode that is already on
    if (label.empty()) return true;
    std::string text = Ui::Tr(std::string(label));
    if (bit > 0 && toggle) text = Ui::Format((game.CheatFlags & bit) != 0 ? Ui::Tr("'%1' is on") : Ui::Tr("'%1' is off"), {text});
    SetStatusText(world, text);
    return true;
}

bool GoToLevel(GameWorld& world, int number) {
    // With 10 levels, 0, 11 and the level being played are refused before StartLevel is called.
    if (number < 1 || number > static_cast<int>(world.Set.Levels.size()) || number == world.Set.CurrentLevel) return false;
    return StartLevel(world, LevelStart::GoToLevel, number);
}

void ChooseControlledCreature(GameWorld& world, int cellX, int cellY) {
    if (LocatePlayer(world, cellX, cellY)) SetStatusText(world, Ui::Tr("You now control the selected creature"), true);
    else SetStatusText(world, Ui::Tr("You cannot control this object"), true);
    world.Requests.KeepPlayerInView = true;
    // The mode is cleared whether or not the creature could be taken, so each WALNUT gives one
    // click.
    world.Game.CheatFlags &= ~cheat::ChooseControl;
}
