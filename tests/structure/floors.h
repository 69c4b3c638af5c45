#pragma once
// The program's folders stand on floors: a file may include its own folder's headers and
// those of lower floors, never a higher one's, and Qt only where the desktop is met.
//
//   platform/            service interfaces, Surface, files, code pages
//   game/ and levels/    the rules and the level records (each may include the other's)
//   display/             drawing: reads the game's and levels' records
//   shell/               start-up, settings, dialogs' logic: orchestrates what is below
//   forms/, then app/    the Qt window and dialogs, and the program's entry
//
// platform/qt/ is platform's Qt side: it includes platform/ and Qt, nothing above.

#include <string>
#include <vector>

struct IncludeProblem {
    std::string file;   // relative to src/
    int line = 0;
    std::string text;   // what is wrong, naming the include
};

// Checks every #include of the files under the source folder. An empty list: all is well.
std::vector<IncludeProblem> CheckIncludeFloors(const std::string& sourceFolder);

// Include cycles among the files under the source folder that cross folders, each as the
// chain of files that closes it.
std::vector<std::vector<std::string>> CrossFolderCycles(const std::string& sourceFolder);
