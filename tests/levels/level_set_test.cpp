/*
 * Checks how a whole set of levels moves between memory, files and the clipboard. ReadLevelSet
 * takes an optional header, a preamble and bracketed level blocks, and SaveLevelSet writes them
 * back so that a saved file reads into the same texts. An empty path means the clipboard: reading
 * from it inserts after the current level, and saving to it copies that level alone. Failures
 * report a message and leave the set and any old file as they were, and a file cut at
 * kMaxSetFileChars is never saved over.
 */
#include "levels/level_set.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "temp_folder.h"
#include "test_context.h"
#include "shell/current_level.h"

namespace {

// The writer's exact layout for a 4 by 4 level, from its leading empty line to the last map row.
const std::string kLevelA = CrLfLines({"", "name:\tFirst", "time:\t300", "width:\t4", "height:\t4", "back:\t0",
                                       "lakes:\t0", "walls:\t0", "data:\t@a`1", "\t```.", "\t....", "\t...."});

// The two CR LF before the opening bracket are what the writer puts between the header or preamble
// and each level.
std::string Block(const std::string& body) { return "\r\n\r\n[" + body + "]"; }

// With no width or height, the 16-character map makes a 4 by 4 level; only the name differs
// between levels.
std::string NamedLevel(int n) { return CrLfLines({"", "name:\tLevel " + std::to_string(n), "data:\t@a`1```........."}); }

std::string SetOf(int count) {
    // SetOf(n) is the header followed by levels named Level 1 to Level n.
    std::string text = LevelSetHeader();
    for (int i = 1; i <= count; ++i) text += Block(NamedLevel(i));
    return text;
}

class LevelSetTest : public ::testing::Test {
protected:
    // Level numbers are 1-based, and 40 caps the name.
    std::string Name(int level) const { return ReadLevelField(t.ctx.Set, t.ctx.StartupLevel, level, "name", 40); }
    std::vector<std::string> Messages() const { return t.services.MessageTexts(); }

    TempFolder folder;
    TestContext t;
};

TEST_F(LevelSetTest, SavingAndReadingBackReproducesEveryLevelTextAndThePreamble) {
    // Its loose spacing and the byte 0xA4 are expected back exactly as written.
    std::string odd = "\r\nname:\tOdd \xA4 name\r\nwidth:4\r\ndata: ....\r\n  ....\r\n";   // hand-written, 1252 bytes
    t.ctx.Set.Levels = {kLevelA, odd, "no leading line\r\ndata:\t@"};
    t.ctx.Set.CurrentLevel = 2;
    t.ctx.Set.Preamble = "Made by hand.\r\nSecond line.";
    std::string path = folder.File("round.qby");
    ASSERT_TRUE(SaveLevelSet(t.ctx, path));

    TestContext reread;
    // A separate TestContext reads the file, so nothing is shared with the set that wrote it.
    ASSERT_TRUE(ReadLevelSet(reread.ctx.Set, reread.ctx.services, path));
    EXPECT_EQ(reread.ctx.Set.Preamble, t.ctx.Set.Preamble);
    ASSERT_EQ(reread.ctx.Set.Levels.size(), 3u);
    // Texts that begin and end with CR LF, as the program writes them, come back byte
    // for byte; a bare text gains the line ends its block gave it.
    EXPECT_EQ(reread.ctx.Set.Levels[0], kLevelA);
    EXPECT_EQ(reread.ctx.Set.Levels[1], odd);
    EXPECT_EQ(reread.ctx.Set.Levels[2], "\r\nno leading line\r\ndata:\t@\r\n");
    // The re-read set starts at level 1, although level 2 was current when it was saved.
    EXPECT_EQ(reread.ctx.Set.CurrentLevel, 1);
    EXPECT_EQ(reread.ctx.Set.SetPath, path);
    EXPECT_TRUE(reread.ctx.Set.Loaded);
    EXPECT_FALSE(reread.ctx.Set.Modified);

    // And writing the re-read set gives the same file again.
    std::string again = folder.File("again.qby");
    ASSERT_TRUE(SaveLevelSet(reread.ctx, again));
    EXPECT_EQ(folder.Read("again.qby"), folder.Read("round.qby"));
}

TEST_F(LevelSetTest, TheFileLayoutIsExact) {
    t.ctx.Set.Levels = {kLevelA};
    t.ctx.Set.Preamble = "About";
    ASSERT_TRUE(SaveLevelSet(t.ctx, folder.File("a.qby")));
    // Header, blank line, preamble, then each block; nothing follows the last closing bracket.
    EXPECT_EQ(folder.Read("a.qby"), "@@ Quillaby Levels 1.0 @@\r\n\r\nAbout\r\n\r\n[" + kLevelA + "]");
    EXPECT_EQ(t.ctx.Set.SetPath, folder.File("a.qby"));
}

// Every case loads into a fresh TestContext, so its messages and preamble never carry over.
TEST_F(LevelSetTest, HeadersAreOptionalAndOnlyTheFirstMatchingOneCounts) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> messages;
        std::string preamble;
    };
    const std::string block = Block(NamedLevel(1));
    const std::string later = "This set of levels was created with a later version of Quillaby.\r\nSome features may not work correctly.";
    // Without a header, the text before the first block is the preamble and the text after the
    // last block is ignored. The header is matched regardless of case, and extra "@" around it are
    // allowed. The 2.3, 5 and 2.0 headers warn, while 1.9 and a version that is not a number do
    // not. Text before the real header stays in the preamble; in the last case its words end at a
    // lone "@", and the text on either side joins with both spaces.
    const Case cases[] = {
        {"no header", "Intro text" + block + " trailing [ ] junk", {}, "Intro text"},
        {"version 2.3", "@@ Quillaby Levels 2.3 @@" + block, {later}, ""},
        {"version 1.9", "@@ quillaby levels 1.9 @@" + block, {}, ""},
        {"three at signs", "@@@ Quillaby Levels 1.0 @@@ Preface" + block, {}, "Preface"},
        {"other header skipped", "@@ Other Game @@ x @@ Quillaby Levels 5 @@" + block, {later}, "@@ Other Game @@ x"},
        {"version not a number", "@@ Quillaby Levels beta @@" + block, {}, ""},
        // Every "@@" inside a run of "@" opens the same words: the run is looked at once.
        {"long run before the words", std::string(1000, '@') + " Quillaby Levels 2.0 @@" + block, {later}, ""},
        {"runs around another header", "@@@@ Other @@@@@@@ Quillaby Levels 2.0 @@@" + block, {later}, "@@@@ Other"},
        {"lone at signs in words", "@@ Other @ more @@@ Quillaby Levels 1.0 @ x" + block, {}, "@@ Other @ more  x"},
    };
    for (const auto& c : cases) {
        TestContext fresh;
        ASSERT_TRUE(ReadLevelSet(fresh.ctx.Set, fresh.ctx.services, folder.Write("h.qby", c.text))) << c.what;
        EXPECT_EQ(fresh.services.MessageTexts(), c.messages) << c.what;
        EXPECT_EQ(fresh.ctx.Set.Preamble, c.preamble) << c.what;
        // Whatever the header, the first block still reads as level 1.
        EXPECT_EQ(ReadLevelField(fresh.ctx.Set, fresh.ctx.StartupLevel, 1, "name", 40), "Level 1") << c.what;
    }
}

