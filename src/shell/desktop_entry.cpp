/*
 * Builds the text of two freedesktop desktop entries, one for the game and one hidden launcher for
 * the editor, and of a shared-mime-info package that declares the level file type. Both entries
 * put the program path on their Exec lines through QuoteExecArgument. When that path cannot be
 * written there, QuoteExecArgument returns nothing, and the entry builders then return nothing
 * too. Each entry's text starts with kWrittenEntryMark on its own line.
 */
#include "shell/desktop_entry.h"

namespace {

// A desktop entry is UTF-8 text; a path that is not (bytes of another encoding) cannot be named in it.
bool IsUtf8(std::string_view text) {
    // Walks the text one encoded character at a time: the lead byte gives the length, and each
    // following byte must look like 10xxxxxx.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is
        // 4. Any other lead, such as a stray continuation byte, gives 0.
        const std::size_t length = lead < 0x80            ? 1
                                   : (lead >> 5) == 0x6   ? 2
                                   : (lead >> 4) == 0xE   ? 3
                                   : (lead >> 3) == 0x1E  ? 4
                                                          : 0;
        // Rejects bad leads, characters cut off by the end of the text, and the two-byte leads
        // 0xC0 and 0xC1. Example: "\xC3\xA9" passes, while "\xC3" alone fails because 0 + 2
        // exceeds its size.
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
        // Control characters and DEL cannot be quoted, so a path holding one is refused.
        if (code < 32 || code == 127) return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';   // a literal percent sign, not a field code
        quoted += c;
    }
    quoted += '"';
    // The key's value is a string of the entry file, whose own escape doubles a backslash.
    std::string escaped;
    // Example: the path /a"b becomes "/a\"b" after the first pass, and "/a\\"b" after this one.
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
           "GenericName[de]=Kachel-Puzzlespiel\n"
           "GenericName[fr]=Jeu de r\u00e9flexion \u00e0 tuiles\n"
           "Comment=Hand out the bananas equally between the hungry apes\n"
           "Comment[de]=Verteile die Bananen gerecht unter den hungrigen Affen\n"
           "Comment[fr]=R\u00e9partissez \u00e9quitablement les bananes entre les singes affam\u00e9s\n"
           "Exec=" + open + "\n"
           "Icon=" + std::string(kIconName) + "\n"
           "Terminal=false\n"
           "Categories=Game;LogicGame;\n"
           "Keywords=puzzle;apes;bananas;level editor;\n"
           "Keywords[de]=Puzzle;Denkspiel;Affen;Bananen;Level-Editor;\n"
           "Keywords[fr]=r\u00e9flexion;casse-t\u00eate;singes;bananes;\u00e9diteur de niveaux;\n"
           "MimeType=" + std::string(kLevelsMimeType) + ";\n"
           "Actions=Open;Edit;\n"
           "\n"
           "[Desktop Action Open]\n"
           "Name=Play\n"
           "Name[de]=Spielen\n"
           "Name[fr]=Jouer\n"
           "Exec=" + open + "\n"
           "\n"
           "[Desktop Action Edit]\n"
           "Name=Edit levels\n"
           "Name[de]=Level bearbeiten\n"
           "Name[fr]=Modifier les niveaux\n"
           "Exec=" + edit + "\n";
}

std::optional<std::string> EditorEntryText(std::string_view programPath) {
    auto program = QuoteExecArgument(programPath);
    if (!program) return std::nullopt;
    // The NoDisplay line below keeps this entry out of menus, while its MimeType still offers it
    // for level files.
    return std::string(kWrittenEntryMark) + "\n"
           "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name=Quillaby Level Editor\n"
           "Name[de]=Quillaby-Level-Editor\n"
           "Name[fr]=\u00c9diteur de niveaux Quillaby\n"
           "GenericName=Level editor\n"
           "GenericName[de]=Level-Editor\n"
           "GenericName[fr]=\u00c9diteur de niveaux\n"
           "Comment=Edit a set of Quillaby levels\n"
           "Comment[de]=Eine Quillaby-Level-Sammlung bearbeiten\n"
           "Comment[fr]=Modifier un ensemble de niveaux Quillaby\n"
           "Exec=" + *program + " --edit -- %f\n"
           "Icon=" + std::string(kIconName) + "\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "Categories=Game;LogicGame;\n"
           "MimeType=" + std::string(kLevelsMimeType) + ";\n";
}

// Declares files matching *.qby as kLevelsMimeType, a subclass of text/plain, shown with the
// program's icon.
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
