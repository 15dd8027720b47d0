/*
 * Builds hair as sheets that lie over the head and as loose tresses. For a sheet, SheetGrid turns
 * the mesh's u and v into a longitude, a latitude and a place on a lock, and Position turns those
 * into a point in space. The same grid is asked again when the vertices are coloured, so shape and
 * shading agree. A tress is a tube whose strands are shaded before it is fitted to the head and
 * loosened.
 */
#include "art/characters/sculpting/hair.h"

using Piece = Sculptor::Piece;

namespace {

constexpr int columnsPerLock = 3;
constexpr Color creaseShade = Color::Hex(0xd8c4c4);

/// A vertex of a sheet. Those on its rim are tucked under, which gives the hair its thickness.
struct SheetPoint {
    float longitude, latitude;
    float ridge;  // 0 between two locks, 1 along the middle of one
    bool tucked;
};

// The rim adds a column at either side and a row below the hem, but none at the crown. The coarse
// model has neither rim nor ridges. `sheet` is a reference, so the grid must not outlive it.
struct SheetGrid {
    const HairSheet& sheet;
    int columns, rows;  // without the rim
    int rim;            // 1 or 0

    SheetPoint At(float u, float v) const {
        // With 5 locks there are 15 columns and 2 for the rim: u = 0 gives column -1, and u = 1
        // gives column 16. Both count as tucked and keep the angles of the edge beside them, so
        // that they fold straight under it.
        const int column = std::lround(u * (columns + 2 * rim)) - rim, row = std::lround(v * (rows + rim)) - rim;
        const float across = InverseLerp(columns, 0, column);
        // With 3 columns to a lock the ridge runs 0, 0.87, 0.87, 0, so locks meet in a notch. The
        // same value lowers the hem into points.
        const float ridge = rim ? std::abs(Sin(180 * across * sheet.locks)) : 0;
        const float hem = sheet.hem.Evaluate(2 * across - 1) - sheet.tips * ridge;
        return {Lerp(sheet.from, sheet.to, across), Lerp(hem, sheet.crown, InverseLerp(0, rows, row)), ridge,
                row < 0 || column < 0 || column > columns};
    }
};

Vec3 Position(const Sculptor& s, const HairSheet& sheet, const SheetPoint& point) {
    // Below the middle of the head, latitude becomes a length to hang down. At -60 degrees the
    // hair ends 1.05 radii down, and a curl of 0.5 brings it in to 0.56 of the radius, close to
    // the head's own 0.5. With a curl of 0 it stays out at 1.1.
    const float hanging = std::max(-glm::radians(point.latitude), 0.0f);
    const float across = hanging > 0 ? 1 + 0.1f * hanging - sheet.curl * hanging * hanging : Cos(point.latitude);
    const float height = hanging > 0 ? -hanging : Sin(point.latitude);
    const Vec3 direction(across * Sin(point.longitude), height, across * Cos(point.longitude));
    const float swell = 1 + sheet.thickness * (1 + 0.4f * point.ridge * Cos(point.latitude));
    // Against the skull it is enough to tuck the rim just below the surface. Hair that hangs lower
    // has no head to hide its edge, so the rim is pulled much further in.
    const Vec3 tuck = hanging > 0.4f ? Vec3(0.72f, 1.03f, 0.72f) : Vec3(0.95f);
    return s.body.HeadCentre() + s.body.head * direction * (point.tucked ? tuck : Vec3(swell));
}

}  // namespace

Piece AddHairSheet(Sculptor& s, const HairSheet& sheet, const Dye& dye) {
    // The coarse sheet has a column for every 42 degrees begun: short hair, 228 degrees wide, gets
    // 6.
    const int coarseColumns = static_cast<int>(std::ceil((sheet.to - sheet.from) / 42));
    const SheetGrid grid = s.fine ? SheetGrid{sheet, sheet.locks * columnsPerLock, sheet.rows, 1}
                                  : SheetGrid{sheet, coarseColumns, sheet.rows / 2 + 1, 0};
    const auto pointAt = [&](float u, float v) { return Position(s, sheet, grid.At(u, v)); };
    Piece piece = s.mesh.Surface(grid.columns + 2 * grid.rim, grid.rows + grid.rim, pointAt).Bone(Bone::Head);
    return piece.Each([&](Vertex& vertex) {
        const SheetPoint point = grid.At(vertex.uv.x, 1 - vertex.uv.y);
        // Notches between locks are darkened, fully so at latitude 10 and below and not at all
        // above 80, where the locks run together.
        const float crease =
            point.tucked ? 1 : grid.rim * (1 - point.ridge) * InverseLerp(80, 10, point.latitude) * 0.8f;
        const float round = std::abs(DeltaAngle(0, point.longitude)) / 180;
        vertex.color = dye.tint * Lerp(Color::white, creaseShade, crease);
        vertex.uv = dye.swatch == Swatch::Hair ? Atlas::OnHair(round, InverseLerp(90, -60, point.latitude))
                                               : Atlas::OnSwatch(dye.swatch);
    });
}

void AddShortHair(Sculptor& s, float crown) {
    // The longitudes go round by the back, from 66 to 294, and leave the face free. The hem drops
    // from 4 degrees at the edges to -36 at the nape. A lower crown leaves less to cover, so fewer
    // rows will do.
    AddHairSheet(s, {.from = 66,
                     .to = 294,
                     .hem = {{{-1, 4}, {-0.72f, 2}, {-0.45f, -28}, {0, -36}, {0.45f, -28}, {0.72f, 2}, {1, 4}}},
                     .locks = 6,
                     .thickness = 0.07f,
                     .rows = crown < 90 ? 3 : 5,
                     .crown = crown});
}

Piece AddTress(Sculptor& s, const std::vector<Vec4>& points, int bone, const Dye& dye) {
    constexpr int sides = 8;
    Piece tress = s.Tube(points, sides).Move(s.body.HeadCentre());
    std::vector<Color> strands;
    // The shades are worked out first, while uv.x still runs round the tube, and handed out
    // afterwards in the same vertex order. They alternate between 0.6 and 0 from one side of the
    // tube to the next.
    for (const Vertex& vertex : tress.Vertices())
        strands.push_back(Lerp(Color::white, creaseShade, 0.3f + 0.3f * Cos(vertex.uv.x * 180 * sides)));
    auto strand = strands.begin();
    s.Fit(tress, Bone::Head, dye).Each([&](Vertex& vertex) { vertex.color = *strand++; });
    return s.Loosen(tress, bone, s.body.head.x * 0.8f);
}
