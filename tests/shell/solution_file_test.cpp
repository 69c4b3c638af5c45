// The solutions file beside a set: its name, and one level's line put in without
// disturbing the others.

#include <gtest/gtest.h>

#include "shell/solution_file.h"

namespace {

TEST(SolutionFile, SitsBesideTheSetWithItsOwnExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/me/Jungle.qby", "/home/me/Jungle.solutions"},
        {"/home/me/Jungle.QBY", "/home/me/Jungle.solutions"},
        {"/home/me/levels", "/home/me/levels.solutions"},
        {"/home/my.sets/levels", "/home/my.sets/levels.solutions"},   // a dot in a folder is no extension
        {"/home/me/.hidden", "/home/me/.hidden.solutions"},
        {"Jungle.v2.qby", "Jungle.v2.solutions"},
    };
    for (const auto& [set, solutions] : cases) EXPECT_EQ(SolutionsPathOf(set), solutions) << set;
}

TEST(SolutionFile, TheLevelsLineIsReplacedOrPutInOrder) {
    struct Case {
        const char* before;
        int level;
        const char* after;
    };
    const Case cases[] = {
        // replaced where it stands, comments and blanks kept
        {"# mine\n1 1 RR\n\n2 1 UU\n", 1, "# mine\n1 9 new\n\n2 1 UU\n"},
        // a second line of the same level, which verify would refuse, goes
        {"2 1 UU\n2 4 DD\n3 1 LL\n", 2, "2 9 new\n3 1 LL\n"},
        // a new level's line goes after the last earlier level, before the first later one, or at the end
        {"1 1 RR\n# three\n3 1 LL\n", 2, "1 1 RR\n2 9 new\n# three\n3 1 LL\n"},
        {"1 1 RR\n", 5, "1 1 RR\n5 9 new\n"},
        {"", 4, "4 9 new\n"},
        {"# the set\n3 1 LL\n", 1, "# the set\n1 9 new\n3 1 LL\n"},
        // a comment naming a level, or a number inside a word, is not the level's line
        {"#2 1 RR\n21 1 DD\n", 2, "#2 1 RR\n2 9 new\n21 1 DD\n"},
        // the file's line ends are kept, and its last line gets one
        {"# mine\r\n2 1 UU\r\n", 2, "# mine\r\n2 9 new\r\n"},
        {"1 1 RR", 3, "1 1 RR\n3 9 new\n"},
        // leading blanks before the number
        {"  2 1 UU\n", 2, "2 9 new\n"},
    };
    for (const Case& c : cases) {
        const std::string line = std::to_string(c.level) + " 9 new";
        EXPECT_EQ(WithSolutionLine(c.before, c.level, line), c.after) << c.before;
    }
}

}  // namespace
