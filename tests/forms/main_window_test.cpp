// Playing through the main window: the start-up screen, keys and mouse, the clock,
// pausing, restarting, the boss key, the pop-up menu and leaving.

#include <QComboBox>
#include <QMenu>

#include "game/game_step.h"
#include "window_fixture.h"

TEST_F(WindowTest, StartsOnTheStartUpScreenWithItsButtons) {
    EXPECT_EQ(ctx->Mode, GameMode::Idle);
    for (const char* name : {"cmdSplash_0", "cmdSplash_1", "cmdSplash_2"}) EXPECT_TRUE(Control(name)->isVisible());
    EXPECT_EQ(window->findChild<QPushButton*>("cmdSplash_0")->text(), "Start a new game");
    EXPECT_TRUE(Clock()->isActive());   // the start-up level animates
    EXPECT_EQ(window->windowTitle(), "Quillaby");
}

TEST_F(WindowTest, TheStartButtonBeginsANewGame) {
    window->findChild<QPushButton*>("cmdSplash_0")->click();
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx->Set.CurrentLevel, 1);
    EXPECT_FALSE(Control("cmdSplash_0")->isVisible());
    EXPECT_FALSE(Clock()->isActive());   // the level waits for its first key
}

TEST_F(WindowTest, NewGameShortcutF2) {
    Press(Qt::Key_F2);
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
}

// After StartPlaying the player stands at (1, 1). Right adds one to X and Down adds one to Y.
// Keypad 4 needs the KeypadModifier to count as a keypad key, and it takes X from 2 back to 1.
TEST_F(WindowTest, ArrowKeysMoveThePlayer) {
    StartPlaying();
    ASSERT_EQ(ctx->Game.PlayerX, 1);
    ASSERT_EQ(ctx->Game.PlayerY, 1);
    Press(Qt::Key_Right);
    EXPECT_EQ(ctx->Game.PlayerX, 2);
    Press(Qt::Key_Down);
    EXPECT_EQ(ctx->Game.PlayerY, 2);
    Press(Qt::Key_4, Qt::KeypadModifier);   // keypad 4 moves left too
    EXPECT_EQ(ctx->Game.PlayerX, 1);
}

// Binding slot 1 is changed to 'D' before the level starts. Pressing D then takes X from 1 to 2,
// exactly as the Right arrow would.
TEST_F(WindowTest, ARebindKeyMovesThePlayer) {
    ctx->controls.KeyBindings[1] = 'D';   // right
    StartPlaying();
    Press(Qt::Key_D);
    EXPECT_EQ(ctx->Game.PlayerX, 2);
}

// Default speed gives 200 ms ticks. Level time advances on every second step, so two ticks add
// exactly one to LevelTicks; for example, 10 becomes 11.
TEST_F(WindowTest, TheClockRunsTheGameWhilePlaying) {
    StartPlaying();
    EXPECT_TRUE(Clock()->isActive());
    EXPECT_EQ(Clock()->interval(), 200);   // normal speed
    const int ticks = ctx->Game.LevelTicks;
    Tick(2);   // every second step counts the level's time
    EXPECT_EQ(ctx->Game.LevelTicks, ticks + 1);
}

// F3, the cmdPaused button and the mnuPause action all reach the same toggle. The check mark
// follows the mode and the clock stops while paused. Triggering the action twice ends back in
// Playing with the mark cleared.
TEST_F(WindowTest, PauseAndResumeWithF3AndThePausedButton) {
    StartPlaying();
    Press(Qt::Key_F3);
    EXPECT_EQ(ctx->Mode, GameMode::Paused);
    EXPECT_TRUE(Control("cmdPaused")->isVisible());
    EXPECT_TRUE(Action("mnuPause")->isChecked());
    EXPECT_FALSE(Clock()->isActive());

    Press(Qt::Key_Right);   // refused while paused
    EXPECT_EQ(ctx->Game.PlayerX, 1);

    window->findChild<QPushButton*>("cmdPaused")->click();
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_FALSE(Control("cmdPaused")->isVisible());
    EXPECT_TRUE(Clock()->isActive());

    Action("mnuPause")->trigger();
    EXPECT_EQ(ctx->Mode, GameMode::Paused);
    Action("mnuPause")->trigger();
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_FALSE(Action("mnuPause")->isChecked());
}

