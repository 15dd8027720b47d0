/*
 * Builds meshes by appending vertices and indices to one shared mesh and returning each addition
 * as a Piece, a range that can be changed afterwards. Most shapes come down to Grid, which lays
 * out rows of vertices and joins them: Lathe and Surface feed it, Sphere, Cylinder and Torus go
 * through Lathe, and Sweep through Surface. Flat outlines are cut into triangles by Polygon, which
 * Extrude uses for its two faces. Build hands the mesh over and leaves the builder empty.
 */
#include "art/mesh_builder.h"

#include <numeric>
#include <utility>

using Piece = MeshBuilder::Piece;

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The sum is twice the signed area: 2 for the unit square (0,0), (1,0), (1,1), (0,1), and -2 for
// the same points in reverse. The ear test and EdgeNormal rely on the anticlockwise order.
void MakeAnticlockwise(std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

/// Points to the right of the way from `from` to `to`.
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

/// A corner of an anticlockwise outline that can be cut off without touching the rest.
std::size_t FindEar(const std::vector<Vec2>& points, const std::vector<std::size_t>& left) {
    const std::size_t count = left.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = points[left[(i + count - 1) % count]], b = points[left[i]], c = points[left[(i + 1) % count]];
        // Points at the same place as a corner are passed over, so repeated points do not block an
        // ear. A point on an edge does count as covered.
        const auto covered = [&](std::size_t other) {
            const Vec2 p = points[other];
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        if (Cross(b - a, c - b) > 0 && std::ranges::none_of(left, covered)) return i;
    }
    // Reached when no corner qualifies, for instance when the points left lie on one line. Some
    // index must still be returned, as Polygon removes a point each round.
    return 0;
}

}  // namespace

void MeshBuilder::Triangle(std::size_t a, std::size_t b, std::size_t c) {
    const Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
    const Vec3 area = glm::cross(pb - pa, pc - pa);
    // The value is the squared length of the cross product, in the units used while building,
    // before any later scaling. Legs of 0.0001 give 1e-16 and are dropped; legs of 0.001 give
    // 1e-12 and stay. The vertices remain either way.
    if (glm::dot(area, area) < 1e-15f) return;  // poles and sharp edges
    for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

// Works by comparing counts before and after, so `build` may only append. Groups can be nested.
Piece MeshBuilder::Group(const std::function<void()>& build) {
    const std::size_t vertexCount = mesh.vertices.size(), indexCount = mesh.indices.size();
    build();
    return {mesh, vertexCount, indexCount};
}

Piece MeshBuilder::Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertex) {
    return Group([&] {
        // There is one more vertex than cells each way, so a shape that closes on itself has two
        // vertices along its seam, with u 0 on one and 1 on the other.
        const std::size_t first = mesh.vertices.size(), stride = columns + 1;
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertex(column, row));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const std::size_t corner = first + row * stride + column;
                Triangle(corner, corner + stride, corner + stride + 1);
                Triangle(corner, corner + stride + 1, corner + 1);
            }
        }
    });
}

Piece MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    Piece piece = Grid(columns, rows, [&](int column, int row) {
        const Vec2 at = Vec2(column, row) / Vec2(columns, rows);
        return Vertex{.position = point(at.x, at.y), .uv = {at.x, 1 - at.y}};
    });
    piece.SmoothNormals();
    return piece;
}

Piece MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 corners[2][2] = {{a, d}, {b, c}};
    // Crossing the diagonals gives a usable normal even when the four corners are not quite in one
    // plane.
    const Vec3 normal = glm::normalize(glm::cross(c - a, d - b));
    return Grid(1, 1, [&](int column, int row) { return Vertex{corners[row][column], normal, Vec2(column, 1 - row)}; });
}

Piece MeshBuilder::Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // The bevel may not exceed the smallest half side, or opposite edges would pass each other: a
    // plate 0.1 thick is held to 0.05.
    if (bevel > 0) return BevelledBox(half, std::min({bevel, half.x, half.y, half.z}));
    return Group([&] {
        for (const Vec2 turn : {Vec2(0, 0), Vec2(0, 90), Vec2(0, 180), Vec2(0, 270), Vec2(90, 0), Vec2(-90, 0)})
            Quad({-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}).Turn(turn.x, turn.y, 0).Scale(half);
    });
}

