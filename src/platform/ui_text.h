#pragma once
// The player's texts. Every text a player or designer sees is written here in English, in
// UTF-8, and marked so that the translation tools find it:
//   Ui::Tr("...")    the text in the player's language, looked up when the line runs;
//   Ui::Mark("...")  the English text unchanged, for tables and records whose texts are
//                    translated where they are shown (Ui::Tr(text) at run time, or the
//                    window's own lookup).
// The lookup itself belongs to the desktop: the window installs a translator; until then
// (and in the tools and tests) every text stays English.
// Texts with values in them are patterns with %1..%9, filled by Ui::Format after the pattern
// is translated, so that a language can put the values where its sentence wants them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Ui {

// Marks a text for extraction; the text itself, unchanged.
constexpr const char* Mark(const char* english) { return english; }

// The text in the player's language; the English text when there is no translation.
std::string Tr(const char* english);
inline std::string Tr(const std::string& english) { return Tr(english.c_str()); }

// The pattern with %1..%9 replaced by the values in turn; "%%" is a percent sign, and any
// other "%" stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

// How the window looks texts up: a function from the English text to the translated one.
using Translator = std::string (*)(const char* english);
void SetTranslator(Translator translator);

// The lookup for the standard set's level names and hints, which are translated by their
// English text while the file keeps English.
std::string TrStandardSet(const std::string& english);
void SetStandardSetTranslator(Translator translator);

}  // namespace Ui

namespace Ui {
// The language the texts are shown in ("de", "fr"; "en" or "" for English), as the window chose it.
const std::string& Language();
void SetLanguage(std::string language);
}  // namespace Ui
