#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

/// Something that jumps away when a prop reaches it.
class EnemyCollision : public Component {
public:
    float enemyhitForce = 10;
    Vec3 enemyhitDirection{1, 1, 0};  // in world space, wherever the prop came from

private:
    void OnStart() override { rb = Get<RigidBody>(); }

    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("props")) return;
        Log().Info("cc");
        rb->AddForce(Normalized(enemyhitDirection) * enemyhitForce, ForceMode::Impulse);
    }

    Ref<RigidBody> rb;
};
