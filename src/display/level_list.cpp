#include "display/level_list.h"

#include "display/screen.h"
#include "game/game_world.h"

namespace {

constexpr int kListedNameLength = 40;

}  // namespace

std::vector<std::string> LevelListEntries(const Screen& screen) {
    const GameWorld& world = screen.World();
    std::vector<std::string> entries;
    const int count = static_cast<int>(world.Set.Levels.size());
    for (int level = 1; level <= count; ++level) {
        const std::string name =
            level == world.Set.CurrentLevel ? world.Level.Name : ReadLevelField(world.Set, world.StartupLevel, level, "name", kListedNameLength);
        std::string entry = "Level " + std::to_string(level);
        if (!name.empty()) entry += "  [" + name + "]";
        entries.push_back(entry);
    }
    return entries;
}
