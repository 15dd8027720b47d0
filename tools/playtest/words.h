#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/maths.h"

/// What is left to read of a line. Each reader takes from the front, and throws `ScriptError` when it cannot.
class Words {
public:
    explicit Words(std::deque<std::string> words) : words(std::move(words)) {}
    /// Blanks part words, double quotes hold blanks, and # starts a comment.
    static Words Split(const std::string& line);

    bool Empty() const { return words.empty(); }
    std::size_t Count() const { return words.size(); }

    std::string Word();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    /// True for the first of the two.
    bool Either(std::string_view yes, std::string_view no);
    int Integer();
    float Number();
    std::optional<float> OptionalNumber() { return Empty() ? std::nullopt : std::optional(Number()); }
    /// A float when it has a point.
    std::variant<int, float> StoreValue();
    Vec3 Point();
    /// WIDTHxHEIGHT.
    glm::ivec2 Size();
    void End() const;

private:
    std::deque<std::string> words;
};
