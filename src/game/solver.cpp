#include "game/solver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/game_step.h"
#include "game/game_world.h"
#include "game/input.h"
#include "game/tile_codes.h"

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;
constexpr int kMoveCount = static_cast<int>(sizeof(kSolverMoves) - 1);

// Every field of the game state, one by one, so that the padding between them never enters
// a stored state. A field added to GameState goes here too.
template <class Game, class Visit>
void ForGameFields(Game& g, Visit&& visit) {
    visit(g.Score); visit(g.Lives); visit(g.TimeLeft); visit(g.LevelScoreAtStart); visit(g.LevelLivesAtStart);
    visit(g.LevelTicks); visit(g.SkipDeclined); visit(g.KeysHeld); visit(g.BonusAwarded); visit(g.InBonusLevel);
    visit(g.Testing); visit(g.BonusCatch); visit(g.PlayerX); visit(g.PlayerY); visit(g.CatcherMove);
    visit(g.StartX); visit(g.StartY); visit(g.ApeCounts); visit(g.PlayerDown); visit(g.AttackerX);
    visit(g.AttackerY); visit(g.AttackDirection); visit(g.FeedCooldown); visit(g.StartGrace); visit(g.Tick);
    visit(g.TypedKeys.Chars); visit(g.TypedKeys.Length); visit(g.CheatFlags);
    for (auto& slot : g.FlyingSlots) {
        visit(slot.X); visit(slot.Y); visit(slot.Code); visit(slot.W); visit(slot.H);
    }
    visit(g.BonusSpacing); visit(g.Aided); visit(g.Practice);
}
static_assert(sizeof(GameState) == 212, "GameState changed: store its new fields in ForGameFields");

template <class Input, class Visit>
void ForInputFields(Input& in, Visit&& visit) {
    visit(in.HeldButtons); visit(in.Shift); visit(in.PointerX); visit(in.PointerY); visit(in.PointerOnBoard);
    visit(in.PointerCellX); visit(in.PointerCellY);
}

// A play state as bytes. First its plain form, the same length for every state of the level:
// the mode, the fields of the game state, the status line (its text by number in a table of
// the texts met), the generator, the input, the stamps' one value (or 256 when they differ),
// then the level's own cells of the terrain, the floor and the objects, and of the stamps when
// they differ. A state is stored as the runs of 8-byte words in which its plain form differs
// from the start's: a player's move changes a few words, so most states take some tens of bytes.
class StateCodec {
public:
    StateCodec(const PlayState& start, int width, int height)
        : width_(width), height_(height) {
        // More than the plain form needs, to learn its length.
        std::vector<std::uint64_t> scratch((sizeof(PlayState) + 4 * static_cast<std::size_t>(width * height)) / 8 + 8, 0);
        words_ = (WritePlain(start, scratch.data()) + 7) / 8;
        startPlain_.assign(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(words_));
        plain_.assign(words_, 0);
        stored_.resize(words_ * 9 + 16);
    }

    // The stored bytes of a state, valid until the next call.
    std::string_view Encode(const PlayState& s) {
        WritePlain(s, plain_.data());
        std::uint8_t* stored = stored_.data();
        std::size_t i = 0;
        while (i < words_) {
            const std::size_t same = i;
            while (i < words_ && plain_[i] == startPlain_[i]) ++i;
            if (i == words_) break;
            const std::size_t differ = i;
            while (i < words_ && plain_[i] != startPlain_[i]) ++i;
            PutCount(stored, differ - same);
            PutCount(stored, i - differ);
            std::memcpy(stored, plain_.data() + differ, (i - differ) * 8);
            stored += (i - differ) * 8;
        }
        return {reinterpret_cast<const char*>(stored_.data()), static_cast<std::size_t>(stored - stored_.data())};
    }

    // Fills a state that came from the start state (so that the cells outside the level are
    // the start's) from its stored bytes.
    void Decode(std::string_view bytes, PlayState& s) {
        plain_ = startPlain_;
        const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const auto* end = in + bytes.size();
        std::size_t i = 0;
        while (in < end) {
            i += GetCount(in);
            const std::size_t count = GetCount(in);
            std::memcpy(plain_.data() + i, in, count * 8);
            in += count * 8;
            i += count;
        }
        ReadPlain(reinterpret_cast<const std::uint8_t*>(plain_.data()), s);
    }

