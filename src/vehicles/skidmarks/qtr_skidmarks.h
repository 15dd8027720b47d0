#pragma once

#include "platform/graphics/mesh_renderer.h"

/// The dark streaks that sliding tyres leave on the road: one mesh for the whole scene, rebuilt after every frame in
/// which a wheel added to them. The oldest streaks give way to new ones.
class QTRSkidmarks : public Component {
public:
    struct markSection {
        Vec3 pos, normal;
        Vec4 tangent{0};
        Vec3 posl, posr;
        float intensity = 0;  // opacity, 0 to 1
        int lastIndex = 0;    // the running number of the section before in the same mark; -1 for its first
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;    // metres
    float groundOffset = 0.02f;  // metres above the ground
    bool skidmake = false;       // every wheel has its emitter

    /// Continues the mark whose last section was `lastIndex` (-1 starts one). Returns the new section's running
    /// number, or -1 when nothing was added.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

    int MarkCount() const { return numMarks; }
    const markSection& Section(int runningNumber) const { return skidmarks.at(runningNumber % maxMarks); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

    void GiveWheelsEmitters();
    void Rebuild();

    int numMarks = 0;
    std::vector<markSection> skidmarks;
    bool updated = false;
    Ref<MeshRenderer> renderer;
};
