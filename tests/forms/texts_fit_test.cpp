// No cut texts: every dialog and the start-up screen, opened in English, German, French and
// a pseudo-language whose every text is 40% longer and accented, show each label's, button's
// and frame's text whole. A failure names the window, the widget, the text and the widths.
// With QUILLABY_TEXT_SHOTS set to a path prefix, every window checked is also saved as a
// picture (PREFIX-de-frmLevel.png, ...), to be looked at.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTranslator>

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "forms/frmAbout.h"
#include "forms/frmControls.h"
#include "forms/frmHelp.h"
#include "forms/frmHighScores.h"
#include "forms/frmLevel.h"
#include "forms/frmResize.h"
#include "forms/frmSave.h"
#include "forms/frmStyle.h"
#include "display/info_bar.h"
#include "game/floor_items.h"
#include "levels/level_record.h"
#include "levels/level_set.h"
#include "platform/cp1252.h"
#include "platform/file_utils.h"
#include "platform/number_grouping.h"
#include "platform/qt/qt_translation.h"
#include "shell/confirm_exit.h"
#include "shell/help.h"
#include "shell/load_save_dialog.h"
#include "shell/settings.h"
#include "window_fixture.h"

namespace {

// Every text 40% longer, its letters accented, its placeholders, line breaks and access-key
// marks kept: what a long translation does to a layout, before anyone writes one.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (source == nullptr || *source == '\0' || QByteArray(context) == "QPlatformTheme") return {};
        QString text = QString::fromUtf8(source);
        static const QString plain = QStringLiteral("aeiouyAEIOUYcns");
        static const QString accented = QString::fromUtf8("áéîõüÿÅÉÎÕÜŸçñš");
        for (QChar& c : text) {
            const qsizetype at = plain.indexOf(c);
            if (at >= 0) c = accented[at];
        }
        const int letters = static_cast<int>(std::ceil(static_cast<double>(text.size()) * 0.4));
        return text + QString(QChar(u'\u00e9')).repeated(letters);
    }
};

// The text as shown: "&&" is an ampersand, a lone "&" marks the access key and is not drawn.
QString Shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Every visible text of the window that does not fit its widget, one line each.
std::vector<std::string> CutTexts(QWidget& window) {
    std::vector<std::string> cut;
    auto report = [&](QWidget* widget, const QString& text, int needed, int has) {
        cut.push_back(QString("%1: %2 %3 \"%4\" needs %5 pixels, has %6")
                          .arg(window.objectName(), widget->metaObject()->className(), widget->objectName(), text)
                          .arg(needed)
                          .arg(has)
                          .toStdString());
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window)) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
            const QString text = label->buddy() != nullptr ? Shown(label->text()) : label->text();
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height()) report(label, text, needed, label->height());
            } else {
                const int needed = WidestLine(label->fontMetrics(), text);
                if (needed > room.width()) report(label, text, needed, room.width());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty()) continue;
            const int needed = button->sizeHint().width();
            if (needed > button->width()) report(button, Shown(button->text()), needed, button->width());
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            const int needed = frame->fontMetrics().horizontalAdvance(Shown(frame->title())) + 16;
            if (needed > frame->width()) report(frame, Shown(frame->title()), needed, frame->width());
        }
    }
    return cut;
}

void SavePicture(QWidget& widget, const char* language, const QString& name) {
    const char* prefix = std::getenv("QUILLABY_TEXT_SHOTS");
    if (prefix != nullptr) widget.grab().save(QString("%1-%2-%3.png").arg(prefix, language, name));
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

class TextsFit : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const QString language = QString::fromLatin1(GetParam());
        if (language == "pseudo") {
            InstallTranslations(*qApp, QStringLiteral("en"), QString());
            pseudo_ = std::make_unique<PseudoTranslator>();
            QCoreApplication::installTranslator(pseudo_.get());
        } else {
            ASSERT_TRUE(InstallTranslations(*qApp, language, QStringLiteral(QUILLABY_TRANSLATIONS))) << GetParam();
        }
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        if (pseudo_) QCoreApplication::removeTranslator(pseudo_.get());
        InstallTranslations(*qApp, QStringLiteral("en"), QString());
        Ui::SetTranslator(nullptr);
        Ui::SetStandardSetTranslator(nullptr);
    }

    // Shows the window as the program does, lets its layout settle and collects the cuts.
    std::vector<std::string> Opened(QWidget& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::processEvents();
        std::vector<std::string> cut = CutTexts(dialog);
        SavePicture(dialog, GetParam(), dialog.objectName());
        dialog.close();
        return cut;
    }

    std::unique_ptr<PseudoTranslator> pseudo_;
};

