// quillaby-cli run as a designer runs it: its help, the notices of the level-set reader
// before the levels it checks, and the view it renders at a chosen scale.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace {

struct CliRun {
    int status = -1;
    std::string out;
};

// Runs the tool with the arguments (already quoted for the shell) and takes its standard output.
CliRun RunCli(const std::string& arguments) {
    // The tool's path is quoted here and standard error is discarded, so only standard output is
    // compared.
    CliRun run;
    const std::string command = std::string("'") + QUILLABY_CLI + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    // pclose returns a wait status. An exit code is taken only for a normal exit; otherwise, as
    // with a failed popen, the status stays -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A 4 × 4 level named L<number>, so the check output can be told apart level by level.
std::string Level(int number) {
    return "[\r\nname:\tL" + std::to_string(number) +
           "\r\ntime:\t0\r\nwidth:\t4\r\nheight:\t4\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
           "data:\t@a`.\r\n\t````\r\n\t1...\r\n\t....\r\n]\r\n";
}

TEST(QuillabyCli, HelpPrintsTheUsageAndSucceeds) {
    const CliRun run = RunCli("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("quillaby-cli check SET.qby"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("quillaby-cli play"), std::string::npos);
}

TEST(QuillabyCli, CheckPrintsTheReadersNoticesBeforeTheLevels) {
    const TempFolder folder;
    // The header's version 7.0 triggers the later-version notice, and 203 levels trigger the
    // too-many notice. Both must come before "Level 1:", and level 201 must not be listed.
    std::string set = "@@ Quillaby Levels 7.0 @@\r\n\r\n";
    for (int i = 1; i <= 203; ++i) set += Level(i);
    const CliRun run = RunCli("check '" + folder.Write("notices.qby", set) + "'");
    const std::size_t later = run.out.find("created with a later version");
    const std::size_t tooMany = run.out.find("There are too many levels in this file.");
    const std::size_t first = run.out.find("Level 1:");
    ASSERT_NE(later, std::string::npos) << run.out.substr(0, 400);
    ASSERT_NE(tooMany, std::string::npos) << run.out.substr(0, 400);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(later, first);
    EXPECT_LT(tooMany, first);
    EXPECT_EQ(run.out.find("Level 201:"), std::string::npos);
}

TEST(QuillabyCli, RenderLaysTheViewOutForTheLevelItDraws) {
    // Level 2 of the standard set is 12 × 9 cells: 432 × 324 board pixels.
    const TempFolder folder;
    const std::string out = folder.File("scale.png");
    // The 432 × 324 board is 12 × 9 cells at 36 pixels each. Scale 1.5 gives 648 × 486, and scale
    // 2 gives 864 × 648.
    for (const auto& [scale, view] : {std::pair{"1.5", "view 648 x 486"}, std::pair{"2", "view 864 x 648"}}) {
        const CliRun run = RunCli("render '" QUILLABY_DATA "/Default.qby' 2 '" + out + "' --scale " + scale);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find(std::string(view) + " showing 432 x 324"), std::string::npos) << run.out;
    }
}

// A JSON field's text as the tool writes it: a string's contents or a number's digits.
std::string JsonField(const std::string& json, const std::string& key) {
    // Skips the key's two quotes, the colon and the space (key length plus 4). A string is read up
    // to its next quote. A number is read up to the next ',' or '}', so "\"steps\": 11," gives
    // "11". A missing key gives "".
    const std::size_t at = json.find("\"" + key + "\": ");
    if (at == std::string::npos) return "";
    std::size_t begin = at + key.size() + 4;
    if (json[begin] == '"') {
        ++begin;
        return json.substr(begin, json.find('"', begin) - begin);
    }
    return json.substr(begin, json.find_first_of(",}", begin) - begin);
}

// The rows must start with the first row, put "\r\n\t" before each later row and end with "\r\n",
// as the set format writes them.
std::string SmallLevel(const std::string& name, int seconds, const std::string& rows) {
    return "[\r\nname:\t" + name + "\r\ntime:\t" + std::to_string(seconds) +
           "\r\nwidth:\t9\r\nheight:\t6\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\ndata:\t" + rows + "]\r\n";
}

// What solve prints, play and verify win with on the same seed; a level that cannot be won
// and a search cut short say so.
TEST(QuillabyCli, SolvePrintsAWinThatPlayAndVerifyWin) {
    const TempFolder folder;
    const std::string set = folder.Write(
        "small.qby", "@@ Quillaby Levels 1.0 @@\r\n\r\n" +
                         SmallLevel("Corridor", 0, "000000000\r\n\t0a`000000\r\n\t0``000000\r\n\t0.....1.0\r\n"
                                                   "\t0@......0\r\n\t0`......0\r\n") +
                         SmallLevel("Walled off", 5, "000000000\r\n\t0a`000000\r\n\t0``000000\r\n\t0..00.1.0\r\n"
                                                     "\t0@.00...0\r\n\t0`.00...0\r\n"));
    // For each seed, the solver's win must be 11 actions long with steps equal to that length.
    // Play must complete the level with those actions, and verify must accept them written as
    // "LEVEL SEED ACTIONS".
    for (const unsigned seed : {1u, 7u}) {
        const std::string seedText = std::to_string(seed);
        const CliRun solved = RunCli("solve '" + set + "' 1 --seed " + seedText + " --json");
        EXPECT_EQ(solved.status, 0) << solved.out;
        EXPECT_EQ(JsonField(solved.out, "result"), "won") << solved.out;
        const std::string actions = JsonField(solved.out, "actions");
        EXPECT_EQ(JsonField(solved.out, "steps"), std::to_string(actions.size()));
        EXPECT_EQ(actions.size(), 11u);
        const CliRun played = RunCli("play '" + set + "' 1 --seed " + seedText + " --actions '" + actions + "'");
        EXPECT_NE(played.out.find("GameMode: LevelComplete"), std::string::npos) << played.out;
        const std::string solutions = folder.Write("small.solutions", "1 " + seedText + " " + actions + "\n");
        const CliRun verified = RunCli("verify '" + set + "' '" + solutions + "'");
        EXPECT_NE(verified.out.find("Level 1: won"), std::string::npos) << verified.out;
    }

    // Level 2's banana is walled off, so the search ends "impossible" with exit 1. Cutting level 1
    // at 50 states ends "unknown", also with exit 1. Level 3 does not exist, which gives exit 2.
    const CliRun impossible = RunCli("solve '" + set + "' 2 --json");
    EXPECT_EQ(impossible.status, 1);
    EXPECT_EQ(JsonField(impossible.out, "result"), "impossible") << impossible.out;
    EXPECT_EQ(JsonField(impossible.out, "dead_ends"), "1.0000");
    const CliRun cut = RunCli("solve '" + set + "' 1 --max-states 50 --json");
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(JsonField(cut.out, "result"), "unknown") << cut.out;
    EXPECT_EQ(RunCli("solve '" + set + "' 3").status, 2);
}

// The smallest standard levels: the solver's win is never longer than the stored solution,
// and play wins with it.
TEST(QuillabyCli, SolvesTheSmallestStandardLevelsNoLongerThanTheirStoredSolutions) {
    std::ifstream file(QUILLABY_DATA "/Default.solutions");
    std::map<int, std::string> stored;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        int level = 0;
        unsigned long long seed = 0;
        std::string actions;
        // Skips blank lines, '#' comments and lines that do not parse. A later line for the same
        // level replaces an earlier one.
        if (line.empty() || line[0] == '#' || !(words >> level >> seed >> actions)) continue;
        stored[level] = actions;
    }
    for (const int level : {1, 6, 8, 9, 10, 13, 18}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(stored.count(level));
        const CliRun solved = RunCli("solve '" QUILLABY_DATA "/Default.qby' " + std::to_string(level) + " --json");
        ASSERT_EQ(JsonField(solved.out, "result"), "won") << solved.out;
        const std::string actions = JsonField(solved.out, "actions");
        // The solver's win may be shorter than the stored solution, never longer. It is then
        // played on seed 1 to confirm that it wins.
        EXPECT_LE(actions.size(), stored[level].size()) << actions << " against " << stored[level];
        const CliRun played =
            RunCli("play '" QUILLABY_DATA "/Default.qby' " + std::to_string(level) + " --seed 1 --actions '" + actions + "'");
        EXPECT_NE(played.out.find("GameMode: LevelComplete"), std::string::npos);
    }
}

}  // namespace
