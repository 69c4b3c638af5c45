#include "game/play_state.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

// Eight bytes at a time, each word multiplied into the state and the whole finished with the
// splitmix64 mixer. The fields are fed one by one, never a struct's bytes whole, so that the
// padding between them cannot change the hash.
class Hasher {
public:
    void Add(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ull;
        state_ ^= state_ >> 29;
    }
    // Long runs (the board's layers) go through four lanes at once, which the processor
    // works on side by side, and the lanes are then fed in one after another.
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        Add(size);
        if (size >= 32) {
            std::uint64_t lanes[4] = {state_, state_ + 1, state_ + 2, state_ + 3};
            for (; size >= 32; bytes += 32, size -= 32) {
                for (int i = 0; i < 4; ++i) {
                    std::uint64_t word;
                    std::memcpy(&word, bytes + 8 * i, 8);
                    lanes[i] = (lanes[i] ^ word) * 0x9E3779B97F4A7C15ull;
                    lanes[i] ^= lanes[i] >> 29;
                }
            }
            for (const std::uint64_t lane : lanes) Add(lane);
        }
        for (; size >= 8; bytes += 8, size -= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            Add(word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes, size);
        Add(tail);
    }
    void AddText(std::string_view text) { AddBytes(text.data(), text.size()); }
    std::uint64_t Finish() const {
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_ = 0x243F6A8885A308D3ull;
};

// Sixteen bits each, packed four to a word.
template <typename... Values>
void AddShorts(Hasher& hasher, Values... values) {
    std::uint64_t word = 0;
    int filled = 0;
    for (const std::int64_t value : {static_cast<std::int64_t>(values)...}) {
        word = word << 16 | static_cast<std::uint16_t>(value);
        if (++filled == 4) {
            hasher.Add(word);
            word = 0;
            filled = 0;
        }
    }
    if (filled > 0) hasher.Add(word);
}

void AddGame(Hasher& h, const GameState& g) {
    h.Add(static_cast<std::uint32_t>(g.Score));
    h.Add(static_cast<std::uint32_t>(g.LevelScoreAtStart));
    h.Add(static_cast<std::uint32_t>(g.LevelTicks));
    h.Add(static_cast<std::uint32_t>(g.CheatFlags));
    AddShorts(h, g.Lives, g.TimeLeft, g.LevelLivesAtStart, g.SkipDeclined, g.KeysHeld, g.BonusAwarded,
              g.InBonusLevel, g.Testing, g.BonusCatch, g.PlayerX, g.PlayerY, g.CatcherMove, g.StartX, g.StartY,
              g.ApeCounts[0], g.ApeCounts[1], g.ApeCounts[2], g.ApeCounts[3], g.PlayerDown, g.AttackerX,
              g.AttackerY, g.AttackDirection, g.FeedCooldown, g.StartGrace, g.Tick, g.BonusSpacing, g.Aided,
              g.Practice);
    h.AddText(g.TypedKeys.View());
    for (const FlyingSlot& slot : g.FlyingSlots) AddShorts(h, slot.X, slot.Y, slot.Code, slot.W, slot.H);
}

}  // namespace

// Everything but the status line copies as plain bytes.
static_assert(std::is_trivially_copyable_v<GameState> && std::is_trivially_copyable_v<Board> &&
              std::is_trivially_copyable_v<Random> && std::is_trivially_copyable_v<InputState>);
// A field added to GameState goes into AddGame too; this size makes that hard to forget.
static_assert(sizeof(GameState) == 212, "GameState changed: hash its new fields in AddGame");

std::uint64_t HashPlayState(const PlayState& state) {
    Hasher h;
    h.Add(static_cast<std::uint64_t>(static_cast<int>(state.Mode)));
    AddGame(h, state.Game);
    for (const auto& layer : state.board.layers) h.AddBytes(layer.data(), layer.size());
    h.AddText(state.Status.StatusText);
    h.Add(static_cast<std::uint32_t>(state.Status.StatusLifetime));
    for (const std::uint32_t word : state.rng.State()) h.Add(word);
    const InputState& in = state.input;
    for (const int value : {in.HeldButtons, in.Shift, in.PointerX, in.PointerY, int{in.PointerOnBoard},
                            in.PointerCellX, in.PointerCellY})
        h.Add(static_cast<std::uint32_t>(value));
    return h.Finish();
}
