/*
 * Keeps a ribbon of points behind its object, ageing them, dropping the expired from the back and
 * renewing the head.
 */
#include "platform/graphics/trail_renderer.h"

#include "platform/engine.h"

void TrailRenderer::OnEnable() { GetEngine().GetGraphics().trails.Add(*this); }

void TrailRenderer::OnDisable() {
    GetEngine().GetGraphics().trails.Remove(*this);
    Clear();
}

void TrailRenderer::Advance(float seconds) {
    for (Point& point : points) point.age += seconds;
    while (!points.empty() && points.back().age > time) points.pop_back();
    if (!emitting) return;

    const Point head{GetObject().Position()};
    // At a full spacing the old head stays put and a new one takes over.
    if (points.size() < 2 || glm::distance(points[0].position, points[1].position) >= pointSpacing)
        points.push_front(head);
    else
        points.front() = head;
}