TEST_F(LevelSetTest, TextsWithoutLevelsAreRefusedAndTheSetStays) {
    const std::string none = "This file does not contain any valid Quillaby levels.";
    // None of these texts yields a level. The binary case passes its length, 8, so the embedded
    // zero bytes are kept along with the literal's final one.
    const std::pair<const char*, std::string> cases[] = {
        {"header never closed", "@@ Quillaby Levels 1.0 " + Block(NamedLevel(1))},
        {"blank blocks", "[   ]\r\n[ ]"},
        {"no closing bracket", "[" + NamedLevel(1)},
        {"empty file", ""},
        {"binary bytes", std::string("\0\x01\xff@@\0[", 8)},
    };
    for (const auto& [what, text] : cases) {
        TestContext fresh;
        fresh.ctx.Set.Levels = {"kept"};
        fresh.ctx.Set.SetPath = "old.qby";
        // A refused text returns false, warns once, and leaves the old levels and path in place.
        EXPECT_FALSE(ReadLevelSet(fresh.ctx.Set, fresh.ctx.services, folder.Write("bad.qby", text))) << what;
        EXPECT_EQ(fresh.services.MessageTexts(), std::vector<std::string>{none}) << what;
        EXPECT_EQ(fresh.services.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(fresh.ctx.Set.Levels, std::vector<std::string>{"kept"}) << what;
        EXPECT_EQ(fresh.ctx.Set.SetPath, "old.qby") << what;
    }
}

TEST_F(LevelSetTest, AFileHoldsAtMostTwoHundredLevels) {
    const std::string tooMany = "There are too many levels in this file.\r\nNot all of them will be loaded.";
    std::string path = folder.Write("big.qby", SetOf(250));
    // The file gives 200 levels whether the set held none or already 200, so reading a file
    // replaces the levels in memory, and the first 200 are the ones kept.
    for (int alreadyInMemory : {0, 200}) {
        TestContext fresh;
        fresh.ctx.Set.Levels.assign(static_cast<std::size_t>(alreadyInMemory), "x");
        ASSERT_TRUE(ReadLevelSet(fresh.ctx.Set, fresh.ctx.services, path));
        EXPECT_EQ(fresh.services.MessageTexts(), std::vector<std::string>{tooMany});
        EXPECT_EQ(fresh.ctx.Set.Levels.size(), 200u);
        EXPECT_EQ(ReadLevelField(fresh.ctx.Set, fresh.ctx.StartupLevel, 200, "name", 40), "Level 200");
    }
}

TEST_F(LevelSetTest, PastingInsertsAfterTheCurrentLevel) {
    ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, folder.Write("five.qby", SetOf(5))));
    t.ctx.Set.CurrentLevel = 3;
    t.services.clipboard = "@@ Quillaby Levels 1.0 @@" + Block(NamedLevel(41)) + Block(NamedLevel(42));
    // Reading with an empty path pastes the clipboard's levels after level 3.
    ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, ""));
    EXPECT_EQ(t.ctx.Set.Levels.size(), 7u);
    const char* expected[] = {"Level 1", "Level 2", "Level 3", "Level 41", "Level 42", "Level 4", "Level 5"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Name(i + 1), expected[i]);
    // The last pasted level becomes current and the set is marked modified, but its path stays
    // that of the file.
    EXPECT_EQ(t.ctx.Set.CurrentLevel, 5);
    EXPECT_TRUE(t.ctx.Set.Modified);
    EXPECT_EQ(t.ctx.Set.SetPath, folder.File("five.qby"));
}

