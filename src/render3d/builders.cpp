/*
 * Builds meshes straight into the scene's vertex and face tables. The grid and the round shapes
 * pass a point function to buildQuadPattern, which walks it row by row, writes through Appender,
 * and then cleans and relocates the object. The box and the tetrahedron have fixed lists that
 * buildFixed copies into blocks of exact size, while points and lines go through buildMark as
 * objects with one cornerless face. An index of 0 from any step means failure and is passed up to
 * the caller. The geodesic sphere and the tetrahedron go on to reshape the object they were first
 * given.
 */
#include "render3d/builders.h"

#include "render3d/object_editing.h"
#include "render3d/object_table.h"
#include "render3d/subdivision.h"

#include <cmath>
#include <functional>

namespace render3d {

namespace {

constexpr double twoPi = 6.28318530717958;
constexpr double pi = 3.14159265358979;
constexpr double halfPi = 1.570796326794895;

Vec3 direction(double pitch, double yaw) { return DirectionFromAngles(0, static_cast<float>(pitch), static_cast<float>(yaw)); }

// Face corners are 16-bit table indices, so a, b and c must already fit; the casts do not check.
MeshFace triangle(int a, int b, int c)
{
    MeshFace face;
    face.corner1 = static_cast<std::int16_t>(a);
    face.corner2 = static_cast<std::int16_t>(b);
    face.corner3 = static_cast<std::int16_t>(c);
    return face;
}

// Appends vertices and faces behind an object with empty blocks, checking each slot.
class Appender {
public:
    // The object must be the last one, with empty blocks: entries are written behind its block
    // starts before any count claims them.
    Appender(Scene& scene, int object)
        : m_scene(scene)
        , m_object(object)
    {
    }
    int first() const { return m_scene.object(m_object).vertices.first; }
    bool vertex(Vec3 p)
    {
        // The next entry must lie within the table and also not exceed HighestIndex. A refused
        // vertex leaves the count as it was, so the caller can give up without undoing anything
        // here.
        const int slot = first() + m_vertices;
        if (slot > m_scene.vertexBound() || slot > HighestIndex)
            return false;
        m_scene.MeshVertices[slot] = p;
        ++m_vertices;
        return true;
    }
    bool face(int a, int b, int c)
    {
        const int slot = m_scene.object(m_object).faces.first + m_faces;
        if (slot > m_scene.faceBound() || slot > HighestIndex)
            return false;
        m_scene.MeshFaces[slot] = triangle(a, b, c);
        ++m_faces;
        return true;
    }
    // Until this runs the object's vertex block still has count 0. It gives the block its real
    // length and passes the face block through unchanged; closeFaces does the same the other way
    // round.
    void closeVertices()
    {
        const MeshObject& o = m_scene.object(m_object);
        m_scene.setObjectBlocks(m_object, { o.vertices.first, static_cast<std::int16_t>(m_vertices) }, o.faces);
    }
    void closeFaces()
    {
        const MeshObject& o = m_scene.object(m_object);
        m_scene.setObjectBlocks(m_object, o.vertices, { o.faces.first, static_cast<std::int16_t>(m_faces) });
    }

private:
    Scene& m_scene;
    int m_object;
    int m_vertices = 0;
    int m_faces = 0;
};

// The quad-pattern sequence: rows 0..rows of columns + 1 vertices from `point`, two faces
// per cell (and `extra` faces after them), then clean-up and relocation.
int buildQuadPattern(Scene& scene, int rows, int columns, const std::function<Vec3(int, int)>& point, bool bothSides = false)
{
    const int object = NewMeshObject(scene, 0, 0);
    if (object == 0)
        return 0;
    Appender out(scene, object);
    // Both append loops leave through here, so a shape that does not fit never stays behind half
    // built.
    auto fail = [&] {
        DeleteMeshObject(scene, object);
        return 0;
    };
    // With no rows or no columns nothing is appended, and the object goes on to clean-up and
    // relocation with empty blocks.
    if (rows >= 1 && columns >= 1) {
        for (int i = 0; i <= rows; ++i)
            for (int j = 0; j <= columns; ++j)
                if (!out.vertex(point(i, j)))
                    return fail();
    }
    out.closeVertices();
    if (rows >= 1 && columns >= 1) {
        const int first = out.first();
        // Vertices lie row by row, columns + 1 to a row. With 4 columns, at(1, 2) is first + 1 * 5
        // + 2 = first + 7.
        auto at = [&](int i, int j) { return first + i * (columns + 1) + j; };
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                // Each cell is cut along the line from p to diagonal. With first = 1 and 4
                // columns, cell (0, 0) has p = 1, down = 6, diagonal = 7 and right = 2, giving
                // faces (1, 6, 7) and (1, 7, 2).
                const int p = at(i, j), down = at(i + 1, j), diagonal = at(i + 1, j + 1), right = at(i, j + 1);
                bool ok = out.face(p, down, diagonal) && out.face(p, diagonal, right);
                // Swapping the last two corners turns a face round: (1, 6, 7) gets the partner (1,
                // 7, 6). The partners directly follow their cell's own two faces, so every cell
                // takes four consecutive entries.
                if (ok && bothSides)
                    ok = out.face(p, diagonal, down) && out.face(p, right, diagonal);
                if (!ok)
                    return fail();
            }
    }
    out.closeFaces();
    CleanMeshObject(scene, object);
    // Relocation can give the object another index, so only the returned one may be used from here
    // on. When it returns 0 the object is still under its old index and is deleted there.
    const int moved = RelocateMeshObject(scene, object);
    if (moved == 0)
        DeleteMeshObject(scene, object);
    return moved;
}

// A fixed-size object: exact blocks filled with the given vertices and faces.
int buildFixed(Scene& scene, std::initializer_list<Vec3> vertices, std::initializer_list<std::array<int, 3>> faces)
{
    // The counts are asked for up front, so the copy loops below need no bound checks.
    const int object = NewMeshObject(scene, static_cast<int>(vertices.size()), static_cast<int>(faces.size()));
    if (object == 0)
        return 0;
    const int first = scene.object(object).vertices.first;
    int v = first, f = scene.object(object).faces.first;
    for (const Vec3& p : vertices)
        scene.MeshVertices[v++] = p;
    // The lists number corners from 0 within the shape. With first = 9, the face { 0, 4, 5 } is
    // stored as corners 9, 13 and 14.
    for (const auto& c : faces)
        scene.MeshFaces[f++] = triangle(first + c[0], first + c[1], first + c[2]);
    return object;
}

// A one-face object without corners: a point, a label or a segment.
int buildMark(Scene& scene, std::initializer_list<Vec3> vertices)
{
    const int object = NewMeshObject(scene, static_cast<int>(vertices.size()), 1);
    if (object == 0)
        return 0;
    int v = scene.object(object).vertices.first;
    for (const Vec3& p : vertices)
        scene.MeshVertices[v++] = p;
    // This face spans no triangle. drawMarkObjects recognises a mark by its face count of one,
    // takes the colour from this face and picks the kind of mark by the number of vertices.
    scene.MeshFaces[scene.object(object).faces.first] = triangle(0, 0, 0);
    return object;
}

// The rows of a cylinder or sector: top centre, top rim, bottom rim, bottom centre;
// a rim vertex `onAxis` lies on the axis at its rim's height.
Vec3 cylinderPoint(int row, float radius, float height, double angle, bool onAxis)
{
    // Rows 0 and 1 lie at the full height, rows 2 and 3 at 0.
    const float y = row <= 1 ? height : height - height;
    if (row == 0 || row == 3 || onAxis)
        return { 0, y, 0 };
    // Angle 0 points along +z and a quarter turn along +x.
    return { static_cast<float>(radius * std::sin(angle)), y, static_cast<float>(radius * std::cos(angle)) };
}

}

