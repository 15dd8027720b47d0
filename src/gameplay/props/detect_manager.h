#pragma once

#include "platform/core/object.h"

/// The pick zone around the doll: it notices one prop at a time and offers the pick button.
class DetectManager : public Component {
public:
    Ref<Object> PickBtn, ThrowBtn;
    Ref<Object> detectobject;
    Ref<Object> savepos;  // holds the pose that the prop returns to

private:
    void OnTriggerEnter(Collider& other) override { Notice(other); }
    void OnTriggerStay(Collider& other) override { Notice(other); }
    void OnTriggerLeave(Collider&) override;

    void Notice(Collider& other);
};
