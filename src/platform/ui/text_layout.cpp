/*
 * Turns markup into characters with a pen position each: `Parse` gives them sizes, `Paragraph`
 * breaks and measures lines, and `SetPens` scales and places them. Lines are spans into the one
 * vector of characters, which must not grow or shrink until the pens are set. `LayOutText` repeats
 * the measuring at smaller scales until the text fits or the floor is passed.
 */
#include "platform/ui/text_layout.h"

#include <span>

namespace {

constexpr float shrinkStep = 0.93f, smallestScale = 0.25f;

struct Line {
    std::span<PlacedCharacter> characters;
    float width = 0, size = 0;
};

/// The characters with their sizes. Anything that is not a well-formed size tag is plain text.
std::vector<PlacedCharacter> Parse(std::u32string_view markup, float baseSize) {
    constexpr std::u32string_view open = U"<size=", close = U"</size>";
    constexpr std::size_t mostDigits = 3;
    std::vector<PlacedCharacter> characters;
    // The base size is never popped, so `back` is valid and a stray closing tag stays text.
    std::vector<float> sizes{baseSize};
    while (!markup.empty()) {
        const std::size_t end = markup.starts_with(open) ? markup.find_first_not_of(U"0123456789", open.size()) : 0;
        // In `<size=36>` the digits end at 8, within 6 + 3. If the text stops after the digits,
        // `end` is `npos` and fails the limit before it is used as an index.
        if (end > open.size() && end <= open.size() + mostDigits && markup[end] == '>') {
            sizes.push_back(std::stof(std::string(markup.begin() + open.size(), markup.begin() + end)));
            markup.remove_prefix(end + 1);
        } else if (markup.starts_with(close) && sizes.size() > 1) {
            sizes.pop_back();
            markup.remove_prefix(close.size());
        } else {
            characters.push_back({markup.front(), sizes.back()});
            markup.remove_prefix(1);
        }
    }
    return characters;
}

/// Takes one line off the front of `rest`, breaking between words only.
Line TakeLine(Font& font, std::span<PlacedCharacter>& rest, float maxWidth) {
    Line line{{}, 0, rest.front().size}, upToLastBlank;
    std::size_t count = 0;
    for (; count < rest.size() && rest[count].character != '\n'; ++count) {
        const PlacedCharacter& next = rest[count];
        // Remembered before the blank is added, so a line broken here does not count its width.
        if (next.character == ' ') upToLastBlank = line;
        line = {rest.first(count + 1), line.width + font.Advance(next.character) * next.size,
                std::max(line.size, next.size)};
        // A word with no blank before it runs past the edge rather than being cut.
        if (line.width > maxWidth && !upToLastBlank.characters.empty()) {
            line = upToLastBlank;
            break;
        }
    }
    // The extra one drops the blank or newline that ended the line: breaking "ab cd" after 2
    // characters removes 3. It also moves past an empty line, without which the loop in
    // `Paragraph` would not end.
    rest = rest.subspan(std::min(line.characters.size() + 1, rest.size()));
    return line;
}

struct Paragraph {
    std::vector<Line> lines;
    Vec2 extent{0};

    Paragraph(Font& font, std::span<PlacedCharacter> rest, float maxWidth) {
        while (!rest.empty()) {
            const Line& line = lines.emplace_back(TakeLine(font, rest, maxWidth));
            extent = {std::max(extent.x, line.width), extent.y + line.size * Font::lineHeight};
        }
    }
};

void SetPens(Font& font, const Paragraph& paragraph, float scale, Vec2 alignment, const Rect& box) {
    // With a box 100 high, text 60 high and an alignment of 0.5, the first line starts 20 below
    // the top.
    float top = box.max.y - (box.Height() - paragraph.extent.y * scale) * (1 - alignment.y);
    for (const Line& line : paragraph.lines) {
        // Capitals sit in the middle of their line.
        Vec2 pen{box.min.x + (box.Width() - line.width * scale) * alignment.x,
                 top - line.size * scale * (Font::lineHeight + Font::capHeight) / 2};
        for (PlacedCharacter& placed : line.characters) {
            placed.size *= scale;
            placed.pen = pen;
            pen.x += font.Advance(placed.character) * placed.size;
        }
        top -= line.size * scale * Font::lineHeight;
    }
}

}  // namespace

std::vector<PlacedCharacter> LayOutText(Font& font, std::string_view markup, const TextStyle& style, const Rect& box) {
    std::vector<PlacedCharacter> characters = Parse(DecodeUtf8(markup), style.size);
    for (float scale = 1;; scale *= shrinkStep) {
        // The box grows instead of the text shrinking, so the sizes stay untouched between tries:
        // at 0.93, a width of 186 counts as 200.
        const Vec2 room = box.Size() / scale;
        const Paragraph paragraph(font, characters, style.wrap ? room.x : infinity);
        const bool fits = paragraph.extent.x <= room.x && paragraph.extent.y <= room.y;
        // The floor is checked before the next step, so the last try is at about 0.234, and it is
        // used whether it fits or not.
        if (!fits && style.shrinkToFit && scale > smallestScale) continue;

        SetPens(font, paragraph, scale, style.alignment, box);
        // Blanks had to stay until now, because their advances move the pen.
        std::erase_if(characters, [](const PlacedCharacter& placed) { return placed.character <= ' '; });
        return characters;
    }
}
