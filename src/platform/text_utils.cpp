/*
 * Trims, reads numbers from, shortens, splits, compares and searches 8-bit texts, with no shared
 * state. TrimWith is the one trimming loop behind CleanValue, TrimBlanks and TrimSpaces.
 * ReadNumber checks the whole shape of a number before std::from_chars reads it, and ParseNumber
 * and ParseWholeNumber clamp that value or return the fallback. Comparisons fold only the ASCII
 * letters A to Z, so bytes above 127 must match exactly.
 */
#include "platform/text_utils.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Control codes count as blanks along with the space, so tabs and line breaks are trimmed too.
bool IsBlank(unsigned char c) { return c <= 32; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

template <typename Strip>
std::string TrimWith(std::string_view text, Strip strip) {
    // Both ends move inwards until they reach a kept character; a text of blanks only meets in the
    // middle and gives an empty string.
    std::size_t begin = 0, end = text.size();
    while (begin < end && strip(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && strip(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::string CleanValue(std::string_view text) {
    return TrimWith(text, [](unsigned char c) { return c <= 32 || c == 160; });
}

std::string TrimBlanks(std::string_view text) { return TrimWith(text, IsBlank); }

std::string TrimSpaces(std::string_view text) {
    return TrimWith(text, [](unsigned char c) { return c == ' '; });
}

bool ReadNumber(std::string_view text, double* value) {
    std::string body = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    // The sign is read here and the mantissa starts after it, so from_chars, which takes no
    // leading plus, sees only the digits; the sign goes back on at the end.
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
    std::size_t mantissaStart = i;
    std::size_t intDigits = 0, fracDigits = 0;
    bool nonZeroInteger = false;
    while (i < body.size() && IsDigit(body[i])) nonZeroInteger |= body[i] != '0', ++i, ++intDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) ++i, ++fracDigits;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass this check,
    // while "." and an empty text fail it.
    if (intDigits + fracDigits == 0) return false;
    bool negativeExponent = false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) negativeExponent = body[j++] == '-';
        std::size_t expDigits = 0;
        while (j < body.size() && IsDigit(body[j])) ++j, ++expDigits;
        // An "e" with no digits after it, as in "1e" or "1e+", means the text is not a number.
        if (expDigits == 0) return false;
        i = j;
    }
    // Anything left over, such as "12abc" or "1 2", refuses the text.
    if (i != body.size()) return false;

    double parsed = 0;
    const char* first = body.data() + mantissaStart;
    auto [ptr, ec] = std::from_chars(first, body.data() + body.size(), parsed, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: infinity or zero, the bounds do the rest.
        bool underflow = negativeExponent || (!nonZeroInteger && body.find_first_of("eE") == std::string::npos);
        parsed = underflow ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || ptr != body.data() + body.size()) {
        return false;
    }
    *value = negative ? -parsed : parsed;
    return true;
}

double ParseNumber(std::string_view text, double fallback, double lower, double upper) {
    double value = 0;
    // Example: " 15 " with bounds [0, 10] is trimmed, read as 15 and returned as 10.
    if (!ReadNumber(text, &value)) return fallback;
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

// Examples: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
long long RoundHalfEven(double value) {
    // The program never changes the rounding mode, so this is round-to-nearest-even.
    return static_cast<long long>(std::nearbyint(value));
}

long long ParseWholeNumber(std::string_view text, long long fallback, long long lower, long long upper) {
    double value = 0;
    if (!ReadNumber(text, &value)) return fallback;
    // The value is clamped as a double before it is rounded. For example, "7.5" in [0, 100] rounds
    // to 8, and "-3" in [0, 100] gives 0.
    if (value < static_cast<double>(lower)) return lower;
    if (value > static_cast<double>(upper)) return upper;
    long long rounded = RoundHalfEven(value);
    return rounded < lower ? lower : rounded > upper ? upper : rounded;
}

std::string CleanText(std::string_view text, int minimum, int maximum, std::string_view fallback) {
    std::string cleaned = CleanValue(text);
    long long length = static_cast<long long>(cleaned.size());
    // The minimum counts only when it is at least 1 and not above the maximum; a cleaned text
    // shorter than that is replaced by the fallback, not padded.
    if (minimum >= 1 && minimum <= maximum && length < minimum) return std::string(fallback);
    // A maximum of zero or less leaves the length open.
    if (maximum > 0 && length > maximum) return ShortenText(cleaned, maximum);
    return cleaned;
}

std::string ShortenText(std::string_view text, int maximum) {
    if (maximum <= 0 || static_cast<long long>(text.size()) <= maximum) return std::string(text);
    // A maximum of three or less leaves no room for the dots, so the text is simply cut.
    int dots = maximum > 3 ? 3 : 0;
    // Example: with maximum 10 the dots take 3 and allowed is 8. The text is cut before a blank
    // found at 1-based positions 8 down to 4, or else after 7 characters; "hello world again"
    // keeps "hello", drops the blank and becomes "hello...".
    int allowed = maximum - dots + 1;               // first position that may not be kept
    // The search for a blank goes back no further than half of allowed, so breaking at a word
    // never throws away more than about half the room.
    int lowest = allowed > 4 ? allowed / 2 : 2;
    int cut = allowed;
    for (int position = allowed; position >= lowest; --position) {
        if (IsBlank(static_cast<unsigned char>(text[static_cast<std::size_t>(position - 1)]))) {
            cut = position;
            break;
        }
    }
    std::string result(text.substr(0, static_cast<std::size_t>(cut - 1)));
    while (!result.empty() && IsBlank(static_cast<unsigned char>(result.back()))) result.pop_back();
    if (dots == 3) {
        int trailing = 0;
        // Dots already at the end count toward the three: "Wait.." gains one dot, not three.
        for (auto it = result.rbegin(); it != result.rend() && *it == '.' && trailing < 3; ++it) ++trailing;
        result.append(static_cast<std::size_t>(3 - trailing), '.');
    }
    return result;
}

SplitResult SplitAt(std::string_view text, std::string_view separator, bool fromEnd, SplitFallback whole) {
    SplitResult result;
    std::size_t at = separator.empty() ? std::string_view::npos
                   : fromEnd           ? text.rfind(separator)
                                       : text.find(separator);
    // When the separator is not found, or is empty, the trimmed whole text goes to head, tail or
    // both, as the fallback says, and found stays false.
    if (at == std::string_view::npos) {
        std::string all = TrimBlanks(text);
        if (whole != SplitFallback::Tail) result.head = all;
        if (whole != SplitFallback::Head) result.tail = all;
        return result;
    }
    result.found = true;
    result.head = TrimBlanks(text.substr(0, at));
    // Example: "a = b" split at "=" gives head "a" and tail "b".
    result.tail = TrimBlanks(text.substr(at + separator.size()));
    return result;
}

bool ContainsChars(std::string_view text, std::string_view chars) {
    // An empty set of characters never matches.
    return !chars.empty() && text.find_first_of(chars) != std::string_view::npos;
}

std::string RepeatText(std::string_view text, int count) {
    if (text.empty() || count <= 0) return "";
    std::string result(text);
    std::size_t wanted = text.size() * static_cast<std::size_t>(count);
    while (result.size() < wanted) result += result;
    result.resize(wanted);
    return result;
}

int CountOccurrences(std::string_view text, std::string_view find) {
    if (find.empty()) return 0;
    int count = 0;
    // Each new search starts one byte after the last match, so overlapping matches count: "aa"
    // occurs twice in "aaa".
    for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, at + 1)) ++count;
    return count;
}

std::string RemoveSuffix(std::string_view text, std::string_view ending) {
    // The ending is compared ignoring case: "Level.QBY" without ".qby" gives "Level".
    if (ending.size() <= text.size() && EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending))
        return std::string(text.substr(0, text.size() - ending.size()));
    return std::string(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerAscii(c);
    return result;
}

int FindListEntry(const std::vector<ListEntry>& list, std::string_view text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualsIgnoringCase(list[i].text, text)) return static_cast<int>(i);
    return -1;
}

int FindItemData(const std::vector<ListEntry>& list, long long data) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].data == data) return static_cast<int>(i);
    return -1;
}

std::string DecimalText(long long value) { return std::to_string(value); }

std::string LimitCharacters(std::string_view text, int maximum) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a character starts the next one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == maximum) return std::string(text.substr(0, i));
    }
    return std::string(text);
}
