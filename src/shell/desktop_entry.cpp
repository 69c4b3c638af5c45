#include "shell/desktop_entry.h"

namespace {

// A desktop entry is UTF-8 text; a path that is not (bytes of another encoding) cannot be named in it.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80            ? 1
                                   : (lead >> 5) == 0x6   ? 2
                                   : (lead >> 4) == 0xE   ? 3
                                   : (lead >> 3) == 0x1E  ? 4
                                                          : 0;
        if (length == 0 || i + length > text.size() || (length == 2 && lead < 0xC2)) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::optional<std::string> QuoteExecArgument(std::string_view argument) {
    if (!IsUtf8(argument)) return std::nullopt;
    std::string quoted = "\"";
    for (char c : argument) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127) return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';   // a literal percent sign, not a field code
        quoted += c;
    }
    quoted += '"';
    // The key's value is a string of the entry file, whose own escape doubles a backslash.
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::optional<std::string> DesktopEntryText(std::string_view programPath) {
    auto program = QuoteExecArgument(programPath);
    if (!program) return std::nullopt;
    // "--" before the file keeps a file name that starts with "-" from reading as an option.
    const std::string open = *program + " -- %f";
    const std::string edit = *program + " --edit -- %f";
    return std::string(kWrittenEntryMark) + "\n"
           "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name=Quillaby\n"
           "GenericName=Tile puzzle game\n"
           "Comment=Hand out the bananas equally between the hungry apes\n"
           "Exec=" + open + "\n"
           "Icon=" + std::string(kIconName) + "\n"
           "Terminal=false\n"
           "Categories=Game;LogicGame;\n"
           "Keywords=puzzle;apes;bananas;level editor;\n"
           "MimeType=" + std::string(kLevelsMimeType) + ";\n"
           "Actions=Open;Edit;\n"
           "\n"
           "[Desktop Action Open]\n"
           "Name=Play\n"
           "Exec=" + open + "\n"
           "\n"
           "[Desktop Action Edit]\n"
           "Name=Edit levels\n"
           "Exec=" + edit + "\n";
}

std::optional<std::string> EditorEntryText(std::string_view programPath) {
    auto program = QuoteExecArgument(programPath);
    if (!program) return std::nullopt;
    return std::string(kWrittenEntryMark) + "\n"
           "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name=Quillaby Level Editor\n"
           "GenericName=Level editor\n"
           "Comment=Edit a set of Quillaby levels\n"
           "Exec=" + *program + " --edit -- %f\n"
           "Icon=" + std::string(kIconName) + "\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "Categories=Game;LogicGame;\n"
           "MimeType=" + std::string(kLevelsMimeType) + ";\n";
}

std::string MimePackageText() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + std::string(kLevelsMimeType) + "\">\n"
           "    <comment>" + std::string(kLevelsTypeComment) + "</comment>\n"
           "    <sub-class-of type=\"text/plain\"/>\n"
           "    <icon name=\"" + std::string(kIconName) + "\"/>\n"
           "    <glob pattern=\"*.qby\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}
