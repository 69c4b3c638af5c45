#pragma once
// A hidden option for documentation and checks: "--screenshots PREFIX" saves pictures of
// the window at the start-up screen, at a level's start, during play and paused, then ends.

#include <string>
#include <vector>

class frmMain;

struct ScreenshotRequest {
    std::string prefix;   // "" for none
};

// Removes the option and its value from the arguments.
std::vector<std::string> TakeScreenshotOptions(std::vector<std::string> args, ScreenshotRequest& request);

// Plays a short scripted session on the window and saves PREFIX-startup.png, -intro.png,
// -play.png and -paused.png, then quits the program.
void ScheduleScreenshots(frmMain& window, const ScreenshotRequest& request);