TEST_P(TextsFit, OnTheStartUpScreen) {
    // The smallest window the game allows is the hardest case for the start-up buttons.
    window->resize(window->minimumSizeHint());
    QApplication::processEvents();
    std::vector<std::string> cut;
    for (const char* name : {"cmdSplash_0", "cmdSplash_1", "cmdSplash_2"}) {
        auto* button = window->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << name;
        // Never smaller than the layout's own size, never narrower than the caption.
        EXPECT_GE(button->width(), 160) << name;
        EXPECT_GE(button->height(), 64) << name;
        if (button->sizeHint().width() > button->width())
            cut.push_back(std::string(name) + " \"" + button->text().toStdString() + "\" needs " +
                          std::to_string(button->sizeHint().width()) + " pixels, has " + std::to_string(button->width()));
    }
    // The buttons stand side by side without overlapping, and the panel starts left of the first.
    auto place = [&](int i) { return window->findChild<QPushButton*>(QString("cmdSplash_%1").arg(i))->geometry(); };
    EXPECT_LE(place(0).right(), place(1).left());
    EXPECT_LE(place(1).right(), place(2).left());
    // and all three inside the window, even the smallest one.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(window->view()->rect().contains(place(i))) << GetParam() << " cmdSplash_" << i << " stands outside the window";
    EXPECT_LE(ctx->view.InfoPanelLeft, place(0).left());
    EXPECT_TRUE(cut.empty()) << GetParam() << "\n" << Lines(cut);
    SavePicture(*window, GetParam(), "startup");
}

TEST_P(TextsFit, InTheGameMenuAndAMessageBox) {
    StartPlaying();
    SavePicture(*window, GetParam(), "level");
    QMenu* game = window->findChild<QMenu*>("mnuGame");
    ASSERT_NE(game, nullptr);
    game->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    SavePicture(*game, GetParam(), "gamemenu");
    game->close();
    // A question as the game asks it, with Qt's own Yes and No in the player's language.
    QMessageBox box(QMessageBox::Question, "Quillaby", QString::fromStdString(Ui::Tr(kAbandonGameQuestion)),
                    QMessageBox::Yes | QMessageBox::No, window.get());
    box.setObjectName("question");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    std::vector<std::string> cut = CutTexts(box);
    SavePicture(box, GetParam(), "question");
    box.close();
    EXPECT_TRUE(cut.empty()) << GetParam() << "\n" << Lines(cut);
}

TEST_P(TextsFit, InTheEditorsDialogs) {
    std::vector<std::string> cut;
    auto add = [&](std::vector<std::string> more) { cut.insert(cut.end(), more.begin(), more.end()); };
    frmLevel level(*ctx, window.get());
    add(Opened(level));
    frmResize resize(*ctx, window.get());
    add(Opened(resize));
    for (int style = 0; style < 3; ++style) {
        frmStyle colours(*ctx, style, window.get());
        add(Opened(colours));
    }
    EXPECT_TRUE(cut.empty()) << GetParam() << "\n" << Lines(cut);
}