Piece MeshBuilder::BevelledBox(Vec3 half, float bevel) {
    // Each corner has a vertex on each of its three faces; the bevels between them blend the faces' normals.
    const std::size_t first = mesh.vertices.size();
    const auto at = [first](int corner, int axis) { return first + corner * 3 + axis; };
    // Picks the order that faces away from the origin. This works because the box is still centred
    // there; the piece can be moved only afterwards.
    const auto outward = [&](std::size_t a, std::size_t b, std::size_t c) {
        const Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
        glm::dot(glm::cross(pb - pa, pc - pa), pa) > 0 ? Triangle(a, b, c) : Triangle(a, c, b);
    };
    const auto quad = [&](std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
        outward(a, b, c), outward(a, c, d);
    };

    return Group([&] {
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 1, 2 and 4 of the corner choose the positive side in x, y and z. With a half
            // size of 0.5 and a bevel of 0.1, corner 7 gets (0.5, 0.4, 0.4) for its x face.
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            for (const Vec3 axis : {Axis::right, Axis::up, Axis::forward})
                mesh.vertices.push_back({sign * (half - bevel + axis * bevel), sign * axis});
        }
        for (int corner = 0; corner < 8; ++corner) {
            outward(at(corner, 0), at(corner, 1), at(corner, 2));
            for (int a = 0; a < 3; ++a) {
                // An edge is made only from the end whose bit is clear, and a face only from the
                // corner with both other bits clear, so none is made twice: 12 edges and 6 faces.
                const int b = (a + 1) % 3, c = (a + 2) % 3, alongA = 1 << a, alongB = 1 << b, alongC = 1 << c;
                if (!(corner & alongA))
                    quad(at(corner, b), at(corner | alongA, b), at(corner | alongA, c), at(corner, c));
                if (!(corner & (alongB | alongC)))
                    quad(at(corner, a), at(corner | alongB, a), at(corner | alongB | alongC, a),
                         at(corner | alongC, a));
            }
        }
    });
}

Piece MeshBuilder::Lathe(const std::vector<Vec2>& profile, int segments) {
    const int last = static_cast<int>(profile.size()) - 1;
    // Each ring averages the normals of the segments below and above it. A profile going straight
    // up gives (1, 0), pointing outwards, which is why points go from the bottom up. At least two
    // are needed, as v is divided by `last`.
    return Grid(segments, last, [&](int column, int row) {
        const Vec2 point = profile[row];
        Vec2 normal = Normalized(EdgeNormal(profile[std::max(row - 1, 0)], point) +
                                 EdgeNormal(point, profile[std::min(row + 1, last)]));
        // On the axis all columns share one point, so they also get one normal, straight up or
        // down.
        if (std::abs(point.x) < 1e-5f) normal = {0, normal.y < 0 ? -1 : 1};
        const Vec2 uv(static_cast<float>(column) / segments, 1 - static_cast<float>(row) / last);
        const Vec3 out(Sin(uv.x * 360), 0, -Cos(uv.x * 360));
        return Vertex{out * point.x + Axis::up * point.y, out * normal.x + Axis::up * normal.y, uv};
    });
}

Piece MeshBuilder::Sphere(Vec3 radii, int segments) {
    return Lathe(Outline::Arc(1, -90, 90, std::max(3, segments * 3 / 5)), segments).Scale(radii);
}

Piece MeshBuilder::Cylinder(float radius, float height, int segments, float bevel) {
    // The bevel is taken off the top edge only. At 0 the upper points coincide, and Triangle drops
    // the empty strips between them.
    const float inner = radius - bevel;
    return Lathe(
        {{0, 0}, {radius, 0}, {radius, 0}, {radius, height - bevel}, {inner, height}, {inner, height}, {0, height}},
        segments);
}

Piece MeshBuilder::Torus(float radius, float thickness, int segments, int sides) {
    std::vector<Vec2> profile = Outline::Arc(thickness, -180, 180, sides);
    for (Vec2& point : profile) point.x += radius;
    return Lathe(profile, segments);
}

