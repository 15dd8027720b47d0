/*
 * Reads a script into a list of labelled steps, then plays them in order until one fails.
 * ReadCommand looks each command up in a table, or reads an included file at that point in the
 * list. Commands are parsed while reading, so a bad line in an included file is also found before
 * the first step.
 */
#include "playtest/script.h"

#include <fstream>

void Script::Read(const std::filesystem::path& file) {
    constexpr int deepestInclude = 8;
    std::ifstream text(file);
    if (!text || std::filesystem::is_directory(file)) throw ScriptError("cannot read " + file.string());
    // Counts files open inside one another, so including a file twice in a row is no circle.
    if (++depth > deepestInclude) throw ScriptError("the includes go round in a circle");
    Read(text, file);
    --depth;
}

void Script::Read(std::istream& text, const std::filesystem::path& origin) {
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const std::string label = fmt::format("{}:{}: {}", origin.string(), number, line);
        try {
            ReadCommand(Words::Split(line), label, origin.parent_path());
        } catch (const ScriptError& error) {
            // Each include adds its own line in front as the error passes out, so the message
            // leads from the outermost script to the fault.
            throw ScriptError(fmt::format("{}\n  {}", label, error.what()));
        }
    }
}

void Script::ReadCommand(Words words, const std::string& label, const std::filesystem::path& folder) {
    if (words.Empty()) return;
    if (const std::string name = words.Word(); name == "include")
        Read(folder / words.Word());
    else if (commands.contains(name))
        lines.push_back({label, commands.at(name)(words)});
    else
        throw ScriptError("there is no such command");
    words.End();
}

void Script::Play(Session& session) const {
    for (const auto& [label, step] : lines) {
        try {
            step(session);
            // Asked after each step, so that a fault is reported under the line that was playing.
            session.ThrowFaults();
        } catch (const std::exception& error) {
            Fail("{}\n  {}", label, error.what());
        }
    }
}
