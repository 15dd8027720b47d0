/*
 * Builds the phone that slides in from the right, its grid of apps, and the outfit and weather
 * panels. A tap goes to Systemmanager, which is given the references it needs for that here: the
 * phone's animator, ticks, textures, skies and weather effects. An option's index ties its card,
 * its tick and the number passed on the tap together, so the parallel lists must keep the same
 * order. The outfit panel works out its ticks and locks afresh when it is enabled, from the doll's
 * material and the store.
 */
#include "art/skies.h"
#include "frontend/panel_manager.h"
#include "frontend/selection_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/ui/ui_rect.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

using Slot::Middle;

namespace {

// The phone lies off the right edge of the screen until it slides in.
constexpr float phoneShown = -340, phoneHidden = 420;

// The clip has no starting point of its own: each step moves from wherever the phone is now
// towards x, so a slide reversed halfway carries on without a jump. The factor 2.2 brings the
// blend to 1 at a phase of about 0.45, and the clamp holds it there. At phase 0.1 the step covers
// 0.22 of the remaining gap, so from 420 towards -340 it goes to about 253. The target is captured
// by value because the clip outlives this call, and y is written back unchanged.
Clip SlideTo(float x) {
    return {.length = 0.35f, .loops = false, .drive = [x](Object& phone, float phase) {
                UiRect& rect = *phone.Get<UiRect>();
                Vec2 at = rect.AnchoredPosition();
                at.x = Lerp(at.x, x, Clamp01(phase * 2.2f));
                rect.SetAnchoredPosition(at);
            }};
}

// Clips are registered by name, so "mbloff" and "mblon" must match what the code that plays them
// asks for. The hidden clip ends at the same phoneHidden that AddPhone uses to place the card.
AnimatorControllerPtr PhoneMotion() {
    auto controller = std::make_shared<AnimatorController>();
    controller->body.Add("mbloff", SlideTo(phoneHidden));
    controller->body.Add("mblon", SlideTo(phoneShown));
    return controller;
}

struct App {
    const char* name;
    IconArt icon;
    const char* caption;
    Color color;
};

// The lambdas capture a local reference, which is sound after this function returns because they
// refer to the world's Systemmanager itself and not to the local name.
void AddApps(World& world, const Screen& phone) {
    Systemmanager& system = world.system;
    // std::function lets calls with and without an argument share one table. The order here is the
    // order on the phone, from left to right and then down.
    const std::pair<App, std::function<void()>> apps[] = {
        {{"SwingGameEnter_0", Icon::ChairSwing, "Chairs", Palette::sky}, [&system] { system.SwingGameEnter(0); }},
        {{"SwingGameEnter_1", Icon::BigWheel, "Wheel", Palette::pink}, [&system] { system.SwingGameEnter(1); }},
        {{"SwingGameEnter_2", Icon::SwingBoat, "Boat", Palette::coral}, [&system] { system.SwingGameEnter(2); }},
        {{"BikeGameStart", Icon::Motorbike, "Bike", Palette::lime}, [&system] { system.BikeGameStart(); }},
        {{"JumpEnter", Icon::Dance, "Dance", Palette::violet}, [&system] { system.JumpEnter(); }},
        {{"SlideEnter", Icon::Slide, "Slide", Palette::orange}, [&system] { system.SlideEnter(); }},
        {{"DrinkingEnter", Icon::Drink, "Drinks", Palette::mint}, [&system] { system.DrinkingEnter(); }},
        {{"IceCreamEnter", Icon::IceCream, "Ice cream", Palette::blush}, [&system] { system.IceCreamEnter(); }},
        {{"OutFitoOn", Icon::Dress, "Outfits", Palette::lilac}, [&system] { system.OutFitoOn(); }},
        {{"WeatherPanelON", Icon::Sun, "Weather", Palette::butter}, [&system] { system.WeatherPanelON(); }},
        {{"SettingPanelON", Icon::Settings, "Settings", Palette::teal}, [&system] { system.SettingPanelON(); }},
    };
    for (int i = 0; i < std::ssize(apps); ++i) {
        const auto& [app, open] = apps[i];
        // Three apps to a row, 178 apart. The eleventh, i = 10, falls in row 3, column 1, at (0,
        // -272). A twelfth would fall at (178, -272), exactly where the close button sits, so
        // adding one means moving something.
        const int row = i / 3, column = i % 3;
        phone
            .AddChoice(app.name, app.icon, app.caption, Middle((column - 1) * 178.0f, 262 - row * 178.0f, 168),
                       app.color)
            .OnClick(open);
    }
    // Takes the free last cell of the grid.
    phone.AddButton("CloseMobile", Icon::Close, Middle(178, -272, 150), Palette::cherry)
        .OnClick(system, &Systemmanager::Mobile);
}

// The card starts at phoneHidden, out of sight but active. The button that brings it in and the
// one that closes it both call Systemmanager::Mobile, and neither tells it a direction.
void AddPhone(World& world) {
    const Screen phone =
        world.walker.AddCard("Phone", Placement::At(Anchor::right, {phoneHidden, -30}, {590, 880}), Palette::violet);
    phone.AddImage("Speaker", nullptr, Middle(0, 405, 120, 14), Palette::ink.WithAlpha(0.5f));
    AddApps(world, phone);
    world.system.MobileAnimator = phone.GetObject().Add<Animator>(PhoneMotion());
    world.walker.AddButton("Mobile", Icon::Phone, Slot::TopRight3, Palette::violet)
        .OnClick(world.system, &Systemmanager::Mobile);
}

// The look index i runs through the textures, ticks, choices, locks and the argument of
// Systemmanager::OutFit. The icon and name arrays hold four entries, so figureVariants must not go
// above four without extending them.
void AddOutfitPanel(World& world, const Screen& screen) {
    Systemmanager& system = world.system;
    const Screen panel = screen.AddPanel("OutFitPanel", "Outfits", {1560, 720}, Palette::lilac);
    world.panels.OutFitPanel = panel;
    panel.AddCloseButton("CloseOutfits").OnClick(panel.GetObject(), &Object::SetActive, false);
    system.DollMat = DollMaterial(world.assets);
    const IconArt looks[] = {Icon::DollPigtails, Icon::DollPuffs, Icon::DollPonytail, Icon::DollLongHair};
    const char* names[] = {"Pigtails", "Puffs", "Ponytail", "Long hair"};
    // These lists are local, so the hook below copies them; it needs the cards and locks long
    // after this function has returned.
    std::vector<Ref<Button>> choices;
    std::vector<Ref<Object>> locks;
    for (int i = 0; i < figureVariants; ++i) {
        // Index i finds look i later only if DollTexture and HighLight were empty before this
        // loop.
        system.DollTexture.push_back(DollTexture(world.assets, i));
        // Centres four cards on the panel, at x = -525, -175, 175 and 525. Another count needs
        // another offset than 1.5.
        const float x = (i - 1.5f) * 350;
        Button& choice =
            panel.AddChoice(fmt::format("OutFit_{}", i), looks[i], names[i], Middle(x, 10, 320, 400), Palette::cream);
        choice.OnClick(system, &Systemmanager::OutFit, i);
        // A child of the card, so its corner anchor is the card's own corner. It starts off, and
        // the enable hook decides which tick shows.
        system.HighLight.push_back(
            panel.Inside(choice.GetObject())
                .AddIcon("HighLight", Icon::Tick, Placement::At(Anchor::topRight, {-40, -40}, {110, 110}))
                .GetObject()
                .SetActive(false));
        choices.push_back(choice);
        // Beside the card rather than on it, so that it does not fade with the card it locks.
        locks.push_back(panel.AddIcon(fmt::format("Locked_{}", i), Icon::Lock, Middle(x + 115, 165, 120)).GetObject());
    }
    const Screen select = panel.AddPlate("Select", Middle(0, -265, 520, 90), Icon::Heart);
    select.AddLabel("Lovely", "Looking lovely!", Middle(30, 0, 420, 70), Type::Body(48));
    select.GetObject().SetActive(false);
    system.Select = select;
    // The tick starts on the look she is wearing. Each look is a whole doll, so the looks of dolls still for sale
    // on the dolls screen stay locked; the one she wears, perhaps borrowed for this visit, is hers.
    panel.GetObject().Add<Hooks>().enabled.Add([&system, &store = world.scene.GetEngine().Store(), choices, locks] {
        // Runs when the panel is enabled, so a doll bought since the last visit is unlocked on the
        // next opening, but nothing here refreshes the locks while the panel stays open.
        for (std::size_t i = 0; i < system.DollTexture.size(); ++i) {
            // What she wears is read from the material's texture and not from a saved index. If
            // she wears look 2 and owns only doll 0, looks 0 and 2 can be chosen, 2 has the tick,
            // and 1 and 3 are locked.
            const bool worn = system.DollTexture[i] == system.DollMat->mainTexture;
            const bool open = worn || IsDollOwned(store, static_cast<int>(i));
            system.HighLight[i]->SetActive(worn);
            choices[i]->interactable = open;
            locks[i]->SetActive(!open);
        }
    });
}

// Index 0 is sunny, 1 rain and 2 snow, in the icons, names and ticks alike, and that number is
// what Systemmanager::Weather receives.
void AddWeatherPanel(World& world, const Screen& screen) {
    Systemmanager& system = world.system;
    const Screen panel = screen.AddPanel("WeatherPanel", "Weather", {1300, 640}, Palette::sky);
    world.panels.WeatherPanel = panel;
    panel.AddCloseButton("CloseWeather").OnClick(panel.GetObject(), &Object::SetActive, false);
    const IconArt icons[] = {Icon::Sun, Icon::Rain, Icon::Snow};
    const char* names[] = {"Sunny", "Rain", "Snow"};
    // Pointers to the system's own fields, so that the loop can fill in three separately named
    // references. Only the sunny tick starts on, in step with rain and snow starting off.
    Ref<Object>* ticks[] = {&system.SunnyTick, &system.RainTick, &system.SnowTick};
    for (int i = 0; i < 3; ++i) {
        Button& choice = panel.AddChoice(fmt::format("Weather_{}", i), icons[i], names[i],
                                         Middle((i - 1) * 380.0f, -20, 340, 400), Palette::cream);
        choice.OnClick(system, &Systemmanager::Weather, i);
        *ticks[i] = panel.Inside(choice.GetObject())
                        .AddIcon(fmt::format("{}Tick", names[i]), Icon::Tick,
                                 Placement::At(Anchor::topRight, {-40, -40}, {110, 110}))
                        .GetObject()
                        .SetActive(i == 0);
    }

    // The effects hang from the scene and not from the panel, so closing the panel does not stop
    // the rain.
    Object& rain = world.scene.Add("RainParticle").SetActive(false);
    AddEffect(rain, Effect::Rain);
    AudioSource& patter = AddJingle(rain, Sound::Rain);
    // The patter has to last as long as the rain does, so it loops.
    patter.loop = true;
    patter.bus = AudioBus::Effects;
    Object& snow = world.scene.Add("SnowParticle").SetActive(false);
    AddEffect(snow, Effect::Snow);
    system.RainParticle = rain;
    system.SnowParticle = snow;
    system.Sunny = Skies::Sunny(world.assets);
    system.Rain = Skies::Rain(world.assets);
    system.Snow = Skies::Snow(world.assets);
}

}  // namespace

// The phone belongs to the walking controls, while its two panels get a screen of their own.
// ClickSource must be set before this is called.
void AddPhoneAndItsPanels(World& world) {
    AddPhone(world);
    const Screen screen(world.scene, "PhonePanels", world.panels.ClickSource, 11);
    AddOutfitPanel(world, screen);
    AddWeatherPanel(world, screen);
}
