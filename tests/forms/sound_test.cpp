// The game's sounds through Qt: nothing is loaded before a sound is played (so with sound
// off, nothing at all), a new sound cuts off the one playing, and a sound file that cannot
// be played is named once.

#include <QSoundEffect>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/qt_services.h"
#include "shell/context.h"
#include "shell/sound.h"
#include "fake_services.h"

namespace {

const QString kSounds = QStringLiteral(QUILLABY_DATA "/sounds");

// Qt loads a sound on a thread of its own; a test that ended mid-load would leave that
// load's buffers behind at exit, so each test lets its sounds finish loading first.
bool FinishedLoading(const QtServices& services, std::initializer_list<const char*> names) {
    return QTest::qWaitFor([&] {
        for (const char* name : names) {
            const QSoundEffect* effect = services.Sound(name);
            if (effect != nullptr && effect->status() == QSoundEffect::Loading) return false;
        }
        return true;
    }, 5000);
}

TEST(GameSounds, NothingIsLoadedOrPlayedWhileSoundIsOff) {
    QtServices services(nullptr, kSounds);
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    ctx.SoundOn = false;
    for (const char* name : {"Click", "Win", "Push"}) PlayGameSound(ctx, name);
    EXPECT_EQ(services.LoadedSoundCount(), 0);
    ctx.SoundOn = true;
    PlayGameSound(ctx, "Click");
    EXPECT_EQ(services.LoadedSoundCount(), 1);
    EXPECT_TRUE(FinishedLoading(services, {"Click"}));
}

TEST(GameSounds, ANewSoundCutsOffTheOneStillPlaying) {
    QtServices services(nullptr, kSounds);
    services.PlaySound("Click");
    QSoundEffect* click = services.Sound("Click");
    ASSERT_NE(click, nullptr);
    ASSERT_TRUE(FinishedLoading(services, {"Click"}));
    services.PlaySound("Click");   // loaded now: this one plays (or would, with a device)
    services.PlaySound("Win");
    EXPECT_EQ(services.CurrentSound(), services.Sound("Win"));
    EXPECT_FALSE(click->isPlaying());
    EXPECT_TRUE(FinishedLoading(services, {"Click", "Win"}));
}

TEST(GameSounds, AMissingSoundIsNamedOnceAndStaysSilent) {
    std::vector<QString> reported;
    QtServices services(nullptr, QStringLiteral("/nonexistent/sounds"),
                        [&reported](const QString& file) { reported.push_back(file); });
    services.PlaySound("Pop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.empty(); }, 5000));
    services.PlaySound("Pop");
    services.PlaySound("Pop");
    QTest::qWait(50);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "/nonexistent/sounds/Pop.wav");
}

}  // namespace
