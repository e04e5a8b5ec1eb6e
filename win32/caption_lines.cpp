#include "win32/caption_lines.h"

#include <algorithm>

namespace zorbin::win32 {

namespace {

int widthOf(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// Puts `word` on the lines, starting a new one where it does not fit the last, and breaking it
// where it does not fit a line of its own.
void addWord(HDC dc, std::vector<std::wstring>& lines, const std::wstring& word, int width) {
    if (!lines.empty() && !lines.back().empty()) {
        const std::wstring joined = lines.back() + L' ' + word;
        if (widthOf(dc, joined) <= width) {
            lines.back() = joined;
            return;
        }
        lines.emplace_back();
    }
    if (lines.empty())
        lines.emplace_back();
    for (const wchar_t letter : word) {
        std::wstring longer = lines.back() + letter;
        if (!lines.back().empty() && widthOf(dc, longer) > width)
            lines.emplace_back(1, letter);
        else
            lines.back() = std::move(longer);
    }
}

} // namespace

std::vector<std::wstring> captionLines(HDC dc, const std::wstring& caption, int width) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start <= caption.size()) {
        const std::size_t blank = std::min(caption.find(L' ', start), caption.size());
        if (blank > start)
            addWord(dc, lines, caption.substr(start, blank - start), width);
        start = blank + 1;
    }
    return lines;
}

void drawCaption(HDC dc, const std::wstring& caption, const RECT& area, bool alignRight) {
    const std::vector<std::wstring> lines = captionLines(dc, caption, area.right - area.left);
    if (lines.empty())
        return;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int count = static_cast<int>(lines.size());
    int step = std::min(metrics.tmHeight + metrics.tmExternalLeading, metrics.tmHeight - 1);
    int top = area.top;
    // The letters stand below the internal leading and reach down to the descent.
    const int above = metrics.tmAscent - metrics.tmInternalLeading;
    const int below = metrics.tmDescent;
    const int room = area.bottom - area.top - 2; // a pixel clear of the border on each side
    if (count > 1 && metrics.tmAscent + (count - 1) * step + below > room) {
        step = std::max(1, (room - above - below) / (count - 1));
        top = area.top + 1 - metrics.tmInternalLeading; // the first line's letters a pixel down
    }
    SetTextAlign(dc, (alignRight ? TA_RIGHT : TA_LEFT) | TA_TOP);
    const int x = alignRight ? area.right : area.left;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    for (int i = 0; i < count; ++i) {
        const std::wstring& line = lines[static_cast<std::size_t>(i)];
        TextOutW(dc, x, top + i * step, line.c_str(), static_cast<int>(line.size()));
    }
    RestoreDC(dc, saved);
}

} // namespace zorbin::win32