    std::size_t PlainBytes() const { return words_ * 8; }

private:
    static void PutCount(std::uint8_t*& out, std::size_t count) {
        for (; count >= 128; count >>= 7) *out++ = static_cast<std::uint8_t>(count | 128);
        *out++ = static_cast<std::uint8_t>(count);
    }
    static std::size_t GetCount(const std::uint8_t*& in) {
        std::size_t count = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t byte = *in++;
            count |= static_cast<std::size_t>(byte & 127) << shift;
            if (byte < 128) return count;
        }
    }

    // Writes the plain form; gives its length in bytes. The bytes past it in the last word stay 0.
    std::size_t WritePlain(const PlayState& s, std::uint64_t* words) {
        auto* const begin = reinterpret_cast<std::uint8_t*>(words);
        std::uint8_t* out = begin;
        const auto put = [&](const auto& value) {
            static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(value)>>);
            std::memcpy(out, &value, sizeof value);
            out += sizeof value;
        };
        put(static_cast<std::int8_t>(s.Mode));
        ForGameFields(s.Game, put);
        put(TextNumber(s.Status.StatusText));
        put(s.Status.StatusLifetime);
        put(s.rng);
        ForInputFields(s.input, put);
        const std::uint16_t stamp = OneStamp(s);
        put(stamp);
        const auto w = static_cast<std::size_t>(width_);
        for (int layer = 0; layer < 4; ++layer) {
            const bool zeros = layer == StampLayer && stamp != 256;
            for (int y = 0; y < height_; ++y, out += w) {
                if (zeros) std::memset(out, 0, w);
                else CopyRow(out, Row(s, layer, y), w);
            }
        }
        return static_cast<std::size_t>(out - begin);
    }

    void ReadPlain(const std::uint8_t* in, PlayState& s) const {
        const auto get = [&](auto& value) {
            std::memcpy(&value, in, sizeof value);
            in += sizeof value;
        };
        std::int8_t mode = 0;
        get(mode);
        s.Mode = static_cast<GameMode>(mode);
        ForGameFields(s.Game, get);
        std::uint32_t text = 0;
        get(text);
        s.Status.StatusText = texts_[text];
        get(s.Status.StatusLifetime);
        get(s.rng);
        ForInputFields(s.input, get);
        std::uint16_t stamp = 0;
        get(stamp);
        const auto w = static_cast<std::size_t>(width_);
        for (int layer = 0; layer < 4; ++layer)
            for (int y = 0; y < height_; ++y, in += w) {
                if (layer == StampLayer && stamp != 256) std::memset(Row(s, layer, y), stamp, w);
                else CopyRow(Row(s, layer, y), in, w);
            }
    }

    // The stamps' one value within the level, or 256 when they differ.
    std::uint16_t OneStamp(const PlayState& s) const {
        const std::uint8_t first = Row(s, StampLayer, 0)[0];
        for (int y = 0; y < height_; ++y) {
            const std::uint8_t* row = Row(s, StampLayer, y);
            for (int x = 0; x < width_; ++x)
                if (row[x] != first) return 256;
        }
        return first;
    }

    std::uint32_t TextNumber(const std::string& text) {
        if (text == lastText_) return lastTextNumber_;
        const auto found = textNumbers_.find(text);
        std::uint32_t number = 0;
        if (found != textNumbers_.end()) {
            number = found->second;
        } else {
            number = static_cast<std::uint32_t>(texts_.size());
            texts_.push_back(text);
            textNumbers_.emplace(text, number);
        }
        lastText_ = text;
        lastTextNumber_ = number;
        return number;
    }

    // A row of at most 40 cells, eight at a time: cheaper than a call for a few bytes.
    static void CopyRow(std::uint8_t* out, const std::uint8_t* in, std::size_t w) {
        std::size_t x = 0;
        for (; x + 8 <= w; x += 8) std::memcpy(out + x, in + x, 8);
        for (; x < w; ++x) out[x] = in[x];
    }

    static const std::uint8_t* Row(const PlayState& s, int layer, int y) {
        return s.board.layers[static_cast<std::size_t>(layer)].data() + static_cast<std::size_t>(y) * kBoardCells;
    }
    static std::uint8_t* Row(PlayState& s, int layer, int y) {
        return s.board.layers[static_cast<std::size_t>(layer)].data() + static_cast<std::size_t>(y) * kBoardCells;
    }

    int width_, height_;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> startPlain_, plain_;
    std::vector<std::uint8_t> stored_;
    std::vector<std::string> texts_;
    std::unordered_map<std::string, std::uint32_t> textNumbers_;
    std::string lastText_;
    std::uint32_t lastTextNumber_ = 0;
};

