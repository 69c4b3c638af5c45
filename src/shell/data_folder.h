#pragma once
// Where the program's data lies: the standard set, the help page and its pictures, the
// sounds and the sprite sheets.

#include <string>
#include <vector>

// The first of: the folder named by the override (the environment's QUILLABY_DATA) when it
// exists; <program folder>/../share/quillaby when it holds the standard set (an installed
// program); the build tree's data folder when it exists. "" when none is found.
std::string FindDataFolder(const char* override, const std::string& programFolder,
                           const std::string& buildDataFolder);

// FindDataFolder with $QUILLABY_DATA and the data folder of the tree this program was built from.
std::string FindDataFolder(const std::string& programFolder);

class Services;

// Tells the user, with an error box, that the game cannot start because its pictures could
// not be read: the folder searched (or, when none was found, the places searched) and how
// to name the right one with QUILLABY_DATA. searched are paths in the system's own bytes.
void ReportMissingData(Services& services, const std::vector<std::string>& searched);

// The places FindDataFolder looks at, in its order, for the message above.
std::vector<std::string> DataFolderCandidates(const char* override, const std::string& programFolder,
                                              const std::string& buildDataFolder);
