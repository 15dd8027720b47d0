#pragma once

#include <filesystem>
#include <istream>

#include "playtest/commands/commands.h"

/// A playtest, read in full before any of it is played.
class Script {
public:
    /// Both throw `ScriptError`. `include FILE` reads another file, found beside the one that names it.
    void Read(const std::filesystem::path& file);
    void Read(std::istream& text, const std::filesystem::path& origin);

    /// Throws `Failure`, which names the line.
    void Play(Session& session) const;

private:
    struct Line {
        std::string label;
        Step step;
    };

    void ReadCommand(Words words, const std::string& label, const std::filesystem::path& folder);

    CommandTable commands = AllCommands();
    std::vector<Line> lines;
    int depth = 0;  // of includes
};
