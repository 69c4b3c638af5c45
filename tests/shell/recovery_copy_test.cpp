// The recovery copy of an edited set: written a little after a change, removed by a save
// and a clean exit, and offered back after a process that was killed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_system.h"
#include "set_management_fixture.h"
#include "platform/file_utils.h"
#include "shell/recovery_copy.h"
#include "shell/set_files.h"

namespace {

class RecoveryCopyTest : public SetManagementTest {
protected:
    std::string CopyPath() const { return JoinPath(ctx.SetFiles.RecoveryFolder, kRecoverySetFile); }
};

TEST_F(RecoveryCopyTest, WrittenAfterAChangeStandsStillAndRemovedBySaving) {
    EditSet(2, 1);
    KeepRecoveryCopy(ctx, 0);
    EXPECT_FALSE(FileExists(CopyPath()));   // nothing unsaved

    ctx.Level.Name = "Renamed";
    ctx.Set.Modified = true;
    KeepRecoveryCopy(ctx, 10'000);
    KeepRecoveryCopy(ctx, 10'000 + kRecoveryDelayMs - 1);
    EXPECT_FALSE(FileExists(CopyPath()));
    KeepRecoveryCopy(ctx, 10'000 + kRecoveryDelayMs);
    ASSERT_TRUE(FileExists(CopyPath()));
    const std::string copy = ReadFilePrefix(CopyPath(), 1 << 20, nullptr).value_or("");
    EXPECT_NE(copy.find("Renamed"), std::string::npos);   // the level as edited, not yet stored

    ASSERT_TRUE(SaveEditedSet(ctx, false));
    EXPECT_FALSE(FileExists(CopyPath()));
}

TEST_F(RecoveryCopyTest, ACleanEndOrNoRemovesIt) {
    EditSet(2, 1);
    ctx.Set.Modified = true;
    KeepRecoveryCopy(ctx, 0);
    KeepRecoveryCopy(ctx, kRecoveryDelayMs);
    ASSERT_TRUE(RecoveryCopyExists(ctx));
    t.services.answers = {MessageAnswer::No};
    EXPECT_FALSE(OfferRecoveryCopy(ctx));
    EXPECT_EQ(t.services.messages.back().text, kRestoreQuestion);
    EXPECT_FALSE(RecoveryCopyExists(ctx));
}

// A child edits a set, changes it, lets the copy be written and is killed; the next start
// (this process) finds the copy and restores the unsaved set under its own path.
TEST_F(RecoveryCopyTest, AKilledProcessesChangesComeBack) {
    EditSet(3, 2);
    const std::string setPath = ctx.Set.SetPath;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        ctx.Level.Name = "Unsaved work";
        ctx.Set.Modified = true;
        AddApe(ctx.Level);
        KeepRecoveryCopy(ctx, 0);
        KeepRecoveryCopy(ctx, kRecoveryDelayMs);
        const char done = RecoveryCopyExists(ctx) ? 'y' : 'n';
        if (write(ready[1], &done, 1) != 1) _exit(3);
        for (;;) pause();   // killed here, without a clean exit
    }
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    ASSERT_EQ(done, 'y');
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The next start: a fresh program state.
    TestContext next;
    ScriptedHost nextHost;
    next.ctx.host = &nextHost;
    next.ctx.Headless = true;
    next.ctx.Set.StandardSetPath = ctx.Set.StandardSetPath;
    next.ctx.SetFiles = ctx.SetFiles;
    next.services.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(OfferRecoveryCopy(next.ctx));
    EXPECT_EQ(next.services.messages.front().text, kRestoreQuestion);
    EXPECT_EQ(next.ctx.Mode, GameMode::Editing);
    EXPECT_EQ(next.ctx.Set.CurrentLevel, 2);
    EXPECT_EQ(next.ctx.Level.Name, "Unsaved work");
    EXPECT_EQ(next.ctx.Set.SetPath, setPath);
    EXPECT_TRUE(next.ctx.Set.Modified);
    ASSERT_TRUE(SaveEditedSet(next.ctx, false));   // saving puts it where it belongs and drops the copy
    EXPECT_FALSE(RecoveryCopyExists(next.ctx));
    LevelSet reread;
    ASSERT_TRUE(ReadLevelSet(reread, next.services, setPath));
    EXPECT_EQ(ReadFieldFromText(reread.Levels[1], "name", 40), "Unsaved work");
}

// A copy that cannot be restored is named in the message and moved aside, so that the next
// start does not ask again.
TEST_F(RecoveryCopyTest, AnUnreadableCopyIsNamedAndAskedAboutOnce) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"damaged", std::string("\0\x01garbage [ ] [   ]", 20)},
        {"header only", LevelSetHeader()},
        {"blank blocks", LevelSetHeader() + "\r\n\r\n[   ]\r\n[ ]"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(MakeFolder(ctx.SetFiles.RecoveryFolder));
        ASSERT_TRUE(ReplaceFileContent(CopyPath(), bytes, nullptr));
        ASSERT_TRUE(RecoveryCopyExists(ctx));
        t.services.messages.clear();
        t.services.answers = {MessageAnswer::Yes};
        EXPECT_FALSE(OfferRecoveryCopy(ctx));
        ASSERT_EQ(t.services.messages.size(), 2u);
        const std::string& told = t.services.messages[1].text;
        EXPECT_NE(told.find(CopyPath()), std::string::npos) << told;
        EXPECT_NE(told.find(CopyPath() + kRecoveryAsideSuffix), std::string::npos) << told;
        EXPECT_FALSE(RecoveryCopyExists(ctx));
        EXPECT_EQ(ReadFilePrefix(CopyPath() + kRecoveryAsideSuffix, 1 << 20, nullptr), bytes);

        // The next start asks nothing.
        t.services.messages.clear();
        EXPECT_FALSE(OfferRecoveryCopy(ctx));
        EXPECT_TRUE(t.services.messages.empty());
    }
}

}  // namespace
