// Every section and value name of the settings store is written once, in its table: a
// second copy of the text elsewhere could drift from it (a typo there reads and writes a
// setting of its own, and the stored one is lost without a word).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUILLABY_SOURCE;
const fs::path kTable = "shell/settings_keys.h";

// The same texts used for something else than a setting.
const std::set<std::pair<std::string, std::string>> kOtherMeanings = {
    // A level's own fields, read from its text; the start-up level is stored under the same names.
    {"levels/level_record.cpp", "Data"},  {"levels/level_record.cpp", "Width"},
    {"levels/level_record.cpp", "Height"}, {"levels/level_record.cpp", "Back"},
    {"levels/level_record.cpp", "Lakes"}, {"levels/level_record.cpp", "Walls"},
    // The colour and texture dialog's names of the three styles.
    {"shell/style_dialog.cpp", "Lakes"}, {"shell/style_dialog.cpp", "Walls"},
    // The high-score box's caption.
    {"shell/high_scores_dialog.h", "High Scores"},
};

struct Literal {
    std::string text;
    int line = 0;
    bool shown = false;   // marked as a player's text (Ui::Mark, Ui::Tr): a caption, not a key
};

// True when the literal starting at `quote` is the argument of Mark( or Tr(.
bool MarkedAsShown(const std::string& code, std::size_t quote) {
    std::size_t end = quote;
    while (end > 0 && (code[end - 1] == ' ' || code[end - 1] == '\n')) --end;
    for (const std::string_view call : {"Mark(", "Tr("})
        if (end >= call.size() && code.compare(end - call.size(), call.size(), call) == 0) return true;
    return false;
}

// The string literals of a C++ text, comments left out.
std::vector<Literal> Literals(const std::string& code) {
    std::vector<Literal> found;
    int line = 1;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            while (i < code.size() && code[i] != '\n') ++i;
            ++line;
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            for (i += 2; i + 1 < code.size() && !(code[i] == '*' && code[i + 1] == '/'); ++i)
                if (code[i] == '\n') ++line;
            ++i;
        } else if (c == '\'') {
            for (++i; i < code.size() && code[i] != '\''; ++i)
                if (code[i] == '\\') ++i;
        } else if (c == '"') {
            Literal literal{std::string(), line, MarkedAsShown(code, i)};
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                if (code[i] == '\\') literal.text += code[i++];
                literal.text += code[i];
            }
            found.push_back(literal);
        }
    }
    return found;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> TableKeys() {
    std::set<std::string> keys;
    for (const Literal& literal : Literals(ReadAll(kSource / kTable))) keys.insert(literal.text);
    return keys;
}

}  // namespace

TEST(SettingsKeys, TheTableNamesEverySection) {
    const std::set<std::string> keys = TableKeys();
    for (const char* section :
         {"App", "Options", "Keys", "Mouse", "High Scores", "Main Form", "Saved Games", "Splash Screen"})
        EXPECT_EQ(keys.count(section), 1u) << section;
}

TEST(SettingsKeys, NoKeyIsWrittenOutsideItsTable) {
    const std::set<std::string> keys = TableKeys();
    ASSERT_GT(keys.size(), 30u);
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const fs::path path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        const fs::path relative = fs::relative(path, kSource);
        if (relative == kTable) continue;
        for (const Literal& literal : Literals(ReadAll(path))) {
            if (keys.count(literal.text) == 0 || literal.shown) continue;
            if (kOtherMeanings.count({relative.generic_string(), literal.text}) != 0) continue;
            ADD_FAILURE() << relative.generic_string() << ":" << literal.line << ": \"" << literal.text
                          << "\" is a settings key; name its constant from " << kTable.generic_string();
        }
    }
}
