// Boxes of fixed size (message boxes, prompts, the high-score table) ask the desktop for a
// title and a close button only: no minimise or maximise button on a box that cannot grow.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

#include "forms/frmHighScores.h"
#include "platform/number_grouping.h"
#include "platform/qt/qt_services.h"
#include "shell/high_scores.h"
#include "fake_services.h"

namespace {

// The flags of the modal box that `open` shows, read once it is up, before it is closed.
Qt::WindowFlags FlagsOfModalBox(const std::function<void()>& open) {
    Qt::WindowFlags flags;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || box->windowHandle() == nullptr) return;
        poll.stop();
        flags = box->windowHandle()->flags();
        box->close();
    });
    poll.start();
    open();
    return flags;
}

TEST(FixedBoxes, OfferNoMinimiseOrMaximiseButton) {
    QtServices services(nullptr, QString());
    FakeServices fakeServices;
    MemorySettingsStorage storage;
    FixedNumberGrouping grouping(",");
    HighScoreTable table{};
    const struct {
        const char* box;
        std::function<void()> open;
    } boxes[] = {
        {"message box", [&] { services.ShowMessage("Saved.", MessageIcon::Information, MessageButtons::Ok, "Quillaby"); }},
        {"question", [&] { services.ShowMessage("Save?", MessageIcon::Question, MessageButtons::YesNoCancel, "Quillaby"); }},
        {"prompt", [&] { services.PromptText("Level number:", "Go to level", "1"); }},
        {"high scores", [&] {
             frmHighScores dialog(table, -1, fakeServices, storage, grouping, QIcon(), nullptr);
             dialog.exec();
         }},
    };
    for (const auto& [box, open] : boxes) {
        const Qt::WindowFlags flags = FlagsOfModalBox(open);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << box;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << box;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << box;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << box;
    }
}

}  // namespace