// The box has one corner at the origin and is not centred. Vertices 0 to 3 go round the face at y
// = 0, and vertex k + 4 has the same x and z as vertex k at y = s.y. The faces come in pairs: the
// four sides first, then y = 0, then y = s.y.
int BuildMeshBox(Scene& scene, Vec3 s)
{
    return buildFixed(scene,
        { { 0, 0, 0 }, { s.x, 0, 0 }, { s.x, 0, s.z }, { 0, 0, s.z }, { 0, s.y, 0 }, { s.x, s.y, 0 }, { s.x, s.y, s.z },
            { 0, s.y, s.z } },
        { { 0, 4, 5 }, { 0, 5, 1 }, { 1, 5, 6 }, { 1, 6, 2 }, { 2, 6, 7 }, { 2, 7, 3 }, { 3, 7, 4 }, { 3, 4, 0 }, { 3, 0, 1 },
            { 3, 1, 2 }, { 4, 7, 6 }, { 4, 6, 5 } });
}

int BuildMeshGrid(Scene& scene, float width, float depth, int cellsAcross, int cellsDeep, bool bothSides)
{
    // A count below 1 gives a step of 0 instead of a division by zero; buildQuadPattern then
    // appends nothing. The other shapes guard their steps in the same way.
    const float dx = cellsAcross >= 1 ? width / static_cast<float>(cellsAcross) : 0;
    const float dz = cellsDeep >= 1 ? depth / static_cast<float>(cellsDeep) : 0;
    return buildQuadPattern(
        scene, cellsDeep, cellsAcross,
        [&](int i, int j) { return Vec3 { static_cast<float>(j) * dx, 0, static_cast<float>(i) * dz }; }, bothSides);
}

