#include "taskmode/player_inventory.h"

#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "taskmode/drop_zone.h"
#include "taskmode/game_manager.h"

void PlayerInventory::OnStart() {
    Zone->SetActive(true);
    if (objectsToActivate.empty()) {
        Log().Error("No objects assigned to objectsToActivate array!");
        return;
    }
    for (const Ref<Object>& goal : objectsToActivate) goal->SetActive(false);
    currentActiveIndex = Chance().Index(objectsToActivate.size());
    Object& goal = *objectsToActivate[currentActiveIndex];
    goal.SetActive(true);
    UpdateItemCollectUIImage(currentActiveIndex);
    Log().Info("Activated Object at Start: {}", goal.name);
}

void PlayerInventory::UpdateItemCollectUIImage(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (itemCollectUIImage && at < objectSprites.size())
        itemCollectUIImage->sprite = objectSprites[at];
    else
        Log().Warning("No sprite available for the selected object.");
    const Ref<GameManager> manager = GameManager::Instance(GetScene());
    if (manager && manager->taskText && at < objectDescriptions.size())
        manager->taskText->text = objectDescriptions[at];
}

void PlayerInventory::CollectItem(Collectible& item) {
    if (IsFull()) {
        Log().Info("Inventory full!");
        return;
    }
    collectedItems.push_back(item);
    const auto held = static_cast<float>(collectedItems.size());
    item.GetObject().SetParent(handPosition);
    item.GetObject().SetLocalPosition({0, held * 0.03f, 0});
    item.GetObject().SetLocalRotation({});
    Log().Info("Collected item! Total: {}", collectedItems.size());
}

std::vector<Ref<Object>> PlayerInventory::DropAllItems(DropZone& zone) {
    std::vector<Ref<Object>> dropped;
    for (const Ref<Collectible>& item : std::exchange(collectedItems, {})) {
        item->DropItem(zone.GetRandomDropPosition());
        dropped.push_back(item->GetObject());
    }
    return dropped;
}

void Collectible::OnTriggerEnter(Collider& other) {
    Object& taker = other.GetObject();
    if (!taker.HasTag("Player") || isCollected) return;
    const Ref<PlayerInventory> inventory = taker.Get<PlayerInventory>();
    if (!inventory || inventory->IsFull()) return;
    inventory->CollectItem(*this);

    isCollected = true;
    if (const Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(false);
    if (const Ref<NavAgent> agent = Get<NavAgent>()) agent->SetEnabled(false);
    if (const Ref<Animator> own = Get<Animator>()) own->SetEnabled(false);
    if (const Ref<Animator> takers = taker.Get<Animator>()) takers->SetBool("IsPickingUp", true);
    if (const Ref<RigidBody> body = Get<RigidBody>()) body->SetKinematic(true);
    if (!GetObject().Children().empty()) GetObject().Child(0).Destroy();
}

void Collectible::DropItem(Vec3 position) {
    GetObject().SetParent(nullptr);
    GetObject().SetPosition(position);
    if (animator) animator->SetBool("IsPickingUp", false);
    isCollected = false;
    if (const Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(true);
    if (const Ref<RigidBody> body = Get<RigidBody>()) body->SetKinematic(false);
    GetObject().SetTag("Things");
}
