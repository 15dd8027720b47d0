#pragma once

#include "aircraft/rig_part.h"
#include "platform/ui/sprite.h"

class Camera;
class Image;
class UiRect;

namespace Aerovant {

enum class RadarTargetType { Rock, Building, Collactable_Ammo, Collactable_Gas, Enemy };

struct RadarTypeInfo {
    RadarTargetType Type{};
    SpritePtr Icon;
};

struct TargetMap {
    Ref<Object> TargetPoint;  // the blip
};

/// Puts its object on the radar that exists at its first frame.
class RadarItem : public Component {
public:
    RadarTargetType TargetType = RadarTargetType::Rock;

private:
    void OnStart() override;
};

/// Shows what is near the plane as blips, by looking down through the camera on its own object.
class RadarSystem : public RigPart<RadarSystem> {
public:
    /// A target shows while it is within this share of `RadarDistance` of the plane, along the ground.
    static constexpr float rangeShare = 0.32f;

    Ref<Object> PlayerTarget, PlayerCamera;
    float RadarDistance = 0;  // how high the camera hovers over each target
    Ref<Image> Background;    // blips centre on the plane when it is 100 wide
    Ref<Object> PlayerView;   // the mark that shows where the player looks
    Ref<UiRect> RadarTarget;
    Template RadarPoint;
    Ref<Object> Root;  // of the blips
    std::vector<Aerovant::RadarTypeInfo> RadarTypeInfo;
    std::vector<std::pair<Ref<Object>, TargetMap>> TargetList;

    void AddTarget(Ref<RadarItem> item);
    void AddTarget(Ref<Object> object, RadarTargetType type);
    /// Tells the rig when that leaves no enemy.
    void RemoveTarget(Object& object);
    void SetPlayer(Object& player);
    void DeletePlayer();
    /// The first entry stands in for a type that has none.
    const Aerovant::RadarTypeInfo& GetIconInfo(RadarTargetType type) const;

private:
    void OnStart() override;
    void OnStep() override;
    TargetMap CreateEnemyInfo(RadarTargetType type);
    void Draw(const Object& target, Object& blip, const Camera& camera);
};

}  // namespace Aerovant
