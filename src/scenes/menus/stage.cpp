/*
 * Puts up what the menus share: the town, a camera swayed by Drift, the music and click sources,
 * and the doll with her bear. AddMenuStage comes first, because AddMenuDoll works out the doll's
 * place from the camera in the stage it returns.
 */
#include "art/characters/figure.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "scenes/menus/menus.h"
#include "scenes/town/town.h"
#include "scenes/wiring/wiring.h"

namespace {

/// Sways the camera about where it was put, so that the town behind a menu lives.
class Drift : public Component {
public:
    Vec3 lookAt{0};
    float sway = 0.6f;  // metres
    float period = 14;  // seconds

private:
    void OnStart() override { home = GetObject().Position(); }
    void OnFrame() override {
        elapsed += Time().Delta();
        const float phase = elapsed * 2 * glm::pi<float>() / period;
        // `lookAt` must not lie straight above or below `home`, or the cross product has no length
        // to normalise.
        const Vec3 across = glm::normalize(glm::cross(lookAt - home, Axis::up));
        // Counted from `home` each time, so the offsets never add up. With a period of 14 the
        // sideways swing peaks at 3.5 s and the rise, at twice the rate, at 1.75 s, which draws a
        // lying figure of eight.
        GetObject().SetPosition(home + across * (sway * std::sin(phase)) + Axis::up * (0.15f * std::sin(phase * 2)));
        GetObject().LookAt(lookAt);
    }

    Vec3 home{0};
    float elapsed = 0;
};

}  // namespace

MenuStage AddMenuStage(Scene& scene, Sound tune, Vec3 camera, Vec3 lookAt) {
    TownScenery(scene.GetAssets()).AddTo(scene);

    Object& eye = scene.Add("MenuCamera", camera);
    eye.LookAt(lookAt);
    eye.Add<Camera>().fieldOfView = 50;
    eye.Add<Drift>().lookAt = lookAt;

    Object& managers = scene.Add("Managers");
    AudioSource& music = AddSource(managers, "MusicSource", AudioBus::Direct);
    music.clip = SoundClip(scene.GetAssets(), tune);
    music.loop = true;
    music.playOnEnable = true;
    AudioSource& clicks = AddSource(managers, "ClickSource", AudioBus::Direct);
    clicks.clip = SoundClip(scene.GetAssets(), Sound::Click);
    return {scene, eye, managers, clicks, music, Screen(scene, "Menu", clicks)};
}

Object& AddMenuDoll(const MenuStage& stage, float ahead, float across, float turn, Vec3 bear) {
    const Vec3 eye = stage.camera.Position();
    // Flattened, so that a camera tilted down still puts her the full `ahead` along the ground.
    const Vec3 forward = glm::normalize(Vec3(stage.camera.Forward().x, 0, stage.camera.Forward().z));
    const Vec3 right = glm::cross(Axis::up, forward);
    const Vec3 feet = Vec3(eye.x, 0, eye.z) + forward * ahead + right * across;
    const Vec3 towardsEye = eye - feet;
    // atan2(x, z) is 0 when the camera lies towards +z from her feet and 90 degrees when it lies
    // towards +x.
    const float yaw = glm::degrees(std::atan2(towardsEye.x, towardsEye.z)) + turn;

    Object& doll = stage.scene.Add("DollModel", At(feet, yaw));
    AddFigure(doll, Figure::Doll);
    AddFigure(doll.AddChild("Bear", At(bear, -10)), Figure::Bear);
    return doll;
}
