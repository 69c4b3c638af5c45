/*
 * Normalizes a level's map and checks it before play. CheckLevel pads or trims the map to Width ×
 * Height, turns filler back to '.', drops multi-cell objects that overlap earlier ones, spreads
 * each remaining object's filler over its footprint and keeps only the first player. When given a
 * Services pointer, it also warns about and refuses a level that has no player, has bananas shared
 * equally, has no ape or at least 100 apes, or has fewer bananas than apes. CountApesAndBananas
 * supplies both those checks and the statistics line, whose ratio RatioText rounds.
 */
#include "levels/validation.h"

#include <algorithm>
#include <vector>

#include "game/board.h"
#include "levels/level_record.h"
#include "platform/services.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

int Count(const std::string& map, char c) { return static_cast<int>(std::count(map.begin(), map.end(), c)); }


// bananas ÷ apes to two decimals, halves to even, in its shortest form.
std::string RatioText(int bananas, int apes) {
    // Example: 7 bananas and 3 apes give 700 / 3 = 233, remainder 1, which is under half, so
    // "2.33". With 1 banana and 8 apes the result is 12 with remainder 4, exactly half, and 12 is
    // even, so it stays "0.12".
    long long hundredths = (static_cast<long long>(bananas) * 100) / apes;
    long long remainder = (static_cast<long long>(bananas) * 100) % apes;
    if (remainder * 2 > apes || (remainder * 2 == apes && hundredths % 2 == 1)) ++hundredths;
    std::string text = DecimalText(hundredths / 100);
    long long fraction = hundredths % 100;
    // Trailing zeros are dropped: 150 hundredths gives "1.5" and 200 gives "2".
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

// A hand-written map can overlap two multi-cell objects; the board could not hold both, as
// each cell keeps one continuation marker. Going in reading order, an object whose footprint
// meets one kept before it is dropped, so the first one written wins. A map without such
// overlaps comes back unchanged; objects that stick out are left for SpreadObjects, and a
// second player, which CheckLevel removes anyway, takes no room.
std::string DropOverlappingObjects(const LevelRecord& level, std::string map) {
    const int width = level.Width, height = level.Height;
    if (width <= 0 || height <= 0) return map;
    std::vector<bool> taken(map.size(), false);
    bool playerKept = false;
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i] == '@' && playerKept) continue;
        CellSize size = Footprint(TileForChar(map[i], ObjectLayer));
        if (size.w * size.h <= 1) continue;
        int column = static_cast<int>(i % static_cast<std::size_t>(width));
        int row = static_cast<int>(i / static_cast<std::size_t>(width));
        if (column + size.w > width || row + size.h > height) continue;
        // each walks the footprint row by row and returns false as soon as visit does. With a test
        // it checks that every cell is free; with a visitor that always returns true it marks
        // every cell.
        auto each = [&](auto visit) {
            for (int r = row; r < row + size.h; ++r)
                for (int c = column; c < column + size.w; ++c) {
                    std::size_t cell = static_cast<std::size_t>(r * width + c);
                    if (cell < map.size() && !visit(cell)) return false;
                }
            return true;
        };
        if (each([&](std::size_t cell) { return !taken[cell]; })) {
            each([&](std::size_t cell) { return taken[cell] = true; });
            playerKept = playerKept || map[i] == '@';
        } else {
            // Only the top-left character is cleared. When called from CheckLevel, filler has
            // already been turned into '.', so nothing of the dropped object remains.
            map[i] = '.';
        }
    }
    return map;
}

}  // namespace

std::string SpreadObjects(const LevelRecord& level, std::string map, char filler) {
    const int width = level.Width, height = level.Height;
    if (width <= 0 || height <= 0) return map;
    for (int code = 33; code <= 126; ++code) {
        const char character = static_cast<char>(code);
        CellSize size = Footprint(TileForChar(character, ObjectLayer));
        if (size.w * size.h <= 1 || map.find(character) == std::string::npos) continue;
        // The scan runs backwards because, with filler 0, the character itself is written into
        // later cells; a forward scan would meet those copies again as new objects.
        for (std::size_t i = map.size(); i-- > 0;) {
            if (map[i] != character) continue;
            int column = static_cast<int>(i % static_cast<std::size_t>(width));
            int row = static_cast<int>(i / static_cast<std::size_t>(width));
            // An object whose footprint does not fit is removed, e.g. a 2-wide object in the last
            // column.
            if (column + size.w > width || row + size.h > height) {
                map[i] = '.';
                continue;
            }
            for (int r = row; r < row + size.h; ++r)
                for (int c = column; c < column + size.w; ++c)
                    if ((r != row || c != column) && static_cast<std::size_t>(r * width + c) < map.size())
                        map[static_cast<std::size_t>(r * width + c)] = filler ? filler : character;
        }
    }
    return map;
}

