/*
 * Builds a whole task level in code, so that tests can drive its manager, wallet and coin fly-in
 * without a scene file. BuildLevel adds the objects, wires the references between them by hand and
 * asks the test for the character last. Tests then act through the pointers kept here, which stay
 * null until BuildLevel has run, and read results back from the panels, the texts and the store.
 */
#pragma once

#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"
#include "taskmode/coin_manager.h"
#include "taskmode/coins_adder.h"
#include "taskmode/game_manager.h"

/// A task level with its controller, wallet and fly-in, its texts and panels, and a character still to be given.
class LevelTest : public EngineTest {
protected:
    // Both scene names are known but their builders add nothing, so a test's objects are the ones
    // it adds itself.
    LevelTest() : EngineTest({{"MainMenu", [](Scene&) {}}, {"GamePlay", [](Scene&) {}}}) {}

    /// `addCharacter` puts the controlled character into the level; it starts off.
    void BuildLevel(const std::function<Object&()>& addCharacter, int coinImages = 4) {
        Build([&] {
            Object& wallet = scene.Add("Wallet");
            CoinManager& coins = wallet.Add<CoinManager>();
            coins.coinText = AddText(wallet, "coinText");

            Object& level = scene.Add("Level");
            manager = &level.Add<GameManager>();
            manager->taskText = AddText(level, "taskText");
            manager->progressText = AddText(level, "progressText");
            manager->timerTxt = AddText(level, "timerTxt");
            manager->percentageText = AddText(level, "percentageText");
            manager->FillBar = AddUi(level, "FillBar").Add<Image>();
            manager->itemCollectUIImage = AddUi(level, "itemImage").Add<Image>();
            Object& canvas = scene.Add("Controls");
            manager->controlCanvas = canvas.Add<Canvas>();
            manager->addMoreTime = AddUi(canvas, "addMoreTime").Add<Button>();
            manager->addMoreTime->GetObject().SetActive(false);
            // These five panels start switched off, whatever the level later shows.
            for (Ref<Object>* panel : {&manager->levelCompletePanel, &manager->levelFailPanel, &manager->TimeUpPanel,
                                       &manager->tutorialPanel, &manager->loadingPanel})
                *panel = scene.Add("Panel").SetActive(false);
            // The loop above has just switched this one off with the rest; the level opens with
            // the tutorial showing.
            manager->tutorialPanel->SetActive(true);

            Object& fly = scene.Add("Fly");
            adder = &fly.Add<CoinsAdder>();
            adder->coins = AddText(fly, "counter");
            adder->coinsAnim = AddUi(fly, "coinsAnim");
            // With `coinImages` at 0 the animation has no children, which is how the wallet tests
            // get an amount paid at once.
            for (int i = 0; i < coinImages; ++i) AddUi(*adder->coinsAnim, "Coin");
            adder->coinTarget = AddUi(fly, "coinTarget", Vec3(300, 200, 0));

            // Called last, so the callback can already use `manager` and `adder`. The object's
            // address is kept, so it has to stay in the scene.
            character = &addCharacter();
            manager->players = {*character};
        });
    }

    Text& AddText(Object& parent, const std::string& name) { return AddUi(parent, name).Add<Text>(); }
    Object& AddUi(Object& parent, const std::string& name, Vec3 at = {}) {
        Object& child = parent.AddChild(name, at);
        child.Add<UiRect>();
        return child;
    }
    /// A thing lying `ahead` metres in front of the character's starting place.
    Object& AddThing(const std::string& name, const std::string& tag, Vec3 at) {
        Object& thing = scene.Add(name, at).SetTag(tag).SetLayer(Layer::Prop);
        // A trigger lets the character pass through and still be noticed; the kinematic body keeps
        // gravity from moving the thing.
        thing.Add<Collider>(Shape::Sphere(0.3f)).SetTrigger();
        thing.Add<RigidBody>().SetKinematic();
        return thing;
    }

    bool On(const Ref<Object>& panel) const { return panel->IsOn(); }
    // Reads the stored number and not a component's field, so a change that was never stored shows
    // up as a failure.
    int Wallet() { return engine.Store().GetInt("Coins"); }

    GameManager* manager = nullptr;
    CoinsAdder* adder = nullptr;
    Object* character = nullptr;
};
