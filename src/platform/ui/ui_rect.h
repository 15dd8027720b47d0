#pragma once

#include "platform/core/object.h"

/// A rectangle, y up.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Points of a rectangle, for anchors, pivots and the alignment of text.
namespace Anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace Anchor

/// Where a rectangle lies in its parent's, in canvas units.
struct Placement {
    Vec2 position{0};  // of the pivot, from the anchors
    Vec2 size{100};    // added to the span between the anchors
    Vec2 anchorMin = Anchor::centre, anchorMax = Anchor::centre;
    Vec2 pivot = Anchor::centre;

    /// Its centre lies at `position` from one point of the parent.
    static constexpr Placement At(Vec2 anchor, Vec2 position, Vec2 size) { return {position, size, anchor, anchor}; }
    /// Fills the parent but for a margin all round.
    static Placement Stretched(Vec2 margin = Vec2(0)) { return {{}, -2.0f * margin, Vec2(0), Vec2(1)}; }
};

/// Makes an object part of a canvas. The object's local position is the rectangle's pivot, so moving, turning and
/// scaling the object work as anywhere else.
class UiRect : public Component {
public:
    UiRect& Place(const Placement& value);
    Vec2 AnchoredPosition() const { return Vec2(GetObject().LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetSize(Vec2 value);
    /// About the pivot, in the object's own space.
    const Rect& Rectangle() const { return rectangle; }

private:
    void OnCreate() override { WatchTransform(); }
    void OnReparented() override;

    Rect ParentRectangle() const;
    Vec2 AnchorPointIn(const Rect& parent) const { return parent.PointAt(glm::mix(anchorMin, anchorMax, pivot)); }
    void LayOut();

    Vec2 size{100}, anchorMin = Anchor::centre, anchorMax = Anchor::centre, pivot = Anchor::centre;
    Vec2 anchorPoint{0};  // in the parent's space
    Rect rectangle = Rect::Around({}, size);
};

/// Adds a child with a rectangle.
Object& AddUiChild(Object& parent, std::string name, const Placement& placement = Placement::Stretched());
