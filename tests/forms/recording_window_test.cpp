// A level played in the real window, with keys, clicks and the clock, is recorded; the
// command-line replay of the recording ends in the same game.

#include "game/level_start.h"
#include "replay.h"
#include "window_fixture.h"

namespace {

class RecordingWindowTest : public WindowTest {};

// The penned-ape level set is written to the test folder and read into the window's context, so
// play starts on level 1 of that set, as the assert on the recording checks.
TEST_F(RecordingWindowTest, APlayInTheWindowReplaysToTheSameGame) {
    ReadLevelSet(ctx->Set, ctx->services, folder.Write("pen.qby", kLevelSetHeader + kPennedApeLevel));
    StartPlaying();
    Press(Qt::Key_Right);
    Press(Qt::Key_Z);
    Tick(3);
    // The clicks and the typed word must reach the recording: the asserts below look for a '@' and
    // for "orchid" in quotes among its actions.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(window->view(), Qt::LeftButton, Qt::NoModifier, CellCentre(4, 1));
    QTest::keyClicks(window->view(), "orchid");
    // The loop stops as soon as the mode leaves Playing, so no input is sent after the game has
    // ended.
    for (int i = 0; i < 4 && ctx->Mode == GameMode::Playing; ++i) {
        QTest::mouseClick(window->view(), Qt::LeftButton, Qt::NoModifier, CellCentre(4, 5));
        Tick(5);
    }
    const PlayRecording& recording = ctx->Recording;
    ASSERT_EQ(recording.Level, 1);
    ASSERT_NE(recording.Actions.find('@'), std::string::npos) << recording.Actions;
    EXPECT_NE(recording.Actions.find("\"orchid\""), std::string::npos) << recording.Actions;

    // The replay runs in a headless session on the same level set, started from the recording's
    // level and seed, so that its random draws follow the window's.
    HeadlessSession session;
    Context& replay = session.ctx;
    replay.Set = ctx->Set;
    ASSERT_TRUE(StartReplay(replay, recording.Level, recording.Seed));
    const auto actions = ParseReplayActions(recording.Actions, nullptr);
    ASSERT_TRUE(actions) << recording.Actions;
    for (const auto& action : *actions) ApplyReplayAction(replay, session.host, action);

    // Both games must agree on mode, score, time left, player position, ape counts, cheat flags
    // and every cell of the object layer.
    EXPECT_EQ(replay.Mode, ctx->Mode);
    EXPECT_EQ(replay.Game.Score, ctx->Game.Score);
    EXPECT_EQ(replay.Game.TimeLeft, ctx->Game.TimeLeft);
    EXPECT_EQ(replay.Game.PlayerX, ctx->Game.PlayerX);
    EXPECT_EQ(replay.Game.PlayerY, ctx->Game.PlayerY);
    EXPECT_EQ(replay.Game.ApeCounts, ctx->Game.ApeCounts);
    EXPECT_EQ(replay.Game.CheatFlags, ctx->Game.CheatFlags);
    for (int y = 0; y < ctx->Level.Height; ++y)
        for (int x = 0; x < ctx->Level.Width; ++x)
            EXPECT_EQ(replay.board.At(ObjectLayer, x, y), ctx->board.At(ObjectLayer, x, y)) << x << "," << y;
}

}  // namespace
