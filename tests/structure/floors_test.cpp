// The source tree keeps its floors, and the checker itself catches what it must.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "floors.h"
#include "temp_folder.h"

namespace {

std::string Describe(const std::vector<IncludeProblem>& problems) {
    std::string text;
    // Each problem prints as src/file:line: text, one per line, so a failure points straight at
    // the include.
    for (const auto& p : problems) text += "src/" + p.file + ":" + std::to_string(p.line) + ": " + p.text + "\n";
    return text;
}

TEST(Floors, EveryIncludeUnderSrcStaysOnItsFloorOrBelow) {
    // Runs the checker on the real tree; the problem list is printed only when the expectation
    // fails.
    const auto problems = CheckIncludeFloors(QUILLABY_SOURCE);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(Floors, NoIncludeCycleCrossesFolders) {
    const auto cycles = CrossFolderCycles(QUILLABY_SOURCE);
    std::string text;
    for (const auto& cycle : cycles) {
        for (const auto& file : cycle) text += file + " -> ";
        text += "\n";
    }
    EXPECT_TRUE(cycles.empty()) << text;
}

// A tree made for the test, with one file of each kind of fault planted in it.
TEST(Floors, TheCheckerFindsUpwardIncludesQtBelowTheWindowAndCycles) {
    TempFolder folder;
    const std::filesystem::path root = folder.File("src");
    // The scratch folder starts empty, so each file's folders are made before it is written.
    auto write = [&](const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("game/rules.cpp", "#include \"game/rules.h\"\n#include \"shell/context.h\"\n");
    write("game/rules.h", "#include \"levels/record.h\"\n");
    write("levels/record.h", "#include \"game/rules.h\"\n");
    write("display/draw.cpp", "#include <QImage>\n#include \"platform/qt/image.h\"\n#include <vector>\n");
    write("shell/context.h", "#include \"display/draw.h\"\n");
    write("forms/window.cpp", "#include <QWidget>\n#include \"shell/context.h\"\n");

    const auto problems = CheckIncludeFloors(root.string());
    ASSERT_EQ(problems.size(), 3u) << Describe(problems);
    EXPECT_EQ(problems[0].file, "display/draw.cpp");
    EXPECT_EQ(problems[0].line, 1);
    EXPECT_EQ(problems[1].line, 2);
    EXPECT_EQ(problems[2].file, "game/rules.cpp");
    EXPECT_EQ(problems[2].line, 2);

    const auto cycles = CrossFolderCycles(root.string());
    // The one cycle is game/rules.h, levels/record.h, game/rules.h, so it begins and ends on the
    // same file.
    ASSERT_EQ(cycles.size(), 1u);
    EXPECT_EQ(cycles[0].front(), cycles[0].back());
}

}  // namespace
