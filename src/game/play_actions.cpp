/*
 * Reads and writes the replay action language. ParseReplayActions scans the text once, one action
 * per symbol, and stops at the first part it cannot read. FormatReplayAction writes each action
 * back in the same symbols. StepReplayAction turns a game step into an action, and
 * ReplayableCharacter maps typed characters to ones a quoted text can hold.
 */
#include "game/play_actions.h"

#include <cctype>

#include "game/game_step.h"
#include "platform/text_utils.h"

namespace {

// The letters of the moves, grab and drop, in the order of their actions from action::Left.
constexpr std::string_view kActionLetters = "LRUDGP";

// Reads "x,y" as two runs of at most four digits each: "12,3" gives 12 and 3, while "12345,1"
// stops after 1234 and fails on the 5. Signs are not read, so parsed cells are never negative.
bool ReadCell(std::string_view text, std::size_t& pos, int& x, int& y) {
    auto readNumber = [&](int& value) {
        const std::size_t start = pos;
        value = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && pos - start < 4)
            value = value * 10 + (text[pos++] - '0');
        return pos > start;
    };
    if (!readNumber(x) || pos >= text.size() || text[pos] != ',') return false;
    ++pos;
    return readNumber(y);
}

std::string CellText(int x, int y) { return DecimalText(x) + "," + DecimalText(y); }

}  // namespace

std::optional<std::vector<ReplayAction>> ParseReplayActions(std::string_view text, std::string* error) {
    std::vector<ReplayAction> actions;
    std::size_t pos = 0;
    auto fail = [&](const std::string& reason) -> std::optional<std::vector<ReplayAction>> {
        // The position counts from 1 and marks where reading stopped: the opening quote for an
        // unterminated text, or the character itself for an unknown action.
        if (error) *error = reason + " at position " + std::to_string(pos + 1);
        return std::nullopt;
    };
    while (pos < text.size()) {
        const char c = text[pos];
        ReplayAction next;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++pos;
            continue;
        }
        switch (c) {
            case '.': next.kind = ReplayAction::Kind::Tick; ++pos; break;
            case '>': next.kind = ReplayAction::Kind::Proceed; ++pos; break;
            case '<': next.kind = ReplayAction::Kind::Undo; ++pos; break;
            case 'L': case 'R': case 'U': case 'D': case 'G': case 'P':
                next.kind = ReplayAction::Kind::Act;
                // The letter's index in kActionLetters is added to action::Left, so 'G' gives
                // action::Left + 4.
                next.action = action::Left + static_cast<int>(kActionLetters.find(c));
                ++pos;
                break;
            case '"': {
                // Quoted text has no escapes: it ends at the next quote and may hold blanks.
                const std::size_t close = text.find('"', pos + 1);
                if (close == std::string_view::npos) return fail("unterminated text");
                if (close == pos + 1) return fail("empty text");
                next.kind = ReplayAction::Kind::Type;
                next.text = std::string(text.substr(pos + 1, close - pos - 1));
                pos = close + 1;
                break;
            }
            case '@': case '!': {
                next.kind = c == '@' ? ReplayAction::Kind::Pointer : ReplayAction::Kind::Click;
                ++pos;
                if (!ReadCell(text, pos, next.x, next.y)) return fail("expected a cell x,y");
                break;
            }
            default:
                return fail(std::string("unknown action '") + c + "'");
        }
        actions.push_back(std::move(next));
    }
    return actions;
}

std::string FormatReplayAction(const ReplayAction& replayAction) {
    switch (replayAction.kind) {
        case ReplayAction::Kind::Tick: break;
        case ReplayAction::Kind::Act: {
            const int index = replayAction.action - action::Left;
            // An Act outside Left..Drop is written as ".", so it parses back as a Tick.
            if (index >= 0 && index < static_cast<int>(kActionLetters.size()))
                return std::string(1, kActionLetters[static_cast<std::size_t>(index)]);
            break;   // a step without a move of its own
        }
        case ReplayAction::Kind::Type: return "\"" + replayAction.text + "\"";
        case ReplayAction::Kind::Pointer: return "@" + CellText(replayAction.x, replayAction.y);
        case ReplayAction::Kind::Click: return "!" + CellText(replayAction.x, replayAction.y);
        case ReplayAction::Kind::Proceed: return ">";
        case ReplayAction::Kind::Undo: return "<";
    }
    return ".";
}

std::string FormatReplayActions(const std::vector<ReplayAction>& actions) {
    std::string text;
    for (const ReplayAction& replayAction : actions) text += FormatReplayAction(replayAction);
    return text;
}

ReplayAction StepReplayAction(int stepAction, int pointerCellX, int pointerCellY) {
    ReplayAction step;
    if (stepAction == action::TowardsPointer) {
        step.kind = ReplayAction::Kind::Pointer;
        step.x = pointerCellX;
        step.y = pointerCellY;
    } else if (stepAction >= action::Left && stepAction <= action::Drop) {
        step.kind = ReplayAction::Kind::Act;
        step.action = stepAction;
    }
    return step;
}

char ReplayableCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // 'Q' becomes 'q'. A space, control characters, a quote and bytes from 127 up all become '~',
    // so the result is never a quote or a blank.
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u == '"' || u <= 32 || u >= 127) return '~';
    return c;
}
