#pragma once
// The program's command line: one text holding an optional level-set file and the
// switches "/Play", "/Edit", "/RegServer" and "/UnRegServer". On this system the
// arguments arrive as a list; they are turned into that one text first.

#include <string>
#include <string_view>
#include <vector>

// What the arguments ask for. On this system they arrive already split, so a switch is
// only ever a whole argument and a file argument is taken whole, whatever it holds
// (double quotes, " /edit ", any script: the system's own bytes).
struct StartRequest {
    std::string file;
    bool play = false;
    bool edit = false;
    bool regServer = false;
    bool unregServer = false;
};

struct ArgumentsResult {
    StartRequest request;
    std::string commandLine;   // the same as one text: the file in double quotes first, then the switches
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
// The request a one-text command line makes, by the two rules above.
StartRequest RequestFromCommandLine(std::string_view commandLine);
