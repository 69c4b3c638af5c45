#pragma once
// The program's command line: one text holding an optional level-set file and the
// switches "/Play", "/Edit", "/RegServer" and "/UnRegServer". On this system the
// arguments arrive as a list; they are turned into that one text first.

#include <string>
#include <string_view>
#include <vector>

struct ArgumentsResult {
    std::string commandLine;   // the file in double quotes first, then the switches
    bool showHelp = false;     // --help: print the usage and end
    bool showVersion = false;  // --version: print the version and end
    std::string error;         // an option not understood; "" when all were
};

// The arguments after the program's own path. "--play", "--edit", "--register" and
// "--unregister" (and the "/" forms in any case of letters) become switches; the first
// other argument is the file, taken whole with its blanks; "--" ends the options.
ArgumentsResult ParseArguments(const std::vector<std::string>& args);

// What --help prints.
std::string UsageText(std::string_view programName);

// True when the command line holds "/" + name as a word of its own, ignoring case.
bool CommandLineSwitch(std::string_view commandLine, std::string_view name);
// The file argument: the text in double quotes at the start, else the text before the
// first " /", without trailing blanks.
std::string CommandLineFile(std::string_view commandLine);
