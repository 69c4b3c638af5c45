#pragma once
// A board built straight from a few map rows, in the middle of play: the rules of
// movement, creatures and apes are called directly, without the game step around them.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/tile_codes.h"
#include "test_context.h"

class MapTest : public ::testing::Test {
protected:
    // Builds the board from equal-length rows ("`" fills the other cells of a multi-cell
    // object) and sets up play: Playing, no grace or cooldown, the first player controlled.
    void Load(std::initializer_list<std::string> rows) { Load(std::vector<std::string>(rows)); }
    void Load(const std::vector<std::string>& rows) {
        std::string map;
        int width = 0, height = 0;
        for (const auto& row : rows) {
            width = static_cast<int>(row.size());
            map += row;
            ++height;
        }
        t.SetMap(width, height, map);
        ctx.board.Clear();
        BuildBoard(ctx, 0, 0, -1, -1);
        t.ctx.Requests = WorldRequests{};
        ctx.Status = {};

        GameState& g = ctx.Game;
        g = GameState{};
        ctx.Mode = GameMode::Playing;
        g.Tick = 0;
        g.StartGrace = 0;
        g.FeedCooldown = 0;
        g.Lives = 3;
        g.PlayerX = g.PlayerY = -1;
        for (int y = 0; y < height && g.PlayerX < 0; ++y)
            for (int x = 0; x < width && g.PlayerX < 0; ++x)
                if (IsPlayerKind(KindOf(Obj(x, y)))) SetPlayer(x, y);
        g.StartX = g.PlayerX;
        g.StartY = g.PlayerY;
        const char apes[] = "aAbB";
        for (int n = 0; n < 4; ++n)
            g.ApeCounts[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(std::count(map.begin(), map.end(), apes[n]));
    }

    void SetPlayer(int x, int y) {
        ctx.Game.PlayerX = static_cast<std::int16_t>(x);
        ctx.Game.PlayerY = static_cast<std::int16_t>(y);
    }
    void SetObj(int x, int y, int code) { ctx.board.At(ObjectLayer, x, y) = static_cast<std::uint8_t>(code); }
    void SetItem(int x, int y, int code) { ctx.board.At(FloorLayer, x, y) = static_cast<std::uint8_t>(code); }

    int Obj(int x, int y) const { return ctx.board.At(ObjectLayer, x, y); }
    int Item(int x, int y) const { return ctx.board.At(FloorLayer, x, y); }
    int Score() const { return ctx.Game.Score; }
    // The sounds the rules asked for (the shell would play them after the step).
    const std::vector<std::string>& Sounds() const { return t.ctx.Requests.Sounds; }
    bool Heard(const std::string& name) const {
        return std::find(Sounds().begin(), Sounds().end(), name) != Sounds().end();
    }
    const std::string& Status() const { return ctx.Status.StatusText; }

    TestContext t;
    Context& ctx = t.ctx;
};
