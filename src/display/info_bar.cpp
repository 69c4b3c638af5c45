/*
 * Draws the information bar onto the window through an InfoBarDraw built afresh for each
 * DrawInfoBar call. Run chooses the sections from the game mode: the ape counts and lives (or the
 * bonus count on a bonus level) and the aided mark while a level is on show, the end-of-game
 * heading, the time and the score, and last the status area in every mode. Each value is checked
 * against screen.display.InfoBarCache and drawn only when it differs or the whole bar is drawn,
 * and the cache then takes the value. Position 2 lays the bar out as rows at the top and bottom of
 * the panel; every other position lays it out as a column. StatusArea writes into the rectangle
 * that SetStatusRect last placed.
 */
#include "display/info_bar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ui_text.h"
#include "display/bar_text.h"
#include "display/draw_tile.h"
#include "game/board.h"
#include "display/screen.h"
#include "game/game_world.h"

namespace {


constexpr int kPileCode = 10;       // a banana pile of 0 bananas; + n for n bananas
constexpr int kClockCode = 70;      // the ExtraTime clock
constexpr int kApeFaceCode = 45;    // drawn as an icon: the mood follows the mode
constexpr int kFaceSize = 28, kFaceHeight = 30;
// Key j of the five colours is the kKeyWidth-wide cell at kKeyX + kKeyWidth * j on the colour
// sheet, so key 2 starts at x 261.
constexpr int kKeyWidth = 31, kKeyHeight = 15, kKeyX = 199, kKeyY = 208;
constexpr int kKeyColours = 5;
// The mark of a game in which an aid (rewinding, a hint) was used, beside the lives; a level
// played alone from the levels window is marked as practice instead.
constexpr const char* kAidedMark = Ui::Mark("Aided");
constexpr const char* kPracticeMark = Ui::Mark("Practice");
constexpr int kAidedMarkWidth = 80;   // room for the longer "Practice" in every language

// LevelIntro to LevelComplete: a level being played, paused or just ended.
bool LevelOnShow(GameMode mode) { return mode >= GameMode::LevelIntro && mode <= GameMode::LevelComplete; }
// GameOver and SetComplete: the modes in which the heading and the ape-face icon replace the
// level's values.
bool GameEnded(GameMode mode) { return mode == GameMode::GameOver || mode == GameMode::SetComplete; }

// Copies straight from the colour sheet with no mask, so the whole rectangle, background included,
// replaces what the window held there.
void CopyOpaque(Screen& screen, int x, int y, int w, int h, int sx, int sy) {
    BitBlt(screen.window, x, y, w, h, screen.sheets.colour, sx, sy, RasterOp::SrcCopy);
}

class InfoBarDraw {
public:
    // The panel's left edge, its width, the bar position and the scaled height are read once here.
    // The object keeps references into screen, so it lives only for the one Run.
    InfoBarDraw(Screen& screen, bool full)
        : screen_(screen), world_(screen.World()), cache_(screen.display.InfoBarCache), full_(full), p_(screen.view.InfoPanelLeft),
          w_(screen.view.InfoPanelWidth), pos_(screen.display.InfoBarPosition), h_(screen.display.ScaleHeight) {}

    void Run() {
        const GameMode mode = world_.Mode;
        if (mode != GameMode::Editing && mode != GameMode::Idle) {
            if (LevelOnShow(mode)) {
                if (world_.Game.InBonusLevel) BonusCount(); else ApeCountsAndLives();
                AidedMark();
            }
            if (GameEnded(mode) && full_) EndOfGameHeading();
            Time();
            Score();
        }
        StatusArea();
    }

private:
    // True when drawing everything or when the value differs. The cache takes the new value in
    // both cases, so a full draw sets the baseline that later partial draws compare with. For
    // example, with cached 3, now 3 and full_ false, nothing is redrawn.
    bool Changed(int now, int& cached) {
        const bool changed = full_ || now != cached;
        cached = now;
        return changed;
    }

    // field is the width in pixels that DrawBarText gets for the value.
    void Write(const std::string& text, int x, int y, int field, bool rightAlign = false) {
        DrawBarText(screen_, screen_.window, text, x, y, field, rightAlign, false);
    }

    void BonusCount() {
        // In row layout the backdrop goes at the right end of the panel, 138 pixels in from its
        // right edge.
        if (full_) CopyOpaque(screen_, pos_ == 2 ? p_ + w_ - 138 : p_, 12, 138, 15, 354, 220);
        if (!Changed(world_.Game.BonusCatch, cache_.BonusCatch)) return;
        const int y = pos_ == 2 ? 8 : 67;
        if (full_) DrawTile(screen_, screen_.window, kPileCode, FloorLayer, p_, y - 3, TileDrawMode::Plain);
        Write(std::to_string(world_.Game.BonusCatch), p_ + 40, y, 100);
    }

