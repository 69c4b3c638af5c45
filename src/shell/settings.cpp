/*
 * Reads and writes single settings through SettingsStorage, optionally passing values through a
 * self-inverse byte substitution. Also parses yes/no words and separated list items. The
 * substitution table is built on first use and shared by every later call.
 */
#include "shell/settings.h"

#include <array>

#include "platform/text_utils.h"

namespace {

// Pairs up the 224 codes 32..255: each code is swapped with its partner. The pairing is
// a fixed shuffle so that the stored text does not read at a glance.
std::array<unsigned char, 256> BuildScrambleTable() {
    // Starts as the identity, so codes below 32, which are never paired, keep their value.
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    // Walk the codes in a fixed pseudo-random order and pair neighbours in that order.
    std::array<unsigned char, 224> order{};
    for (int i = 0; i < 224; ++i) order[static_cast<std::size_t>(i)] = static_cast<unsigned char>(32 + i);
    unsigned state = 0x51A7u;
    // A Fisher-Yates shuffle driven by a linear congruential generator with a fixed seed, so every
    // run builds the same table and stored text reads back.
    for (int i = 223; i > 0; --i) {
        state = state * 1103515245u + 12345u;
        int j = static_cast<int>((state >> 8) % static_cast<unsigned>(i + 1));
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    // Pairs positions 0-1, 2-3 and so on. 224 is even, so each code from 32 to 255 gets exactly
    // one partner, and applying the table twice gives the original.
    for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
        table[order[i]] = order[i + 1];
        table[order[i + 1]] = order[i];
    }
    return table;
}

const std::array<unsigned char, 256>& ScrambleTable() {
    // A function-local static, built once on the first call.
    static const auto table = BuildScrambleTable();
    return table;
}

}  // namespace

std::string ReadSetting(const SettingsStorage& storage, const std::string& section, const std::string& name,
                        bool scrambled) {
    auto value = storage.Read(section, name);
    // A value that is too long is treated like a missing one, and both give "" so the caller uses
    // its default.
    if (!value || value->size() > kMaxSettingLength) return "";
    return scrambled ? ScrambleText(*value) : *value;
}

bool WriteSetting(SettingsStorage& storage, const std::string& section, const std::string& name,
                  const std::string& value, bool scrambled) {
    return storage.WriteAll({StoredSetting(section, name, value, scrambled)});
}

SettingValue StoredSetting(const std::string& section, const std::string& name, const std::string& value,
                           bool scrambled) {
    // An empty value is stored as it is.
    return {section, name, scrambled && !value.empty() ? ScrambleText(value) : value};
}

std::string ScrambleText(std::string_view text) {
    const auto& table = ScrambleTable();
    std::string result(text);
    for (char& c : result) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return result;
}

bool ParseYesNo(std::string_view text, bool fallback) {
    double number = 0;
    // Text read as a number is true unless it is zero. Otherwise the words are compared after
    // trimming and lowering, so " Yes " is true and an unknown word gives the fallback.
    if (ReadNumber(text, &number)) return number != 0;
    std::string word = ToLower(TrimBlanks(text));
    for (const char* yes : {"on", "yes", "true", "y", "t", "+", "ok"})
        if (word == yes) return true;
    for (const char* no : {"off", "no", "false", "n", "f", "-", "none"})
        if (word == no) return false;
    return fallback;
}

std::string ListItem(int index, std::string_view list, char separator) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return "";
    std::size_t start = 0;
    // Skips index separators, and too few of them gives "". With ',' in "a, b ,c", item 2 is "c"
    // and item 1 is "b" after trimming.
    for (int i = 0; i < index; ++i) {
        std::size_t next = list.find(separator, start);
        if (next == std::string_view::npos) return "";
        start = next + 1;
    }
    std::size_t end = list.find(separator, start);
    return TrimBlanks(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}
