/*
 * Backs the level properties dialog. OpenLevelProperties fills the boxes from a LevelRecord and
 * splits its time limit into minutes and seconds. TimeBoxLostFocus checks a time box with bounds
 * that depend on the other box. ApplyLevelProperties runs the same cleaning and checks, in a fixed
 * order: the name, the hint, then the time boxes. It stops at the first box refused, and only
 * after all pass does it write the name, hint and limit into the level.
 */
#include "shell/level_properties.h"

#include <algorithm>

#include "levels/validation.h"
#include "shell/box_checks.h"
#include "platform/cp1252.h"
#include "platform/services.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

// 99 minutes and 59 seconds, the largest the boxes accept: 99*60+59 = 5999.
constexpr int kMaxTimeLimit = 5999;
constexpr int kTimeDecimals = 6;   // the boxes keep what was typed, fractions included

// For example, 5 becomes "05" and 42 stays "42".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// True when the box holds 0, or nothing, which the box's own check would take as 0.
bool ReadsAsZero(const std::string& text) {
    double value = 0;
    if (TrimBlanks(text).empty()) return true;
    // Text that is not a number does not read as zero.
    return ReadNumber(text, &value) && value == 0;
}

}  // namespace

LevelPropertiesDialog OpenLevelProperties(const LevelRecord& level) {
    LevelPropertiesDialog dialog;
    dialog.Name = LimitCharacters(level.Name, kMaxNameLength);
    dialog.Hint = level.Hint;
    // A level with no limit opens with "Unlimited" chosen and 5:00 proposed in the boxes.
    if (level.TimeLimit <= 0) {
        dialog.Minutes = "5";
        dialog.Seconds = "00";
        dialog.TimeLimited = false;
    } else {
        // For example, a limit of 125 shows as "2" and "05".
        dialog.Minutes = std::to_string(level.TimeLimit / 60);
        dialog.Seconds = TwoDigits(level.TimeLimit % 60);
        dialog.TimeLimited = true;
    }
    dialog.Statistics = StatisticsLine(level);
    return dialog;
}

std::string CleanNameOrHint(std::string_view text) {
    std::string cleaned(text);
    for (char& c : cleaned) {
        if (c == '[') c = '(';
        else if (c == ']') c = ')';
        else if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    // The level file's reader drops blanks and no-break spaces at the ends, so the stored text
    // reads back the same; the text is UTF-8, where a no-break space is two bytes.
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    std::string_view rest = cleaned;
    // Passes repeat until nothing more is trimmed, since removing one kind can expose the other.
    // For example, " \xC2\xA0 x" loses the space, then the no-break space, then the second space
    // on the next pass.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= 32) rest.remove_prefix(1), trimmed = true;
        while (!rest.empty() && static_cast<unsigned char>(rest.back()) <= 32) rest.remove_suffix(1), trimmed = true;
        if (rest.starts_with(kNoBreakSpace)) rest.remove_prefix(kNoBreakSpace.size()), trimmed = true;
        if (rest.ends_with(kNoBreakSpace)) rest.remove_suffix(kNoBreakSpace.size()), trimmed = true;
    }
    return std::string(rest);
}

bool TimeBoxLostFocus(LevelPropertiesDialog& dialog, Services& services, int box) {
    if (box != MinutesBox && box != SecondsBox) return false;
    std::string& text = box == MinutesBox ? dialog.Minutes : dialog.Seconds;
    const std::string& other = box == MinutesBox ? dialog.Seconds : dialog.Minutes;
    // A limit is at least one second.
    const double lower = ReadsAsZero(other) ? 1 : 0;
    const double upper = box == MinutesBox ? 99 : 59;
    if (!ValidateNumberBox(services, text, lower, upper, kTimeDecimals)) return false;
    // For example, "7" becomes "07".
    if (box == SecondsBox && text.size() < 2) text = "0" + text;
    return true;
}

LevelPropertiesResult ApplyLevelProperties(LevelPropertiesDialog& dialog, Services& services, LevelRecord& level) {
    LevelPropertiesResult result;
    // The cleaned texts are written back into the dialog before the checks, so the boxes hold what
    // would be stored.
    dialog.Name = LimitCharacters(CleanNameOrHint(dialog.Name), kMaxNameLength);
    dialog.Hint = LimitCharacters(CleanNameOrHint(dialog.Hint), kMaxFieldLength);
    // The name is checked before the hint; the first refusal sets the focus box and nothing is
    // stored.
    for (const auto& [box, text] : {std::pair{NameBox, &dialog.Name}, std::pair{HintBox, &dialog.Hint}}) {
        const std::string refused = FirstCharacterOutsideCp1252(*text);
        if (refused.empty()) continue;
        Inform(services,
               Ui::Format(box == NameBox ? Ui::Tr("The name of a level cannot hold the character \"%1\". Please use another.")
                                         : Ui::Tr("The hint of a level cannot hold the character \"%1\". Please use another."),
                          {refused}),
               MessageIcon::Warning);
        result.FocusBox = box;
        return result;
    }
    // With "Unlimited" chosen, whatever the time boxes hold is neither checked nor used.
    if (dialog.TimeLimited) {
        for (int box : {MinutesBox, SecondsBox}) {
            if (!TimeBoxLostFocus(dialog, services, box)) {
                result.FocusBox = box;
                return result;
            }
        }
    }
    result.Accepted = true;
    result.NameChanged = dialog.Name != level.Name;
    level.Name = dialog.Name;
    level.Hint = dialog.Hint;
    if (dialog.TimeLimited) {
        // Fractions can reach this point, since the boxes accept six decimals. For example, 1
        // minute and 30.5 seconds gives 90.5, which rounds half-even to 90.
        const double seconds = ParseNumber(dialog.Minutes, 0, 0, 99) * 60 + ParseNumber(dialog.Seconds, 0, 0, 59);
        // The clamp keeps the value within 1..5999, so it fits in int16_t.
        level.TimeLimit = static_cast<std::int16_t>(std::clamp<long long>(RoundHalfEven(seconds), 1, kMaxTimeLimit));
    } else {
        level.TimeLimit = 0;
    }
    return result;
}
