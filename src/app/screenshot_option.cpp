/*
 * Pulls "--screenshots PREFIX" out of the arguments, then drives the shown window with single-shot
 * timers counted from one moment. It captures at two seconds and clicks the first start-up button,
 * captures the intro and presses Space, then sends three Right and three Down presses. It captures
 * play and presses F3, captures the pause and quits. Each timer is parented to the window, so none
 * fires after it is gone.
 */
#include "app/screenshot_option.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

#include "forms/frmMain.h"

namespace {

void Save(frmMain& window, const std::string& prefix, const char* name) {
    const QString file = QString::fromStdString(prefix + "-" + name + ".png");
    if (!window.grab().save(file)) std::fprintf(stderr, "could not save %s\n", file.toLocal8Bit().constData());
}

void Press(frmMain& window, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // The events go straight to the view, so no keyboard focus is needed.
    QApplication::sendEvent(window.view(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(window.view(), &release);
}

}  // namespace

std::vector<std::string> TakeScreenshotOptions(std::vector<std::string> args, ScreenshotRequest& request) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A trailing "--screenshots" with no value stays among the arguments for the parser to
        // judge, and a repeated option keeps the last value.
        if (args[i] == "--screenshots" && i + 1 < args.size()) request.prefix = args[++i];
        else rest.push_back(args[i]);
    }
    return rest;
}

void ScheduleScreenshots(frmMain& window, const ScreenshotRequest& request) {
    if (request.prefix.empty()) return;
    const std::string prefix = request.prefix;
    frmMain* w = &window;
    // Without a window manager nobody activates the window, and an inactive window pauses play.
    w->raise();
    w->activateWindow();
    // Each step relies on the one before it having run, so the delays grow in order: 2000, 2600,
    // 2900 to 3650, 4500 and 5000 ms.
    QTimer::singleShot(2000, w, [w, prefix] {
        Save(*w, prefix, "startup");
        if (auto* start = w->findChild<QPushButton*>("cmdSplash_0")) start->click();
    });
    QTimer::singleShot(2600, w, [w, prefix] {
        Save(*w, prefix, "intro");
        Press(*w, Qt::Key_Space);   // any key starts the level
    });
    // A few steps to the right and down, then let the level run for a moment.
    for (int i = 0; i < 6; ++i)
        QTimer::singleShot(2900 + 150 * i, w, [w, i] { Press(*w, i < 3 ? Qt::Key_Right : Qt::Key_Down); });
    QTimer::singleShot(4500, w, [w, prefix] {
        Save(*w, prefix, "play");
        // Sent half a second before the picture named "paused".
        Press(*w, Qt::Key_F3);
    });
    QTimer::singleShot(5000, w, [w, prefix] {
        Save(*w, prefix, "paused");
        QApplication::exit(0);
    });
}
