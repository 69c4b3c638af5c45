#pragma once
// Joining and splitting paths and finding the program's files. Paths on this system use
// "/"; "\" is accepted too wherever a path is split, for paths typed the old way.

#include <string>
#include <string_view>

std::string JoinPath(std::string_view folder, std::string_view name);

struct PathParts {
    std::string name;
    std::string folder;
};
PathParts SplitPath(std::string_view path);

// The name itself when such a file (or folder, when wanted) exists, else the name in the
// program's folder when it exists there, else "".
std::string ResolveFile(std::string_view name, bool folderWanted, std::string_view programFolder);

bool IsReadOnlyFile(const std::string& path);