// Triggering a checkable action flips its mark before the handler runs. When the pause is refused
// in LevelIntro, the mark must be put back unchecked so that it still matches the mode.
TEST_F(WindowTest, ARefusedPauseKeepsTheCheckMarkRight) {
    window->findChild<QPushButton*>("cmdSplash_0")->click();   // LevelIntro: pausing is refused
    Action("mnuPause")->trigger();
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_FALSE(Action("mnuPause")->isChecked());
}

// Two moves right bring X to 3. F5 restarts into LevelIntro with the player back at X 1.
TEST_F(WindowTest, RestartPutsThePlayerBack) {
    StartPlaying();
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    ASSERT_EQ(ctx->Game.PlayerX, 3);
    Press(Qt::Key_F5);
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx->Game.PlayerX, 1);
}

// Speed 4 shortens the ticks so the wait covers several of them. Tick is compared modulo 60
// because it wraps. For example, tickBefore 59 and Tick 0 give (0 - 59 + 60) % 60 = 1, which is
// still allowed.
TEST_F(WindowTest, SwitchingToAnotherWindowPausesWithinTwoTicks) {
    StartPlaying();
    Action("mnuSpeed_4")->trigger();   // 120 ms ticks
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(window->isActiveWindow());
    const int tickBefore = ctx->Game.Tick;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ctx->Mode == GameMode::Paused; }, 5000));
    EXPECT_LE((ctx->Game.Tick - tickBefore + 60) % 60, 1);   // at most one step ran before the pause
}

// Binding slot 6 is set to 'B'. One press both minimises the window and pauses play.
TEST_F(WindowTest, TheBossKeyMinimisesAndPauses) {
    ctx->controls.KeyBindings[6] = 'B';
    StartPlaying();
    Press(Qt::Key_B);
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(ctx->Mode, GameMode::Paused);
}

// Minimising through the window itself, not the bound key, pauses as well.
TEST_F(WindowTest, MinimisingPausesPlay) {
    StartPlaying();
    window->showMinimized();
    EXPECT_EQ(ctx->Mode, GameMode::Paused);
}

// Letters typed into the view reach the rules as a code word. "silvermoth" adds one life and sets
// TimeLeft to -1.
TEST_F(WindowTest, TypedCodeWordsReachTheRules) {
    StartPlaying();
    const int lives = ctx->Game.Lives;
    QTest::keyClicks(window->view(), "silvermoth");
    EXPECT_EQ(ctx->Game.Lives, lives + 1);
    EXPECT_EQ(ctx->Game.TimeLeft, -1);
}

// A click at cell (6, 1) with the player at (1, 1) moves one step towards it, to X 2, not all the
// way to the clicked cell.
TEST_F(WindowTest, ClickingMovesTowardsThePointer) {
    StartPlaying();
    QTest::mouseClick(window->view(), Qt::LeftButton, Qt::NoModifier, CellCentre(6, 1));
    EXPECT_EQ(ctx->Game.PlayerX, 2);
    EXPECT_EQ(ctx->Game.PlayerY, 1);
}

// The pointer becomes a cross over a cell a click would steer towards. It returns to an arrow over
// the player's own cell.
TEST_F(WindowTest, TheCrosshairShowsWhereAClickWouldSteer) {
    StartPlaying();
    QTest::mouseMove(window->view(), CellCentre(6, 4));
    EXPECT_EQ(window->view()->cursor().shape(), Qt::CrossCursor);
    QTest::mouseMove(window->view(), CellCentre(1, 1));   // the player's own cell
    EXPECT_EQ(window->view()->cursor().shape(), Qt::ArrowCursor);
}

