// A whole level played through the real window: a key grabs the banana, mouse clicks
// walk it to the penned ape, the ape takes it, the level is won and a key moves on.

#include "game/level_start.h"
#include "window_fixture.h"

namespace {

const std::string kFeedingSet =
    kLevelSetHeader + kPennedApeLevel + "[\r\nname:\tNext\r\ndata:\t@a`1```.........\r\n]\r\n";

class PlayThroughTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ReadLevelSet(ctx->Set, ctx->services, folder.Write("feed.qby", kFeedingSet));
        ctx->rng.Seed(7);
    }
};

TEST_F(PlayThroughTest, ALevelIsWonWithKeyboardAndMouseAndTheNextOneFollows) {
    StartPlaying();
    ASSERT_EQ(ctx->Set.CurrentLevel, 1);
    Press(Qt::Key_Right);                                      // beside the banana
    Press(Qt::Key_Z);                                          // grab it
    ASSERT_EQ(ctx->Game.ApeCounts[0], 1);

    // Walk with the mouse: to the gate's column, then down through the gate towards the ape.
    for (int i = 0; i < 4 && ctx->Game.PlayerX < 4; ++i)
        QTest::mouseClick(window->view(), Qt::LeftButton, Qt::NoModifier, CellCentre(4, 1));
    EXPECT_EQ(ctx->Game.PlayerX, 4);
    // The ape reaches for the banana on its own turn while the clock runs. It cannot reach
    // the player's lower half, so when it stands right under the gate the player steps
    // back and comes again, as a person would.
    bool won = false;
    for (int attempt = 0; attempt < 10 && !won; ++attempt) {
        for (int i = 0; i < 3 && ctx->Mode == GameMode::Playing; ++i)
            QTest::mouseClick(window->view(), Qt::LeftButton, Qt::NoModifier, CellCentre(4, 5));
        for (int tick = 0; tick < 8 && ctx->Mode == GameMode::Playing; ++tick) Tick();
        won = ctx->Mode == GameMode::LevelComplete;
        if (!won) Press(Qt::Key_Up);
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(ctx->Game.ApeCounts[1], 1);
    EXPECT_GE(ctx->Game.Score, 100 + 2 + 3);                   // the win, the feeding, the gate
    EXPECT_NE(std::find(services.sounds.begin(), services.sounds.end(), "Win"), services.sounds.end());

    Press(Qt::Key_Space);                                      // on to the next level
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx->Set.CurrentLevel, 2);
}

}  // namespace
