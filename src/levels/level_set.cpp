/*
 * Reads and writes a set's text: a header naming the program and its version, free preamble text,
 * then one bracketed block per level. ParseLevelSetText strips the first header, keeps the text
 * before the first block as the preamble and collects block bodies up to the room it is given.
 * ReadLevelSet feeds it a file's or the clipboard's text, then either replaces the set or inserts
 * after the current level. WriteLevelSet builds text with LevelSetText and either saves the whole
 * set or copies the current level.
 */
#include "levels/level_set.h"

#include <algorithm>
#include <optional>

#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr std::string_view kHeaderWords = "Quillaby Levels";

struct HeaderSearch {
    bool found = false;
    std::size_t start = 0;   // the "@@" that opens it
    std::size_t end = 0;     // one past the closing run of "@"
    std::string version;     // the words after "Quillaby Levels"
};

// Finds the first "@@ Quillaby Levels ... @@" header; others are skipped.
HeaderSearch FindHeader(const std::string& text) {
    HeaderSearch header;
    // Each "@@" is tried in turn, skipping any further '@'. The words run to the next '@' and only
    // need to start with the header words, ignoring case. For the header LevelSetHeader writes,
    // the version is " 1.0" and the end is just past the closing "@@".
    for (std::size_t at = text.find("@@"); at != std::string::npos; at = text.find("@@", at + 1)) {
        std::size_t wordsStart = at + 2;
        while (wordsStart < text.size() && text[wordsStart] == '@') ++wordsStart;
        std::size_t wordsEnd = text.find('@', wordsStart);
        if (wordsEnd == std::string::npos) wordsEnd = text.size();
        std::string words = TrimSpaces(std::string_view(text).substr(wordsStart, wordsEnd - wordsStart));
        if (!StartsWithIgnoringCase(words, kHeaderWords)) continue;
        std::size_t closeEnd = wordsEnd;
        while (closeEnd < text.size() && text[closeEnd] == '@') ++closeEnd;
        header = {true, at, closeEnd, words.substr(kHeaderWords.size())};
        return header;
    }
    return header;
}

struct Block {
    std::size_t open;   // position of its "["
    std::string text;
};

std::vector<Block> FindBlocks(const std::string& text) {
    std::vector<Block> blocks;
    std::size_t from = 0;
    while (true) {
        // A body runs from a '[' to the first ']' after it. An unclosed '[' ends the search, and a
        // body that is empty after trimming is skipped.
        std::size_t open = text.find('[', from);
        if (open == std::string::npos) break;
        std::size_t close = text.find(']', open + 1);
        if (close == std::string::npos) break;
        std::string body = TrimSpaces(std::string_view(text).substr(open + 1, close - open - 1));
        if (!body.empty()) blocks.push_back({open, std::move(body)});
        from = close + 1;
    }
    return blocks;
}

void ReportReadError(const LevelSet& set, Services& services, const std::string& path, const std::string& description) {
    // An empty path means the text came from the clipboard. A failed standard set gets an error
    // naming the file instead of the error's description.
    if (!path.empty() && SamePath(path, set.StandardSetPath)) {
        Inform(services,
               Ui::Format(Ui::Tr("Sorry, the standard set of levels could not be loaded, because the file %1 is corrupt or not found."), {path}),
               MessageIcon::Error);
        return;
    }
    Inform(services,
           Ui::Format(path.empty() ? Ui::Tr("Sorry, the levels could not be pasted, because the following error occurred:\r\n\r\n%1")
                                   : Ui::Tr("Sorry, the levels could not be loaded, because the following error occurred:\r\n\r\n%1"),
                      {description}),
           MessageIcon::Warning);
}

// Puts a blank line before each block and the brackets on lines of their own: "abc" becomes CR LF,
// CR LF, "[", CR LF, "abc", CR LF, "]". Text from LevelToText already starts and ends with CR LF,
// so nothing is added around it.
std::string BlockText(const LevelText& level) {
    std::string block = std::string(kCrLf) + kCrLf + "[";
    if (level.rfind(kCrLf, 0) != 0) block += kCrLf;
    block += level;
    if (level.size() < 2 || level.compare(level.size() - 2, 2, kCrLf) != 0) block += kCrLf;
    block += "]";
    return block;
}

}  // namespace

std::string LevelSetHeader() {
    return "@@ " + std::string(kHeaderWords) + " " + DecimalText(kProgramMajorVersion) + "." +
           DecimalText(kProgramMinorVersion) + " @@";
}

// Level numbers outside 1..size are skipped, so a range of 0..0 gives the header alone.
std::string LevelSetText(const LevelSet& set, bool withPreamble, int firstLevel, int lastLevel) {
    std::string text = LevelSetHeader();
    if (withPreamble && !set.Preamble.empty()) text += std::string(kCrLf) + kCrLf + set.Preamble;
    for (int level = firstLevel; level <= lastLevel; ++level)
        if (level >= 1 && level <= static_cast<int>(set.Levels.size()))
            text += BlockText(set.Levels[static_cast<std::size_t>(level - 1)]);
    return text;
}

