#pragma once
// The program's start: what happens before the window opens, the window's load steps
// that need no window, and the choice of the first state from the command line.

#include <cstdint>
#include <functional>
#include <string>

#include "shell/command_line.h"

struct Context;
class DesktopIntegration;
class SettingsStorage;

// Registers (or, with /UnRegServer, removes) the file type. False when the program must end
// here without a window: /UnRegServer and /RegServer only do that.
bool PrepareStart(SettingsStorage& storage, DesktopIntegration& desktop, const StartRequest& request);
bool PrepareStart(SettingsStorage& storage, DesktopIntegration& desktop, const std::string& commandLine);

// The load steps that concern the program's records: the random generator seeded, an empty
// level set whose standard set is Default.qby in the data folder, the key and mouse bindings,
// the view, sound and speed options, the high-score table and the last saved game. (Captions
// and the window placement are read by their own owners.)
void LoadProgramState(Context& ctx, const std::string& dataFolder, std::uint64_t seed);

// The first state: a set named on the command line played or edited, else a new game on
// the current set with /Play, else the start-up screen. A file is looked for as given and
// then in the data folder, with ".qby" added when it has no such ending.
void ChooseFirstState(Context& ctx, const StartRequest& request, const std::string& dataFolder);
// The same for a one-text command line.
void ChooseFirstState(Context& ctx, const std::string& commandLine, const std::string& dataFolder);

// The program's first state when its window is open: a recovery copy of an edited set that a
// run which did not end cleanly left behind is offered first, over the start-up screen, which
// is entered and shown on the screen (showScreen) before the question; when the copy is not
// restored, ChooseFirstState.
void EnterFirstState(Context& ctx, const StartRequest& request, const std::string& dataFolder,
                     const std::function<void()>& showScreen);
