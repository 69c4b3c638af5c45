// One instance at a time: a second claim is refused with its message, a released or
// abandoned lock can be claimed again.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <sys/stat.h>

#include "fake_services.h"
#include "platform/qt/single_instance.h"
#include "temp_folder.h"

namespace {

// The first instance keeps the lock for the whole inner scope, so the second instance on the same
// path is refused and reports exactly one information message. Once both are destroyed at the
// closing brace, a fresh claim succeeds again.
TEST(SingleInstance, ASecondClaimIsRefusedWithItsMessage) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.File("quillaby.lock"));
    FakeServices services;
    {
        SingleInstance first(path);
        ASSERT_TRUE(first.Claim(services));
        SingleInstance second(path);
        EXPECT_FALSE(second.Claim(services));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, "Quillaby is already running.");
        EXPECT_EQ(services.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(services.messages[0].title, "Quillaby");
    }
    // The claim succeeds here only because leaving the inner scope gave the lock back; this checks
    // release on destruction.
    SingleInstance later(path);
    EXPECT_TRUE(later.Claim(services));
}

TEST(SingleInstance, TakesOverALockWhoseOwnerIsGone) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.File("quillaby.lock"));
    // A child takes the lock and dies without letting it go, as a crashed instance would.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child tries once without waiting (tryLock(0)) and exits 0 only if it got the lock. _exit
    // skips destructors, so QLockFile never removes its file and the lock is left behind.
    if (child == 0) {
        QLockFile lock(path);
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child means its process is gone before the claim, so the lock names an owner
    // that no longer exists.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // The file is still there, so the lock really was abandoned and not cleaned up.
    ASSERT_TRUE(QFile::exists(path));

    FakeServices services;
    SingleInstance instance(path);
    EXPECT_TRUE(instance.Claim(services));
    // Taking over an abandoned lock is silent: no message at all.
    EXPECT_TRUE(services.messages.empty());
}

// The runtime-folder prefix is checked only when XDG_RUNTIME_DIR is set; the name check holds
// either way.
TEST(SingleInstance, LivesInTheRuntimeFolder) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        EXPECT_TRUE(SingleInstance::DefaultLockPath().startsWith(runtime));
    }
    EXPECT_TRUE(SingleInstance::DefaultLockPath().contains(QStringLiteral("quillaby")));
}

}  // namespace

namespace {

// Without a runtime folder the lock goes to a folder only this user can enter, never the
// shared temporary folder, where another user could make it first.
TEST(SingleInstance, WithoutARuntimeFolderTheLockLivesInAPrivateFolder) {
    TempFolder home;
    // qgetenv gives a null array for an unset variable, so isNull below can tell unset apart from
    // set-but-empty when restoring.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.File("cache")));
    QString problem;
    const QString path = SingleInstance::DefaultLockPath(&problem);
    // The environment is put back before any ASSERT can return early, so a failure never leaks the
    // changed variables into later tests.
    if (runtime.isNull()) qunsetenv("XDG_RUNTIME_DIR"); else qputenv("XDG_RUNTIME_DIR", runtime);
    if (cache.isNull()) qunsetenv("XDG_CACHE_HOME"); else qputenv("XDG_CACHE_HOME", cache);

    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_NE(QFileInfo(path).path(), QDir::tempPath()) << path.toStdString();
    EXPECT_TRUE(path.startsWith(QString::fromStdString(home.File("cache")))) << path.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &info), 0);
    // Masking with 0777 drops the file-type bits, leaving only the permission bits: owner rwx,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
}

// The lock's parent folder does not exist, yet Claim still returns true; the player gets one
// warning and the game goes on.
TEST(SingleInstance, ALockThatCannotBeMadeIsToldPlainlyAndTheGameStarts) {
    TempFolder folder;
    FakeServices services;
    SingleInstance instance(QString::fromStdString(folder.File("no such folder/quillaby.lock")));
    EXPECT_TRUE(instance.Claim(services));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("could not make its lock file"), std::string::npos)
        << services.messages[0].text;
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
}

}  // namespace