    // Four ape faces, for apes holding 0 to 3 bananas, taken from the sheet 28 pixels apart. In
    // column layout each face starts a line at y = 14 + 36 * i. In row layout they run on along
    // one line. Face 0 has no pile, and piles 1 to 3 are drawn only in full.
    void ApeCountsAndLives() {
        const GameState& game = world_.Game;
        int x = p_, y = 8;
        for (int i = 0; i < 4; ++i) {
            if (pos_ != 2) {
                x = p_;
                y = 14 + 36 * i;
            }
            if (full_) CopyOpaque(screen_, x, y - 3, kFaceSize, kFaceHeight, kFaceSize * i, 0);
            int pile = 0;
            // In row layout a partial draw still measures the pile, so x advances exactly as it
            // did in the full draw. For example, a pile 20 wide moves x by 54 before the count and
            // by 50 after it.
            if (i >= 1 && (pos_ == 2 || full_))
                pile = DrawTile(screen_, screen_.window, kPileCode + i, FloorLayer, x + 28, y - 3,
                                full_ ? TileDrawMode::Plain : TileDrawMode::Measure);
            x += pos_ == 2 ? 28 + pile + 6 : 28 + 30 + 6;
            const int count = game.ApeCounts[static_cast<std::size_t>(i)];
            if (Changed(count, cache_.ApeCounts[static_cast<std::size_t>(i)])) Write(std::to_string(count), x, y, 38);
            if (pos_ == 2) x += 50;
        }
        // The lives share the cache test with their picture, so after a full draw they are
        // rewritten only when the count changes.
        if (!Changed(game.Lives, cache_.Lives)) return;
        if (pos_ == 2) {
            // Row layout puts the lives at the right end of the top line; column layout puts them
            // on their own line at y 180.
            x = p_ + w_ - 54;
        } else {
            x = p_;
            y = 180;
        }
        if (full_) {
            if (game.CheatFlags & 1) CopyOpaque(screen_, x, y - 3, 23, 30, 461, 0);
            else CopyOpaque(screen_, x, y - 3, 28, 30, 0, 118);
        }
        Write(std::to_string(game.Lives), x + 40, y, 18);
    }

    void AidedMark() {
        // Practice outranks aided. The cache stores this 0, 1 or 2 code rather than the two flags.
        const int mark = world_.Game.Practice ? 2 : world_.Game.Aided ? 1 : 0;
        if (!Changed(mark, cache_.Aided)) return;
        // Beside the lives: to their right in a column, to their left in a row.
        const int left = pos_ == 2 ? p_ + w_ - 58 - kAidedMarkWidth : p_ + 66;
        const int top = pos_ == 2 ? 8 : 180;
        const TextRect r{left, top, left + kAidedMarkWidth, top + 20};
        // The black fill also clears a mark that has been taken away, which is why the fill comes
        // before the test for mark 0.
        screen_.window.FillRect(r.left, r.top, r.right - r.left, r.bottom - r.top, kBlackPixel);
        if (mark != 0)
            screen_.textDrawer->DrawText(screen_.window, Ui::Tr(mark == 2 ? kPracticeMark : kAidedMark), r, text_format::NoPrefix,
                                         StatusTextStyle());
    }

    // Drawn only in full. In a column the ape face is centred above a stacked logo at y 52. In a
    // row only the logo is drawn here, and Time puts the face in the bottom corner.
    void EndOfGameHeading() {
        int y = 8;
        if (pos_ != 2) {
            DrawTile(screen_, screen_.window, kApeFaceCode, ObjectLayer, p_ + (w_ - 36) / 2, 8, TileDrawMode::Icon);
            y = 52;
        }
        DrawTitleLogo(screen_, p_ + w_ / 2, y, logo::CentreX | (pos_ != 2 ? logo::Stacked : 0));
    }

    void Time() {
        const int x = p_, y = pos_ == 2 ? h_ - 32 : 230;
        if (LevelOnShow(world_.Mode)) {
            // TimeLeft is divided by 4 and floored, so 239 gives 59 and the text reads 0:59.
            // Flooring keeps any negative TimeLeft negative, so -1 gives -1 and TimeText writes
            // "----". Because the cache holds whole seconds, the text is rewritten once per
            // second.
            const int seconds = static_cast<int>(std::floor(world_.Game.TimeLeft / 4.0));
            if (!Changed(seconds, cache_.Seconds)) return;
            if (full_) DrawTile(screen_, screen_.window, kClockCode, FloorLayer, x, y - 3, TileDrawMode::Plain);
            Write(TimeText(seconds), x + 40, y, 102);
        } else if (GameEnded(world_.Mode) && pos_ == 2) {
            DrawTile(screen_, screen_.window, kApeFaceCode, ObjectLayer, x, y - 6, TileDrawMode::Icon);
        }
    }