// 128 bits over a stored state: two multiplicative lanes, each finished with splitmix64's mixer.
struct WideHash {
    std::uint64_t a, b;
};

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

WideHash HashBytes(std::string_view bytes) {
    std::uint64_t a = 0x243F6A8885A308D3ull ^ bytes.size(), b = 0x13198A2E03707344ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        a = (a ^ word) * 0x9E3779B97F4A7C15ull;
        a ^= a >> 29;
        b = (b ^ word) * 0xC2B2AE3D27D4EB4Full;
        b ^= b >> 31;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    a = (a ^ tail) * 0x9E3779B97F4A7C15ull;
    b = (b ^ tail) * 0xC2B2AE3D27D4EB4Full;
    return {Mix(a), Mix(b ^ a)};
}

// The states seen: open addressing on the wide hash, each slot naming its state's number.
class SeenStates {
public:
    struct Slot {
        std::uint64_t a = 0;
        std::uint32_t b = 0;   // 96 bits in all: a false match is as likely as a lottery win
        std::uint32_t node = kNone;
    };

    // The state's number, and whether it is new (then it gets newNode).
    std::pair<std::uint32_t, bool> Insert(const WideHash& hash, std::uint32_t newNode) {
        std::size_t i = hash.a & (slots_.size() - 1);
        for (;; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.node == kNone) {
                slot = {hash.a, static_cast<std::uint32_t>(hash.b), newNode};
                ++count_;
                return {newNode, true};
            }
            if (slot.a == hash.a && slot.b == static_cast<std::uint32_t>(hash.b)) return {slot.node, false};
        }
    }
    bool NeedsToGrow() const { return (count_ + 1) * 2 > slots_.size(); }
    std::size_t BytesAfterGrowing() const { return slots_.size() * 2 * sizeof(Slot); }
    std::size_t Bytes() const { return slots_.size() * sizeof(Slot); }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.node == kNone) continue;
            std::size_t i = slot.a & (slots_.size() - 1);
            while (slots_[i].node != kNone) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = slot;
        }
    }

private:
    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::size_t count_ = 0;
};

// Encoded states waiting to be expanded, one breadth of the search.
struct Frontier {
    std::vector<char> bytes;
    std::vector<std::size_t> offsets;
    std::vector<std::uint32_t> nodes;
    void Clear() {
        bytes.clear();
        offsets.clear();
        nodes.clear();
    }
    void Add(std::uint32_t node, std::string_view encoded) {
        nodes.push_back(node);
        offsets.push_back(bytes.size());
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    std::size_t Bytes() const {
        return bytes.capacity() + offsets.capacity() * sizeof(std::size_t) + nodes.capacity() * sizeof(std::uint32_t);
    }
};

}  // namespace

void StepWithSolverMove(GameWorld& world, char move) {
    switch (move) {
        case 'L': GameStep(world, action::Left); break;
        case 'R': GameStep(world, action::Right); break;
        case 'U': GameStep(world, action::Up); break;
        case 'D': GameStep(world, action::Down); break;
        case 'G': GameStep(world, action::Grab); break;
        case 'P': GameStep(world, action::Drop); break;
        default: ClockTick(world, true); break;
    }
    world.Requests = WorldRequests{};   // nothing is carried out while searching
}

