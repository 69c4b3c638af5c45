#pragma once
// Paths cross the boundary with Qt as the system's own bytes (UTF-8 here), never as the
// Windows-1252 texts of the levels: a name in any script reaches the file it names.

#include <QFile>
#include <QString>

#include <string>
#include <vector>

inline std::string PathFromQt(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString PathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// The program's arguments after its own path, byte for byte as the system passed them.
inline std::vector<std::string> ArgumentBytes(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}
