#pragma once
// A main window over a small level set, shown on the offscreen platform, with fake
// desktop services (message boxes answered from a script) and a settings file in a
// scratch folder named by QUILLABY_SETTINGS.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "display/draw_tile.h"
#include "forms/frmMain.h"
#include "game/level_start.h"
#include "shell/world_driver.h"
#include "fake_services.h"
#include "platform/qt/image_io.h"
#include "platform/qt/qt_settings_storage.h"
#include "shell/context.h"
#include "platform/file_utils.h"
#include "shell/startup.h"
#include "temp_folder.h"

// One level, 12 × 8: the player at (1, 1) with room to walk, two apes far away and no
// banana, so that the level neither ends nor changes under the tests' feet.
inline const char* kTestLevelSet =
    "@@ Quillaby Levels 1.0 @@\r\n\r\n"
    "[\r\nname:\tWalk\r\ntime:\t0\r\nwidth:\t12\r\nheight:\t8\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t............\r\n"
    "\t.@..........\r\n"
    "\t.`..........\r\n"
    "\t............\r\n"
    "\t............\r\n"
    "\t........a`a`\r\n"
    "\t........````\r\n"
    "\t............\r\n]\r\n"
    "[\r\nname:\tSecond\r\ntime:\t60\r\nwidth:\t12\r\nheight:\t8\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t............\r\n"
    "\t.@..........\r\n"
    "\t.`..........\r\n"
    "\t............\r\n"
    "\t...........1\r\n"
    "\t........a`a`\r\n"
    "\t........````\r\n"
    "\t...........1\r\n]\r\n";

// An ape penned below a gate, so it stays near where the player brings the banana; the
// banana lies beside the player and the ape moves at random.
inline const std::string kPennedApeLevel =
    "[\r\nname:\tPen\r\ntime:\t120\r\nwidth:\t7\r\nheight:\t7\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t0000000\r\n"
    "\t0@.1..0\r\n"
    "\t0`....0\r\n"
    "\t0000-00\r\n"
    "\t0..a`.0\r\n"
    "\t0..``.0\r\n"
    "\t0000000\r\n]\r\n";
inline const std::string kLevelSetHeader = "@@ Quillaby Levels 1.0 @@\r\n\r\n";

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("QUILLABY_SETTINGS", folder.File("settings.ini").c_str(), 1);
        OpenWindow();
        ReadLevelSet(ctx->Set, ctx->services, folder.Write("walk.qby", kTestLevelSet));
        EnterLevel(*ctx, LevelStart::StartupScreen);   // the start-up screen
    }

    void TearDown() override { CloseWindow(); }

    // The window and its context as the program's start makes them, not yet shown.
    void BuildWindow() {
        storage = std::make_unique<QtSettingsStorage>();
        ctx = std::make_unique<Context>(services, *storage);
        LoadSpriteSheets(JoinPath(QUILLABY_DATA, "sprites"), ctx->sheets.colour, ctx->sheets.mask);
        AttachDrawingSurfaces(ctx->sheets);
        window = std::make_unique<frmMain>(*ctx, QUILLABY_DATA);
        LoadProgramState(*ctx, QUILLABY_DATA, 1);
        window->UpdateInterface();
    }

    void OpenWindow() {
        BuildWindow();
        window->resize(800, 600);
        window->show();
        Activate();
    }

    // The window goes first: it hands the context its silent host back.
    void CloseWindow() {
        window.reset();
        ctx.reset();
        storage.reset();
    }

    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QAction* Action(const char* name) const {
        QAction* action = window->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    QWidget* Control(const char* name) const {
        QWidget* control = window->findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QTimer* Clock() const { return window->findChild<QTimer*>("timAnimate"); }
    // The game clock's ticks, fired at once while it runs: no test waits on the machine's speed.
    void Tick(int count = 1) {
        for (int i = 0; i < count && Clock()->isActive(); ++i) QMetaObject::invokeMethod(Clock(), "timeout");
    }

    // Acts on the modal dialog of that name as soon as it is open.
    void WhenModal(const char* name, std::function<void(QWidget*)> act) {
        auto* poll = new QTimer(window.get());
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, name, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->objectName() != name) return;
            poll->stop();
            poll->deleteLater();
            act(modal);
        });
        poll->start();
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->view(), static_cast<Qt::Key>(key), modifiers);
    }

    // The start-up screen's "Start a new game", then any key to begin the first level.
    void StartPlaying() {
        window->findChild<QPushButton*>("cmdSplash_0")->click();
        ASSERT_EQ(ctx->Mode, GameMode::LevelIntro);
        Press(Qt::Key_Space);
        ASSERT_EQ(ctx->Mode, GameMode::Playing);
    }

    // The window pixel at the middle of a board cell.
    QPoint CellCentre(int x, int y) const {
        const ViewGeometry& v = ctx->view;
        return {v.ViewLeft + ((36 * x + 18 - v.ScrollX) * v.ViewWidth) / v.ViewBoardWidth,
                v.ViewTop + ((36 * y + 18 - v.ScrollY) * v.ViewHeight) / v.ViewBoardHeight};
    }

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<QtSettingsStorage> storage;
    std::unique_ptr<Context> ctx;
    std::unique_ptr<frmMain> window;
};