    void Score() {
        const long long score = world_.Game.Score;
        // Does the same test as Changed, but for a long long value.
        if (!full_ && score == cache_.Score) return;
        cache_.Score = score;
        // Row layout right-aligns the score in the bottom-right corner; column layout puts it 44
        // pixels above the bottom.
        if (pos_ == 2) Write(ScoreText(score), p_ + w_ - 138, h_ - 32, 138, true);
        else Write(ScoreText(score), p_, h_ - 44, 138);
    }

    void StatusArea() {
        const std::string& text = world_.Status.StatusText;
        const int keys = world_.Game.KeysHeld;
        // Redraws when either the message or the held keys changed. Both caches are brought up to
        // date at the end, whatever was drawn.
        if (!full_ && keys == cache_.KeysHeld && text == cache_.StatusText) return;
        const TextRect r = screen_.display.StatusRect;
        // The rectangle's right and bottom edges are inclusive here, hence the + 1.
        screen_.window.FillRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1, kBlackPixel);
        const bool playing = world_.Mode != GameMode::Editing && world_.Mode != GameMode::Idle;
        // A message takes the area even when keys are held. The keys are shown only while a level
        // is on show and no message is set.
        if (!text.empty()) {
            unsigned format = text_format::WordBreak | text_format::NoPrefix;
            if (pos_ == 2 && playing) format |= text_format::Centre;
            screen_.textDrawer->DrawText(screen_.window, text, r, format, StatusTextStyle());
        } else if (LevelOnShow(world_.Mode) && keys != 0) {
            Keys(keys, r);
        }
        cache_.KeysHeld = keys;
        cache_.StatusText = text;
    }

    // The held keys are counted first so that row layout can centre them. Each key takes 39
    // pixels: x = centre - 19 * held + 39 * k. For example, a rect 292 wide with two keys puts
    // them at left + 112 and left + 151. SrcPaint ORs each key onto the black the area was just
    // filled with.
    void Keys(int keys, const TextRect& r) {
        int held = 0;
        for (int j = 0; j < kKeyColours; ++j) held += (keys >> j) & 1;
        int k = 0;
        for (int j = 0; j < kKeyColours; ++j) {
            if (!((keys >> j) & 1)) continue;
            int x, y;
            if (pos_ == 2) {
                x = r.left + (r.right - r.left + 8) / 2 - 19 * held + 39 * k;
                y = r.top + 4;
            } else {
                x = r.left + 39 * (k % 3);   // three to a row
                y = r.top + 23 * (k / 3);
            }
            BitBlt(screen_.window, x, y, kKeyWidth, kKeyHeight, screen_.sheets.colour, kKeyX + kKeyWidth * j, kKeyY,
                   RasterOp::SrcPaint);
            ++k;
        }
    }

    Screen& screen_;
    const GameWorld& world_;
    // A reference into screen.display, so the values written here persist until the next call.
    InfoBarValues& cache_;
    const bool full_;
    const int p_, w_, pos_, h_;
};

}  // namespace

TextStyle StatusTextStyle() { return TextStyle{9, true, Rgb(255, 204, 153)}; }

// 125 seconds gives "2:05".
std::string TimeText(int seconds) {
    if (seconds < 0) return "----";
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The sign is written separately, so -42 gives "-0000042". Values of more than seven digits are
// written in full.
std::string ScoreText(long long score) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%07lld", score < 0 ? "-" : "", std::llabs(score));
    return text;
}

void DrawInfoBar(Screen& screen, int full) {
    // Any nonzero full draws everything.
    InfoBarDraw(screen, full != 0).Run();
}

// Editing puts the area in the bottom 48 pixels of the panel. Idle puts it between 80 pixels below
// the splash panel's top and 12 pixels above the first splash command. Otherwise row layout uses
// the bottom 34 pixels, leaving 150 pixels at each side for the time and the score, and column
// layout uses the band from h - 120 to h - 56.
void SetStatusRect(Screen& screen) {
    const GameWorld& world = screen.World();
    const int p = screen.view.InfoPanelLeft, w = screen.view.InfoPanelWidth, h = screen.display.ScaleHeight;
    TextRect& r = screen.display.StatusRect;
    switch (world.Mode) {
        case GameMode::Editing: r = {p, h - 48, p + w - 12, h}; break;
        case GameMode::Idle: r = {p, screen.display.SplashPanelTop + 80, p + w - 12, screen.display.cmdSplash[0].Top - 12}; break;
        default:
            if (screen.display.InfoBarPosition == 2) r = {p + 150, h - 34, p + w - 150, h};
            else r = {p, h - 120, p + w - 12, h - 56};
            break;
    }
}
