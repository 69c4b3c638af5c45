#include "display/info_bar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/bar_text.h"
#include "display/draw_tile.h"
#include "game/board.h"
#include "shell/context.h"

namespace {

constexpr Pixel kStatusColour = Rgb(255, 204, 153);
constexpr int kStatusPoints = 9;

constexpr int kPileCode = 10;       // a banana pile of 0 bananas; + n for n bananas
constexpr int kClockCode = 70;      // the ExtraTime clock
constexpr int kApeFaceCode = 45;    // drawn as an icon: the mood follows the mode
constexpr int kFaceSize = 28, kFaceHeight = 30;
constexpr int kKeyWidth = 31, kKeyHeight = 15, kKeyX = 199, kKeyY = 208;
constexpr int kKeyColours = 5;

// LevelIntro to LevelComplete: a level being played, paused or just ended.
bool LevelOnShow(GameMode mode) { return mode >= GameMode::LevelIntro && mode <= GameMode::LevelComplete; }
bool GameEnded(GameMode mode) { return mode == GameMode::GameOver || mode == GameMode::SetComplete; }

void CopyOpaque(Context& ctx, int x, int y, int w, int h, int sx, int sy) {
    BitBlt(ctx.window, x, y, w, h, ctx.sheets.colour, sx, sy, RasterOp::SrcCopy);
}

class InfoBarDraw {
public:
    InfoBarDraw(Context& ctx, bool full)
        : ctx_(ctx), cache_(ctx.display.InfoBarCache), full_(full), p_(ctx.view.InfoPanelLeft),
          w_(ctx.view.InfoPanelWidth), pos_(ctx.display.InfoBarPosition), h_(ctx.display.ScaleHeight) {}

    void Run() {
        const GameMode mode = ctx_.Mode;
        if (mode != GameMode::Editing && mode != GameMode::Idle) {
            if (LevelOnShow(mode)) {
                if (ctx_.Game.InBonusLevel) BonusCount(); else ApeCountsAndLives();
            }
            if (GameEnded(mode) && full_) EndOfGameHeading();
            Time();
            Score();
        }
        StatusArea();
    }

private:
    bool Changed(int now, int& cached) {
        const bool changed = full_ || now != cached;
        cached = now;
        return changed;
    }

    void Write(const std::string& text, int x, int y, int field, bool rightAlign = false) {
        DrawBarText(ctx_, ctx_.window, text, x, y, field, rightAlign, false);
    }

    void BonusCount() {
        if (full_) CopyOpaque(ctx_, pos_ == 2 ? p_ + w_ - 138 : p_, 12, 138, 15, 354, 220);
        if (!Changed(ctx_.Game.BonusCatch, cache_.BonusCatch)) return;
        const int y = pos_ == 2 ? 8 : 67;
        if (full_) DrawTile(ctx_, ctx_.window, kPileCode, FloorLayer, p_, y - 3, TileDrawMode::Plain);
        Write(std::to_string(ctx_.Game.BonusCatch), p_ + 40, y, 100);
    }

    void ApeCountsAndLives() {
        const GameState& game = ctx_.Game;
        int x = p_, y = 8;
        for (int i = 0; i < 4; ++i) {
            if (pos_ != 2) {
                x = p_;
                y = 14 + 36 * i;
            }
            if (full_) CopyOpaque(ctx_, x, y - 3, kFaceSize, kFaceHeight, kFaceSize * i, 0);
            int pile = 0;
            if (i >= 1 && (pos_ == 2 || full_))
                pile = DrawTile(ctx_, ctx_.window, kPileCode + i, FloorLayer, x + 28, y - 3,
                                full_ ? TileDrawMode::Plain : TileDrawMode::Measure);
            x += pos_ == 2 ? 28 + pile + 6 : 28 + 30 + 6;
            const int count = game.ApeCounts[static_cast<std::size_t>(i)];
            if (Changed(count, cache_.ApeCounts[static_cast<std::size_t>(i)])) Write(std::to_string(count), x, y, 38);
            if (pos_ == 2) x += 50;
        }
        if (!Changed(game.Lives, cache_.Lives)) return;
        if (pos_ == 2) {
            x = p_ + w_ - 54;
        } else {
            x = p_;
            y = 180;
        }
        if (full_) {
            if (game.CheatFlags & 1) CopyOpaque(ctx_, x, y - 3, 23, 30, 461, 0);
            else CopyOpaque(ctx_, x, y - 3, 28, 30, 0, 118);
        }
        Write(std::to_string(game.Lives), x + 40, y, 18);
    }