Piece MeshBuilder::Sweep(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Quat> frames;  // each turned as little as possible from the one before, so the tube does not twist
    for (int i = 0; i <= last; ++i) {
        // Inner points take the direction between their two neighbours, so a ring stands midway
        // through a bend; the ends use their single segment.
        const Vec3 along = path[std::min(i + 1, last)] - path[std::max(i - 1, 0)];
        frames.push_back(i == 0 ? LookRotation(along)
                                : FromToRotation(frames.back() * Axis::forward, along) * frames.back());
    }
    return Surface(sides, last, [&](float u, float v) {
        // Recovers the row number from v. Rounding matters, since the product can come out just
        // below a whole number and truncation would pick the ring before.
        const auto i = static_cast<std::size_t>(std::lround(v * last));
        return path[i] + frames[i] * Vec3(Sin(u * 360), Cos(u * 360), 0) * radius(v);
    });
}

Piece MeshBuilder::Sweep(const std::vector<Vec3>& path, float radius, int sides) {
    return Sweep(
        path, [radius](float) { return radius; }, sides);
}

Piece MeshBuilder::Polygon(std::vector<Vec2> outline) {
    MakeAnticlockwise(outline);
    return Group([&] {
        const std::size_t first = mesh.vertices.size();
        for (const Vec2 point : outline) mesh.vertices.push_back({Vec3(point, 0), -Axis::forward});
        std::vector<std::size_t> left(outline.size());
        std::iota(left.begin(), left.end(), 0);
        for (std::size_t count = left.size(); count >= 3; --count) {
            // Every round cuts one corner off, so an outline of 5 points gives 3 triangles. The
            // corners are listed backwards because the anticlockwise outline must face -z.
            const std::size_t ear = FindEar(outline, left);
            Triangle(first + left[(ear + 1) % count], first + left[ear], first + left[(ear + count - 1) % count]);
            left.erase(left.begin() + ear);
        }
    });
}

Piece MeshBuilder::Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    MakeAnticlockwise(outline);
    struct Column {
        Vec2 point, inset, normal;
    };
    std::vector<Column> columns;
    std::vector<Vec2> face;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 point = outline[i];
        const Vec2 before = EdgeNormal(outline[(i + count - 1) % count], point),
                   after = EdgeNormal(point, outline[(i + 1) % count]);
        const Vec2 between = Normalized(before + after);
        // Dividing by the cosine keeps the inset `bevel` away from both sides: at a right angle,
        // 0.1 becomes about 0.141 along the diagonal. The floor of 0.5 limits the shift at a spike
        // to twice the bevel.
        face.push_back(point - between * bevel / std::max(glm::dot(between, after), 0.5f));
        // A turn of more than about 53 degrees gets two columns with a normal each and so a hard
        // edge; gentler turns share a blended normal. A square has 8 columns.
        const bool sharp = glm::dot(before, after) < 0.6f;
        if (sharp) columns.push_back({point, face.back(), before});
        columns.push_back({point, face.back(), sharp ? after : between});
    }

    const int count = static_cast<int>(columns.size()), rows = bevel > 0 ? 3 : 1;
    return Group([&] {
        Polygon(face).Move(0, 0, -depth / 2).Copy().Scale({1, 1, -1});
        // With a bevel, rows 0 and 3 lie on the inset faces and rows 1 and 2 on the full outline;
        // without one, only the two outlines remain. The modulo closes the ring. In this order the
        // grid faces inwards, hence the Rewind.
        Grid(count, rows, [&](int index, int row) {
            const Column& column = columns[index % count];
            const float side = row * 2 < rows ? -1 : 1;
            if (bevel > 0 && row % rows == 0) return Vertex{Vec3(column.inset, side * depth / 2), Axis::forward * side};
            return Vertex{Vec3(column.point, side * (depth / 2 - bevel)), Vec3(column.normal, 0)};
        }).Rewind();
    });
}

Piece MeshBuilder::Add(const Mesh& other) {
    return Group([&] {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), other.vertices.begin(), other.vertices.end());
        for (const std::uint32_t index : other.indices) mesh.indices.push_back(first + index);
    });
}

Mesh MeshBuilder::Build() {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.Commit();
    // Pieces point into the builder's own mesh, so those made earlier must not be used after this.
    return std::exchange(mesh, {});
}
