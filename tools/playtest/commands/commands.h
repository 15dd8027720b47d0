#pragma once

#include "playtest/session.h"
#include "playtest/words.h"

using Step = std::function<void(Session&)>;
/// Reads the words after a command's name, and returns what it does.
using Command = Step (*)(Words&);
using CommandTable = std::map<std::string, Command>;

/// All the tables below.
CommandTable AllCommands();

CommandTable SetUpCommands();
CommandTable PlayCommands();
CommandTable InspectionCommands();

Step Expect(Words& words);
Step Measure(Words& words);
Step Listen(Words& words);
Step Monkey(Words& words);