namespace {

// A state into the world for the next step: the fields beside the board and the level's own
// cells, which are all that steps within the level change.
void CopyLevelPart(PlayState& to, const PlayState& from, int width, int height) {
    to.Mode = from.Mode;
    to.Game = from.Game;
    to.Status = from.Status;
    to.rng = from.rng;
    to.input = from.input;
    // From the level's first cell to its last, in one piece: the cells beside the level in
    // between are the start's in both.
    const auto span = static_cast<std::size_t>((height - 1) * kBoardCells + width);
    for (std::size_t layer = 0; layer < 4; ++layer) std::memcpy(to.board.layers[layer].data(), from.board.layers[layer].data(), span);
}

bool IsWon(const PlayState& s) { return s.Mode == GameMode::LevelComplete && !s.Game.InBonusLevel; }

// What of a state cannot change how play goes on from it. States that differ only there are
// one state to the search, and every state it keeps has these parts made the same:
// - the score: steps only add to it, nothing reads it before the level ends;
// - the steps counted on the level: read only when a failed level offers to be skipped;
// - the status line: steps only write it;
// - the game clock beyond what the rules read of it: the time is counted and the shares are
//   tested on even steps and tortoises walk on odd ones, so only its parity counts, unless a
//   hole opens and closes by the clock's twenty-step cycle. The tick stamps only tell whether
//   a cell was visited in this step; after a whole step they all hold the step before, so they
//   are set to the step before the kept clock;
// - the player's pose: standing, walking and pushing, with or without a banana, only change
//   its picture; the rules ask only whether it holds a banana or is reaching for one, and its
//   facing, which orders where a grab looks first, is kept;
// - the random generator, when nothing that draws from it can change the board: no bee flies,
//   and every ape is boxed in by walls, bushes, fences or the level's edge on each side, which
//   no step ever changes. Such an ape draws its wandering but can never move; it stands with
//   its state back at 0 after each wander, whatever the draw.
struct StateReduction {
    bool dropRandom = false;
    int clockPeriod = 2;
};

bool BlocksForGood(const PlayState& s, int width, int height, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return true;
    return s.board.TerrainType(x, y) >= terrain::Wall;
}

// Whether an ape anchored at (x, y) can never take a step: every side it might step to holds
// terrain no mover but a player under "No clipping" enters.
bool ApeBoxedIn(const PlayState& s, int width, int height, int x, int y) {
    const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    for (int d = 0; d < 4; ++d) {
        bool blocked = false;
        for (int cy = 0; cy < 2 && !blocked; ++cy)
            for (int cx = 0; cx < 2 && !blocked; ++cx)
                blocked = BlocksForGood(s, width, height, x + dx[d] + cx, y + dy[d] + cy);
        if (!blocked) return false;
    }
    return true;
}

StateReduction ReductionFor(const PlayState& start, int width, int height) {
    StateReduction reduction;
    reduction.dropRandom = start.Game.CheatFlags == 0 && !start.Game.InBonusLevel;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (KindOf(start.board.At(FloorLayer, x, y)) == item::Hole) reduction.clockPeriod = 20;
            const int code = start.board.At(ObjectLayer, x, y);
            if (code < 10) continue;
            const int kind = KindOf(code);
            if (kind == obj::Bee || (IsApeKind(kind) && !ApeBoxedIn(start, width, height, x, y)))
                reduction.dropRandom = false;
        }
    return reduction;
}

// Makes the parts above the same in a state reached by a whole step of play.
void Reduce(PlayState& s, const StateReduction& reduction, int width, int height) {
    s.Game.Score = 0;
    s.Game.LevelTicks = 0;
    s.Status = StatusLine{};
    if (reduction.dropRandom) s.rng = Random{};
    if (s.Game.PlayerX >= 0 && s.Game.PlayerY >= 0) {
        std::uint8_t& player = s.board.At(ObjectLayer, s.Game.PlayerX, s.Game.PlayerY);
        const int kind = KindOf(player);
        if (IsPlayerKind(kind) && kind != obj::PlayerReaching)
            player = static_cast<std::uint8_t>(MakeCode(PlayerStandingKind(kind), StateOf(player)));
    }
    const auto before = static_cast<std::uint8_t>((s.Game.Tick + 59) % 60);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (s.board.At(StampLayer, x, y) != before) return;   // not after a whole step: keep the clock
    s.Game.Tick = static_cast<std::int16_t>(s.Game.Tick % reduction.clockPeriod);
    const auto kept = static_cast<std::uint8_t>((s.Game.Tick + 59) % 60);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) s.board.At(StampLayer, x, y) = kept;
}

