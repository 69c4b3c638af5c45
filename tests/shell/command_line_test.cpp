// The command line: the arguments of this system turned into one text, and the switches
// and the file argument read back from it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

// Arguments as the program receives them, and the one command line they should be joined into.
struct ArgumentsCase {
    std::vector<std::string> args;
    const char* commandLine;
};

class ParseArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(ParseArgumentsTest, PutsTheQuotedFileFirstAndThenTheSwitches) {
    const ArgumentsResult result = ParseArguments(GetParam().args);
    EXPECT_EQ(result.commandLine, GetParam().commandLine);
    EXPECT_EQ(result.error, "");
}

// A file is quoted and put first, and switches follow in the order given. A switch is matched in
// any case, even in the slash form. Only the first file is kept, and after "--" even "--play" is
// taken as the file.
INSTANTIATE_TEST_SUITE_P(Cases, ParseArgumentsTest, ::testing::Values(
    ArgumentsCase{{}, ""},
    ArgumentsCase{{"levels.qby"}, "\"levels.qby\""},
    ArgumentsCase{{"--play"}, "/Play"},
    ArgumentsCase{{"--play", "--edit"}, "/Play /Edit"},
    ArgumentsCase{{"my levels.qby", "--edit"}, "\"my levels.qby\" /Edit"},
    ArgumentsCase{{"--edit", "/home/me/old /sets/a.qby"}, "\"/home/me/old /sets/a.qby\" /Edit"},
    ArgumentsCase{{"/PLAY", "x"}, "\"x\" /Play"},
    ArgumentsCase{{"--register"}, "/RegServer"},
    ArgumentsCase{{"--unregister"}, "/UnRegServer"},
    ArgumentsCase{{"first.qby", "second.qby"}, "\"first.qby\""},
    ArgumentsCase{{"--", "--play"}, "\"--play\""}));

// An unknown option is named in the error even when a file follows it.
TEST(ParseArguments, ReportsHelpVersionAndUnknownOptions) {
    EXPECT_TRUE(ParseArguments({"--help"}).showHelp);
    EXPECT_TRUE(ParseArguments({"-h"}).showHelp);
    EXPECT_TRUE(ParseArguments({"--version"}).showVersion);
    EXPECT_EQ(ParseArguments({"--fullscreen", "a.qby"}).error, "unknown option --fullscreen");
    EXPECT_NE(UsageText("quillaby").find("--unregister"), std::string::npos);
}

// Quoting lets a path with blanks, or with a word like "/Play" inside it, come back whole from
// CommandLineFile.
TEST(ParseArguments, HandsAFileWithBlanksAndSlashesBackWhole) {
    for (const std::string file : {"/tmp/a b/c.qby", "/tmp/x /Play/y", "levels /edit"}) {
        const std::string commandLine = ParseArguments({file, "--play"}).commandLine;
        EXPECT_EQ(CommandLineFile(commandLine), file);
        EXPECT_TRUE(CommandLineSwitch(commandLine, "Play"));
    }
}

// A command line, the switch name looked for, and whether it should be found there.
struct SwitchCase {
    const char* commandLine;
    const char* name;
    bool found;
};

class CommandLineSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

// A switch counts only after a slash that begins a word, and only up to the end of that word, so
// "/editor", "levels/edit" and "/UnRegServer" do not match.
TEST_P(CommandLineSwitchTest, FindsOnlyAWordOfItsOwnIgnoringCase) {
    EXPECT_EQ(CommandLineSwitch(GetParam().commandLine, GetParam().name), GetParam().found)
        << GetParam().commandLine;
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineSwitchTest, ::testing::Values(
    SwitchCase{"", "Play", false},
    SwitchCase{"/Play", "Play", true},
    SwitchCase{"levels /edit", "Edit", true},
    SwitchCase{"levels /EdIt", "Edit", true},
    SwitchCase{"levels /editor", "Edit", false},
    SwitchCase{"levels/edit", "Edit", false},
    SwitchCase{"/Play levels", "Play", true},
    SwitchCase{"/UnRegServer", "RegServer", false},
    SwitchCase{"\"a b\" /regserver", "RegServer", true}));

struct FileCase {
    const char* commandLine;
    const char* file;
};

class CommandLineFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(CommandLineFileTest, TakesTheQuotedTextOrTheTextBeforeTheFirstSwitch) {
    EXPECT_EQ(CommandLineFile(GetParam().commandLine), GetParam().file) << GetParam().commandLine;
}

// Unquoted, the file is the text before the first " /" with trailing blanks dropped, so a line
// that starts with a switch has no file; an unclosed quote is kept as part of the name.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineFileTest, ::testing::Values(
    FileCase{"", ""},
    FileCase{"levels", "levels"},
    FileCase{"levels   ", "levels"},
    FileCase{"my levels /play", "my levels"},
    FileCase{"levels.qby /Edit /Play", "levels.qby"},
    FileCase{"\"my levels\" /play", "my levels"},
    FileCase{"\"my /levels\"", "my /levels"},
    FileCase{"/play levels", ""},
    FileCase{"\"unclosed /play", "\"unclosed"}));

}  // namespace
