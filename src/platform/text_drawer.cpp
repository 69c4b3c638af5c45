/*
 * Lays text out in fixed-size character cells derived from the point size and draws each non-blank
 * character as a filled box. LayOutLines splits the text into lines, and DrawText measures them,
 * then either returns the covered rectangle or draws.
 */
#include "platform/text_drawer.h"

#include <algorithm>
#include <vector>

namespace {

// Splits at line breaks, and with word-break also at blanks where a line would overflow.
std::vector<std::string> LayOutLines(const std::string& text, int maxChars, bool wrap) {
    std::vector<std::string> lines;
    std::string current;
    auto flush = [&] { lines.push_back(current); current.clear(); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') continue;
        if (c == '\n') { flush(); continue; }
        current += c;
        // Only a blank after the first character can split a line. For example, with maxChars 5,
        // "ab cdef" reaches "ab cde" (6 characters), which splits into "ab" and "cde". A word
        // without a blank stays too long.
        if (wrap && maxChars > 0 && static_cast<int>(current.size()) > maxChars) {
            std::size_t blank = current.find_last_of(' ');
            if (blank != std::string::npos && blank > 0) {
                std::string rest = current.substr(blank + 1);
                current.resize(blank);
                flush();
                current = rest;
            }
        }
    }
    // The last line is always added, so empty text still gives one empty line.
    flush();
    return lines;
}

}  // namespace

TextRect FixedWidthTextDrawer::DrawText(Surface& surface, const std::string& text, TextRect rect, unsigned format,
                                        const TextStyle& style) {
    // With a point size of 16, each cell is 12 pixels wide and 24 high; both are at least 1.
    const int charWidth = std::max(1, style.pointSize * 3 / 4);
    const int lineHeight = std::max(1, style.pointSize * 3 / 2);
    const bool wrap = (format & text_format::WordBreak) != 0;
    const int maxChars = rect.Width() / charWidth;
    std::vector<std::string> lines = LayOutLines(text, maxChars, wrap);

    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, static_cast<int>(line.size()) * charWidth);
    // The width is that of the widest line and the height is one line height per line, measured
    // from the rectangle's top-left corner.
    TextRect used{rect.left, rect.top, rect.left + widest, rect.top + lineHeight * static_cast<int>(lines.size())};
    if (format & text_format::CalculateRect) return used;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        int lineWidth = static_cast<int>(lines[i].size()) * charWidth;
        // A centred line wider than the rectangle starts left of rect.left; FillRect clips at the
        // surface's edges.
        int x = (format & text_format::Centre) ? rect.left + (rect.Width() - lineWidth) / 2 : rect.left;
        int y = rect.top + lineHeight * static_cast<int>(i);
        // Each box is inset by one pixel on every side, so neighbouring characters stay apart.
        for (std::size_t k = 0; k < lines[i].size(); ++k)
            if (lines[i][k] != ' ')
                surface.FillRect(x + static_cast<int>(k) * charWidth + 1, y + 1, charWidth - 2, lineHeight - 2, style.colour);
    }
    return used;
}