// The share of states from which no won state can be reached, by walking the moves backwards
// from every won state.
double DeadEndShare(const std::vector<std::uint32_t>& edges, const std::vector<std::uint32_t>& won, std::size_t nodes) {
    std::vector<std::uint32_t> start(nodes + 1, 0);
    for (std::size_t from = 0; from * kMoveCount < edges.size(); ++from)
        for (int m = 0; m < kMoveCount; ++m) {
            const std::uint32_t to = edges[from * kMoveCount + static_cast<std::size_t>(m)];
            if (to != kNone && to != from) ++start[to + 1];
        }
    for (std::size_t i = 0; i < nodes; ++i) start[i + 1] += start[i];
    std::vector<std::uint32_t> sources(start[nodes]);
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t from = 0; from * kMoveCount < edges.size(); ++from)
        for (int m = 0; m < kMoveCount; ++m) {
            const std::uint32_t to = edges[from * kMoveCount + static_cast<std::size_t>(m)];
            if (to != kNone && to != from) sources[fill[to]++] = static_cast<std::uint32_t>(from);
        }
    std::vector<bool> canWin(nodes, false);
    std::vector<std::uint32_t> queue;
    for (const std::uint32_t node : won) {
        canWin[node] = true;
        queue.push_back(node);
    }
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (std::uint32_t k = start[queue[i]]; k < start[queue[i] + 1]; ++k)
            if (!canWin[sources[k]]) {
                canWin[sources[k]] = true;
                queue.push_back(sources[k]);
            }
    return nodes == 0 ? 0.0 : static_cast<double>(nodes - queue.size()) / static_cast<double>(nodes);
}

}  // namespace

const char* SolverResultName(SolverResult result) {
    switch (result) {
        case SolverResult::Won: return "won";
        case SolverResult::Impossible: return "impossible";
        default: return "unknown";
    }
}