// A level's hint is read on the status area beside the board, whose few lines are all it has:
// every hint of the standard set, in the player's language, fits there whole.
TEST_P(TextsFit, TheStandardSetsHintsInTheStatusArea) {
    if (std::string(GetParam()) == "pseudo") GTEST_SKIP() << "its tail of accents is one word no line could wrap";
    StartPlaying();
    const TextRect area = ctx->display.StatusRect;
    LevelSet set;
    ASSERT_TRUE(ReadLevelSet(set, ctx->services, JoinPath(QUILLABY_DATA, "Default.qby")));
    set.StandardSetPath = set.SetPath;
    std::vector<std::string> cut;
    for (std::size_t level = 1; level <= set.Levels.size(); ++level) {
        const std::string hint = Cp1252ToUtf8(ReadFieldFromText(set.Levels[level - 1], "hint", kMaxFieldLength));
        if (hint.empty()) continue;
        const std::string shown = HintSignText(set, hint);
        const TextRect needed = ctx->textDrawer->DrawText(ctx->window, shown, area,
                                                          text_format::WordBreak | text_format::NoPrefix | text_format::CalculateRect,
                                                          StatusTextStyle());
        if (needed.Height() > area.Height() || needed.Width() > area.Width())
            cut.push_back("level " + std::to_string(level) + " \"" + shown + "\" needs " + std::to_string(needed.Width()) + " x " +
                          std::to_string(needed.Height()) + " pixels, has " + std::to_string(area.Width()) + " x " +
                          std::to_string(area.Height()));
    }
    EXPECT_TRUE(cut.empty()) << GetParam() << "\n" << Lines(cut);
}

TEST_P(TextsFit, InTheGamesDialogs) {
    std::vector<std::string> cut;
    auto add = [&](std::vector<std::string> more) { cut.insert(cut.end(), more.begin(), more.end()); };
    frmControls controls(*ctx, window.get());
    add(Opened(controls));
    const QIcon icon(QString(QUILLABY_DATA) + "/icons/quillaby.png");
    frmAbout about(services, "https://quillaby.example.org/", icon, window.get());
    add(Opened(about));
    FixedNumberGrouping grouping(",");
    HighScoreTable table{};
    table[0] = {"Ann", 1234567};
    const int row = InsertHighScore(table, {12000, false, "x", "x"});
    frmHighScores entering(table, row, services, *storage, grouping, icon, window.get());
    add(Opened(entering));
    frmHighScores shown(table, -1, services, *storage, grouping, icon, window.get());
    add(Opened(shown));
    WriteSetting(*storage, "Saved Games", "Name 1", "Sunday afternoon");
    WriteSetting(*storage, "Saved Games", "Data 1", "1|3|0|0|", true);
    for (LoadSaveMode mode : {LoadSaveMode::SaveGame, LoadSaveMode::LoadGame}) {
        SavedGames saved;
        LoadSaveDialog logic(mode, services, *storage, saved, GameMode::LevelComplete, {});
        ASSERT_TRUE(logic.Open());
        frmSave save(logic, window.get());
        add(Opened(save));
    }
    frmHelp help(HelpPagePath(QUILLABY_DATA, Ui::Language()), window.get());
    add(Opened(help));
    EXPECT_TRUE(cut.empty()) << GetParam() << "\n" << Lines(cut);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("en", "de", "fr", "pseudo"),
                         [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

// The language follows the desktop's list of preferences, the first the game ships; a choice
// in the options wins; anything else is English.
TEST(LanguageChoice, FollowsTheDesktopUnlessChosen) {
    struct Case {
        const char* choice;
        const char* desktop;
        const char* shown;
    };
    const Case cases[] = {
        {"", "de_DE", "de"}, {"", "fr_CA", "fr"}, {"", "ja_JP", "en"}, {"", "en_GB", "en"},
        {"en", "de_DE", "en"}, {"fr", "de_DE", "fr"}, {"DE", "en_US", "de"}, {"xx", "fr_FR", "fr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveLanguage(QString::fromLatin1(c.choice), QLocale(QString::fromLatin1(c.desktop))).toStdString(),
                  c.shown)
            << "choice '" << c.choice << "', desktop " << c.desktop;
}

}  // namespace
