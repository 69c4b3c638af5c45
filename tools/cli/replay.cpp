#include "replay.h"

#include <cctype>
#include <cstdio>

#include "game/game_step.h"
#include "game/input.h"
#include "game/level_start.h"
#include "game/outcome.h"
#include "game/typed_codes.h"
#include "shell/context.h"
#include "shell/world_driver.h"
#include "platform/text_utils.h"

namespace {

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

bool ReadWholeNumber(const std::string& text, unsigned long long max, unsigned long long& value) {
    if (text.empty() || text.size() > 20) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        const unsigned long long digit = static_cast<unsigned long long>(c - '0');
        if (value > (max - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 32 || c >= 127) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);   // 8-bit text shown as Latin-1
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

template <typename CellValue>
std::vector<std::vector<int>> Grid(const Context& ctx, CellValue value) {
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < ctx.Level.Height; ++y) {
        rows.emplace_back();
        for (int x = 0; x < ctx.Level.Width; ++x) rows.back().push_back(value(x, y));
    }
    return rows;
}

}  // namespace

std::optional<std::vector<ReplayAction>> ParseReplayActions(std::string_view text, std::string* error) {
    std::vector<ReplayAction> actions;
    std::size_t pos = 0;
    auto fail = [&](const std::string& reason) -> std::optional<std::vector<ReplayAction>> {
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
            case 'L': case 'R': case 'U': case 'D': case 'G': case 'P': {
                static constexpr std::string_view kLetters = "LRUDGP";
                next.kind = ReplayAction::Kind::Act;
                next.action = static_cast<int>(kLetters.find(c)) + 1;
                ++pos;
                break;
            }
            case '"': {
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

std::string CliUsage() {
    return "usage: quillaby-cli check SET.qby\n"
           "       quillaby-cli play SET.qby LEVEL --seed N --actions ACTIONS [--json]\n"
           "       quillaby-cli verify SET.qby SOLUTIONS [--min-other-seeds N]\n"
           "       quillaby-cli edit SET.qby LEVEL --ops OPS [-o OUT.qby]\n"
           "       quillaby-cli soak [--steps N] [--seed S] [--set SET.qby]\n"
           "actions: . tick, L R U D move, G grab, P drop, \"TEXT\" type, @x,y move towards cell,\n"
           "         !x,y click on cell, > proceed after a level ends\n";
}

std::optional<CliOptions> ParseCliArguments(const std::vector<std::string>& args, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::optional<CliOptions> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (args.empty()) return fail("no command given");
    CliOptions options;
    if (args[0] == "--help" || args[0] == "-h") {
        options.command = CliOptions::Command::Help;
        return options;
    }
    if (args[0] == "check") {
        if (args.size() != 2) return fail("check takes exactly one level-set file");
        options.command = CliOptions::Command::Check;
        options.setPath = args[1];
        return options;
    }
    if (args[0] != "play") return fail("unknown command '" + args[0] + "'");
    options.command = CliOptions::Command::Play;
    if (args.size() < 3) return fail("play needs a level-set file and a level number");
    options.setPath = args[1];
    unsigned long long level = 0;
    if (!ReadWholeNumber(args[2], 200, level) || level < 1) return fail("the level must be a number from 1 to 200");
    options.level = static_cast<int>(level);
    bool seedGiven = false, actionsGiven = false;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--seed" || arg == "--actions") {
            if (i + 1 >= args.size()) return fail(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--seed") {
                if (!ReadWholeNumber(value, ~0ull, options.seed)) return fail("the seed must be a whole number");
                seedGiven = true;
            } else {
                options.actions = value;
                actionsGiven = true;
            }
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    if (!seedGiven) return fail("play needs --seed");
    if (!actionsGiven) return fail("play needs --actions");
    std::string actionError;
    if (!ParseReplayActions(options.actions, &actionError)) return fail("bad actions: " + actionError);
    return options;
}

MessageAnswer RecordingServices::ShowMessage(const std::string& text, MessageIcon, MessageButtons buttons,
                                             const std::string&) {
    messages.push_back(text);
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
    input.PointerOnBoard = cell && (ctx.Mode == GameMode::Playing || ctx.Mode == GameMode::Editing) &&
                           cell->first < ctx.Level.Width && cell->second < ctx.Level.Height;
    if (cell) {
        input.PointerCellX = cell->first;
        input.PointerCellY = cell->second;
    }
}

}  // namespace

bool StartReplay(Context& ctx, int level, unsigned long long seed) {
    ctx.rng.Seed(seed);
    ctx.Game.Score = 0;
    ctx.Game.Lives = 3;
    ctx.Game.InBonusLevel = false;
    if (!EnterLevel(ctx, LevelStart::GoToLevel, level)) return false;
    return RunRule(ctx, Proceed);
}

void ApplyReplayAction(Context& ctx, ReplayHost& host, const ReplayAction& replayAction) {
    if (replayAction.kind == ReplayAction::Kind::Pointer || replayAction.kind == ReplayAction::Kind::Click)
        host.pointerCell = std::pair{replayAction.x, replayAction.y};
    PointAtReplayedCell(ctx, host);
    switch (replayAction.kind) {
        case ReplayAction::Kind::Tick:
            if (GameClockRuns(ctx.Mode)) RunRule(ctx, ClockTick, true);   // as the window's clock, stopped elsewhere
            break;
        case ReplayAction::Kind::Act: RunRule(ctx, GameStep, replayAction.action); break;
        case ReplayAction::Kind::Type:
            for (char c : replayAction.text) RunRule(ctx, KeyPress, static_cast<unsigned char>(c));
            break;
        case ReplayAction::Kind::Pointer: RunRule(ctx, GameStep, int{action::TowardsPointer}); break;
        case ReplayAction::Kind::Click:
            RunRule(ctx, MouseDown, int{kLeftButton}, 0, 0, 0, false);
            RunRule(ctx, MouseUp, int{kLeftButton}, 0, 0, 0);
            break;
        case ReplayAction::Kind::Proceed: RunRule(ctx, Proceed); break;
    }
}

std::string GameModeName(int mode) {
    static const char* const kNames[] = {"Editing", "Idle", "LevelIntro", "Playing", "Paused",
                                         "LevelFailed", "LevelComplete", "GameOver", "SetComplete"};
    return mode >= -1 && mode <= 7 ? kNames[mode + 1] : "Unknown";
}

std::string ReplayReport(const Context& ctx, const RecordingServices& services, bool json) {
    const GameState& game = ctx.Game;
    const auto objects = Grid(ctx, [&](int x, int y) { return int{ctx.board.At(ObjectLayer, x, y)}; });
    const auto items = Grid(ctx, [&](int x, int y) { return int{ctx.board.At(FloorLayer, x, y)}; });
    const auto terrain = Grid(ctx, [&](int x, int y) { return ctx.board.TerrainType(x, y); });
    const std::pair<const char*, long long> values[] = {
        {"Score", game.Score}, {"Lives", game.Lives}, {"TimeLeft", game.TimeLeft}, {"KeysHeld", game.KeysHeld},
        {"PlayerX", game.PlayerX}, {"PlayerY", game.PlayerY}, {"Tick", game.Tick}};
    const std::string mode = GameModeName(static_cast<int>(ctx.Mode));
    std::string out;

    if (json) {
        auto list = [](const auto& entries, auto item) {
            std::string text = "[";
            for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + item(entries[i]);
            return text + "]";
        };
        auto number = [](long long n) { return DecimalText(n); };
        auto row = [&](const std::vector<int>& cells) { return list(cells, number); };
        out = "{\"GameMode\":" + JsonString(mode);
        for (const auto& [name, value] : values) {
            out += std::string(",\"") + name + "\":" + DecimalText(value);
            if (std::string_view(name) == "TimeLeft")
                out += ",\"ApeCounts\":" + list(game.ApeCounts, [&](std::int16_t n) { return DecimalText(n); });
        }
        out += ",\"Status\":" + JsonString(ctx.Status.StatusText);
        out += ",\"Messages\":" + list(services.messages, JsonString);
        out += ",\"Sounds\":" + list(services.sounds, JsonString);
        out += ",\"Objects\":" + list(objects, row) + ",\"FloorItems\":" + list(items, row) +
               ",\"Terrain\":" + list(terrain, row) + "}\n";
        return out;
    }

    out = "GameMode: " + mode + "\n";
    for (const auto& [name, value] : values) {
        out += std::string(name) + ": " + DecimalText(value) + "\n";
        if (std::string_view(name) == "TimeLeft") {
            out += "ApeCounts:";
            for (int n : game.ApeCounts) out += " " + DecimalText(n);
            out += "\n";
        }
    }
    out += "Status: " + ctx.Status.StatusText + "\n";
    out += "Messages:\n";
    for (const auto& message : services.messages) out += "  " + message + "\n";
    out += "Sounds:";
    for (const auto& sound : services.sounds) out += " " + sound;
    out += "\n";
    auto grid = [&](const char* title, const std::vector<std::vector<int>>& rows) {
        out += std::string(title) + ":\n";
        for (const auto& cells : rows) {
            std::string line;
            for (int cell : cells) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "%4d", cell);
                line += buffer;
            }
            out += line + "\n";
        }
    };
    grid("Objects", objects);
    grid("FloorItems", items);
    grid("Terrain", terrain);
    return out;
}