SolverOutcome SolveFrom(GameWorld& world, const SolverLimits& limits) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };

    const PlayState start = world.Play();
    SolverOutcome outcome;
    if (IsWon(start)) {
        outcome.result = SolverResult::Won;
        outcome.states = 1;
        return outcome;
    }
    if (start.Mode != GameMode::Playing) {
        outcome.result = SolverResult::Impossible;
        outcome.states = 1;
        outcome.deadEnds = 1.0;
        return outcome;
    }

    StateCodec codec(start, world.Level.Width, world.Level.Height);
    const StateReduction reduction = ReductionFor(start, world.Level.Width, world.Level.Height);
    SeenStates seen;
    std::vector<std::uint32_t> parents{kNone};
    std::vector<std::uint8_t> moves{0};
    std::vector<std::uint32_t> edges;   // kMoveCount per state, in the order of the states' numbers
    std::vector<std::uint32_t> won;
    std::uint32_t firstWin = kNone;
    Frontier current, next;
    std::string_view encoded = codec.Encode(start);
    seen.Insert(HashBytes(encoded), 0);
    current.Add(0, encoded);

    const auto bytesInUse = [&] {
        return seen.Bytes() + parents.capacity() * sizeof(std::uint32_t) + moves.capacity() +
               edges.capacity() * sizeof(std::uint32_t) + current.Bytes() + next.Bytes() + won.capacity() * sizeof(std::uint32_t);
    };
    const std::size_t perStateEdges = limits.keepEdges ? kMoveCount * sizeof(std::uint32_t) : 0;
    bool stopped = false;
    auto lastProgress = began;
    std::size_t expanded = 0;
    PlayState parent = start;

    while (!current.nodes.empty() && !stopped) {
        next.Clear();
        for (std::size_t i = 0; i < current.nodes.size() && !stopped; ++i) {
            const std::uint32_t node = current.nodes[i];
            const std::size_t from = current.offsets[i];
            const std::size_t to = i + 1 < current.offsets.size() ? current.offsets[i + 1] : current.bytes.size();
            codec.Decode({current.bytes.data() + from, to - from}, parent);
            if (limits.keepEdges && edges.size() < (static_cast<std::size_t>(node) + 1) * kMoveCount)
                edges.resize((static_cast<std::size_t>(node) + 1) * kMoveCount, kNone);
            for (int m = 0; m < kMoveCount; ++m) {
                CopyLevelPart(world.Play(), parent, world.Level.Width, world.Level.Height);
                StepWithSolverMove(world, kSolverMoves[m]);
                // A move the game refuses (a grab with nothing to take) runs no step at all.
                if (world.Mode == parent.Mode && world.Game.Tick == parent.Game.Tick) {
                    if (limits.keepEdges) edges[static_cast<std::size_t>(node) * kMoveCount + static_cast<std::size_t>(m)] = node;
                    continue;
                }
                Reduce(world.Play(), reduction, world.Level.Width, world.Level.Height);
                encoded = codec.Encode(world.Play());
                if (seen.NeedsToGrow()) {
                    if (bytesInUse() + seen.BytesAfterGrowing() > limits.maxBytes) {
                        outcome.outOfMemory = true;
                        stopped = true;
                        break;
                    }
                    seen.Grow();
                }
                const auto newNode = static_cast<std::uint32_t>(parents.size());
                const auto [child, isNew] = seen.Insert(HashBytes(encoded), newNode);
                if (limits.keepEdges) edges[static_cast<std::size_t>(node) * kMoveCount + static_cast<std::size_t>(m)] = child;
                if (!isNew) continue;
                parents.push_back(node);
                moves.push_back(static_cast<std::uint8_t>(m));
                if (IsWon(world.Play())) {
                    won.push_back(child);
                    if (firstWin == kNone) firstWin = child;
                    if (!limits.exploreAll) {
                        stopped = true;
                        break;
                    }
                } else if (world.Mode == GameMode::Playing) {
                    next.Add(child, encoded);
                }
                const std::size_t stateBytes = sizeof(SeenStates::Slot) * 2 + sizeof(std::uint32_t) + 1 + perStateEdges;
                if ((limits.maxStates != 0 && parents.size() >= limits.maxStates) ||
                    bytesInUse() + stateBytes > limits.maxBytes) {
                    outcome.outOfMemory = true;
                    stopped = true;
                    break;
                }
            }
            if (++expanded % 256 == 0) {
                const auto now = Clock::now();
                if (limits.cancel && limits.cancel->load()) {
                    outcome.cancelled = true;
                    stopped = true;
                }
                if (limits.maxSeconds > 0 && elapsed() > limits.maxSeconds) {
                    outcome.outOfTime = true;
                    stopped = true;
                }
                if (limits.progress && now - lastProgress > std::chrono::milliseconds(50)) {
                    lastProgress = now;
                    limits.progress({parents.size(), elapsed()});
                }
            }
        }
        outcome.peakBytes = std::max(outcome.peakBytes, bytesInUse());
        std::swap(current, next);
    }
    world.Play() = start;

    outcome.states = parents.size();
    outcome.seconds = elapsed();
    outcome.bytesPerState = static_cast<double>(outcome.peakBytes) / static_cast<double>(outcome.states);
    const bool complete = !outcome.outOfMemory && !outcome.outOfTime && !outcome.cancelled;
    if (firstWin != kNone) {
        outcome.result = SolverResult::Won;
        for (std::uint32_t node = firstWin; node != 0; node = parents[node]) outcome.actions.push_back(kSolverMoves[moves[node]]);
        std::reverse(outcome.actions.begin(), outcome.actions.end());
    } else if (complete) {
        outcome.result = SolverResult::Impossible;
    }
    if (complete && limits.keepEdges && (firstWin == kNone || limits.exploreAll))
        outcome.deadEnds = DeadEndShare(edges, won, parents.size());
    return outcome;
}