std::string ShownLevelText(const LevelSet& set, const std::string& text) {
    return SamePath(set.SetPath, set.StandardSetPath) ? Ui::TrStandardSet(text) : text;
}

bool SamePath(const std::string& a, const std::string& b) { return EqualsIgnoringCase(a, b); }

ParsedLevels ParseLevelSetText(std::string text, int room) {
    ParsedLevels parsed;
    HeaderSearch header = FindHeader(text);
    if (header.found) {
        // The version is truncated before it is compared with the major version, so only a higher
        // major number counts as later.
        double version = ParseNumber(header.version, 0, 1, 9999);
        parsed.laterVersion = static_cast<long long>(version) > kProgramMajorVersion;
        // The header is cut out before blocks are sought, so it never lands in the preamble; block
        // positions are those of the shortened text.
        text.erase(header.start, header.end - header.start);
    }
    for (const Block& block : FindBlocks(text)) {
        // A room of 0 sets tooMany as soon as one block exists and keeps no levels.
        if (static_cast<int>(parsed.levels.size()) >= room) {
            parsed.tooMany = true;
            break;
        }
        // The preamble is the text before the first block kept, and it is taken only once.
        if (parsed.levels.empty()) parsed.preamble = CleanValue(std::string_view(text).substr(0, block.open));
        parsed.levels.push_back(block.text);
    }
    return parsed;
}

bool ReadLevelSet(LevelSet& set, Services& services, const std::string& path) {
    const bool fromFile = !path.empty();
    std::string error;
    std::optional<std::string> source = fromFile ? ReadFilePrefix(path, kMaxSetFileChars, &error)
                                                 : services.ReadClipboardText(&error);
    if (!source) {
        ReportReadError(set, services, path, error);
        return false;
    }

    // A file replaces the set; pasted levels join it after the current level.
    const int room = fromFile ? kMaxLevels : std::max(0, kMaxLevels - static_cast<int>(set.Levels.size()));
    ParsedLevels parsed = ParseLevelSetText(std::move(*source), room);
    // These notices come before the check for no levels, so a text can raise a notice and still
    // fail.
    if (parsed.laterVersion)
        Inform(services,
               Ui::Format(Ui::Tr("This set of levels was created with a later version of %1.\r\nSome features may not work correctly."),
                          {kProgramTitle}),
               MessageIcon::Information);
    if (parsed.tooMany)
        Inform(services,
               fromFile ? Ui::Tr("There are too many levels in this file.\r\nNot all of them will be loaded.")
                        : Ui::Tr("There are too many levels on the clipboard.\r\nNot all of them will be pasted."),
               MessageIcon::Warning);
    if (parsed.levels.empty()) {
        Inform(services,
               Ui::Format(fromFile ? Ui::Tr("This file does not contain any valid %1 levels.")
                                   : Ui::Tr("The clipboard does not contain any valid %1 levels."),
                          {kProgramTitle}),
               MessageIcon::Warning);
        return false;
    }

    if (fromFile) {
        set.Levels = std::move(parsed.levels);
        set.CurrentLevel = 1;
        set.SetPath = path;
        set.Preamble = std::move(parsed.preamble);
    } else {
        // Pasted levels go after the current one, and the last of them becomes current. With 5
        // levels and current level 2, pasting 3 makes them levels 3..5 and the current level 5.
        // The preamble is kept.
        int at = std::clamp(static_cast<int>(set.CurrentLevel), 0, static_cast<int>(set.Levels.size()));
        set.Levels.insert(set.Levels.begin() + at, parsed.levels.begin(), parsed.levels.end());
        set.CurrentLevel = static_cast<std::int16_t>(at + static_cast<int>(parsed.levels.size()));
    }
    set.Loaded = true;
    set.Modified = !fromFile;
    return true;
}

bool WriteLevelSet(LevelSet& set, Services& services, const std::string& path) {
    const bool toFile = !path.empty();
    std::string error;
    bool written;
    if (toFile) {
        // A file gets every level and the preamble; the clipboard gets the header and the current
        // level only.
        written = ReplaceFileContent(path, LevelSetText(set, true, 1, static_cast<int>(set.Levels.size())), &error);
    } else {
        written = services.WriteClipboardText(LevelSetText(set, false, set.CurrentLevel, set.CurrentLevel), &error);
    }
    if (!written) {
        Inform(services,
               Ui::Format(toFile ? Ui::Tr("The following error occurred saving this set of levels:\r\n\r\n%1")
                                 : Ui::Tr("The following error occurred pasting this set of levels:\r\n\r\n%1"),
                          {error}),
               MessageIcon::Warning);
        return false;
    }
    // Only a file write records the path and clears Modified; a copy changes neither.
    if (toFile) {
        set.SetPath = path;
        set.Modified = false;
    }
    return true;
}