// Pausing first lets the test see the pop-up's pause entry checked. With mouse binding slot 1 set
// to 9, a right click opens mnuPopUp. The menu opens through the event loop, so the test polls for
// up to five seconds before checking that its entries mirror the game state.
TEST_F(WindowTest, ThePopUpMenuMirrorsTheGameMenu) {
    StartPlaying();
    Press(Qt::Key_F3);
    ctx->controls.MouseBindings[1] = 9;
    QTest::mouseClick(window->view(), Qt::RightButton, Qt::NoModifier, CellCentre(11, 0));
    QMenu* popUp = window->findChild<QMenu*>("mnuPopUp");
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popUp->isVisible(); }, 5000));
    EXPECT_TRUE(Action("mnuPopUpPause")->isVisible());
    EXPECT_TRUE(Action("mnuPopUpPause")->isChecked());
    EXPECT_TRUE(Action("mnuPopUpRestart")->isVisible());
    EXPECT_TRUE(Action("mnuPopUpSave")->isVisible());
    EXPECT_TRUE(Action("mnuPopUpBar1")->isVisible());
    EXPECT_EQ(Action("mnuPopUpSound")->isChecked(), ctx->SoundOn);
    popUp->close();
}

// services.answers queues the replies for the fake message box. "No" leaves play running with the
// player still at X 2. "Yes" starts again at LevelIntro with X back at 1.
TEST_F(WindowTest, ANewGameDuringPlayAsksFirst) {
    StartPlaying();
    Press(Qt::Key_Right);
    services.answers = {MessageAnswer::No};
    Press(Qt::Key_F2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Do you want to abandon the game that you are currently playing?");
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_EQ(ctx->Game.PlayerX, 2);

    services.answers = {MessageAnswer::Yes};
    Press(Qt::Key_F2);
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx->Game.PlayerX, 1);
}

// Answering No makes close() return false, so the window stays up and play carries on.
TEST_F(WindowTest, ClosingDuringPlayCanBeRefused) {
    StartPlaying();
    services.answers = {MessageAnswer::No};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
}

// On the start-up screen Exit asks nothing and writes the window placement under "Main Form".
TEST_F(WindowTest, ExitOnTheStartUpScreenClosesAndStoresThePlacement) {
    Action("mnuExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(storage->Read("Main Form", "Width").has_value());
}

// The timer fires after the load dialog's modal loop has started. It reads the active modal
// widget's caption and clicks Cancel, which ends the loop so that trigger() returns.
TEST_F(WindowTest, TheSetCommandsOpenTheLoadDialogAndTheEditor) {
    // The load dialog opens over the start-up screen; Cancel leaves everything as it was.
    QString caption;
    QTimer::singleShot(50, window.get(), [&caption] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            caption = dialog->windowTitle();
            dialog->findChild<QPushButton*>("cmdCancel")->click();
        }
    });
    Action("mnuLoadLevels")->trigger();
    EXPECT_EQ(caption, "Load set of levels");
    EXPECT_EQ(ctx->Mode, GameMode::Idle);
    EXPECT_TRUE(services.messages.empty());

    // Create levels enters the editor with a new set of one level.
    Action("mnuCreateLevels")->trigger();
    EXPECT_EQ(ctx->Mode, GameMode::Editing);
    EXPECT_EQ(ctx->Set.Levels.size(), 1u);
}

// The short wait lets the layout settle. The display scale and the drawn surface then take the
// view's new size, and the new placement is stored.
TEST_F(WindowTest, ResizingLaysTheViewOutAgain) {
    window->resize(1000, 760);
    QTest::qWait(10);
    EXPECT_EQ(ctx->display.ScaleWidth, window->view()->width());
    EXPECT_EQ(ctx->display.ScaleHeight, window->view()->height());
    EXPECT_EQ(ctx->window.Width(), window->view()->width());
    EXPECT_TRUE(storage->Read("Main Form", "Width").has_value());
}

