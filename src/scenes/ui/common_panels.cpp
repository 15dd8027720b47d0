/*
 * Assembles the settings panel and the loading screen from Screen's parts. Each function also
 * hands the widgets it makes to the component that drives them, SettingsControls or Loading, so
 * the layout lives here and the behaviour there. Both are returned switched off.
 */
#include "scenes/ui/common_panels.h"

#include "frontend/loading.h"
#include "frontend/settings_controls.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "scenes/wiring/wiring.h"

using Slot::Middle;

namespace {

// The range 0 to 1 matches the levels that the settings hook clamps to. The icon covers x -460 to
// -340 and the slider -280 to 440, which fits the 1100 wide panel.
Slider& AddVolumeSlider(const Screen& panel, const std::string& name, IconArt icon, float y, Color color) {
    panel.AddIcon(name + "Icon", icon, Middle(-400, y, 120));
    return panel.AddSlider(name, Middle(80, y, 720, 120), color).SetRange(0, 1);
}

}  // namespace

Screen AddSettingsPanel(const Screen& screen, SettingsControls& controls) {
    const Screen panel = screen.AddPanel("SettingPanel", "Settings", {1100, 780}, Palette::violet);
    // The panel's object is its dimmed backdrop, so closing also removes the dimming and frees the
    // touches it held back.
    panel.AddCloseButton("CloseSettings").OnClick(panel.GetObject(), &Object::SetActive, false);

    controls.SoundSlider = AddVolumeSlider(panel, "SoundSlider", Icon::Sound, 205, Palette::pink)
                               .OnChange(controls, &SettingsControls::ClickVol);
    controls.MusicSlider = AddVolumeSlider(panel, "MusicSlider", Icon::Music, 65, Palette::blue)
                               .OnChange(controls, &SettingsControls::MusicVol);
    // The controls set only their own two sources; every other sound follows them.
    controls.GetObject().Add<Hooks>().afterFrame.Add(
        [&controls, &audio = screen.GetObject().GetScene().GetEngine().Audio()] {
            // The hook hangs on the controls' object rather than the panel, so the levels keep
            // following while the panel is closed. Both sources are looked up when the hook runs,
            // so they must be set by then.
            audio.effectsLevel = Clamp01(controls.ClickSource->volume);
            audio.musicLevel = Clamp01(controls.MusicSource->volume);
        });

    panel.AddLabel("QualityTitle", "Picture quality", Middle(0, -60, 700, 70));
    const auto addQuality = [&](int level, const char* caption, const char* tick) {
        // Levels 0, 1 and 2 land at x -300, 0 and 300.
        const float x = (level - 1) * 300.0f;
        Button& box = panel.AddTickBox(fmt::format("GraphicSetting_{}", level), tick, Middle(x, -180, 130));
        panel.AddLabel(caption, caption, Middle(x, -290, 280, 60), Type::Body(44));
        // AddTickBox names the tick's child `tick`, and FindChild must ask for that same name; the
        // result is kept so that the controls can switch the tick.
        return box.OnClick(controls, &SettingsControls::GraphicSetting, level).GetObject().FindChild(tick);
    };
    controls.LowTick = addQuality(0, "Low", "LowTick");
    controls.MedTick = addQuality(1, "Medium", "MedTick");
    controls.HighTick = addQuality(2, "High", "HighTick");
    return panel;
}

Object& AddLoadingScreen(const Screen& screen, std::string name) {
    const Screen backdrop = screen.AddBackdrop(std::move(name), Palette::blush);
    for (const float place : {-1, 0, 1})
        backdrop.AddIcon("Treat", place == 0 ? Icon::Heart : Icon::Flower,
                         Middle(place * 270, 170, place == 0 ? 280 : 170));
    backdrop.AddLabel("LoadingTitle", "Loading...", Middle(0, -50, 900, 120), Type::Headline(90));
    Loading& loading = backdrop.GetObject().Add<Loading>();
    loading.loadingBar = backdrop.AddProgress("loadingBar", Middle(0, -180, 900, 76), Palette::pink).GetObject();
    // Added after the bar at the same spot, so the text lies on top of the filling.
    loading.loadingText = backdrop.AddLabel("loadingText", "", Middle(0, -180, 300, 60), Type::Headline(35));
    return backdrop.GetObject().SetActive(false);
}