// Pitch runs from -pi/2 to pi/2 over the rows and yaw makes a full turn over the columns, so the
// last column repeats the place of the first. With 4 slices and 2 stacks there are 3 * 5 = 15
// vertices and 2 * 4 * 2 = 16 faces before clean-up.
int BuildMeshSphere(Scene& scene, float radius, int slices, int stacks)
{
    const float pitchStep = stacks >= 1 ? static_cast<float>(pi / stacks) : 0;
    const float yawStep = slices >= 1 ? static_cast<float>(twoPi / slices) : 0;
    return buildQuadPattern(scene, stacks, slices, [&](int i, int j) {
        return ScaleVec3(direction(i * pitchStep - halfPi, j * yawStep), radius);
    });
}

int BuildMeshHemisphere(Scene& scene, float radius, int slices, int stacks)
{
    const float pitchStep = slices >= 1 ? static_cast<float>(twoPi / slices) : 0;
    const float yawStep = stacks >= 1 ? static_cast<float>(halfPi / stacks) : 0;
    return buildQuadPattern(scene, stacks >= 1 ? stacks + 1 : 0, slices, [&](int i, int j) {
        // The row behind the stacks has all its vertices at the origin; it is the reason
        // buildQuadPattern is asked for stacks + 1 rows.
        if (i == stacks + 1)
            return Vec3 {};
        return ScaleVec3(direction(i * pitchStep - halfPi, j * yawStep), radius);
    });
}

// The three bands of cells are the top cap, the wall and the bottom cap. In a cap cell two of the
// four vertices share the centre, so one of its two triangles has no area and the other is a slice
// of the cap.
int BuildMeshCylinder(Scene& scene, float radius, float height, int segments)
{
    const float step = segments >= 1 ? static_cast<float>(twoPi / segments) : 0;
    return buildQuadPattern(scene, 3, segments, [&](int i, int j) {
        return cylinderPoint(i, radius, height, j * static_cast<double>(step), false);
    });
}

// Row 0 is the apex repeated, row 1 the rim at y = 0, and row 2 the base centre repeated, so the
// two bands are the slanted side and the base.
int BuildMeshCone(Scene& scene, float radius, float height, int segments)
{
    const float step = segments >= 1 ? static_cast<float>(twoPi / segments) : 0;
    return buildQuadPattern(scene, 2, segments, [&](int i, int j) {
        const double a = j * static_cast<double>(step);
        if (i == 0)
            return Vec3 { 0, height, 0 };
        if (i == 2)
            return Vec3 {};
        return Vec3 { static_cast<float>(radius * std::sin(a)), 0, static_cast<float>(radius * std::cos(a)) };
    });
}

int BuildMeshCylinderSector(Scene& scene, float radius, float height, float startAngle, float endAngle, int segments)
{
    const float step = segments >= 1 ? static_cast<float>(twoPi / segments) : 0;
    // This flag lives across calls of the point function and depends on buildQuadPattern asking
    // for points row by row with j rising. Snapping to the end angle sets it back, so that the
    // bottom rim repeats the choices of the top rim.
    bool seekingStart = true;
    return buildQuadPattern(scene, 3, segments, [&](int i, int j) {
        if (i == 0 || i == 3)
            return cylinderPoint(i, radius, height, 0, true);
        float a = static_cast<float>(j) * step;
        // The rim vertices nearest the sector's limits are pulled onto them. With 8 segments (step
        // 0.785), start 1 and end 3, j = 1 moves from 0.785 to 1, j = 2 stays at 1.571 and j = 3
        // moves from 2.356 to 3.
        if (seekingStart && std::fabs(a - startAngle) <= step) {
            a = startAngle;
            seekingStart = false;
        } else if (!seekingStart && std::fabs(a - endAngle) <= step) {
            a = endAngle;
            seekingStart = true;
        }
        // Vertices outside the sector fall onto the axis. The cells between a limit and its
        // neighbour on the axis become the flat cut walls, and cells wholly outside have no area.
        return cylinderPoint(i, radius, height, a, a < startAngle || a > endAngle);
    });
}

