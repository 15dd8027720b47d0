// Commands that arrange the game by means that a player does not have.

#include "platform/graphics/camera.h"
#include "playtest/commands/commands.h"

namespace {

Step Store(Words& words) {
    const std::string key = words.Word();
    return [key, value = words.StoreValue()](Session& session) {
        PreferenceStore& store = session.GetEngine().Store();
        // The variant's first alternative is the int, so the value is stored as the type it was
        // read as.
        value.index() == 0 ? store.SetInt(key, std::get<int>(value)) : store.SetFloat(key, std::get<float>(value));
    };
}

Step Online(Words& words) {
    return [online = words.Either("yes", "no")](Session& session) { session.GetEngine().internetReachable = online; };
}

/// remote KEY VALUE: true and false are booleans, and what reads as a number is one.
Step Remote(Words& words) {
    const std::string key = words.Word();
    const std::string text = words.Word();
    SettingValue value = text;
    if (text == "true" || text == "false") {
        value = text == "true";
    } else {
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // The number must take up the whole text: "12" becomes 12, while "12abc" stays text
        // because strtod stops after the 12. What strtod also accepts, such as "1e3", "0x10" or
        // "nan", becomes a number too. Empty text needs its own test, since there the end is
        // reached with nothing read.
        if (!text.empty() && end == text.c_str() + text.size()) value = number;
    }
    return [key, value](Session& session) { session.World().remoteValues[key] = value; };
}

// Has to come before "start" in a script, as the failure message of Listen says.
Step Sound(Words&) {
    return [](Session& session) { session.HearSound(); };
}

Step Start(Words& words) {
    return [scene = words.Empty() ? "" : words.Word()](Session& session) { session.Launch(scene); };
}

Step Quality(Words& words) {
    return [level = words.Integer()](Session& session) { session.GetEngine().GetGraphics().SetQuality(level); };
}

Step Size(Words& words) {
    return [size = words.Size()](Session& session) { session.SetScreenSize(size); };
}

/// place NAME OTHER, or place NAME X Y Z
Step Place(Words& words) {
    const std::string name = words.Word();
    // NAME is already taken, so one word left is another object's name and more are coordinates.
    if (words.Count() > 1)
        return [name, point = words.Point()](Session& session) { session.Find(name).SetPosition(point); };
    // The position is copied once, when the step runs: the object does not follow the other
    // afterwards.
    return [name, other = words.Word()](Session& session) {
        session.Find(name).SetPosition(session.Find(other).Position());
    };
}

/// switch NAME on|off
Step Switch(Words& words) {
    const std::string name = words.Word();
    return [name, on = words.Either("on", "off")](Session& session) { session.Find(name).SetActive(on); };
}

// Goes by name alone, so every object that FindAll returns for "FreeCamera" is destroyed, whoever
// added it.
void RemoveFreeCamera(Session& session) {
    for (const Ref<Object>& camera : session.FindAll("FreeCamera")) camera->Destroy();
}

/// view X Y Z TX TY TZ, or view off
Step View(Words& words) {
    // The function itself serves as the step, having the signature that a step needs.
    if (words.Take("off")) return RemoveFreeCamera;
    // Six numbers are read as two points, and the eye has to be taken first.
    const Vec3 eye = words.Point();
    return [eye, target = words.Point()](Session& session) {
        // A second "view" replaces the camera of the first instead of adding another.
        RemoveFreeCamera(session);
        Object& camera = session.GetScene().Add("FreeCamera", eye);
        camera.LookAt(target);
        camera.Add<Camera>().depth = 1000;
    };
}

}  // namespace

// Pairs each command's word with the function that reads the words after it and returns the step
// to run.
CommandTable SetUpCommands() {
    return {{"store", Store},     {"online", Online}, {"remote", Remote}, {"sound", Sound},   {"start", Start},
            {"quality", Quality}, {"size", Size},     {"place", Place},   {"switch", Switch}, {"view", View}};
}
