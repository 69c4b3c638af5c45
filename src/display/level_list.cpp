/*
 * Builds one label per level of the current set, numbered from 1. A level's name is read from the
 * stored set (at most 40 characters, converted from Windows-1252 to UTF-8) and passed through
 * ShownLevelText. A level whose name is empty is listed as "Level n" with no brackets.
 */
#include "display/level_list.h"

#include "display/screen.h"
#include "game/game_world.h"
#include "levels/level_set.h"
#include "platform/cp1252.h"
#include "platform/ui_text.h"

namespace {

constexpr int kListedNameLength = 40;

}  // namespace

std::vector<std::string> LevelListEntries(const Screen& screen) {
    const GameWorld& world = screen.World();
    std::vector<std::string> entries;
    const int count = static_cast<int>(world.Set.Levels.size());
    for (int level = 1; level <= count; ++level) {
        // Only the current level's name comes from the level in memory. Every other name comes
        // from the set's stored data.
        const std::string name = level == world.Set.CurrentLevel
                                     ? world.Level.Name
                                     : Cp1252ToUtf8(ReadLevelField(world.Set, world.StartupLevel, level, "name", kListedNameLength));
        std::string entry = Ui::Format(Ui::Tr("Level %1"), {std::to_string(level)});
        if (!name.empty()) entry += "  [" + ShownLevelText(world.Set, name) + "]";
        entries.push_back(entry);
    }
    return entries;
}
