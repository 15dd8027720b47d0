#pragma once

#include "platform/core/object.h"

class Text;

namespace Aerovant {

/// The attitude read-out: how far the plane pitches and banks.
class GyroscopeViewController : public Component {
public:
    Ref<Object> TargetPlayer;
    Ref<Text> VerticalAngle, HorisontalAngle;
    Ref<Object> Vertical, Horisontal;  // the pitch mark slides, the bank mark turns

    void SetPlayer(Object& player) { TargetPlayer = player; }
    void DeletePlayer() { TargetPlayer = nullptr; }

private:
    void OnFrame() override;
};

}  // namespace Aerovant
