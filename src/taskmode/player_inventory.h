#pragma once

#include "platform/core/object.h"
#include "platform/ui/sprite.h"

class Animator;
class DropZone;
class Image;

/// Something that a baby picks up by walking into it, and carries to a drop zone.
class Collectible : public Component {
public:
    Ref<Animator> animator;  // its "IsPickingUp" is cleared when the item is put down
    bool isCollected = false;
    Vec3 originalScale{1};

    void DropItem(Vec3 position);
    void RestoreOriginalSize() { GetObject().SetLocalScale(originalScale); }

private:
    void OnCreate() override { originalScale = GetObject().LocalScale(); }
    void OnTriggerEnter(Collider& other) override;
};

/// What the baby carries, stacked in its hand, and the goal it was shown.
class PlayerInventory : public Component {
public:
    Ref<Object> handPosition;
    int maxItems = 0;
    std::vector<Ref<Object>> objectsToActivate;  // one of them is the goal
    Ref<Object> Zone;
    Ref<Image> itemCollectUIImage;
    std::vector<SpritePtr> objectSprites;
    std::vector<std::string> objectDescriptions;

    int currentActiveIndex = -1;
    std::vector<Ref<Collectible>> collectedItems;  // oldest first

    bool IsFull() const { return static_cast<int>(collectedItems.size()) >= maxItems; }
    bool HasItems() const { return !collectedItems.empty(); }
    void CollectItem(Collectible& item);
    std::vector<Ref<Object>> DropAllItems(DropZone& zone);
    void UpdateItemCollectUIImage(int index);

private:
    void OnStart() override;
};
