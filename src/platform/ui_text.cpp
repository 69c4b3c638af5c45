/*
 * Keeps the installed translators and the chosen language in file-level state, and fills %1..%9
 * patterns. Until a translator is set, Tr and TrStandardSet return the English text unchanged.
 */
#include "platform/ui_text.h"

namespace Ui {

namespace {
Translator g_translator = nullptr;
Translator g_standardSet = nullptr;
}  // namespace

std::string Tr(const char* english) { return g_translator != nullptr ? g_translator(english) : std::string(english); }

void SetTranslator(Translator translator) { g_translator = translator; }

std::string TrStandardSet(const std::string& english) {
    // An empty text comes back as it is, without asking the translator.
    return g_standardSet != nullptr && !english.empty() ? g_standardSet(english.c_str()) : english;
}

void SetStandardSetTranslator(Translator translator) { g_standardSet = translator; }

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                text += '%';
                ++i;
                continue;
            }
            // Only the digits 1 to 9 that have a value at that place are replaced; "%5" with two
            // values, and a "%" at the very end, are copied as they are. For example, "%2 of %1"
            // with {"a", "b"} gives "b of a".
            const auto index = static_cast<std::size_t>(next - '1');
            if (next >= '1' && next <= '9' && index < values.size()) {
                text += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace Ui

namespace Ui {
namespace {
std::string& LanguageStore() {
    // The language is a function-local static, created on first use.
    static std::string language;
    return language;
}
}  // namespace

const std::string& Language() { return LanguageStore(); }
void SetLanguage(std::string language) { LanguageStore() = std::move(language); }
}  // namespace Ui
