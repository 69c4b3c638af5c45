#pragma once
// Small stateless text routines shared by the whole program. Texts are 8-bit
// (Windows-1252) byte strings; a blank is any character whose code is 32 or less.

#include <string>
#include <string_view>
#include <vector>

// The text without blanks (codes 0..32) and no-break spaces (160) at either end.
std::string CleanValue(std::string_view text);
// The text without blanks (codes 0..32) at either end.
std::string TrimBlanks(std::string_view text);
// The text without space characters (code 32 only) at either end.
std::string TrimSpaces(std::string_view text);

// Reads the text as a number (blanks around it, optional sign, digits with an optional
// decimal point, optional exponent) and pulls it into [lower, upper]; any other text
// gives the default, which is not pulled into the bounds.
double ParseNumber(std::string_view text, double fallback, double lower, double upper);
// True when the text reads as a number by the rule of ParseNumber; the value in *value.
bool ReadNumber(std::string_view text, double* value);
// The nearest whole number, halves going to the even neighbour.
long long RoundHalfEven(double value);
// ParseNumber, then RoundHalfEven: the usual way a whole-number field is read.
long long ParseWholeNumber(std::string_view text, long long fallback, long long lower, long long upper);

std::string CleanText(std::string_view text, int minimum, int maximum, std::string_view fallback);
std::string ShortenText(std::string_view text, int maximum);
// The first characters of the UTF-8 text, at most the maximum, never cutting a character.
std::string LimitCharacters(std::string_view text, int maximum);

enum class SplitFallback { Head, Tail, Both };
struct SplitResult {
    bool found = false;
    std::string head;
    std::string tail;
};
SplitResult SplitAt(std::string_view text, std::string_view separator, bool fromEnd, SplitFallback whole);

bool ContainsChars(std::string_view text, std::string_view chars);
std::string RepeatText(std::string_view text, int count);
int CountOccurrences(std::string_view text, std::string_view find);
std::string RemoveSuffix(std::string_view text, std::string_view ending);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
std::string ToLower(std::string_view text);

// An entry of a list box or combo box: its text and the whole number it carries.
struct ListEntry {
    std::string text;
    long long data = 0;
};
int FindListEntry(const std::vector<ListEntry>& list, std::string_view text);
int FindItemData(const std::vector<ListEntry>& list, long long data);

// Whole numbers written in plain decimal, as every stored text and level file wants them.
std::string DecimalText(long long value);
