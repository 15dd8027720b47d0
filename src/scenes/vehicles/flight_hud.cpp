/*
 * Builds the touch controls and instruments for flying one aircraft. AddFlightHud puts a
 * GameCanvas on a new vehicle HUD, then runs one helper per group of widgets; the helpers store
 * what they make in the canvas's fields, and the throttle, triggers and camera button call back
 * into the canvas. The plane feeds two read-outs directly: its Gasoline decides the empty warning,
 * and the plane itself is the gyroscope view's target. Radar parts go into the RadarSystem passed
 * in. The plane must therefore have its tank, and the radar must exist, before the HUD is built.
 */
#include "aircraft/flight/gasoline.h"
#include "aircraft/hud/game_canvas.h"
#include "aircraft/hud/gyroscope_view_controller.h"
#include "aircraft/hud/radar_system.h"
#include "aircraft/hud/simple_joystick.h"
#include "frontend/panel_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/ui/image.h"
#include "scenes/ui/skin.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/vehicles/flying.h"

using namespace Aerovant;

namespace {

// White at zero alpha, for images that take up a place in the layout without being seen: the
// joystick's touch area and the radar's Background.
constexpr Color clear{1, 1, 1, 0};

/// The stick lies where the walker's does; the finger that lands anywhere on it brings the knob along.
void AddFlightStick(World& world, const Screen& ui, GameCanvas& canvas, IconArt icon) {
    Image& zone = ui.AddImage("joystick", nullptr, Slot::Stick, clear);
    zone.blocksTouches = true;
    const Screen area = ui.Inside(zone.GetObject());
    Image& base = area.AddImage("JoystickBase", Skin::StickBase(world.assets), Slot::Middle(0, 0, 330));
    Image& knob = area.AddImage("Stick", Skin::RoundButton(world.assets, Palette::sky), Slot::Middle(0, 0, 170));
    area.Inside(knob.GetObject()).AddIcon("Icon", icon, Slot::Middle(0, 4, 100));
    // The component sits on the see-through zone rather than on the base or the knob, so the zone
    // is also what canvas.joystick refers to.
    SimpleJoystick& stick = zone.GetObject().Add<SimpleJoystick>();
    stick.JoystickBase = base;
    stick.Stick = knob;
    stick.MovementRange = 110;
    canvas.joystick = zone.GetObject();
}

/// The throttle runs up the right edge, above the fire buttons.
void AddThrottle(const Screen& ui, GameCanvas& canvas) {
    // The engine icon is placed relative to this point, so the two move together: 125 to the left
    // of (-110, 180) is (-235, 180).
    constexpr Vec2 at{-110, 180};
    Slider& throttle =
        ui.AddSlider("Slider_EnginePower", Placement::At(Anchor::right, at, {120, 360}), Palette::orange);
    throttle.vertical = true;
    throttle.SetRange(0, 100);
    throttle.SetValue(5);  // the engine's idle, which the HUD sets on its first frame
    // Registered after SetValue, so the starting 5 cannot reach Change_Engine while
    // canvas.Slider_EnginePower is still unset. The new value is dropped, since Change_Engine
    // takes no argument. The canvas is captured by reference and has to outlive the slider.
    throttle.OnChange([&canvas](float) { canvas.Change_Engine(); });
    ui.AddIcon("EngineIcon", Icon::Boost, Placement::At(Anchor::right, at + Vec2(-125, 0), {90, 90}));
    canvas.Slider_EnginePower = throttle;
}

/// When the tank runs dry, the tank's warning sounds once and the empty gauge says so until it is filled again.
class FuelWarning : public Component {
public:
    // Neither callback tests its references: tank must be set before OnEnable runs, and word
    // before the first frame.
    Ref<Gasoline> tank;
    Ref<Object> word;

private:
    // Starting from the tank's present state means that a HUD switched on with a dry tank shows
    // the word but does not sound the warning.
    void OnEnable() override { wasEmpty = tank->IsEmpty(); }
    void OnFrame() override {
        const bool empty = tank->IsEmpty();
        // Sounds only on the change from filled to empty. If IsEmpty gives false, true, true on
        // three frames, the warning sounds on the second, while the word shows on the second and
        // third. Filling the tank clears wasEmpty, which arms the warning again.
        if (empty && !wasEmpty) tank->Warning_Gasoline_Empty();
        word->SetActive(empty);
        wasEmpty = empty;
    }