ApeBananaCount CountApesAndBananas(const LevelRecord& level) {
    const std::string& map = level.Map;
    ApeBananaCount count;
    // 'A', 'b' and 'B' each count as one ape and add one, two and three bananas; '%', '&' and '$'
    // add one, two and three bananas with no ape.
    int holdingOne = Count(map, 'A'), holdingTwo = Count(map, 'b'), holdingThree = Count(map, 'B');
    count.apes = Count(map, 'a') + holdingOne + holdingTwo + holdingThree;
    count.bananas = Count(map, '1') + Count(map, '%') + holdingOne +
                    2 * (Count(map, '2') + Count(map, '&') + holdingTwo) +
                    3 * (Count(map, '3') + Count(map, '$') + holdingThree);
    // True only when every ape is of one holding kind: three 'b' apes trip it, but one plain 'a'
    // among them does not.
    count.equallyDistributed =
        count.apes > 0 && (holdingOne == count.apes || holdingTwo == count.apes || holdingThree == count.apes);
    return count;
}

bool CheckLevel(LevelRecord& level, Services* report) {
    // A negative product is clamped to 0, so resize never gets a wrapped size.
    const std::size_t cells = static_cast<std::size_t>(std::max(0, level.Width * level.Height));
    level.Map.resize(cells, '.');
    // Old filler is cleared first so that SpreadObjects rebuilds it from the surviving objects
    // alone; filler left by a moved or dropped object would otherwise stay.
    std::replace(level.Map.begin(), level.Map.end(), kFillerChar, '.');
    level.Map = DropOverlappingObjects(level, std::move(level.Map));
    level.Map = SpreadObjects(level, std::move(level.Map), kFillerChar);

    std::size_t player = level.Map.find('@');
    // Every '@' after the first in reading order becomes '.'.
    if (player != std::string::npos)
        std::replace(level.Map.begin() + static_cast<std::ptrdiff_t>(player) + 1, level.Map.end(), '@', '.');
    // Without a report the level is only normalized and always passes.
    if (!report) return true;

    auto refuse = [&](const char* message) {
        Inform(*report, Ui::Tr(message), MessageIcon::Warning);
        return false;
    };
    // The checks run in this order, and only the first failure is reported.
    if (player == std::string::npos) return refuse(Ui::Mark("A level must include a player."));
    ApeBananaCount count = CountApesAndBananas(level);
    if (count.equallyDistributed)
        return refuse(Ui::Mark("The bananas must not be equally distributed between the apes when a level begins."));
    if (count.apes == 0) return refuse(Ui::Mark("A level must include at least one ape."));
    if (count.apes >= 100) return refuse(Ui::Mark("Sorry, this level includes too many apes."));
    if (count.bananas < count.apes) return refuse(Ui::Mark("A level must include at least one banana for each ape."));
    return true;
}

std::string StatisticsLine(const LevelRecord& level) {
    ApeBananaCount count = CountApesAndBananas(level);
    const std::string apes = Ui::Format(count.apes == 1 ? Ui::Tr("%1 ape") : Ui::Tr("%1 apes"), {DecimalText(count.apes)});
    const std::string bananas =
        Ui::Format(count.bananas == 1 ? Ui::Tr("%1 banana") : Ui::Tr("%1 bananas"), {DecimalText(count.bananas)});
    std::string line = Ui::Format(Ui::Tr("This level includes %1 and %2"), {apes, bananas});
    // The ratio is skipped when either count is zero, which also keeps RatioText from dividing by
    // zero.
    if (count.apes > 0 && count.bananas > 0) {
        std::string ratio = RatioText(count.bananas, count.apes);
        // The singular form is used only for exactly "1"; "1.5" and "0.5" take the plural.
        line += Ui::Format(ratio == "1" ? Ui::Tr(" (%1 banana per ape)") : Ui::Tr(" (%1 bananas per ape)"), {ratio});
    }
    return line;
}
