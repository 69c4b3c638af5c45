/*
 * Joins and splits paths, and finds a named file either as given or in the program's folder.
 */
#include "platform/file_utils.h"

#include "platform/file_system.h"

std::string JoinPath(std::string_view folder, std::string_view name) {
    // An empty name gives "" whatever the folder is.
    if (name.empty()) return "";
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    // JoinPath("data", "a.lev") gives "data/a.lev"; a folder that already ends in either separator
    // gets no second one.
    if (path.back() != '/' && path.back() != '\\') path += '/';
    path += name;
    return path;
}

PathParts SplitPath(std::string_view path) {
    std::size_t at = path.find_last_of("/\\");
    if (at == std::string_view::npos) return {std::string(path), ""};
    // "levels/a.lev" splits into "a.lev" and "levels". Without any separator, the folder is "".
    PathParts parts{std::string(path.substr(at + 1)), std::string(path.substr(0, at))};
    // A file in the root keeps "/" as its folder; a bare drive such as C: keeps its separator.
    const bool root = at == 0 && path[at] == '/';
    const bool bareDrive = at > 0 && path[at - 1] == ':';
    if (root || bareDrive) parts.folder = std::string(path.substr(0, at + 1));
    return parts;
}

std::string ResolveFile(std::string_view name, bool folderWanted, std::string_view programFolder) {
    // Names of at most two characters, and names holding a wildcard, are refused.
    if (name.size() <= 2 || name.find_first_of("*?") != std::string_view::npos) return "";
    std::string direct(name);
    if (PathExists(direct, folderWanted)) return direct;
    std::string beside = JoinPath(programFolder, name);
    if (!programFolder.empty() && PathExists(beside, folderWanted)) return beside;
    return "";
}

bool IsReadOnlyFile(const std::string& path) { return IsReadOnlyPath(path); }
