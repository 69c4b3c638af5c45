/*
 * Puts text boxes over the board view. ModeMessage picks up to three lines from the mode and the
 * game's flags. ShowOverlay measures the lines, centres a black box in the view and writes them in
 * it. ShowBanner writes one strip across the top or bottom of the view, and ShowModeMessage joins
 * the first two. A line's Size carries both its point size and its weight.
 */
#include "display/overlays.h"

#include "platform/services.h"

#include <algorithm>
#include <cstdlib>

#include "levels/level_set.h"
#include "display/screen.h"
#include "game/game_world.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

constexpr Pixel kOrange = Rgb(255, 154, 51);
constexpr Pixel kYellow = Rgb(255, 255, 0);
constexpr Pixel kCyan = Rgb(0, 255, 255);
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kRed = Rgb(255, 0, 0);
constexpr Pixel kGreen = Rgb(0, 255, 0);

constexpr int kMargin = 12;
constexpr unsigned kMeasure = text_format::CalculateRect | text_format::WordBreak | text_format::NoPrefix;
constexpr unsigned kDraw = text_format::Centre | text_format::WordBreak | text_format::NoPrefix;

// A line with size 0, or with only blanks for text, is left out and takes no room.
bool Present(const OverlayLine& line) { return line.Size != 0 && !TrimBlanks(line.Text).empty(); }

// The magnitude gives the point size, and only a positive size above 1 is bold: -9 gives 9-point
// plain, 11 gives 11-point bold.
TextStyle StyleOf(const OverlayLine& line) { return TextStyle{std::abs(line.Size), line.Size > 1, line.Colour}; }

// "Level 3" and "Easy Start", or "Level" and "3" for a level without a name.
// The word alone, and the word with the number as %1.
OverlayMessage Announcement(const Screen& screen, const std::string& word, const std::string& numbered) {
    const GameWorld& world = screen.World();
    const std::string number = std::to_string(world.Set.CurrentLevel);
    const std::string name = ShownLevelText(world.Set, world.Level.Name);
    // The second line's size is 14, so the name or number is larger than the orange first line.
    return {{name.empty() ? word : Ui::Format(numbered, {number}), kOrange, -9}, {name.empty() ? number : name, kYellow, 14}};
}

// A failed level can be taken back step by step as well as played again: "any key: try
// again" and the rewind key's name; nothing when rewinding is off or has no key.
OverlayLine RewindHint(const GameWorld& world) {
    const Controls& controls = world.controls;
    const int key = controls.KeyOf(kRewindControl);
    // Returns an empty line, which Present treats as absent.
    if (!controls.RewindAllowed || key == 0) return {};
    return {Ui::Format(Ui::Tr("any key: try again     %1: rewind"), {KeyName(key)}), kCyan, -9};
}

}  // namespace

OverlayMessage ModeMessage(const Screen& screen) {
    const GameWorld& world = screen.World();
    const GameMode mode = world.Mode;
    const GameState& game = world.Game;
    // Bonus levels and a completed set are handled before the testing and practice flags, so those
    // flags never change these messages.
    if (game.InBonusLevel || mode == GameMode::SetComplete) {
        if (mode == GameMode::SetComplete) {
            // The completed set is compared with the standard set's path, and only the standard
            // set gets the message naming the program.
            const bool standard = SamePath(world.Set.SetPath, world.Set.StandardSetPath);
            return {{Ui::Tr("Congratulations!"), kGreen, 9},
                    {standard ? Ui::Format(Ui::Tr("You have completed %1"), {kProgramTitle})
                              : Ui::Tr("You have completed this set of levels"),
                     kCyan, 11}};
        }
        if (mode == GameMode::LevelIntro) return {{Ui::Tr("Bonus Level"), kCyan, 14}, {}};
        if (mode == GameMode::LevelComplete) return {{Ui::Tr("End of Bonus Level"), kWhite, 11}, {}};
        return {};
    }
    if (game.Testing) {
        switch (mode) {
            case GameMode::LevelIntro: return Announcement(screen, Ui::Tr("Testing Level"), Ui::Tr("Testing Level %1"));
            case GameMode::LevelFailed:
                // Only a failed test offers the rewind hint. A test that ends in GameOver shows
                // the same two lines without it.
                return {{Ui::Tr("Testing Level"), kRed, -9}, {Ui::Tr("Level Failed"), kWhite, 11}, RewindHint(world)};
            case GameMode::GameOver: return {{Ui::Tr("Testing Level"), kRed, -9}, {Ui::Tr("Level Failed"), kWhite, 11}};
            case GameMode::LevelComplete: return {{Ui::Tr("Testing Level"), kGreen, -9}, {Ui::Tr("Level Complete"), kWhite, 11}};
            default: return {};
        }
    }
    if (game.Practice) {
        switch (mode) {
            case GameMode::LevelIntro: return Announcement(screen, Ui::Tr("Practice"), Ui::Tr("Practice: level %1"));
            case GameMode::LevelComplete:
                return {{Ui::Tr("Practice"), kGreen, -9}, {Ui::Tr("Level Complete"), kWhite, 11},
                        {Ui::Tr("any key: practise it again"), kCyan, -9}};
            // Modes not listed here fall through to the ordinary messages below.
            default: break;   // a failed level reads as in the game
        }
    }
    switch (mode) {
        case GameMode::LevelIntro: return Announcement(screen, Ui::Tr("Level"), Ui::Tr("Level %1"));
        case GameMode::LevelFailed: {
            OverlayLine hint = RewindHint(world);
            // The rewind hint, when there is one, takes the place of "Try again...".
            if (Present(hint)) return {{Ui::Tr("Level Failed"), kRed, 11}, std::move(hint)};
            return {{Ui::Tr("Level Failed"), kRed, 11}, {Ui::Tr("Try again..."), kWhite, 9}};
        }
        case GameMode::LevelComplete: return {{Ui::Tr("Congratulations!"), kGreen, 9}, {Ui::Tr("Level Complete"), kWhite, 11}};
        case GameMode::GameOver: return {{Ui::Tr("Game Over"), kRed, 20}, {}};
        default: return {};
    }
}

