#pragma once

#include <vector>

#include "platform/core/maths.h"

/// The line of a mudguard over a wheel that turns about x: from `fromDegrees` to `toDegrees`, measured from the
/// back of the wheel upwards, `radius` from the axle.
inline std::vector<Vec3> MudguardLine(Vec3 axle, float radius, float fromDegrees, float toDegrees) {
    std::vector<Vec3> line;
    for (int i = 0; i <= 8; ++i) {
        const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * i / 8);
        line.push_back(axle + Vec3(0, std::sin(angle), -std::cos(angle)) * radius);
    }
    return line;
}
