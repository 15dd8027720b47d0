/*
 * Traces a smooth curve through the points into a table of positions, each with its distance from
 * the start. While moving, each frame adds to the distance travelled, and `PoseAt` blends the two
 * samples around it, so the pace doesn't depend on how far apart the points lie. `Place` then puts
 * the object there.
 */
#include "platform/motion/path_follower.h"

namespace {

constexpr int samplesPerStretch = 16;  // between two points, enough that the steps along it stay even

/// A Catmull-Rom curve through `b` and `c`, at `t` from 0 to 1.
Vec3 Through(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

void PathFollower::Restart() {
    Trace();
    travelled = 0;
    moving = true;
    Place();
}

void PathFollower::OnFrame() {
    if (!moving) return;
    // Comparing with the traced copy picks up edits to the public fields; `travelled` is kept.
    if (points != traced || loop != tracedLoop) Trace();
    if (samples.empty()) return;  // until it has somewhere to go
    travelled += speed * Time().Delta();
    if (travelled >= Length()) {
        // A loop without length, its points all in one place, ends like an open path.
        if (loop && Length() > 0) {
            travelled = Repeat(travelled, Length());
        } else {
            travelled = Length();
            moving = false;
        }
    }
    Place();
    // Comes last, so handlers find the object at the end and may call `Restart`.
    if (!moving) reachedEnd.Raise();
}

Transform PathFollower::PoseAt(float distance) const {
    if (samples.empty()) return {GetObject().Position(), GetObject().Rotation()};
    // Finds the first sample strictly beyond `distance`, so the pair blended below never shares
    // one distance, even where points repeat.
    const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (next == samples.begin())
        return {samples.front().position, LookRotation(samples[1].position - samples[0].position)};
    if (next == samples.end()) {
        const auto last = samples.end() - 1;
        return {last->position, LookRotation(last->position - last[-1].position)};
    }
    const Sample& before = next[-1];
    const float share = InverseLerp(before.distance, next->distance, distance);
    return {Lerp(before.position, next->position, share), LookRotation(next->position - before.position)};
}

void PathFollower::Trace() {
    traced = points;
    tracedLoop = loop;
    samples.clear();
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    // A loop wraps, so -1 means the last point; an open path repeats its end points.
    const auto point = [&](int i) {
        return loop ? points[(i % count + count) % count] : points[std::clamp(i, 0, count - 1)];
    };
    const int stretches = loop ? count : count - 1;
    for (int i = 0; i < stretches; ++i) {
        for (int step = 0; step < samplesPerStretch; ++step) {
            const Vec3 at = Through(point(i - 1), point(i), point(i + 1), point(i + 2),
                                    static_cast<float>(step) / samplesPerStretch);
            const float distance =
                samples.empty() ? 0 : samples.back().distance + glm::distance(samples.back().position, at);
            samples.push_back({at, distance});
        }
    }
    // Each stretch stops at 15/16, so the end is added here: three open points make 2 * 16 + 1 =
    // 33 samples.
    const Vec3 end = point(stretches);
    samples.push_back({end, samples.back().distance + glm::distance(samples.back().position, end)});
}

void PathFollower::Place() {
    if (samples.size() < 2) return;
    const Transform pose = PoseAt(travelled);
    if (faceAlong)
        GetObject().SetPose(pose.position, pose.rotation);
    else
        GetObject().SetPosition(pose.position);
}
