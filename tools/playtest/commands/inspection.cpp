// Commands that show what is there.

#include "platform/ui/text.h"
#include "playtest/commands/commands.h"

namespace {

// The path is made absolute while the command is being read, not when the step runs. A bare file
// name thus still has a parent directory for create_directories to make.
Step Shot(Words& words) {
    return [file = std::filesystem::absolute(words.Word())](Session& session) {
        std::filesystem::create_directories(file.parent_path());
        session.GetDisplay().Draw(session.GetEngine());
        if (!session.GetDisplay().Save(file)) Fail("cannot write {}", file.string());
    };
}

Step Select(Words& words) {
    return [name = words.Word()](Session& session) { session.GetEngine().GetGraphics().selected = session.Find(name); };
}

void Print(const Object& object, int depth) {
    const Vec3 at = object.Position();
    // An empty string padded to a width of 2 * depth makes the indent: a grandchild of the first
    // object, at depth 2, starts after four spaces.
    std::string line = fmt::format("{:{}}{}{} ({:.2f} {:.2f} {:.2f})", "", 2 * depth, object.name,
                                   object.IsOn() ? "" : " [off]", at.x, at.y, at.z);
    if (!object.tag.empty()) line += " #" + object.tag;
    for (const auto& component : object.Components()) line += " " + component->TypeName();
    if (const Ref<Text> text = object.Get<Text>()) line += " \"" + text->text + "\"";
    fmt::print("{}\n", line);
    // Children are printed before the next sibling, so an object's whole subtree stands directly
    // under its line.
    for (const Object* child : object.Children()) Print(*child, depth + 1);
}

/// dump [NAME]
Step Dump(Words& words) {
    // NAME is read now but looked up when the step runs, so it may name an object that does not
    // exist yet.
    if (!words.Empty()) return [name = words.Word()](Session& session) { Print(session.Find(name), 0); };
    return [](Session& session) {
        for (const Object* root : session.GetScene().Roots()) Print(*root, 0);
    };
}

}  // namespace

CommandTable InspectionCommands() { return {{"shot", Shot}, {"select", Select}, {"dump", Dump}}; }