int BuildMeshTetrahedron(Scene& scene, float size)
{
    // The corners are four alternate corners of a unit cube, so all six edges have the same
    // length.
    const int object = buildFixed(scene, { { 0, 0, 0 }, { 1, 0, 1 }, { 1, 1, 0 }, { 0, 1, 1 } },
        { { 1, 2, 3 }, { 1, 0, 2 }, { 2, 0, 3 }, { 3, 0, 1 } });
    if (object == 0)
        return 0;
    // Centring has to come before the scaling: the first vertex starts at the origin, and its
    // length of 0 would be the divisor below. Around the centre its length is about 0.866, so size
    // becomes the distance from centre to corner, and size 1 gives a factor of about 1.155.
    CentreMeshObject(scene, object);
    const float factor = size / LengthVec3(scene.MeshVertices[scene.object(object).vertices.first]);
    TransformMeshObject(scene, object, ScaleMatrix4(ScaleVec3({ 1, 1, 1 }, factor)));
    return object;
}

// Starts from the octahedron that 4 slices and 2 stacks give; a level of 0 or less returns it as
// it is.
int BuildMeshGeodesicSphere(Scene& scene, float radius, int level)
{
    int object = BuildMeshSphere(scene, radius, 4, 2);
    if (object == 0)
        return 0;
    for (int pass = 0; pass < level; ++pass) {
        const int subdivided = SubdivideMeshAtMidpoints(scene, object, 1);
        if (subdivided == 0) {
            // No room to move it: the object is still there, and goes.
            if (scene.lastObject() == object)
                DeleteMeshObject(scene, object);
            return 0;
        }
        object = subdivided;
        // The block is read again after every pass, because subdividing changes the vertices and
        // may change the object's index.
        const IndexRange block = scene.object(object).vertices;
        // A midpoint lies inside the sphere: between two perpendicular corners at radius 1 it is
        // at 0.707. Pushing it out in each pass, not once at the end, makes the next midpoints
        // start from points on the sphere.
        for (int v = block.first; v <= RangeLast(block); ++v)
            scene.MeshVertices[v] = ScaleVec3(NormalizeVec3(scene.MeshVertices[v]), radius);
    }
    return object;
}

// Rows go round the tube and columns round the ring, and the last of each repeats the first. Using
// the ring angle a as the yaw of the tube offset keeps each cross-section in a plane through the
// axis. With 12 ring and 8 tube segments there are 9 * 13 = 117 vertices before clean-up.
int BuildMeshTorus(Scene& scene, float ringRadius, float tubeRadius, int ringSegments, int tubeSegments)
{
    const float tubeStep = tubeSegments >= 1 ? static_cast<float>(twoPi / tubeSegments) : 0;
    const float ringStep = ringSegments >= 1 ? static_cast<float>(twoPi / ringSegments) : 0;
    return buildQuadPattern(scene, tubeSegments, ringSegments, [&](int i, int j) {
        const double b = i * static_cast<double>(tubeStep) - halfPi, a = j * static_cast<double>(ringStep);
        const Vec3 ring { static_cast<float>(ringRadius * std::sin(a)), 0, static_cast<float>(ringRadius * std::cos(a)) };
        return AddVec3(ring, ScaleVec3(direction(b, a), tubeRadius));
    });
}

int BuildMeshPoint(Scene& scene, Vec3 position) { return buildMark(scene, { position }); }

int BuildMeshLine(Scene& scene, Vec3 start, Vec3 end) { return buildMark(scene, { start, end }); }

// The name decides what drawMarkObjects paints: a leading '-' gives a single pixel, any other text
// is written as a label, and an empty name paints nothing.
int BuildMeshNamedPoint(Scene& scene, base::TextView name, Vec3 position)
{
    const int object = buildMark(scene, { position });
    if (object != 0)
        scene.object(object).name = base::Text(name);
    return object;
}

}