TEST_F(LevelSetTest, PastingIntoAFullSetStopsWithTheClipboardMessage) {
    t.ctx.Set.Levels.assign(199, "x");
    t.ctx.Set.CurrentLevel = 199;
    t.services.clipboard = SetOf(3);
    // Only one of the three clipboard levels fits under 200, and it becomes current.
    ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, ""));
    EXPECT_EQ(Messages(), std::vector<std::string>{"There are too many levels on the clipboard.\r\nNot all of them will be pasted."});
    EXPECT_EQ(t.ctx.Set.Levels.size(), 200u);
    EXPECT_EQ(t.ctx.Set.CurrentLevel, 200);
}

TEST_F(LevelSetTest, CopyingPutsTheHeaderAndTheCurrentLevelOnTheClipboard) {
    t.ctx.Set.Levels = {NamedLevel(1), NamedLevel(2)};
    t.ctx.Set.CurrentLevel = 2;
    t.ctx.Set.Preamble = "not copied";
    // Saving to an empty path copies the header and the current level alone; the preamble stays
    // behind.
    ASSERT_TRUE(SaveLevelSet(t.ctx, ""));
    EXPECT_EQ(t.services.clipboard, "@@ Quillaby Levels 1.0 @@" + Block(NamedLevel(2)));
    t.services.clipboard = std::nullopt;
    t.services.clipboardWritable = false;
    // With the clipboard refusing writes, saving fails with the message below.
    EXPECT_FALSE(SaveLevelSet(t.ctx, ""));
    EXPECT_EQ(Messages(), std::vector<std::string>{
        "The following error occurred pasting this set of levels:\r\n\r\nThe clipboard is not available."});
}

TEST_F(LevelSetTest, ReadErrorsNameTheSource) {
    t.ctx.Set.StandardSetPath = folder.File("Default.qby");
    // This path differs from the standard one only in letter case, yet the standard set's message
    // is given, naming the path as passed, with the error icon.
    EXPECT_FALSE(ReadLevelSet(t.ctx.Set, t.ctx.services, folder.File("DEFAULT.QBY")));
    EXPECT_FALSE(ReadLevelSet(t.ctx.Set, t.ctx.services, folder.File("missing.qby")));
    // Only the start of this message is checked, since the reason after it comes from the fake
    // services.
    EXPECT_FALSE(ReadLevelSet(t.ctx.Set, t.ctx.services, ""));   // the fake's clipboard is unavailable
    auto messages = Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Sorry, the standard set of levels could not be loaded, because the file " +
                               folder.File("DEFAULT.QBY") + " is corrupt or not found.");
    EXPECT_EQ(t.services.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages[1], "Sorry, the levels could not be loaded, because the following error occurred:\r\n\r\n"
                           "No such file or directory");
    EXPECT_EQ(messages[2].rfind("Sorry, the levels could not be pasted, because the following error occurred:", 0), 0u);
}

TEST_F(LevelSetTest, ANamedPipeIsRefusedWithItsReasonAndTheSetStays) {
    const std::string pipe = folder.File("pipe.qby");
    // 0600 lets only the owner read and write. The pipe never gets a writer, and a plain blocking
    // open for reading would wait for one.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    t.ctx.Set.Levels = {kLevelA};
    EXPECT_FALSE(ReadLevelSet(t.ctx.Set, t.ctx.services, pipe));   // returns at once: nobody ever writes to it
    EXPECT_EQ(Messages(), std::vector<std::string>{"Sorry, the levels could not be loaded, because the following "
                                                   "error occurred:\r\n\r\nThis is a named pipe, not a regular file."});
    // The set's levels are left as they were.
    EXPECT_EQ(t.ctx.Set.Levels, std::vector<std::string>{kLevelA});
}

