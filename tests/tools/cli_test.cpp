// quillaby-cli run as a designer runs it: its help, the notices of the level-set reader
// before the levels it checks, and the view it renders at a chosen scale.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "temp_folder.h"

namespace {

struct CliRun {
    int status = -1;
    std::string out;
};

// Runs the tool with the arguments (already quoted for the shell) and takes its standard output.
CliRun RunCli(const std::string& arguments) {
    CliRun run;
    const std::string command = std::string("'") + QUILLABY_CLI + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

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
    for (const auto& [scale, view] : {std::pair{"1.5", "view 648 x 486"}, std::pair{"2", "view 864 x 648"}}) {
        const CliRun run = RunCli("render '" QUILLABY_DATA "/Default.qby' 2 '" + out + "' --scale " + scale);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find(std::string(view) + " showing 432 x 324"), std::string::npos) << run.out;
    }
}

}  // namespace
