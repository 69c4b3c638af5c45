/*
 * Checks the source tree's folder layering by reading text, not by compiling. SourceFiles lists
 * the .h and .cpp files in sorted order, IncludesOf pulls each file's #include lines through
 * ParseInclude, and FolderOf with FloorOf place both the file and each quoted target on a floor.
 * CheckIncludeFloors reports upward or forbidden Qt includes, and CrossFolderCycles walks a graph
 * of quoted includes depth first, looking for cycles that span folders. Each call rescans the
 * tree.
 */
#include "floors.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

struct Include {
    int line;
    std::string target;
    bool angled;
};

// The floor of a folder; platform/qt counts apart because it alone below the window may use Qt.
std::optional<int> FloorOf(const std::string& folder) {
    // Equal floors may include each other, so game and levels both sit at 1; platform/qt shares
    // platform's 0, and only MayUseQt sets it apart.
    static const std::map<std::string, int> kFloors{{"platform", 0}, {"platform/qt", 0}, {"game", 1}, {"levels", 1},
                                                    {"display", 2}, {"shell", 3}, {"forms", 4}, {"app", 5}};
    const auto found = kFloors.find(folder);
    if (found == kFloors.end()) return std::nullopt;
    return found->second;
}

bool MayUseQt(const std::string& folder) { return folder == "platform/qt" || folder == "forms" || folder == "app"; }

// The folder of a path relative to src/: its first part, or "platform/qt".
std::string FolderOf(const std::string& relative) {
    // Example: "platform/qt/image.h" gives "platform/qt" and "game/rules.h" gives "game"; a name
    // with no slash, such as "main.cpp", comes back whole and so has no floor.
    if (relative.rfind("platform/qt/", 0) == 0) return "platform/qt";
    return relative.substr(0, relative.find('/'));
}

// The target of an #include line, and whether it is written in angle brackets; nothing for
// any other line.
std::optional<Include> ParseInclude(const std::string& text, int line) {
    // Spaces or tabs may stand before and after the '#', and "#include<x>" with no gap also
    // parses; `#include "game/rules.h"` yields target game/rules.h, not angled.
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos || text[at] != '#') return std::nullopt;
    at = text.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || text.compare(at, 7, "include") != 0) return std::nullopt;
    at = text.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (text[at] != '<' && text[at] != '"')) return std::nullopt;
    const char close = text[at] == '<' ? '>' : '"';
    const std::size_t end = text.find(close, at + 1);
    if (end == std::string::npos) return std::nullopt;
    return Include{line, text.substr(at + 1, end - at - 1), close == '>'};
}

std::vector<Include> IncludesOf(const fs::path& file) {
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    // Lines count from 1 so problems can name them; a file that cannot be opened yields no
    // includes.
    for (int line = 1; std::getline(in, text); ++line)
        if (auto include = ParseInclude(text, line)) includes.push_back(*include);
    return includes;
}

bool IsSource(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp";
}

std::vector<std::string> SourceFiles(const std::string& sourceFolder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder))
        if (entry.is_regular_file() && IsSource(entry.path()))
            files.push_back(fs::relative(entry.path(), sourceFolder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

bool IsQtHeader(const std::string& target) {
    return target.rfind("Q", 0) == 0 || target.rfind("Qt", 0) == 0 || target.rfind("qt", 0) == 0;
}

}  // namespace

std::vector<IncludeProblem> CheckIncludeFloors(const std::string& sourceFolder) {
    std::vector<IncludeProblem> problems;
    for (const std::string& file : SourceFiles(sourceFolder)) {
        const std::string folder = FolderOf(file);
        const auto floor = FloorOf(folder);
        if (!floor) {
            problems.push_back({file, 0, "the folder " + folder + " has no floor"});
            continue;
        }
        for (const Include& include : IncludesOf(fs::path(sourceFolder) / file)) {
            if (include.angled) {
                // Angled includes are judged only for Qt; other system headers such as <vector>
                // pass and are never placed on a floor.
                if (IsQtHeader(include.target) && !MayUseQt(folder))
                    problems.push_back({file, include.line, "Qt header <" + include.target + "> below the window"});
                continue;
            }
            const std::string targetFolder = FolderOf(include.target);
            const auto targetFloor = FloorOf(targetFolder);
            if (!targetFloor) continue;   // a header beside the file, not a folder of the program
            // An include of platform/qt never fails the floor test, since 0 is never above another
            // floor, so only the Qt test below can catch it.
            if (*targetFloor > *floor)
                problems.push_back({file, include.line, "\"" + include.target + "\" is on a higher floor"});
            else if (targetFolder == "platform/qt" && !MayUseQt(folder))
                problems.push_back({file, include.line, "\"" + include.target + "\" is Qt's side of the platform"});
        }
    }
    return problems;
}

std::vector<std::vector<std::string>> CrossFolderCycles(const std::string& sourceFolder) {
    std::map<std::string, std::vector<std::string>> graph;
    const std::vector<std::string> files = SourceFiles(sourceFolder);
    const std::set<std::string> known(files.begin(), files.end());
    for (const std::string& file : files)
        for (const Include& include : IncludesOf(fs::path(sourceFolder) / file))
            if (!include.angled && known.count(include.target)) graph[file].push_back(include.target);

    std::vector<std::vector<std::string>> cycles;
    std::map<std::string, int> state;   // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& file) {
        state[file] = 1;
        path.push_back(file);
        for (const std::string& next : graph[file]) {
            // Reaching a file still on the path closes a cycle: the path from that file onward,
            // plus the file again, so the chain starts and ends with it.
            if (state[next] == 1) {
                std::vector<std::string> cycle(std::find(path.begin(), path.end(), next), path.end());
                cycle.push_back(next);
                // Example: game/rules.h -> levels/record.h -> game/rules.h holds a levels file, so
                // it crosses; a cycle within one folder is dropped.
                const bool crosses = std::any_of(cycle.begin(), cycle.end(),
                                                 [&](const std::string& f) { return FolderOf(f) != FolderOf(next); });
                if (crosses) cycles.push_back(cycle);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[file] = 2;
    };
    for (const std::string& file : files)
        if (state[file] == 0) visit(file);
    return cycles;
}