// A file longer than the reader takes is read as far as that with a warning, and the part
// read is never saved over the whole: that would drop every level beyond the limit.
TEST_F(LevelSetTest, AFileLongerThanTheReaderTakesIsToldAndNeverWrittenOver) {
    const std::string tooLarge = "This file is too large.\r\nNot all of its levels will be loaded.";
    const std::string refused =
        "This file is too large to be read completely, so the set cannot be saved over it.\r\n"
        "Please save it under another name.";
    struct Case {
        const char* what;
        std::size_t extra;          // characters beyond the limit
        bool levelBeyond;           // a second level stands after the limit
        std::size_t levels;         // levels read
        bool cut;                   // warned, and saving over the file refused
    };
    const Case cases[] = {
        {"exactly as long as the limit", 0, false, 1, false},
        {"one character longer", 1, false, 1, true},
        {"a level beyond the limit", 0, true, 1, true},
    };
    for (const Case& c : cases) {
        std::string text = SetOf(1);
        // Pads with spaces so the file is exactly kMaxSetFileChars + extra characters; the text
        // before padding must be shorter than the limit for this subtraction to hold.
        text += std::string(kMaxSetFileChars + c.extra - text.size(), ' ');
        // The second level starts after the limit, so it is never read.
        if (c.levelBeyond) text += Block(NamedLevel(2));
        const std::string path = folder.Write("huge.qby", text);
        TestContext fresh;
        ASSERT_TRUE(ReadLevelSet(fresh.ctx.Set, fresh.ctx.services, path)) << c.what;
        EXPECT_EQ(fresh.ctx.Set.Levels.size(), c.levels) << c.what;
        EXPECT_EQ(fresh.services.MessageTexts(), c.cut ? std::vector<std::string>{tooLarge} : std::vector<std::string>{})
            << c.what;

        fresh.services.messages.clear();
        // Marking the set modified shows whether a refused save leaves it modified.
        fresh.ctx.Set.Modified = true;
        EXPECT_EQ(SaveLevelSet(fresh.ctx, path), !c.cut) << c.what;
        if (c.cut) {
            EXPECT_EQ(fresh.services.MessageTexts(), std::vector<std::string>{refused}) << c.what;
            EXPECT_TRUE(folder.Read("huge.qby") == text) << c.what;   // not printed: ten million characters
            EXPECT_TRUE(fresh.ctx.Set.Modified) << c.what;
            // Under another name the levels read are saved.
            ASSERT_TRUE(SaveLevelSet(fresh.ctx, folder.File("part.qby"))) << c.what;
            EXPECT_EQ(fresh.ctx.Set.SetPath, folder.File("part.qby")) << c.what;
        }
    }
}

TEST_F(LevelSetTest, AFailedSaveKeepsTheOldFileAndTheSetAsTheyWere) {
    std::string path = folder.Write("keep.qby", "original");
    t.ctx.Set.Levels = {kLevelA};
    t.ctx.Set.SetPath = path;
    t.ctx.Set.Modified = true;

    // A level that fails its check stops the save before anything is written.
    t.ctx.Mode = GameMode::Editing;
    t.ctx.Set.CurrentLevel = 1;
    // A map with no ape makes the edited level fail its check.
    t.SetMap(4, 4, "@...............");
    EXPECT_FALSE(SaveLevelSet(t.ctx, path));
    // The original bytes remain.
    EXPECT_EQ(folder.Read("keep.qby"), "original");

    // A folder that does not exist: the system's reason is shown, nothing changes.
    t.ctx.Mode = GameMode::Idle;
    std::string elsewhere = folder.File("no-such-folder/keep.qby");
    EXPECT_FALSE(SaveLevelSet(t.ctx, elsewhere));
    EXPECT_EQ(Messages().back(), "The following error occurred saving this set of levels:\r\n\r\nNo such file or directory");
    // Path, modified flag and levels are all kept.
    EXPECT_EQ(t.ctx.Set.SetPath, path);
    EXPECT_TRUE(t.ctx.Set.Modified);
    EXPECT_EQ(t.ctx.Set.Levels, std::vector<std::string>{kLevelA});

    // A folder where the file should be: refused, and no temporary file is left behind.
    std::filesystem::create_directory(folder.File("taken.qby"));
    EXPECT_FALSE(SaveLevelSet(t.ctx, folder.File("taken.qby")));
    // Only keep.qby and the taken.qby folder remain; the missing folder was never created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