OverlayBox ShowOverlay(Screen& screen, const OverlayLine& title, const OverlayLine& second, const OverlayLine& third) {
    constexpr int kLines = 3;
    const ViewGeometry& v = screen.view;
    const OverlayLine* lines[kLines] = {&title, &second, &third};
    int widths[kLines] = {0, 0, 0}, heights[kLines] = {0, 0, 0};
    bool present[kLines] = {false, false, false};
    int shown = 0;
    for (int i = 0; i < kLines; ++i) {
        present[i] = Present(*lines[i]);
        if (!present[i]) continue;
        const TextRect measured =
            screen.textDrawer->DrawText(screen.window, lines[i]->Text, TextRect{0, 0, v.ViewWidth - 40, 0}, kMeasure,
                                     StyleOf(*lines[i]));
        heights[i] = measured.Height();
        widths[i] = measured.Width() + 1;
        ++shown;
    }
    const int widest = std::max({widths[0], widths[1], widths[2]});
    const int tall = heights[0] + heights[1] + heights[2];
    // With nothing to show, a default box is returned and nothing is drawn.
    if (widest == 0 || tall == 0) return {};

    OverlayBox box;
    box.Width = 40 + widest;
    box.Height = tall + kMargin * (shown + 1);
    box.Left = v.ViewLeft + (v.ViewWidth - box.Width) / 2;
    box.Top = v.ViewTop + (v.ViewHeight - box.Height) / 2;
    screen.window.FillRect(box.Left, box.Top, box.Width, box.Height, kBlackPixel);

    int top = box.Top + kMargin;
    for (int i = 0; i < kLines; ++i) {
        if (!present[i]) continue;
        // Each line is centred across the box's full width, in a band as tall as its measured
        // height.
        screen.textDrawer->DrawText(screen.window, lines[i]->Text,
                                 TextRect{box.Left, top, box.Left + box.Width, top + heights[i]}, kDraw,
                                 StyleOf(*lines[i]));
        top += heights[i] + kMargin;
    }
    return box;
}

void ShowBanner(Screen& screen) {
    const std::string& text = screen.display.Banner;
    const ViewGeometry& v = screen.view;
    // The ViewBoardHeight test also guards the division below.
    if (TrimBlanks(text).empty() || v.ViewWidth <= 0 || v.ViewBoardHeight <= 0) return;
    const TextStyle style{9, true, kYellow};
    const TextRect measured = screen.textDrawer->DrawText(screen.window, text, TextRect{0, 0, v.ViewWidth - 8, 0},
                                                          kMeasure, style);
    const int height = measured.Height() + 8;
    // Across the top of the view, or across its bottom while the player is in its upper half.
    const int playerY = v.ViewTop + ((kCellPixels * screen.World().Game.PlayerY - v.ScrollY) * v.ViewHeight) / v.ViewBoardHeight;
    // While the player is in the upper half of the view, the banner goes along its bottom, so the
    // banner never covers the player.
    const int top = playerY < v.ViewTop + v.ViewHeight / 2 ? v.ViewTop + v.ViewHeight - height : v.ViewTop;
    screen.window.FillRect(v.ViewLeft, top, v.ViewWidth, height, kBlackPixel);
    screen.textDrawer->DrawText(screen.window, text,
                                TextRect{v.ViewLeft + 4, top + 4, v.ViewLeft + v.ViewWidth - 4, top + height - 4}, kDraw,
                                style);
}

void ShowModeMessage(Screen& screen) {
    // Draws only when ModeMessage gave at least one present line.
    const OverlayMessage message = ModeMessage(screen);
    if (Present(message.Title) || Present(message.Second) || Present(message.Third))
        ShowOverlay(screen, message.Title, message.Second, message.Third);
}
