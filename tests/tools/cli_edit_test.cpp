// quillaby-cli edit: the operations as a designer writes them, the level's text printed,
// the set written with -o, and the exit statuses of bad operations and refused levels.

#include <gtest/gtest.h>

#include "edit_command.h"
#include "levels/level_set.h"
#include "temp_folder.h"

namespace {

// One 8 × 6 level, as the writer puts it out: a player, two apes and two bananas inside a wall.
const std::string kSet =
    "@@ Quillaby Levels 1.0 @@\r\n\r\n[\r\nname:\tSmall\r\ntime:\t300\r\nwidth:\t8\r\nheight:\t6\r\n"
    "back:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t00000000\r\n\t0@....10\r\n\t0`.....0\r\n\t0..a`a`0\r\n\t01.````0\r\n\t00000000\r\n]";

struct EditRun {
    int status;
    std::string out, err;
};

// Starts capturing both streams before the call and collects them after it, so all that
// RunEditCommand prints in-process ends up in out and err, and nothing reaches the test's own
// output.
EditRun Edit(const std::vector<std::string>& args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunEditCommand(args);
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// The map rows of a printed level text.
std::string MapOf(const std::string& text) {
    // Gathers every row as "row|". For "data:\t0000\r\n\t0@.0\r\n]" it gives "0000|0@.0|". If
    // there is no "data:\t" the result is empty.
    std::string rows;
    std::size_t at = text.find("data:\t");
    while (at != std::string::npos) {
        // On the first pass, the tab found is the one after "data:". On later passes `at` already
        // stands on the row's leading tab, so start is the first map character.
        const std::size_t start = text.find('\t', at) + 1, end = text.find("\r\n", start);
        rows += text.substr(start, end - start) + "|";
        // A row continues only if "\r\n\t" follows right at its end. Any other line, such as "]",
        // ends the loop.
        at = text.find("\r\n\t", end) == end ? end + 2 : std::string::npos;
    }
    return rows;
}

// Each case edits the unchanged file on its own. Cells are x,y from the map's top-left corner,
// wall included. So "rect 3,1 5,2" fills columns 3–5 of rows 1–2. The player's '@' moves with the
// '`' below it, and "flip h" mirrors the rows while each shape keeps its '`' on its right. "resize
// 1,1,6,4" keeps the 6 × 4 area inside the wall. Two adds, two undos and one redo leave only the
// add at 6,2.
TEST(CliEdit, RunsTheOperationsAndPrintsTheLevel) {
    TempFolder folder;
    const std::string set = folder.Write("set.qby", kSet);
    struct Case {
        std::string ops;
        std::string map;
    };
    const Case cases[] = {
        {"", "00000000|0@....10|0`.....0|0..a`a`0|01.````0|00000000|"},
        {" select 1 ; add 3,3 ", "00000000|0@....10|0`.....0|0..A`a`0|01.````0|00000000|"},
        {"select o; rect 3,1 5,2", "00000000|0@.ooo10|0`.ooo.0|0..a`a`0|01.````0|00000000|"},
        {"select o; rect 3,1 5,2; rect-remove 4,1 5,1", "00000000|0@.o..10|0`.ooo.0|0..a`a`0|01.````0|00000000|"},
        {"select @; add 2,2", "00000000|0.....10|0.@....0|0.`a`a`0|01.````0|00000000|"},
        {"flip h", "00000000|01....@0|0.....`0|0a`a`..0|0````.10|00000000|"},
        {"flip v; flip v", "00000000|0@....10|0`.....0|0..a`a`0|01.````0|00000000|"},
        {"resize 1,1,6,4", "@....1|`.....|..a`a`|1.````|"},
        {"select o; add 6,2; add 5,2; undo; undo; redo", "00000000|0@....10|0`....o0|0..a`a`0|01.````0|00000000|"},
    };
    for (const Case& c : cases) {
        const EditRun run = Edit({set, "1", "--ops", c.ops});
        EXPECT_EQ(run.status, 0) << c.ops << "\n" << run.err;
        EXPECT_EQ(MapOf(run.out), c.map) << c.ops;
    }
    EXPECT_EQ(folder.Read("set.qby"), kSet);   // without -o the set file stays as it was
}

TEST(CliEdit, WritesTheWholeSetWithOutput) {
    TempFolder folder;
    const std::string set = folder.Write("set.qby", kSet);
    const EditRun run = Edit({set, "1", "--ops", "select 1; add 2,4", "-o", folder.File("out.qby")});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected = kSet;
    // The 9 characters are "\t01.````0", the row where the add at 2,4 puts a '1' in place of the
    // '.'.
    expected.replace(expected.find("\t01.````0"), 9, "\t011````0");
    EXPECT_EQ(folder.Read("out.qby"), expected);
    // The printed level must appear whole in the written set.
    EXPECT_NE(expected.find(run.out), std::string::npos);   // the printed text is the level's block
}

// A set longer than the reader takes: the cut is told on standard error, and -o refuses to
// write the part read over the whole file, under any spelling of its name; another name is
// written.
TEST(CliEdit, ASetCutAtTheReadersLimitIsToldAndNotWrittenOverItself) {
    TempFolder folder;
    std::string text = kSet;
    // Pads the set to exactly the reader's limit, so the level added next lies wholly beyond it.
    text += std::string(kMaxSetFileChars - text.size(), ' ');
    text += "\r\n\r\n[\r\nname:\tBeyond\r\ndata:\t@a`1```.........\r\n]";
    const std::string set = folder.Write("big.qby", text);
    struct Case {
        std::string out;
        int status;
        bool written;
    };
    // The same file given by its own path and by a path through "/./" must be refused (status 1).
    // A different name is written (status 0).
    const Case cases[] = {
        {set, 1, false},
        {folder.Path().string() + "/./big.qby", 1, false},
        {folder.File("part.qby"), 0, true},
    };
    for (const Case& c : cases) {
        const EditRun run = Edit({set, "1", "--ops", "select 1; add 2,4", "-o", c.out});
        EXPECT_EQ(run.status, c.status) << c.out << "\n" << run.err;
        EXPECT_NE(run.err.find("This file is too large."), std::string::npos) << c.out << "\n" << run.err;
        // The refusal's message appears exactly when nothing is written.
        EXPECT_EQ(run.err.find("cannot be saved over it") == std::string::npos, c.written) << c.out << "\n" << run.err;
        EXPECT_TRUE(folder.Read("big.qby") == text) << c.out;   // not printed: ten million characters
    }
    // The written file holds only the part that was read, so the level past the limit is absent.
    EXPECT_EQ(folder.Read("part.qby").find("Beyond"), std::string::npos);
}

// Unparsable operations, cells or areas out of range, an empty undo or redo stack, a missing level
// number and unknown options exit with 2. A level the edits leave invalid, or a set that cannot be
// read, exits with 1. In both cases nothing goes to standard output.
TEST(CliEdit, BadOperationsAreUsageErrorsAndRefusedLevelsFail) {
    TempFolder folder;
    const std::string set = folder.Write("set.qby", kSet);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;   // a part of standard error
    };
    const Case cases[] = {
        {{set, "1", "--ops", "select %"}, 2, "bad operation \"select %\""},
        {{set, "1", "--ops", "paint 1,1"}, 2, "bad operation \"paint 1,1\""},
        {{set, "1", "--ops", "add 1"}, 2, "bad operation \"add 1\""},
        {{set, "1", "--ops", "add 8,1"}, 2, "bad operation \"add 8,1\": the cell is outside the level"},
        {{set, "1", "--ops", "rect 1,1"}, 2, "bad operation \"rect 1,1\""},
        {{set, "1", "--ops", "flip x"}, 2, "bad operation \"flip x\""},
        {{set, "1", "--ops", "resize 0,0,3,8"}, 2, "the width and height must be 4 to 40"},
        {{set, "1", "--ops", "resize -10,0,4,6"}, 2, "the area must cover part of the level"},
        {{set, "1", "--ops", "undo"}, 2, "there is nothing to undo"},
        {{set, "1", "--ops", "select 1; add 1,1; redo"}, 2, "there is nothing to redo"},
        {{set, "2", "--ops", ""}, 2, "the set has 1 level"},
        {{set, "1"}, 2, "edit needs a set, a level and --ops"},
        {{set, "1", "--ops", "", "--json"}, 2, "unknown option --json"},
        {{set, "1", "--ops", "select .; add 1,1"}, 1, "A level must include a player."},
        {{set, "1", "--ops", "select 1; add 3,3; add 5,3; remove 6,1; remove 1,4"}, 1,
         "The bananas must not be equally distributed between the apes when a level begins."},
        {{folder.File("missing.qby"), "1", "--ops", ""}, 1, "Sorry, the levels could not be loaded"},
    };
    for (const Case& c : cases) {
        const EditRun run = Edit(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.args.back();
    }
}

}  // namespace
