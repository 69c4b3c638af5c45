#pragma once
// Replaying a game from a seed and a string of actions, as the command-line tool does:
// parsing its arguments and actions, services and a host that record instead of showing,
// and the report of the final state as text or JSON.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fake_services.h"
#include "platform/services.h"
#include "shell/context.h"
#include "shell/frontend.h"

struct ReplayAction {
    enum class Kind { Tick, Act, Type, Pointer, Click, Proceed };
    Kind kind = Kind::Tick;
    int action = 0;        // Act: the ControlAction
    std::string text;      // Type: the characters typed
    int x = 0, y = 0;      // Pointer and Click: the board cell
    bool operator==(const ReplayAction&) const = default;
};

// "." a tick of the game clock (nothing where the window's clock stands), L R U D moves, G grab, P drop, "TEXT" typing, @x,y move towards a cell,
// !x,y click on a cell, > proceed. Blanks between actions are ignored.
std::optional<std::vector<ReplayAction>> ParseReplayActions(std::string_view text, std::string* error);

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

// Services that record every message and sound; questions get their default button (Yes
// or OK), prompts are cancelled.
class RecordingServices : public Services {
public:
    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& title) override;
    std::optional<std::string> PromptText(const std::string& prompt, const std::string& title,
                                          const std::string& initial) override;
    std::optional<std::string> ReadClipboardText(std::string* error) override;
    bool WriteClipboardText(const std::string& text, std::string* error) override;
    void PlaySound(const std::string& name) override;
    bool OpenDocument(const std::string& target) override;
    std::optional<std::string> ChooseFile(FileChoice purpose, const std::string& title, const std::string& folder,
                                          const std::string& pattern) override;

    std::vector<std::string> messages;
    std::vector<std::string> sounds;
};

// A window without a screen: the pointer is wherever the last replayed action put it, and
// the scores offered to the high-score table are kept.
class ReplayHost : public Frontend {
public:
    void InsertHighScore(std::int32_t score) override { offeredScores.push_back(score); }

    std::optional<std::pair<int, int>> pointerCell;
    std::vector<long> offeredScores;
};

// A game with no window, as the tool plays it: recording services, settings in memory, the
// replay's host, and a context that lays nothing out and draws nothing.
struct HeadlessSession {
    HeadlessSession() {
        ctx.host = &host;
        ctx.Headless = true;
    }
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    RecordingServices services;
    MemorySettingsStorage storage;
    ReplayHost host;
    Context ctx{services, storage};
};

// Seeds the generator and starts a new game at the level, past its introduction.
bool StartReplay(Context& ctx, int level, unsigned long long seed);
void ApplyReplayAction(Context& ctx, ReplayHost& host, const ReplayAction& replayAction);

std::string GameModeName(int mode);
// The final state: the game's values, status, messages, sounds and the board's layers.
std::string ReplayReport(const Context& ctx, const RecordingServices& services, bool json);
