/*
 * Keeps a list of targets, each paired with a blip, and places the blips each step through a
 * camera that looks straight down. Items enter themselves through AddTarget when they start;
 * RemoveTarget drops them and raises the rig's event if no enemy is left. Until PlayerTarget is
 * set, OnStep does nothing. Draw moves the one camera anew for each target, so a blip must be
 * placed before the next target's turn.
 */
#include "aircraft/hud/radar_system.h"

#include "aircraft/flight/airplane_system_manager.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/ui/image.h"

namespace Aerovant {

namespace {
constexpr float viewSize = 200;  // pixels
constexpr auto targetOf = &std::pair<Ref<Object>, TargetMap>::first;
}  // namespace

void RadarItem::OnStart() {
    if (RadarSystem::Instance) RadarSystem::Instance->AddTarget(this);
}

void RadarSystem::AddTarget(Ref<RadarItem> item) {
    if (item) AddTarget(item->GetObject(), item->TargetType);
}

void RadarSystem::AddTarget(Ref<Object> object, RadarTargetType type) {
    // A null object or one already listed is ignored, so an object gets one blip at most.
    if (object && std::ranges::find(TargetList, object, targetOf) == TargetList.end())
        TargetList.emplace_back(object, CreateEnemyInfo(type));
}

void RadarSystem::RemoveTarget(Object& object) {
    if (const auto entry = std::ranges::find(TargetList, Ref(object), targetOf); entry != TargetList.end()) {
        entry->second.TargetPoint->SetActive(false);
        TargetList.erase(entry);
    }
    const auto isEnemy = [](const Ref<Object>& target) { return target && target->HasTag("Enemy"); };
    // Runs after the erase, so the object just removed does not count. Enemies are told by their
    // tag, not by their radar type.
    if (std::ranges::none_of(TargetList, isEnemy, targetOf))
        AirplaneSystemManager::Instance->EventToInvokeWhenAllEnemiesDestroyed.Raise();
}

void RadarSystem::SetPlayer(Object& player) {
    GetObject().Parent()->SetActive(true);
    PlayerTarget = player;
}

void RadarSystem::DeletePlayer() {
    GetObject().Parent()->SetActive(false);
    PlayerTarget = nullptr;
}

const RadarTypeInfo& RadarSystem::GetIconInfo(RadarTargetType type) const {
    const auto found = std::ranges::find(RadarTypeInfo, type, &Aerovant::RadarTypeInfo::Type);
    // With an empty table, at throws std::out_of_range.
    return found == RadarTypeInfo.end() ? RadarTypeInfo.at(0) : *found;
}

TargetMap RadarSystem::CreateEnemyInfo(RadarTargetType type) {
    Object& blip = GetScene().Spawn(RadarPoint, {}, {}, Root);
    blip.SetLocal(At({}, 0, 1.5f));
    blip.Get<Image>()->sprite = GetIconInfo(type).Icon;
    return {blip};
}

void RadarSystem::OnStart() {
    if (!PlayerCamera) PlayerCamera = AirplaneSystemManager::Instance->GetCamera();
}

void RadarSystem::OnStep() {
    if (!PlayerTarget) return;
    const float heading = PlayerTarget->Angles().y;
    GetObject().SetRotation(Euler(90, heading, 0));
    PlayerView->SetLocalRotation(AngleAxis(PlayerCamera->Angles().y - heading, -Axis::forward));

    Camera& camera = *Get<Camera>();
    // On a 1000 by 800 screen the shares are 0.2 and 0.25, which keeps the view 200 pixels square.
    const Vec2 share = viewSize / GetEngine().GetGraphics().screenSize;
    camera.viewport = {0, 0, share.x, share.y};
    for (const auto& [target, map] : TargetList) {
        if (target)
            Draw(*target, *map.TargetPoint, camera);
        else
            map.TargetPoint->SetActive(false);
    }
}

void RadarSystem::Draw(const Object& target, Object& blip, const Camera& camera) {
    const Vec3 eye = Flat(PlayerTarget->Position()) + Axis::up * (target.Position().y + RadarDistance);
    GetObject().SetPosition(eye);
    // The eye is RadarDistance above the target's own level, so the distance along the ground
    // decides: at a RadarDistance of 100, a target 32 away is about 104.995 from the eye, just
    // under the limit of 105.
    const bool inRange = glm::distance(eye, target.Position()) < RadarDistance * 1.05f;
    blip.SetActive(inRange);
    if (!inRange) return;
    const float width = Background->Get<UiRect>()->Rectangle().Width();
    blip.SetLocalPosition({(Vec2(camera.WorldToScreen(target.Position())) - width) * 0.5f, 0});
}

}  // namespace Aerovant
