// The progress file survives a program killed while writing it: killed before any system
// call of the write, the folder holds the old file or the new one, whole, never a mixture
// or an empty file; a temporary the killed write left behind changes nothing that is read
// and is gone at the next start, as the settings file's are.

#include "shell/level_progress.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCannotTrace = 77;

enum class Ending { Killed, Finished, CannotTrace };

// Runs the write in a child process that this one traces, and kills the child as it enters
// its k-th system call from then on (1 for the first), before the call runs. Finished when
// the child ended by itself first.
Ending KillAtSystemCall(int k, const std::function<void()>& write) {
    const pid_t child = ::fork();
    if (child < 0) return Ending::CannotTrace;
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kCannotTrace);
        ::raise(SIGSTOP);   // waits for the tracer
        write();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        if (!WIFEXITED(status) && !WIFSIGNALED(status)) ::kill(child, SIGKILL), ::waitpid(child, &status, 0);
        return Ending::CannotTrace;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int entered = 0;
    bool inCall = false;   // system-call stops come in pairs: entry, then exit
    int signal = 0;        // a signal to pass on when the child goes on
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(signal))) != 0) break;
        signal = 0;
        if (::waitpid(child, &status, 0) != child) break;
        if (WIFEXITED(status) || WIFSIGNALED(status)) return Ending::Finished;
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        inCall = !inCall;
        if (inCall && ++entered == k) break;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return Ending::Killed;
}

ProgressTable SomeProgress(int levels, const std::string& actions) {
    ProgressTable table;
    for (int level = 1; level <= levels; ++level)
        RecordWin(table, "/home/ann/Jungle.qby", level, "level " + std::to_string(level), 10 * level, 100 + level,
                  static_cast<std::uint64_t>(level), actions);
    return table;
}

std::vector<std::string> Names(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct KillCase {
    const char* what;
    bool oldFile;   // a file from an earlier win is there
};

class InterruptedProgressWrite : public ::testing::TestWithParam<KillCase> {};

TEST_P(InterruptedProgressWrite, LeavesTheOldFileOrTheNewOneWhole) {
    TempFolder folder;
    const std::string path = folder.File("progress.txt");
    const ProgressTable before = SomeProgress(3, "RRUU");
    const ProgressTable after = SomeProgress(150, std::string(4000, 'R'));   // large enough for several writes' worth
    std::string oldBytes;
    if (GetParam().oldFile) {
        ASSERT_TRUE(WriteProgress(path, before, nullptr));
        oldBytes = folder.Read("progress.txt");
    }
    TempFolder reference;
    ASSERT_TRUE(WriteProgress(reference.File("progress.txt"), after, nullptr));
    const std::string newBytes = reference.Read("progress.txt");

    int oldSeen = 0, newSeen = 0, leftovers = 0;   // an absent file counts as the old one when there was none
    bool finished = false;
    for (int k = 1; k <= 400 && !finished; ++k) {
        // Back to the state before the write.
        for (const std::string& name : Names(folder)) fs::remove(folder.File(name));
        if (GetParam().oldFile) folder.Write("progress.txt", oldBytes);

        const Ending ending = KillAtSystemCall(k, [&] { WriteProgress(path, after, nullptr); });
        if (ending == Ending::CannotTrace) GTEST_SKIP() << "this system does not let a test trace its child";
        finished = ending == Ending::Finished;

        // What the folder holds: the file, old or new and whole, and at most a temporary.
        std::vector<std::string> names = Names(folder);
        const bool hasFile = std::find(names.begin(), names.end(), "progress.txt") != names.end();
        if (hasFile) {
            const std::string bytes = folder.Read("progress.txt");
            ASSERT_TRUE(bytes == newBytes || (GetParam().oldFile && bytes == oldBytes))
                << "killed at system call " << k << ": " << bytes.size() << " bytes, neither the old file nor the new";
            (bytes == newBytes ? newSeen : oldSeen) += 1;
        } else {
            ASSERT_FALSE(GetParam().oldFile) << "killed at system call " << k << ": the old file is gone";
            ++oldSeen;
        }
        const ProgressTable read = ReadProgress(path);
        ASSERT_TRUE(read == after || read == (GetParam().oldFile ? before : ProgressTable{}))
            << "killed at system call " << k;
        ASSERT_LE(names.size(), hasFile ? 2u : 1u) << "killed at system call " << k;
        if (names.size() > (hasFile ? 1u : 0u)) ++leftovers;
        if (finished) {
            EXPECT_EQ(folder.Read("progress.txt"), newBytes);
            EXPECT_EQ(names, std::vector<std::string>{"progress.txt"});
        }
    }
    EXPECT_TRUE(finished) << "the write did not end within 400 system calls";
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
    EXPECT_GT(leftovers, 0) << "no kill left a temporary behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptedProgressWrite,
                         ::testing::Values(KillCase{"OverAnEarlierFile", true}, KillCase{"TheFirstFile", false}),
                         [](const ::testing::TestParamInfo<KillCase>& param) { return std::string(param.param.what); });

// A write killed after its temporary was written in full: the next start reads the old
// progress, not the temporary, and removes it; the next write goes through.
TEST(ProgressLeftover, IsHarmlessAndGoneAtTheNextStart) {
    TempFolder folder;
    const std::string path = folder.File("progress.txt");
    const ProgressTable before = SomeProgress(2, "LL");
    const ProgressTable after = SomeProgress(5, "RRRR");
    TempFolder reference;
    ASSERT_TRUE(WriteProgress(reference.File("progress.txt"), after, nullptr));
    const std::string newBytes = reference.Read("progress.txt");

    // The first kill that leaves the whole new progress in a temporary beside the old file.
    std::string temporary;
    for (int k = 1; k <= 400 && temporary.empty(); ++k) {
        for (const std::string& name : Names(folder)) fs::remove(folder.File(name));
        ASSERT_TRUE(WriteProgress(path, before, nullptr));
        const Ending ending = KillAtSystemCall(k, [&] { WriteProgress(path, after, nullptr); });
        if (ending == Ending::CannotTrace) GTEST_SKIP() << "this system does not let a test trace its child";
        ASSERT_EQ(ending, Ending::Killed) << "the write ended before any kill left its temporary whole";
        for (const std::string& name : Names(folder))
            if (name != "progress.txt" && folder.Read(name) == newBytes) temporary = name;
    }
    ASSERT_FALSE(temporary.empty());
    ASSERT_EQ(Names(folder).size(), 2u);

    // The next start reads the old progress and takes the temporary away.
    EXPECT_EQ(ReadProgress(path), before);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"progress.txt"});
    // The next write replaces the file as usual.
    ASSERT_TRUE(WriteProgress(path, after, nullptr));
    EXPECT_EQ(ReadProgress(path), after);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"progress.txt"});
}

}  // namespace
