/*
 * Shared pieces of the command-line tool: reading bounded whole numbers, the usage text, parsing
 * the check and play arguments, naming game modes, and reporting where a replay ended as text or
 * JSON. ParseCliArguments already runs play's action string through ParseReplayActions, so a
 * caller holding its result is given actions that parse. ReplayReport reads the context's game
 * values, status text and board layers together with the recording services' messages and sounds,
 * and writes them in the same order in both formats.
 */
#include "replay.h"

#include <cctype>
#include <cstdio>

#include "platform/text_utils.h"

// Accepts digits only, with no sign or blanks, and leading zeros are allowed ("007" is 7). Before
// each step it checks value > (max - digit) / 10, which keeps value * 10 + digit within max: with
// max 200, "201" fails at the last digit because 20 > 199 / 10 = 19, while "200" passes because 20
// > 20 is false. On failure value may hold a partial number.
bool ReadWholeNumber(const std::string& text, unsigned long long max, unsigned long long& value) {
    // Twenty digits are enough for the largest unsigned long long, so longer text is refused
    // before any arithmetic.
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

namespace {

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

// Height rows of Width values each, calling value(x, y) with x running fastest.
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

std::string CliUsage() {
    return "usage: quillaby-cli check SET.qby\n"
           "       quillaby-cli play SET.qby LEVEL --seed N --actions ACTIONS [--json]\n"
           "       quillaby-cli solve SET.qby LEVEL [--seed N] [--max-states N] [--seconds S] [--dead-ends] [--json]\n"
           "       quillaby-cli verify SET.qby SOLUTIONS [--min-other-seeds N]\n"
           "       quillaby-cli edit SET.qby LEVEL --ops OPS [-o OUT.qby]\n"
           "       quillaby-cli soak [--steps N] [--seed S] [--set SET.qby]\n"
           "actions: . tick, L R U D move, G grab, P drop, \"TEXT\" type, @x,y move towards cell,\n"
           "         !x,y click on cell, > proceed after a level ends\n";
}

// error may be null. Only a first argument of "--help" or "-h" asks for help; "check" needs
// exactly one path; anything else but "play" is an unknown command. For play, a repeated --seed or
// --actions keeps the last value.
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
    // "0" fails the lower bound here and "201" fails inside ReadWholeNumber.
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
    // The parsed actions are dropped; only whether they parse matters here.
    if (!ParseReplayActions(options.actions, &actionError)) return fail("bad actions: " + actionError);
    return options;
}

// The names are offset by one so that mode -1 maps to "Editing" at index 0; for example mode 3
// gives kNames[4], "Paused", and anything outside -1 to 7 gives "Unknown".
std::string GameModeName(int mode) {
    static const char* const kNames[] = {"Editing", "Idle", "LevelIntro", "Playing", "Paused",
                                         "LevelFailed", "LevelComplete", "GameOver", "SetComplete"};
    return mode >= -1 && mode <= 7 ? kNames[mode + 1] : "Unknown";
}

// Objects come from the object layer, floor items from the floor layer and terrain from
// TerrainType. ApeCounts is written right after TimeLeft in both formats.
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
        // Joins item(entry) for each entry with commas, so {3, 4} becomes "[3,4]" and an empty
        // list "[]".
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

    // Plain text puts one value per line, messages indented one per line, sounds on a single line,
    // and each grid row with every cell padded by %4d to at least four characters, so 5 prints as
    // "   5".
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
