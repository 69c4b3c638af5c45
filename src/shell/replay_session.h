#pragma once
// Playing a level again from a seed and a list of actions, with no window: the services
// and the host record what a window would show, and each action runs through the rules as
// the window's event would.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/level_start.h"
#include "game/play_actions.h"
#include "platform/memory_settings_storage.h"
#include "platform/services.h"
#include "shell/context.h"
#include "shell/frontend.h"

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

// A game with no window: recording services, settings in memory, the replay's host, and a
// context that lays nothing out and draws nothing.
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

// Seeds the generator and starts a new game at the level (or the level alone in practice,
// for a run watched in the window), past its introduction.
bool StartReplay(Context& ctx, int level, unsigned long long seed, LevelStart kind = LevelStart::GoToLevel);
// One action, through RunRule as the window's event would run it; "<" takes the one before
// back (every other action, whatever it did, is one to take back).
void ApplyReplayAction(Context& ctx, ReplayHost& host, const ReplayAction& replayAction);
