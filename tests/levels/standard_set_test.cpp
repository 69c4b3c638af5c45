// The standard set that comes with the game must load, pass every check and be stored in
// exactly the form the editor would write it. Its names tell the levels apart in the levels
// window and the saved games, so no two are alike. A hint is shown only when the player steps
// on a hint sign, so a level with a hint has one.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/board.h"
#include "game/tile_codes.h"
#include "levels/level_set.h"
#include "levels/validation.h"
#include "test_context.h"
#include "shell/current_level.h"

namespace {

TEST(StandardSet, EveryLevelIsPlayableAndInTheWrittenForm) {
    TestContext t;
    const std::string path = std::string(QUILLABY_DATA) + "/Default.qby";
    ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, path));
    ASSERT_GE(t.ctx.Set.Levels.size(), 5u);
    t.ctx.Mode = GameMode::Editing;
    std::map<std::string, int> levelOfName;
    for (int level = 1; level <= static_cast<int>(t.ctx.Set.Levels.size()); ++level) {
        t.ctx.Set.CurrentLevel = static_cast<std::int16_t>(level);
        FillCurrentLevel(t.ctx);
        EXPECT_FALSE(t.ctx.Level.Name.empty()) << level;
        const auto [named, fresh] = levelOfName.emplace(t.ctx.Level.Name, level);
        EXPECT_TRUE(fresh) << "levels " << named->second << " and " << level << " are both \"" << t.ctx.Level.Name << '"';
        const bool hasSign = std::any_of(t.ctx.Level.Map.begin(), t.ctx.Level.Map.end(), [](char cell) {
            return KindOf(TileForChar(cell, FloorLayer)) == item::HintSign;
        });
        EXPECT_TRUE(t.ctx.Level.Hint.empty() || hasSign) << "level " << level << " has a hint but no sign to show it";
        EXPECT_TRUE(CheckLevel(t.ctx.Level, &t.ctx.services)) << "level " << level;
        EXPECT_EQ(LevelToText(t.ctx.Level), t.ctx.Set.Levels[static_cast<std::size_t>(level - 1)]) << "level " << level;
    }
    EXPECT_TRUE(t.services.messages.empty());
}

}  // namespace
