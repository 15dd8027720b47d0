/*
 * Cuts a script line into words and reads them from the front as text, numbers, points or sizes.
 * The readers take their words through Word and numbers through Parse, so a missing or malformed
 * one ends in a ScriptError. End then refuses leftovers.
 */
#include "playtest/words.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "playtest/errors.h"

namespace {

template <class T>
T Parse(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" is refused, as is "1.5" for an integer. The last
    // test turns away "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw ScriptError(fmt::format("\"{}\" is not the number wanted here", word));
    return value;
}

}  // namespace

Words Words::Split(const std::string& line) {
    std::deque<std::string> words;
    std::istringstream stream(line);
    // Blanks are skipped before the peek, so # opens a comment only where a word would start: a#b
    // stays one word.
    while (!(stream >> std::ws).eof() && stream.peek() != '#')
        if (!(stream >> std::quoted(words.emplace_back()))) throw ScriptError("a quote is not closed");
    return Words(std::move(words));
}

std::string Words::Word() {
    if (Empty()) throw ScriptError("something is missing at the end");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

bool Words::Take(std::string_view word) {
    if (Empty() || words.front() != word) return false;
    words.pop_front();
    return true;
}

bool Words::Either(std::string_view yes, std::string_view no) {
    const std::string word = Word();
    if (word != yes && word != no) throw ScriptError(fmt::format("\"{}\" is neither {} nor {}", word, yes, no));
    return word == yes;
}

int Words::Integer() { return Parse<int>(Word()); }
float Words::Number() { return Parse<float>(Word()); }
// Braces fix the order of evaluation from left to right, so the words are read as x, y, z.
Vec3 Words::Point() { return {Number(), Number(), Number()}; }

std::variant<int, float> Words::StoreValue() {
    // "3" gives an int and "3.0" a float; "1e3" has no point, so it is refused as an integer.
    if (!Empty() && words.front().find('.') != std::string::npos) return Number();
    return Integer();
}

glm::ivec2 Words::Size() {
    const std::string word = Word();
    const std::size_t cross = word.find('x');
    if (cross == std::string::npos) throw ScriptError("a size is WIDTHxHEIGHT");
    // The second part runs to the end of the word, so "1280x720x2" fails on "720x2", and "1280x"
    // on an empty number.
    const glm::ivec2 size{Parse<int>(word.substr(0, cross)), Parse<int>(word.substr(cross + 1))};
    if (size.x <= 0 || size.y <= 0) throw ScriptError("a size must be above 0");
    return size;
}

void Words::End() const {
    if (!Empty()) throw ScriptError(fmt::format("\"{}\" is one word too many", words.front()));
}