    bool wasEmpty = false;
};

// The plane must already carry a Gasoline component, which is looked up here once and kept by the
// warning.
void AddFuel(const Screen& ui, GameCanvas& canvas, Object& plane) {
    const Screen plate = ui.AddPlate("GasolineUI", Placement::At(Anchor::top, {0, -100}, {600, 120}), Icon::Fuel);
    const Placement gaugePlace = Placement::At(Anchor::left, {290, 0}, {330, 56});
    Slider& gauge = plate.AddGauge("Slider_CurrentFuel", gaugePlace, Palette::orange);
    gauge.SetRange(0, 100);
    canvas.Slider_CurrentFuel = gauge;
    canvas.Text_CurrentFuel =
        plate.AddLabel("Text_CurrentFuel", "100", Placement::At(Anchor::right, {-70, 0}, {120, 80}));
    canvas.GasolineUI = plate;

    // Takes the same place as the gauge, so the words appear where the empty bar is.
    Text& empty = plate.AddLabel("OutOfFuel", "Out of fuel!", gaugePlace, Type::Headline(46, Palette::cherry));
    // Added to the plate and not to the label: the warning switches the label off, and a component
    // on the label would go off with it and never bring it back.
    FuelWarning& warning = plate.GetObject().Add<FuelWarning>();
    warning.tank = plane.Get<Gasoline>();
    warning.word = empty.GetObject();
    empty.GetObject().SetActive(false);
}

// Makes one fire button with its ammunition count beneath. The count label is returned through the
// last parameter, which lets AddWeapons pass the canvas's own field. Both triggers share one
// release handler, so letting go of either calls Click_Button_Guns_Up. Any name other than
// "button_Machinegun" gets the missile label's name.
Button& AddTrigger(const Screen& ui, const std::string& name, IconArt icon, const Placement& place, Color color,
                   void (GameCanvas::*press)(), GameCanvas& canvas, Ref<Text>& count) {
    Button& button = ui.AddButton(name, icon, place, color)
                         .OnPress(canvas, press)
                         .OnRelease(canvas, &GameCanvas::Click_Button_Guns_Up);
    count = ui.Inside(button.GetObject())
                .AddLabel(name == "button_Machinegun" ? "Text_Ammo_Machinegun" : "Text_Ammo_Missile", "0",
                          Placement::At(Anchor::bottom, {0, 26}, {place.size.x, 56}), Type::Headline(40));
    return button;
}

// Both triggers are built for every aircraft, since nothing passed to the HUD tells whether it is
// armed.
void AddWeapons(const Screen& ui, GameCanvas& canvas) {
    canvas.button_Machinegun =
        AddTrigger(ui, "button_Machinegun", Icon::Bullet, Slot::Action, Palette::orange,
                   &GameCanvas::Click_Button_MachineGun_Down, canvas, canvas.Text_Ammo_Machinegun);
    canvas.button_Missile = AddTrigger(ui, "button_Missile", Icon::Missile, Slot::Action2, Palette::cherry,
                                       &GameCanvas::Click_Button_Missle_Down, canvas, canvas.Text_Ammo_Missile);
}

/// The attitude read-out: a bar that banks with the wings and a mark that rides up and down with the nose.
void AddCockpit(World& world, const Screen& ui, GameCanvas& canvas, IconArt icon, Object& plane) {
    // Above the middle of the screen, where it hides neither the plane nor what lies ahead.
    const Screen cockpit = ui.AddCard("CockpitUI", Slot::Middle(0, 200, 250, 190), Palette::sky);
    // Bar, mark and wings share the centre of this group. Only the bar and the mark are handed to
    // the gyroscope view; the wings icon is not, and serves as the fixed reference between them.
    const Screen dial = cockpit.AddGroup("Dial", Slot::Middle(0, 12, 180, 160));
    Image& horizon =
        dial.AddImage("Horisontal", Skin::Filling(world.assets, Palette::lime), Slot::Middle(0, 0, 180, 20));
    Image& pitch = dial.AddImage("Vertical", Skin::RoundButton(world.assets, Palette::orange), Slot::Middle(0, 0, 46));
    dial.AddIcon("Wings", icon, Slot::Middle(0, 0, 70));
    GyroscopeViewController& gyro = cockpit.GetObject().Add<GyroscopeViewController>();
    gyro.TargetPlayer = plane;
    gyro.Horisontal = horizon.GetObject();
    gyro.Vertical = pitch.GetObject();
    gyro.VerticalAngle =
        cockpit.AddLabel("VerticalAngle", "0*", Placement::At(Anchor::bottomLeft, {62, 28}, {120, 46}), Type::Body(36));
    gyro.HorisontalAngle = cockpit.AddLabel("HorisontalAngle", "0*",
                                            Placement::At(Anchor::bottomRight, {-62, 28}, {120, 46}), Type::Body(36));
    canvas.CockpitUI = cockpit;
}

/// A round screen with the plane in the middle, pointing the way it flies, and a dot for each thing near.
void AddRadar(World& world, const Screen& ui, GameCanvas& canvas, IconArt icon, RadarSystem& radar) {
    // Later children belong on top of earlier ones: rim, screen, rings, blips, then the plane's
    // icon.
    const Screen panel = ui.AddGroup("RadarUI", Placement::At(Anchor::topLeft, {190, -190}, {300, 300}));
    panel.AddImage("Rim", Skin::RoundButton(world.assets, Palette::teal), Slot::Middle(0, 0, 300));
    panel.AddImage("Screen", Skin::RoundButton(world.assets, Lerp(Palette::mint, Palette::white, 0.3f)),
                   Slot::Middle(0, 0, 250));
    for (const float size : {170.0f, 90.0f})
        panel
            .AddImage("Ring", Skin::RoundButton(world.assets, Lerp(Palette::mint, Palette::teal, 0.25f)),
                      Slot::Middle(0, 0, size))
            .color.a = 0.45f;
    radar.Background = panel.AddImage("Background", nullptr, Slot::Middle(0, 0, 100), clear);
    // The blips' group has the same 100 units as Background but is scaled by 2.5, which makes it
    // 250 across, the width of the screen disc. A blip placed at 7 units therefore shows 17.5
    // wide. Change the scale and the disc together.
    Object& blips = panel.AddGroup("Root", Slot::Middle(0, 0, 100)).GetObject();
    blips.SetLocalScale(Vec3(2.5f));
    radar.Root = blips;
    // A child of the panel and not of the blips' group, so it keeps its 64 units instead of being
    // scaled to 160.
    radar.PlayerView = panel.AddIcon("PlayerView", icon, Slot::Middle(0, 0, 64)).GetObject();

    const auto dot = [&world](Color color) { return Skin::RoundButton(world.assets, color); };
    radar.RadarTypeInfo = {{RadarTargetType::Rock, dot(Palette::stone)},
                           {RadarTargetType::Building, dot(Palette::lilac)},
                           {RadarTargetType::Collactable_Ammo, dot(Palette::blue)},
                           {RadarTargetType::Collactable_Gas, dot(Palette::orange)},
                           {RadarTargetType::Enemy, dot(Palette::cherry)}};
    // A recipe rather than an object: the function fills in each blip when one is made. It
    // captures nothing, so it can run long after this call has returned. The rectangle is added
    // before the image that is drawn in it.
    radar.RadarPoint = {"RadarPoint", [](Object& blip) {
                            blip.Add<UiRect>().Place(Slot::Middle(0, 0, 7));
                            blip.Add<Image>();
                        }};
    canvas.RadarUI = panel;
}

}  // namespace

