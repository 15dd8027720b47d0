/*
 * Places, colours and reshapes one stretch of a shared mesh. A piece holds the mesh by pointer,
 * together with a range of vertices and one of indices. Both ranges end where the mesh ended when
 * the piece was made, so geometry appended later stays outside. Edits in place slice the mesh anew
 * at each call and hand the piece back, so calls chain and act in the order written. The mesh has
 * to outlive its pieces.
 */
#include <map>
#include <tuple>

#include "art/mesh_builder.h"

using Piece = MeshBuilder::Piece;

Piece::Piece(Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex)
    : mesh(&mesh),
      firstVertex(firstVertex),
      endVertex(mesh.vertices.size()),
      firstIndex(firstIndex),
      endIndex(mesh.indices.size()) {}

// The span points into the mesh's own storage, so it must not be kept across anything that appends
// vertices.
std::span<Vertex> Piece::Vertices() const {
    return std::span(mesh->vertices).subspan(firstVertex, endVertex - firstVertex);
}

std::span<std::uint32_t> Piece::Indices() const {
    return std::span(mesh->indices).subspan(firstIndex, endIndex - firstIndex);
}

Bounds Piece::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices()) bounds.Include(vertex.position);
    return bounds;
}

Piece Piece::Place(const Transform& transform) {
    const bool stretched = transform.scale != Vec3(1);
    for (Vertex& vertex : Vertices()) {
        vertex.position = transform.Point(vertex.position);
        // Normals divide by the scale where positions multiply, which keeps them upright on a
        // stretched surface. With scale (2, 1, 1) a slanted normal (0.7, 0.7, 0) becomes (0.35,
        // 0.7, 0) before it is normalized.
        vertex.normal = transform.rotation * (stretched ? Normalized(vertex.normal / transform.scale) : vertex.normal);
    }
    // An odd number of negative scales mirrors the piece and turns its triangles inside out. Two
    // negative ones amount to a half turn and need no rewinding.
    if (transform.scale.x * transform.scale.y * transform.scale.z < 0) Rewind();
    return *this;
}

Piece Piece::Deform(const std::function<Vec3(Vec3)>& move) {
    for (Vertex& vertex : Vertices()) vertex.position = move(vertex.position);
    // The callback knows only positions, so the normals have to be worked out again from the moved
    // triangles.
    SmoothNormals();
    return *this;
}

Piece Piece::Copy() {
    const std::size_t vertexCount = mesh->vertices.size(), indexCount = mesh->indices.size();
    // Reads by index rather than through a span, since each push may move the storage.
    for (std::size_t i = firstVertex; i < endVertex; ++i) mesh->vertices.push_back(mesh->vertices[i]);
    // Indices count from the start of the mesh, so they shift by the distance between the two
    // vertex ranges: with firstVertex 10 and 50 vertices in the mesh, 12 becomes 52.
    for (std::size_t i = firstIndex; i < endIndex; ++i)
        mesh->indices.push_back(mesh->indices[i] + vertexCount - firstVertex);
    return {*mesh, vertexCount, indexCount};
}

Piece Piece::Flip() {
    Rewind();
    return Each([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Piece Piece::Paint(Color color, float gloss) {
    const Color8 packed = color;
    for (Vertex& vertex : Vertices()) {
        vertex.color = packed;
        vertex.gloss = static_cast<std::uint8_t>(Clamp01(gloss) * 255);
    }
    return *this;
}

Piece Piece::Gradient(Color low, Color high) {
    const Bounds bounds = Measure();
    return Each([&](Vertex& vertex) {
        vertex.color = Lerp(low, high, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
    });
}

// Multiplies the colour already there, so it belongs after Paint or Gradient, which overwrite it.
Piece Piece::Crease(float darkest) {
    const Color shade{darkest, darkest * 0.97f, Lerp(darkest, 1, 0.3f)};  // shade leans to violet, not grey
    const Bounds bounds = Measure();
    return Each([&](Vertex& vertex) {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
        vertex.color = vertex.color.Unpacked() * Lerp(shade, Color::white, height);
    });
}

Piece Piece::Bone(int bone) {
    return Each([bone](Vertex& vertex) {
        vertex.bones.fill(static_cast<std::uint8_t>(bone));
        vertex.secondBoneShare = 0;
    });
}

Piece Piece::Each(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : Vertices()) change(vertex);
    return *this;
}

void Piece::Rewind() {
    const auto indices = Indices();
    // Swapping two of a triangle's three corners reverses the way it faces.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Piece::SmoothNormals() {
    // Vertices in one place share a normal, so that seams and poles do not show.
    const auto place = [](const Vertex& vertex) {
        // Rounding to 1/4096 of a unit lets positions that differ by a tiny error share one key.
        const glm::ivec3 cell(glm::round(vertex.position * 4096.0f));
        return std::tuple(cell.x, cell.y, cell.z);
    };
    std::map<std::tuple<int, int, int>, Vec3> sums;
    const auto indices = Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = mesh->vertices[indices[i]], &b = mesh->vertices[indices[i + 1]],
                     &c = mesh->vertices[indices[i + 2]];
        // The cross product is twice as long as the triangle's area, so large triangles count for
        // more in the sum.
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        for (const Vertex* corner : {&a, &b, &c}) sums[place(*corner)] += area;
    }
    // A vertex that no triangle uses, or whose faces cancel out, keeps its old normal, as a zero
    // sum cannot be normalized.
    for (Vertex& vertex : Vertices())
        if (const Vec3 sum = sums[place(vertex)]; glm::dot(sum, sum) > 0) vertex.normal = glm::normalize(sum);
}
