// The pads driving the real window, through SDL's virtual game controller: a device SDL
// makes up in this process, which the window's pad layer finds as it finds a plugged-in pad.

#include <QComboBox>
#include <QMessageBox>

#include <SDL2/SDL.h>

#include "game/tile_codes.h"
#include "shell/pad_input.h"
#include "window_fixture.h"

namespace {

class PadWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        ASSERT_TRUE(window->ReadPads()) << "the window's pad layer did not start";
        pad = Plug();
        ASSERT_NE(pad, nullptr);
    }

    void TearDown() override {
        for (SDL_Joystick* plugged : std::vector<SDL_Joystick*>(plugged_)) Unplug(plugged);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        WindowTest::TearDown();
    }

    // A virtual pad with every button and axis of SDL's standard layout, read once by the window.
    SDL_Joystick* Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "Quillaby test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return nullptr;
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        plugged_.push_back(joystick);
        window->ReadPads();
        return joystick;
    }

    void Unplug(SDL_Joystick* joystick) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        plugged_.erase(std::find(plugged_.begin(), plugged_.end(), joystick));
        window->ReadPads();
    }

    void Hold(SDL_GameControllerButton button, SDL_Joystick* on = nullptr) {
        SDL_JoystickSetVirtualButton(on ? on : pad, button, 1);
        window->ReadPads();
    }
    void Let(SDL_GameControllerButton button, SDL_Joystick* on = nullptr) {
        SDL_JoystickSetVirtualButton(on ? on : pad, button, 0);
        window->ReadPads();
    }
    void Click(SDL_GameControllerButton button, SDL_Joystick* on = nullptr) {
        Hold(button, on);
        Let(button, on);
    }
    void Lean(int x, int y) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
        window->ReadPads();
    }

    // The start-up screen's "Start a new game" and the level's first key, both from the pad.
    void StartPlayingByPad() {
        QWidget* start = Control("cmdSplash_0");
        for (int i = 0; i < 8 && window->focusWidget() != start; ++i) Click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        ASSERT_EQ(window->focusWidget(), start);
        Click(SDL_CONTROLLER_BUTTON_A);
        ASSERT_EQ(ctx->Mode, GameMode::LevelIntro);
        Click(SDL_CONTROLLER_BUTTON_START);   // "any key", not the pause
        ASSERT_EQ(ctx->Mode, GameMode::Playing);
    }

    // The player holds a banana: standing, walking or pushing with one, or reaching.
    bool Holding() const {
        const int kind = KindOf(ctx->board.At(ObjectLayer, ctx->Game.PlayerX, ctx->Game.PlayerY));
        return kind >= 5 && kind <= 8;
    }

    SDL_Joystick* pad = nullptr;

private:
    std::vector<SDL_Joystick*> plugged_;
};

TEST_F(PadWindowTest, TheStartUpScreenAndTheLevelStartFromThePad) {
    StartPlayingByPad();
    EXPECT_EQ(ctx->Game.PlayerX, 1);
    EXPECT_EQ(ctx->Game.Tick, 60);   // the first press only started play
}

TEST_F(PadWindowTest, WalksGrabsAndDropsWithTheDefaultButtons) {
    ReadLevelSet(ctx->Set, ctx->services, folder.Write("pen.qby", kLevelSetHeader + kPennedApeLevel));
    StartPlayingByPad();
    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(ctx->Game.PlayerX, 2);   // beside the banana
    ASSERT_FALSE(Holding());
    Click(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(Holding());
    Tick();   // the player's arms come down from the grab
    Click(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Holding());
}

TEST_F(PadWindowTest, TheStickWalksPastItsDeadZoneAndRepeatsWhileHeld) {
    StartPlayingByPad();
    Lean(kStickDeadZone / 2, 0);
    EXPECT_EQ(ctx->Game.PlayerX, 1);
    Lean(30000, 0);
    EXPECT_EQ(ctx->Game.PlayerX, 2);
    // Held, it steps again after the desktop's key-repeat wait, as a held arrow key does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ctx->Game.PlayerX >= 4; }, 3000));
    Lean(0, 0);
    const int stopped = ctx->Game.PlayerX;
    QTest::qWait(700);
    EXPECT_EQ(ctx->Game.PlayerX, stopped);
}

TEST_F(PadWindowTest, StartPausesAndResumesAndBackRestarts) {
    StartPlayingByPad();
    Click(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(ctx->Mode, GameMode::Paused);
    EXPECT_TRUE(Action("mnuPause")->isChecked());
    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);   // refused while paused
    EXPECT_EQ(ctx->Game.PlayerX, 1);
    Click(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_FALSE(Action("mnuPause")->isChecked());

    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(ctx->Game.PlayerX, 3);
    Click(SDL_CONTROLLER_BUTTON_BACK);   // F5
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx->Game.PlayerX, 1);
}

TEST_F(PadWindowTest, UnpluggingThePadPausesAndAPadPluggedInWorksAtOnce) {
    StartPlayingByPad();
    Unplug(pad);
    EXPECT_EQ(ctx->Mode, GameMode::Paused);
    SDL_Joystick* second = Plug();
    ASSERT_NE(second, nullptr);
    Click(SDL_CONTROLLER_BUTTON_START, second);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, second);
    EXPECT_EQ(ctx->Game.PlayerX, 2);
}

