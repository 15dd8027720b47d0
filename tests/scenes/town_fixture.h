#pragma once

#include "gameplay/missions/mission_handler.h"
#include "gameplay/world/systemmanager.h"
#include "scenes/scene_list.h"
#include "support/engine_test.h"

/// The open world as it ships, for rules that depend on how it is wired.
class TownTest : public EngineTest {
protected:
    // A balance of nothing, rather than the shop's gift to a new player, so that sums read plainly.
    TownTest() : EngineTest(GameScenes()) {
        engine.Store().SetInt("DollCoin", 0);
        Reload();
    }

    void Reload() {
        scene.Load("PlombixGamePlay");
        RunFrames(2);
    }
    /// The first object of that name, on or off.
    Object& Named(std::string_view name) {
        for (Object* root : scene.Roots())
            if (const Ref<Object> found = root->name == name ? Ref(root) : root->FindChild(name)) return *found;
        throw std::out_of_range(std::string(name));
    }

    static Systemmanager& World() { return *Systemmanager::ins; }
    static Object& Doll() { return *World().Player; }
    int Balance() { return engine.Store().GetInt("DollCoin"); }
};
