/*
 * Turns program arguments into a StartRequest and into a single command-line text of the older
 * form: the file in quotes, followed by " /Name" switches. The same text can be read back.
 * ParseArguments builds both the request and the text from the arguments, while CommandLineSwitch,
 * CommandLineFile and RequestFromCommandLine parse the text form, so a request survives the trip
 * through it.
 */
#include "shell/command_line.h"

#include <array>

#include "platform/text_utils.h"

namespace {

struct SwitchSpelling {
    const char* option;   // the form a user of this system types
    const char* name;     // the switch name of the command line
};

constexpr std::array<SwitchSpelling, 4> kSwitches{{
    {"--play", "Play"},
    {"--edit", "Edit"},
    {"--register", "RegServer"},
    {"--unregister", "UnRegServer"},
}};

// The switch name for an argument, or nullptr when the argument is no switch.
const char* SwitchNameOf(std::string_view arg) {
    for (const auto& s : kSwitches) {
        if (arg == s.option) return s.name;
        // A switch is accepted either in its exact "--" form or as "/" followed by its name in any
        // case, such as "/play".
        if (arg.size() > 1 && arg[0] == '/' && EqualsIgnoringCase(arg.substr(1), s.name)) return s.name;
    }
    return nullptr;
}

std::string TrimTrailingBlanks(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return std::string(text.substr(0, end));
}

}  // namespace

ArgumentsResult ParseArguments(const std::vector<std::string>& args) {
    ArgumentsResult result;
    std::string file;
    std::string switches;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded) {
            // After "--", every argument counts as a file, even one that starts with a dash.
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            if (arg == "--help" || arg == "-h") {
                result.showHelp = true;
                continue;
            }
            if (arg == "--version") {
                result.showVersion = true;
                continue;
            }
            if (const char* name = SwitchNameOf(arg)) {
                switches += std::string(" /") + name;
                const std::string_view which = name;
                StartRequest& r = result.request;
                if (which == "Play") r.play = true;
                if (which == "Edit") r.edit = true;
                if (which == "RegServer") r.regServer = true;
                if (which == "UnRegServer") r.unregServer = true;
                continue;
            }
            // Only the first unknown option is reported, and a lone "-" counts as a file.
            if (arg.size() > 1 && arg[0] == '-') {
                if (result.error.empty()) result.error = "unknown option " + arg;
                continue;
            }
        }
        if (file.empty()) file = arg;   // later file arguments are ignored, as a second file always was
    }
    result.request.file = file;
    // The one text, for a reader of the old form: the file first and in quotes.
    if (!file.empty()) result.commandLine = "\"" + file + "\"";
    // Each switch starts with a space, and without a file that first space is dropped. For
    // example, "--edit a.qby" gives "\"a.qby\" /Edit", and "--play" alone gives "/Play".
    result.commandLine += result.commandLine.empty() && !switches.empty() ? switches.substr(1) : switches;
    return result;
}

std::string UsageText(std::string_view programName) {
    std::string name(programName);
    return "Usage: " + name + " [OPTION] [FILE.qby]\n"
           "Play or edit a set of Quillaby levels.\n\n"
           "  --play        start a new game on FILE (or on the standard set)\n"
           "  --edit        open FILE in the level editor\n"
           "  --register    add the .qby file type to the desktop and end\n"
           "  --unregister  remove the file type and every stored setting and end\n"
           "  --help        show this help and end\n"
           "  --version     show the version and end\n";
}

bool CommandLineSwitch(std::string_view commandLine, std::string_view name) {
    // Padding both texts with spaces makes the match whole-word, and lowering both makes it ignore
    // case: "/play" matches " /Play ", but "/Player" does not.
    const std::string padded = ToLower(" " + std::string(commandLine) + " ");
    const std::string word = ToLower(" /" + std::string(name) + " ");
    return padded.find(word) != std::string::npos;
}

std::string CommandLineFile(std::string_view commandLine) {
    if (commandLine.empty()) return "";
    // A quoted file ends at the next quote; without a closing quote, the text is read as an
    // unquoted one.
    if (commandLine.front() == '"') {
        std::size_t close = commandLine.find('"', 1);
        if (close != std::string_view::npos) return std::string(commandLine.substr(1, close - 1));
    }
    const std::string padded = " " + std::string(commandLine);
    std::size_t at = padded.find(" /");
    if (at == std::string::npos) return TrimTrailingBlanks(commandLine);
    // Without quotes, the file is whatever comes before the first " /". For example, "a.qby /Edit"
    // gives "a.qby", and a text that starts with "/" gives an empty file.
    return TrimTrailingBlanks(std::string_view(padded).substr(1, at == 0 ? 0 : at - 1));
}

StartRequest RequestFromCommandLine(std::string_view commandLine) {
    StartRequest request;
    request.file = CommandLineFile(commandLine);
    request.play = CommandLineSwitch(commandLine, "Play");
    request.edit = CommandLineSwitch(commandLine, "Edit");
    request.regServer = CommandLineSwitch(commandLine, "RegServer");
    request.unregServer = CommandLineSwitch(commandLine, "UnRegServer");
    return request;
}