    void EndOfGameHeading() {
        int y = 8;
        if (pos_ != 2) {
            DrawTile(ctx_, ctx_.window, kApeFaceCode, ObjectLayer, p_ + (w_ - 36) / 2, 8, TileDrawMode::Icon);
            y = 52;
        }
        DrawTitleLogo(ctx_, p_ + w_ / 2, y, logo::CentreX | (pos_ != 2 ? logo::Stacked : 0));
    }

    void Time() {
        const int x = p_, y = pos_ == 2 ? h_ - 32 : 230;
        if (LevelOnShow(ctx_.Mode)) {
            const int seconds = static_cast<int>(std::floor(ctx_.Game.TimeLeft / 4.0));
            if (!Changed(seconds, cache_.Seconds)) return;
            if (full_) DrawTile(ctx_, ctx_.window, kClockCode, FloorLayer, x, y - 3, TileDrawMode::Plain);
            Write(TimeText(seconds), x + 40, y, 102);
        } else if (GameEnded(ctx_.Mode) && pos_ == 2) {
            DrawTile(ctx_, ctx_.window, kApeFaceCode, ObjectLayer, x, y - 6, TileDrawMode::Icon);
        }
    }

    void Score() {
        const long long score = ctx_.Game.Score;
        if (!full_ && score == cache_.Score) return;
        cache_.Score = score;
        if (pos_ == 2) Write(ScoreText(score), p_ + w_ - 138, h_ - 32, 138, true);
        else Write(ScoreText(score), p_, h_ - 44, 138);
    }

    void StatusArea() {
        const std::string& text = ctx_.Status.StatusText;
        const int keys = ctx_.Game.KeysHeld;
        if (!full_ && keys == cache_.KeysHeld && text == cache_.StatusText) return;
        const TextRect r = ctx_.display.StatusRect;
        ctx_.window.FillRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1, kBlackPixel);
        const bool playing = ctx_.Mode != GameMode::Editing && ctx_.Mode != GameMode::Idle;
        if (!text.empty()) {
            unsigned format = text_format::WordBreak | text_format::NoPrefix;
            if (pos_ == 2 && playing) format |= text_format::Centre;
            ctx_.textDrawer->DrawText(ctx_.window, text, r, format, TextStyle{kStatusPoints, true, kStatusColour});
        } else if (LevelOnShow(ctx_.Mode) && keys != 0) {
            Keys(keys, r);
        }
        cache_.KeysHeld = keys;
        cache_.StatusText = text;
    }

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
            BitBlt(ctx_.window, x, y, kKeyWidth, kKeyHeight, ctx_.sheets.colour, kKeyX + kKeyWidth * j, kKeyY,
                   RasterOp::SrcPaint);
            ++k;
        }
    }

    Context& ctx_;
    InfoBarValues& cache_;
    const bool full_;
    const int p_, w_, pos_, h_;
};

}  // namespace

std::string TimeText(int seconds) {
    if (seconds < 0) return "----";
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string ScoreText(long long score) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%07lld", score < 0 ? "-" : "", std::llabs(score));
    return text;
}

void DrawInfoBar(Context& ctx, int full) {
    InfoBarDraw(ctx, full != 0).Run();
}

void SetStatusRect(Context& ctx) {
    const int p = ctx.view.InfoPanelLeft, w = ctx.view.InfoPanelWidth, h = ctx.display.ScaleHeight;
    TextRect& r = ctx.display.StatusRect;
    switch (ctx.Mode) {
        case GameMode::Editing: r = {p, h - 48, p + w - 12, h}; break;
        case GameMode::Idle: r = {p, ctx.display.SplashPanelTop + 80, p + w - 12, ctx.display.cmdSplash[0].Top - 12}; break;
        default:
            if (ctx.display.InfoBarPosition == 2) r = {p + 150, h - 34, p + w - 150, h};
            else r = {p, h - 120, p + w - 12, h - 56};
            break;
    }
}
