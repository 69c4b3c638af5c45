#include "level_file_input.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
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

// A scratch file of this process, rewritten for every input, for the file reader.
const std::string& ScratchFile() {
    static const std::string path = "/tmp/quillaby-fuzz-" + std::to_string(::getpid()) + ".qby";
    return path;
}

}  // namespace

void RunLevelFileInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);

    // As a file: the whole set is replaced, the preamble kept.
    {
        FakeServices services;
        MemorySettingsStorage storage;
        Context ctx(services, storage);
        std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc) << bytes;
        if (ReadLevelSet(ctx.Set, ctx.services, ScratchFile())) {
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