TEST_F(PadWindowTest, UnpluggingOutsidePlayChangesNothing) {
    Unplug(pad);
    EXPECT_EQ(ctx->Mode, GameMode::Idle);
}

TEST_F(PadWindowTest, APadButtonIsReboundInTheControlsDialogWorkedByThePad) {
    WhenModal("frmControls", [this](QWidget* dialog) {
        auto* grab = dialog->findChild<QComboBox*>("cmbPad(4)");
        grab->setCurrentIndex(grab->findText("Right shoulder"));
        // The d-pad takes the focus round to OK, and A presses it.
        QWidget* ok = dialog->findChild<QWidget*>("cmdOK");
        for (int i = 0; i < 60 && dialog->focusWidget() != ok; ++i) Click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        ASSERT_EQ(dialog->focusWidget(), ok);
        Click(SDL_CONTROLLER_BUTTON_A);
    });
    Action("mnuControls")->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ctx->controls.PadBindings[4], static_cast<int>(PadButton::RightShoulder));
    EXPECT_EQ(storage->Read("Pad", "Grab"), std::optional<std::string>("8"));
    Activate();   // the desktop gives the window back its focus when the dialog closes

    ReadLevelSet(ctx->Set, ctx->services, folder.Write("pen.qby", kLevelSetHeader + kPennedApeLevel));
    StartPlayingByPad();
    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Click(SDL_CONTROLLER_BUTTON_A);   // no longer grab
    EXPECT_FALSE(Holding());
    Click(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_TRUE(Holding());
}

TEST_F(PadWindowTest, BCancelsTheControlsDialog) {
    WhenModal("frmControls", [this](QWidget* dialog) {
        auto* grab = dialog->findChild<QComboBox*>("cmbPad(4)");
        grab->setCurrentIndex(grab->findText("Right shoulder"));
        Click(SDL_CONTROLLER_BUTTON_B);
    });
    Action("mnuControls")->trigger();
    EXPECT_EQ(ctx->controls.PadBindings[4], static_cast<int>(PadButton::A));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

struct BoxCase {
    SDL_GameControllerButton button;
    QMessageBox::StandardButton answer;
};

class PadMessageBoxTest : public PadWindowTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(PadMessageBoxTest, AAnswersWithTheFocusedButtonAndBCancels) {
    QMessageBox box(QMessageBox::Question, "Quillaby", "Go on?", QMessageBox::Yes | QMessageBox::No, window.get());
    box.setDefaultButton(QMessageBox::Yes);
    QTimer::singleShot(0, &box, [this, &box] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.button(QMessageBox::Yes)->setFocus();
        Click(GetParam().button);
        if (GetParam().button != SDL_CONTROLLER_BUTTON_B) Click(SDL_CONTROLLER_BUTTON_A);
    });
    QTimer::singleShot(5000, &box, [&box] { box.done(-1); });   // a pad that did nothing fails, not hangs
    EXPECT_EQ(box.exec(), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, PadMessageBoxTest, ::testing::Values(
    BoxCase{SDL_CONTROLLER_BUTTON_B, QMessageBox::No},
    BoxCase{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, QMessageBox::Yes},    // A alone: the focused button
    BoxCase{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, QMessageBox::No}));     // the focus moved on to No

}  // namespace
