#include "level_file_input.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/board.h"
#include "levels/level_set.h"
#include "levels/validation.h"
#include "fake_services.h"
#include "shell/context.h"
#include "shell/current_level.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// Map characters the editor can produce; only maps made of them are expected to survive
// a save unchanged (a hand-written map may hold blanks or brackets the text form trims).
bool EditorMade(const LevelRecord& record) {
    for (char c : record.Map)
        if (c != kFillerChar && TileForChar(c, 0) == 0 && TileForChar(c, 1) == 0 && TileForChar(c, 2) == 0 && c != '.')
            return false;
    auto bracketFree = [](const std::string& text) { return text.find_first_of("[]") == std::string::npos; };
    return bracketFree(record.Name) && bracketFree(record.Hint);
}

// Every level read must fill a record of legal size whose map fits it exactly.
void ExerciseLevels(Context& ctx) {
    const int count = static_cast<int>(ctx.Set.Levels.size());
    Require(count <= kMaxLevels);
    for (int level = 1; level <= count; ++level) {
        ctx.Mode = GameMode::LevelIntro;
        ctx.Set.CurrentLevel = static_cast<std::int16_t>(level);
        FillCurrentLevel(ctx);
        const LevelRecord& record = ctx.Level;
        Require(record.Width >= 4 && record.Width <= 40 && record.Height >= 4 && record.Height <= 40);
        Require(record.TimeLimit >= 0 && record.TimeLimit <= 5999);
        Require(record.Map.size() == static_cast<std::size_t>(record.Width * record.Height));
        CheckLevel(ctx.Level, &ctx.services);
        BuildBoard(ctx, 0, 0, -1, -1);
        StatisticsLine(record);

        // A level that passes its check is written back and must read back the same.
        ctx.Mode = GameMode::Editing;
        // The map must survive unchanged, and a second save must give the same text:
        // only the first save may tidy blanks that a hand-written name or hint carried.
        if (EditorMade(record) && StoreEditedLevel(ctx)) {
            const std::string map = record.Map;
            const auto index = static_cast<std::size_t>(level - 1);
            FillCurrentLevel(ctx);
            Require(ctx.Level.Map == map);
            Require(StoreEditedLevel(ctx));
            LevelText second = ctx.Set.Levels[index];
            FillCurrentLevel(ctx);
            Require(StoreEditedLevel(ctx) && ctx.Set.Levels[index] == second);
        }
    }
}

// The file the reader is given, in a folder of its own that mkdtemp makes (a name nobody can
// guess, open to this user alone) under $TMPDIR, and removed with it afterwards. The file is
// created new in that folder and never through a symbolic link.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& bytes) {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "quillaby-fuzz-XXXXXX").string();
        if (error || ::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        path_ = folder_ + "/input.qby";
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return;
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        written_ = ::close(fd) == 0 && done == bytes.size();
    }
    ~ScratchFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
        if (!folder_.empty()) ::rmdir(folder_.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool Written() const { return written_; }
    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
    bool written_ = false;
};

}  // namespace

void RunLevelFileInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);

    // As a file: the whole set is replaced, the preamble kept.
    {
        FakeServices services;
        MemorySettingsStorage storage;
        Context ctx(services, storage);
        const ScratchFile file(bytes);
        Require(file.Written());
        if (ReadLevelSet(ctx.Set, ctx.services, file.Path())) {
            Require(ctx.Set.CurrentLevel == 1 && !ctx.Set.Levels.empty() && ctx.Set.Loaded && !ctx.Set.Modified);
            ExerciseLevels(ctx);
        }
    }

    // Through the clipboard: pasted after the current level.
    FakeServices services;
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    services.clipboard = bytes;
    if (ReadLevelSet(ctx.Set, ctx.services, "")) ExerciseLevels(ctx);

    // Copying and pasting the current level must give back a set that reads.
    if (!ctx.Set.Levels.empty()) {
        ctx.Mode = GameMode::Idle;
        Require(SaveLevelSet(ctx, ""));
        std::size_t before = ctx.Set.Levels.size();
        ReadLevelSet(ctx.Set, ctx.services, "");
        Require(ctx.Set.Levels.size() >= before && ctx.Set.Levels.size() <= static_cast<std::size_t>(kMaxLevels));
    }
}
