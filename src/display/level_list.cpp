#include "display/level_list.h"

#include "shell/context.h"

namespace {

constexpr int kListedNameLength = 40;

}  // namespace

std::vector<std::string> LevelListEntries(const Context& ctx) {
    std::vector<std::string> entries;
    const int count = static_cast<int>(ctx.Set.Levels.size());
    for (int level = 1; level <= count; ++level) {
        const std::string name =
            level == ctx.Set.CurrentLevel ? ctx.Level.Name : ReadLevelField(ctx, level, "name", kListedNameLength);
        std::string entry = "Level " + std::to_string(level);
        if (!name.empty()) entry += "  [" + name + "]";
        entries.push_back(entry);
    }
    return entries;
}