// The canvas has to come first, because every helper writes into it. The name only goes into the
// HUD object's name, and the icon is reused on the stick, the dial and the radar. The exit button
// gets two click handlers, in order: ExitFly ends the flight, then LandSafely moves the player
// from wherever that left her.
GameCanvas& AddFlightHud(World& world, const std::string& name, IconArt icon, Object& plane, RadarSystem& radar) {
    const Screen hud = AddVehicleHud(world, "FlightHud" + name);
    GameCanvas& canvas = hud.GetObject().Add<GameCanvas>();
    const Screen ui = hud.AddGroup("GameUI");
    canvas.GameUI = ui;

    AddFlightStick(world, ui, canvas, icon);
    AddThrottle(ui, canvas);
    AddFuel(ui, canvas, plane);
    AddWeapons(ui, canvas);
    AddCockpit(world, ui, canvas, icon, plane);
    AddRadar(world, ui, canvas, icon, radar);

    Button& camera = ui.AddButton("button_CameraChange", Icon::Camera, Slot::TopRight2, Palette::blue)
                         .OnClick(canvas, &GameCanvas::Click_Button_CameraSwitch);
    ui.Inside(camera.GetObject())
        .AddLabel("Caption", "", Placement::At(Anchor::bottom, {0, -30}, {220, 44}), Type::Headline(30));
    canvas.button_CameraChange = camera;

    // Outside the flight's own HUD, so that it stays when the plane is lost; under the radar.
    AddExitButton(hud, "ExitFly", Slot::Round(Anchor::topLeft, {105, -420}, 130))
        .OnClick(world.system, &Systemmanager::ExitFly)
        .OnClick([&system = world.system] { LandSafely(*system.Player); });
    return canvas;
}
