/*
 * Holds the controls dialog's logic without any window. It builds the entries of the key,
 * mouse-action and pad-button lists, and makes the choice "Reset" selects from the same default
 * lists the settings reader uses. It also answers the key catcher and checks a choice before "OK".
 * A choice goes from CurrentControlsChoice or DefaultControlsChoice into the dialog's lists, then
 * through CheckControlsChoice. ApplyControlsChoice takes it only after that check returns "", then
 * copies it into ctx.controls and writes it to the settings store.
 */
#include "shell/controls_dialog.h"

#include "game/status_line.h"
#include "shell/context.h"
#include "shell/settings.h"
#include "shell/world_driver.h"
#include "platform/gamepad.h"
#include "platform/ui_text.h"

namespace {

// Control numbers (1..7) whose coverage by the mouse lists is checked: the moves, grab, drop.
constexpr int kMoveTowardsPointer = 10;
// These are mouse action numbers, as carried by MouseListEntries: grab is 5, drop is 6, move
// towards pointer is 10. Grab and drop also use the same numbers as their control numbers.
constexpr int kGrab = 5;
constexpr int kDrop = 6;

bool MouseCovers(const ControlsChoice& choice, int control) {
    for (int action : choice.Mouse) {
        if (control <= 4 && action == kMoveTowardsPointer) return true;
        if (control == kGrab && action == kGrab) return true;
        if (control == kDrop && action == kDrop) return true;
    }
    return false;
}

// A number from a '|' list, read within 0..127 with 0 as the default.
int ListNumber(int index, const char* list) {
    return static_cast<int>(ParseWholeNumber(ListItem(index, list, '|'), 0, 0, 127));
}

}  // namespace

std::vector<ListEntry> KeyListEntries() {
    std::vector<ListEntry> entries;
    // Scans all 128 codes and keeps those KeyName names, so the list is in ascending code order.
    for (int code = 0; code < 128; ++code) {
        std::string name = KeyName(code);
        if (!name.empty()) entries.push_back({name, code});
    }
    return entries;
}

std::vector<ListEntry> MouseListEntries() {
    const char* names[] = {Ui::Mark("(None)"),      Ui::Mark("Grab"),        Ui::Mark("Drop"),
                           Ui::Mark("Boss (quick minimize)"), Ui::Mark("Pause"), Ui::Mark("Pop-up menu"),
                           Ui::Mark("Move towards pointer")};
    std::vector<ListEntry> entries;
    // Entry 0 carries action 0 (none); each entry p from 1 on carries p + 4. So "Grab" carries 5
    // and "Move towards pointer" carries 10, matching the constants above.
    for (int p = 0; p < 7; ++p) entries.push_back({Ui::Tr(names[p]), p == 0 ? 0 : p + 4});
    return entries;
}

std::vector<ListEntry> PadListEntries() {
    // "(None)" carries 0, which ReadControls keeps as an unbound button.
    std::vector<ListEntry> entries{{PadButtonName(0), 0}};
    for (PadButton button : kBindablePadButtons)
        entries.push_back({PadButtonName(static_cast<int>(button)), static_cast<int>(button)});
    return entries;
}

// A row outside 0..kControlCount-1 gives "" instead of indexing past the captions.
std::string ControlName(int row) { return row >= 0 && row < kControlCount ? Ui::Tr(kControlCaptions[row]) : ""; }

std::string KeyRowLabel(int row) { return Ui::Format(Ui::Tr("%1:"), {ControlName(row)}); }

std::string MouseRowLabel(int row) {
    const char* labels[] = {Ui::Mark("Left-click:"), Ui::Mark("Right-click:"), Ui::Mark("Double-click:")};
    return row >= 0 && row < 3 ? Ui::Tr(labels[row]) : "";
}

ControlsChoice CurrentControlsChoice(const Controls& controls) {
    return {controls.KeyBindings, controls.MouseBindings, controls.PadBindings};
}

ControlsChoice DefaultControlsChoice() {
    ControlsChoice choice;
    for (int i = 0; i < kControlCount; ++i) choice.Keys[static_cast<std::size_t>(i)] = ListNumber(i, kDefaultKeys);
    for (int i = 0; i < 3; ++i) choice.Mouse[static_cast<std::size_t>(i)] = ListNumber(i, kDefaultMouse);
    for (int i = 0; i < kControlCount; ++i) choice.Pad[static_cast<std::size_t>(i)] = ListNumber(i, kDefaultPadButtons);
    return choice;
}

// Escape is tested before the name check, so it cancels the catch rather than being bound.
KeyCatch CatchKey(int keyCode) {
    if (keyCode == kEscapeKey) return KeyCatch::Cancelled;
    return KeyName(keyCode).empty() ? KeyCatch::Refused : KeyCatch::Accepted;
}

std::string CheckControlsChoice(const ControlsChoice& choice) {
    // Each nonzero key is compared with every earlier one, while zeros (unbound) may repeat.
    // Example: Keys {37, 0, 0, 37, ...} fails when i reaches 3.
    for (std::size_t i = 1; i < choice.Keys.size(); ++i) {
        if (choice.Keys[i] <= 0) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (choice.Keys[j] == choice.Keys[i]) return Ui::Tr(kDuplicateKeyMessage);
    }
    // Pad buttons follow the same rule as keys: nonzero duplicates fail and zeros may repeat.
    for (std::size_t i = 1; i < choice.Pad.size(); ++i) {
        if (choice.Pad[i] <= 0) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (choice.Pad[j] == choice.Pad[i]) return Ui::Tr(kDuplicatePadButtonMessage);
    }
    // For controls 1..6, Keys[control - 1] holds the control's key; when it is 0, the mouse must
    // cover that control.
    for (int control = 1; control <= 6; ++control) {
        if (choice.Keys[static_cast<std::size_t>(control - 1)] == 0 && !MouseCovers(choice, control))
            return Ui::Tr(kMissingControlsMessage);
    }
    return "";
}

void ApplyControlsChoice(Context& ctx, const ControlsChoice& choice) {
    ctx.controls.KeyBindings = choice.Keys;
    ctx.controls.MouseBindings = choice.Mouse;
    ctx.controls.PadBindings = choice.Pad;
    // The new bindings are written to the store at once, not only when the program ends.
    WriteControls(ctx);
    // At the idle start-up screen the status text describes the controls, so it is rebuilt,
    // redrawn and carried out through CarryOut. In any other mode only the window's pointer is
    // brought up to date.
    if (ctx.Mode == GameMode::Idle) {
        SetStatusText(ctx, IntroductionText(ctx.controls), true);
        ctx.Requests.RedrawView = true;
        CarryOut(ctx);
    } else {
        ctx.host->UpdatePointer();
    }
}
