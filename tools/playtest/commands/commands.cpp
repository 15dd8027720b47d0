/*
 * Gathers the commands into one table; merging keeps the earlier of two entries with the same
 * name.
 */
#include "playtest/commands/commands.h"

CommandTable AllCommands() {
    CommandTable all{{"expect", Expect}, {"measure", Measure}, {"listen", Listen}, {"monkey", Monkey}};
    for (const auto table : {SetUpCommands, PlayCommands, InspectionCommands}) all.merge(table());
    return all;
}
