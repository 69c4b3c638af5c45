#include "levels/level_set.h"

#include <algorithm>
#include <optional>

#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "shell/context.h"
#include "shell/text_utils.h"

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

void ReportReadError(Context& ctx, const std::string& path, const std::string& description) {
    if (!path.empty() && SamePath(path, ctx.Set.StandardSetPath)) {
        Inform(ctx.services,
               "Sorry, the standard set of levels could not be loaded, because the file " + Utf8ToCp1252(path) +
                   " is corrupt or not found.",
               MessageIcon::Error);
        return;
    }
    Inform(ctx.services,
           std::string("Sorry, the levels could not be ") + (path.empty() ? "pasted" : "loaded") +
               ", because the following error occurred:" + kCrLf + kCrLf + description,
           MessageIcon::Warning);
}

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

std::string LevelSetText(const LevelSet& set, bool withPreamble, int firstLevel, int lastLevel) {
    std::string text = LevelSetHeader();
    if (withPreamble && !set.Preamble.empty()) text += std::string(kCrLf) + kCrLf + set.Preamble;
    for (int level = firstLevel; level <= lastLevel; ++level)
        if (level >= 1 && level <= static_cast<int>(set.Levels.size()))
            text += BlockText(set.Levels[static_cast<std::size_t>(level - 1)]);
    return text;
}

bool SamePath(const std::string& a, const std::string& b) { return EqualsIgnoringCase(a, b); }

bool ReadLevelSet(Context& ctx, const std::string& path) {
    const bool fromFile = !path.empty();
    std::string error;
    std::optional<std::string> source = fromFile ? ReadFilePrefix(path, kMaxSetFileChars, &error)
                                                 : ctx.services.ReadClipboardText(&error);
    if (!source) {
        ReportReadError(ctx, path, error);
        return false;
    }
    std::string text = std::move(*source);

    HeaderSearch header = FindHeader(text);
    if (header.found) {
        double version = ParseNumber(header.version, 0, 1, 9999);
        if (static_cast<long long>(version) > kProgramMajorVersion)
            Inform(ctx.services,
                   std::string("This set of levels was created with a later version of ") + kProgramTitle + "." +
                       kCrLf + "Some features may not work correctly.",
                   MessageIcon::Information);
        text.erase(header.start, header.end - header.start);
    }

    // Build the new set aside, so the set in memory stays whole until a level was read.
    LevelSet& set = ctx.Set;
    std::vector<LevelText> levels = fromFile ? std::vector<LevelText>{} : set.Levels;
    int current = set.CurrentLevel;
    std::string preamble;
    int taken = 0;
    for (const Block& block : FindBlocks(text)) {
        if (static_cast<int>(levels.size()) >= kMaxLevels) {
            Inform(ctx.services,
                   std::string("There are too many levels ") + (fromFile ? "in this file" : "on the clipboard") +
                       "." + kCrLf + "Not all of them will be " + (fromFile ? "loaded" : "pasted") + ".",
                   MessageIcon::Warning);
            break;
        }
        if (fromFile && taken == 0) preamble = CleanValue(std::string_view(text).substr(0, block.open));
        if (fromFile) {
            levels.push_back(block.text);
            current = 1;
        } else {
            int at = std::clamp(current, 0, static_cast<int>(levels.size()));
            levels.insert(levels.begin() + at, block.text);
            current = at + 1;
        }
        ++taken;
    }

    if (taken == 0) {
        Inform(ctx.services,
               std::string(fromFile ? "This file" : "The clipboard") + " does not contain any valid " + kProgramTitle +
                   " levels.",
               MessageIcon::Warning);
        return false;
    }
    set.Levels = std::move(levels);
    set.CurrentLevel = static_cast<std::int16_t>(current);
    set.Loaded = true;
    set.Modified = !fromFile;
    if (fromFile) {
        set.SetPath = path;
        set.Preamble = std::move(preamble);
    }
    return true;
}

bool WriteLevelSet(Context& ctx, const std::string& path) {
    if (!StoreCurrentLevel(ctx)) return false;
    LevelSet& set = ctx.Set;
    const bool toFile = !path.empty();
    std::string error;
    bool written;
    if (toFile) {
        written = ReplaceFileContent(path, LevelSetText(set, true, 1, static_cast<int>(set.Levels.size())), &error);
    } else {
        written = ctx.services.WriteClipboardText(LevelSetText(set, false, set.CurrentLevel, set.CurrentLevel), &error);
    }
    if (!written) {
        Inform(ctx.services,
               std::string("The following error occurred ") + (toFile ? "saving" : "pasting") + " this set of levels:" +
                   kCrLf + kCrLf + error,
               MessageIcon::Warning);
        return false;
    }
    if (toFile) {
        set.SetPath = path;
        set.Modified = false;
    }
    return true;
}
