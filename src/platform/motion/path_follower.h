#pragma once

#include "platform/core/event.h"
#include "platform/core/object.h"

/// Carries its object along a smooth curve through authored points at a steady pace, turned the way it goes. It sets
/// off from the first point whenever it is switched on, says when it reaches the last one, and stops when told to.
class PathFollower final : public Component {
public:
    /// World positions that the curve passes through, in order; it needs two.
    std::vector<Vec3> points;
    float speed = 4;        // metres a second
    bool faceAlong = true;  // turns the object to face the way it goes
    bool loop = false;      // from the last point it carries on to the first, and never ends

    /// Raised once the object has reached the last point.
    Event<> reachedEnd;

    /// Leaves the object where it is.
    void Stop() { moving = false; }
    /// Back to the first point, and off again. Points given later are taken up as they come.
    void Restart();
    bool IsMoving() const { return moving; }
    float Length() const { return samples.empty() ? 0 : samples.back().distance; }
    float Travelled() const { return travelled; }
    /// Where on the curve `distance` along it lies, facing along it.
    Transform PoseAt(float distance) const;

private:
    struct Sample {
        Vec3 position;
        float distance;  // along the curve from its start
    };

    void OnEnable() override { Restart(); }
    void OnFrame() override;

    void Trace();
    void Place();

    std::vector<Sample> samples;
    std::vector<Vec3> traced;  // the points that `samples` were made from
    bool tracedLoop = false;
    float travelled = 0;
    bool moving = false;
};
