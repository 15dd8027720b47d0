#pragma once

#include <functional>
#include <span>

#include "platform/graphics/mesh.h"

/// Makes a mesh out of soft shapes. Each shape is made about the origin and then handled as a piece:
///
///     mesh.Box({1, 0.5f, 1}, 0.05f).Turn(0, 45, 0).Move(0, 0.25f, 2).Paint(Palette::pink);
class MeshBuilder {
public:
    /// A run of triangles that can still be moved, bent and painted.
    class Piece {
    public:
        Piece Move(Vec3 offset) { return Place({offset}); }
        Piece Move(float x, float y, float z) { return Move({x, y, z}); }
        Piece Turn(float x, float y, float z) { return Place({{}, Euler(x, y, z)}); }
        Piece Scale(Vec3 factors) { return Place({{}, {}, factors}); }
        Piece Scale(float factor) { return Scale(Vec3(factor)); }
        Piece Place(const Transform& transform);
        /// Moves every vertex, then smooths the normals anew.
        Piece Deform(const std::function<Vec3(Vec3)>& move);
        /// Adds a copy, and returns that.
        Piece Copy();
        /// Adds a copy mirrored in x, and returns that.
        Piece Mirror() { return Copy().Scale({-1, 1, 1}); }
        /// Turns the surface inside out.
        Piece Flip();

        Piece Paint(Color color, float gloss = 0);
        /// Paints from `low` at the piece's bottom to `high` at its top.
        Piece Gradient(Color low, Color high);
        /// Darkens the piece towards its bottom, as where it meets the ground.
        Piece Crease(float darkest = 0.8f);
        Piece Bone(int bone);
        Piece Each(const std::function<void(Vertex&)>& change);

        std::span<Vertex> Vertices() const;
        Bounds Measure() const;

    private:
        friend class MeshBuilder;
        Piece(Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex);

        std::span<std::uint32_t> Indices() const;
        void Rewind();
        void SmoothNormals();

        Mesh* mesh;
        std::size_t firstVertex, endVertex, firstIndex, endIndex;
    };

    /// Centred. With a bevel its edges look rounded, for 44 triangles instead of 12.
    Piece Box(Vec3 size, float bevel = 0);
    /// Centred; u runs round it from behind (-z), and v from the top down.
    Piece Sphere(Vec3 radii, int segments = 10);
    Piece Sphere(float radius, int segments = 10) { return Sphere(Vec3(radius), segments); }
    /// Turns (radius, height) points, listed from the bottom up, about y. A point given twice is a sharp edge.
    Piece Lathe(const std::vector<Vec2>& profile, int segments = 12);
    /// Standing on the origin, closed at both ends.
    Piece Cylinder(float radius, float height, int segments = 10, float bevel = 0);
    /// Lying flat about y.
    Piece Torus(float radius, float thickness, int segments = 14, int sides = 6);
    /// A tube along `path`; `radius` is given the way along it, from 0 to 1. A radius of 0 closes an end.
    Piece Sweep(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides = 6);
    Piece Sweep(const std::vector<Vec3>& path, float radius, int sides = 6);
    /// An (x, y) outline made `depth` thick along z, centred.
    Piece Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);
    /// An (x, y) outline, concave or not, seen from -z.
    Piece Polygon(std::vector<Vec2> outline);
    /// An (x, z) outline lying on the ground, seen from above.
    Piece Patch(std::vector<Vec2> outline) { return Polygon(std::move(outline)).Turn(90, 0, 0); }
    /// Its front is the side from which the corners run clockwise.
    Piece Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A smooth grid of `point(u, v)`, both from 0 to 1. Seen from its front, u runs right and v up.
    Piece Surface(int columns, int rows, const std::function<Vec3(float, float)>& point);
    Piece Add(const Mesh& other);
    Piece Add(const MeshBuilder& other) { return Add(other.mesh); }
    /// Everything that `build` adds, as one piece.
    Piece Group(const std::function<void()>& build);
    Piece All() { return {mesh, 0, 0}; }

    bool Empty() const { return mesh.indices.empty(); }
    Mesh Build();

private:
    Piece Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertex);
    void Triangle(std::size_t a, std::size_t b, std::size_t c);
    Piece BevelledBox(Vec3 half, float bevel);

    Mesh mesh;
};

/// Outlines and paths for the shapes above.
namespace Outline {

std::vector<Vec2> Rectangle(Vec2 size);
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSegments = 3);
std::vector<Vec2> Circle(float radius, int segments = 16);
/// From one angle to another, both ends included; 0 is along +x and 90 along +y.
std::vector<Vec2> Arc(float radius, float from, float to, int segments);
std::vector<Vec2> Star(float outerRadius, float innerRadius, int points = 5);
std::vector<Vec2> Heart(float width, int segments = 16);
/// A smooth curve through `points`, with `steps` pieces between each two.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps = 4);

}  // namespace Outline
