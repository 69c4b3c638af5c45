#pragma once
// The command-line tool's replay of a game from a seed and a string of actions: its
// arguments and the report of the final state as text or JSON. The action language and the
// headless session that plays it are the product's own (game/play_actions.h,
// shell/replay_session.h).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/play_actions.h"
#include "shell/context.h"
#include "shell/replay_session.h"

struct CliOptions {
    enum class Command { Check, Play, Help };
    Command command = Command::Check;
    std::string setPath;
    int level = 1;
    unsigned long long seed = 1;
    std::string actions;
    bool json = false;
};

// The tool's arguments without the program name; nothing with a reason on misuse.
std::optional<CliOptions> ParseCliArguments(const std::vector<std::string>& args, std::string* error);
std::string CliUsage();
// A whole number of at most max written in decimal digits alone.
bool ReadWholeNumber(const std::string& text, unsigned long long max, unsigned long long& value);

std::string GameModeName(int mode);
// The final state: the game's values, status, messages, sounds and the board's layers.
std::string ReplayReport(const Context& ctx, const RecordingServices& services, bool json);
