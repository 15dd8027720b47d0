/*
 * Turns sideways tyre slip into a mesh of dark quads. At each step a wheel measures its slip and
 * hands the contact point, with the number of its previous section, to the shared marks object;
 * that stores the section and returns the number to pass next time. Numbers keep rising while
 * slots are reused, so a section lives at its number modulo maxMarks. After a frame the mesh is
 * rebuilt if anything was added.
 */
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "vehicles/skidmarks/qtr_skidmarks.h"
#include "vehicles/skidmarks/wheel_skidmarks.h"

void QTRSkidmarks::OnCreate() {
    // Slots are found as number % maxMarks, so maxMarks must keep its value once the ring has been
    // sized here.
    skidmarks.assign(std::max(maxMarks, 1), markSection{});
    renderer = GetObject().Get<MeshRenderer>();
    if (renderer && !renderer->mesh) renderer->mesh = std::make_shared<Mesh>();
}

// The wheels' points are stored without conversion to this object's space, so it has to stand at
// the origin.
void QTRSkidmarks::OnStart() {
    if (glm::dot(GetObject().Position(), GetObject().Position()) >= 1e-10f) GetObject().SetPosition({});
}

int QTRSkidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity > 1) intensity = 1;
    if (intensity < 0) return -1;
    markSection& s = skidmarks[numMarks % maxMarks];
    s.lastIndex = lastIndex;
    s.intensity = intensity;
    s.normal = normal;
    s.pos = pos + normal * groundOffset;
    if (lastIndex != -1) {
        markSection& p = skidmarks[lastIndex % maxMarks];
        const Vec3 across = glm::cross(s.pos - p.pos, normal);
        const Vec3 side = glm::length(across) > 1e-5f ? glm::normalize(across) : Vec3(0);
        s.posl = s.pos + side * markWidth / 2.0f;
        s.posr = s.pos - side * markWidth / 2.0f;
        s.tangent = Vec4(side, 1);
        // A mark's first section has no direction of its own, so its edges wait for the second and
        // borrow that one's. Heading along +z on level ground, side is -x, and each edge lies
        // 0.1375 m from the middle.
        if (p.lastIndex == -1) {
            p.tangent = s.tangent;
            p.posl = p.pos + side * markWidth / 2.0f;
            p.posr = p.pos - side * markWidth / 2.0f;
        }
    }
    updated = true;
    return numMarks++;
}

void QTRSkidmarks::OnAfterFrame() {
    GiveWheelsEmitters();
    if (!std::exchange(updated, false)) return;
    Rebuild();
}

void QTRSkidmarks::GiveWheelsEmitters() {
    // The physics keeps the wheels that are switched on, so looking them up costs nothing.
    const std::vector<WheelCollider*> wheels = Physics().Wheels();
    if (skidmake) return;
    for (WheelCollider* wheel : wheels)
        if (!wheel->Get<WheelSkidmarks>()) wheel->GetObject().Add<WheelSkidmarks>();
    skidmake = true;
}

void QTRSkidmarks::Rebuild() {
    if (!renderer) return;
    Mesh& mesh = *renderer->mesh;
    mesh.vertices.clear();
    mesh.indices.clear();
    const int filled = std::min(numMarks, maxMarks);
    for (int j = 0; j < filled; ++j) {
        const markSection& cur = skidmarks[j];
        // Skips sections whose predecessor has been overwritten, since the quad would join
        // unrelated marks. With 1030 sections in 1024 slots, numbers 0 to 5 are gone; the test
        // gives up 6 as well.
        if (cur.lastIndex == -1 || cur.lastIndex <= numMarks - maxMarks) continue;
        const markSection& prev = skidmarks[cur.lastIndex % maxMarks];
        const auto c = static_cast<std::uint32_t>(mesh.vertices.size());
        const auto corner = [&](const markSection& section, Vec3 at, Vec2 uv) {
            Vertex vertex{.position = at, .normal = section.normal, .uv = uv};
            vertex.color = Color8(Color{0, 0, 0, section.intensity});
            mesh.vertices.push_back(vertex);
        };
        corner(prev, prev.posl, {0, 0});
        corner(prev, prev.posr, {1, 0});
        corner(cur, cur.posl, {0, 1});
        corner(cur, cur.posr, {1, 1});
        mesh.indices.insert(mesh.indices.end(), {c, c + 2, c + 1, c + 2, c + 3, c + 1});
    }
    mesh.Commit();
}

void WheelSkidmarks::OnStart() {
    // The vehicle is the body that the wheel carries, which need not be the root of its hierarchy: the town's bikes
    // stand in the town.
    const Ref<RigidBody> carried = GetObject().GetAbove<RigidBody>();
    skidCaller = carried ? &carried->GetObject() : &GetObject().Root();
    wheel_col = GetObject().Get<WheelCollider>();
    skidmarks = GetScene().Find<QTRSkidmarks>();
    if (!skidmarks) Log().Info("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::OnStep() {
    if (!skidmarks) return;
    const std::optional<WheelHit> hit = wheel_col->GetGroundHit();
    // A wheel off the ground counts as not slipping, which ends its mark; the next slide starts a
    // new one.
    const float slip = hit ? std::abs(hit->sidewaysSlip) : 0;
    if (slip > startSlipValue) {
        // Marks lead the wheel a little, by the vehicle's own speed; without a body there is nothing to go by.
        const Ref<RigidBody> body = skidCaller->Get<RigidBody>();
        if (!body) {
            if (!std::exchange(warnedOfNoBody, true))
                Log().Warning("{} slides on a wheel that carries no body, and leaves no mark", GetObject().Path());
            return;
        }
        // Opacity starts just above 0.2 at the default threshold of 0.4 and reaches its cap of 1
        // at a slip of 2.
        lastSkidmark = skidmarks->AddSkidMark(hit->point + 2.0f * body->Velocity() * Time().Delta(), hit->normal,
                                              slip * 0.5f, lastSkidmark);
    } else {
        lastSkidmark = -1;
    }
}