// Every seventh pixel in each direction is compared. Masking with 0xFFFFFF drops the alpha byte,
// so only colour counts.
TEST_F(WindowTest, TheViewShowsTheSurfaceDrawn) {
    StartPlaying();
    const QImage shown = window->view()->grab().toImage();
    ASSERT_EQ(shown.width(), ctx->window.Width());
    int differences = 0;
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 7)
            if ((shown.pixel(x, y) & 0xFFFFFFu) != (ctx->window.GetPixel(x, y) & 0xFFFFFFu)) ++differences;
    EXPECT_EQ(differences, 0);
}

TEST_F(WindowTest, TheStoredPlacementIsRestored) {
    // 15 twips to the pixel at 96 dots per inch.
    storage->Write("Main Form", "Left", "1500");
    storage->Write("Main Form", "Top", "750");
    storage->Write("Main Form", "Width", "9000");
    storage->Write("Main Form", "Height", "7500");
    storage->Write("Main Form", "Max", "False");
    // The factor is read from the screen so the test also holds at other densities. At 120 dpi it
    // is 12, and a Left of 1500 twips becomes 125 pixels.
    const double twips = 1440 / window->screen()->logicalDotsPerInchX();
    EXPECT_FALSE(window->RestoreFormPosition());
    QTest::qWait(10);
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(frame.left(), static_cast<int>(1500 / twips));
    EXPECT_EQ(frame.top(), static_cast<int>(750 / twips));
    EXPECT_EQ(frame.width(), static_cast<int>(9000 / twips));
    EXPECT_EQ(frame.height(), static_cast<int>(7500 / twips));
}

// Asking for 200 × 150 still leaves the view at least 540 × 420.
TEST_F(WindowTest, TheClientAreaNeverShrinksBelowItsMinimum) {
    window->resize(200, 150);
    QTest::qWait(10);
    EXPECT_GE(window->view()->width(), 540);
    EXPECT_GE(window->view()->height(), 420);
}

// Only the third mouse binding is set, to 10. A left double click at (1, 5) below the player moves
// Y from 1 to 2, a single step.
TEST_F(WindowTest, ADoubleClickTakesItsBoundAction) {
    ctx->controls.MouseBindings = {0, 0, 10};
    StartPlaying();
    QTest::mouseDClick(window->view(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 5));
    EXPECT_EQ(ctx->Game.PlayerY, 2);
}

// Backspace takes the level one step back; the clock then stands until the next key, and
// Options › Allow rewind switches the control off (the setting is written at once).
TEST_F(WindowTest, BackspaceRewindsOneStepAndTheClockWaitsForTheNextKey) {
    StartPlaying();
    Press(Qt::Key_Right);
    // This snapshot is taken after the first move so it can be compared with the state after
    // rewinding the second.
    const PlayState afterRight = ctx->Play();
    Press(Qt::Key_Down);
    ASSERT_EQ(ctx->Game.PlayerY, 2);

    Press(Qt::Key_Backspace);
    EXPECT_EQ(ctx->Game.PlayerX, afterRight.Game.PlayerX);
    EXPECT_EQ(ctx->Game.PlayerY, afterRight.Game.PlayerY);
    EXPECT_EQ(ctx->board, afterRight.board);
    // Rewinding marks the game as aided.
    EXPECT_TRUE(ctx->Game.Aided);
    const int tick = ctx->Game.Tick;
    Tick(3);
    EXPECT_EQ(ctx->Game.Tick, tick);   // the clock stands after rewinding ...
    Press(Qt::Key_Left);
    Tick(1);
    EXPECT_NE(ctx->Game.Tick, tick);   // ... until the next key

    // Allow rewind starts checked. Triggering it clears the mark and writes "False" under Options
    // straight away.
    EXPECT_TRUE(Action("mnuAllowRewind")->isChecked());
    Action("mnuAllowRewind")->trigger();
    EXPECT_FALSE(Action("mnuAllowRewind")->isChecked());
    EXPECT_EQ(storage->Read("Options", "Allow Rewind").value_or(""), "False");
    const int x = ctx->Game.PlayerX;
    Press(Qt::Key_Backspace);
    EXPECT_EQ(ctx->Game.PlayerX, x);   // off: nothing taken back
}
