/*
 * Runs the FACE3D statement on the one shared 3D scene state: an option letter selects a query or
 * an edit of single faces or of whole objects. Each case reads its operands first, then turns the
 * numbers into a face or an object, and only then touches the scene. Queries answer 0 when the
 * scene is closed or the number names nothing, and edits do nothing.
 */
#include "runwindow/statements/scene3d/face3d_statement.h"

#include "render3d/face_geometry.h"
#include "render3d/object_editing.h"
#include "render3d/object_table.h"
#include "render3d/subdivision.h"
#include "runwindow/statements/scene3d/scene3d_operands.h"
#include "runwindow/statements/scene3d/scene3d_state.h"
#include "runwindow/statements/statement_io.h"

#include <cmath>
#include <optional>

namespace runwindow {

namespace {

using render3d::Scene;
using scene3d::meshColourOf;

// A face number truncated to 16 bits; nothing when it passes the face capacity, or, with
// `negativeRefused`, when it is below 0 (otherwise a negative number names face 0).
std::optional<int> faceNumber(const Scene3DState& state, double value, bool negativeRefused)
{
    // NaN is turned away first, as it would pass every range comparison below.
    if (!state.open() || std::isnan(value))
        return std::nullopt;
    const double t = std::trunc(value);
    // The 16-bit test comes before the conversion to int, which would be undefined for huge
    // values.
    if (t < -32768 || t > 32767 || t > state.scene.faceBound())
        return std::nullopt;
    // Truncation comes first, so -0.5 is already face 0 and not negative; -3 gives nothing or face
    // 0 depending on the flag.
    if (t < 0)
        return negativeRefused ? std::nullopt : std::optional<int>(0);
    return static_cast<int>(t);
}

// Truncates before converting, so 10.9 names pixel 10 and is not rounded up to 11.
render3d::ScreenPoint pointOf(double x, double y)
{
    return { render3d::RoundToInt32(std::trunc(x)), render3d::RoundToInt32(std::trunc(y)) };
}

}

void execFace3D(StatementIo& io, StatementHost&)
{
    Scene3DState& state = scene3DState();
    Scene& scene = state.scene;
    const char letter = io.option();
    switch (letter) {
    case 'A': {
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        io.storeNumber(state.open() ? render3d::PickMeshFaceAtPoint(scene, pointOf((*v)[0], (*v)[1])) : 0);
        return;
    }
    case 'B': {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        const auto f = faceNumber(state, (*v)[2], true);
        // Face 0 is left out although faceNumber() lets it through; real faces start at 1 here.
        const bool inside = f && *f >= 1 && render3d::IsPointInMeshFace(scene, pointOf((*v)[0], (*v)[1]), *f);
        io.storeNumber(inside ? 1 : 0);
        return;
    }
    case 'C': {
        const auto v = io.number();
        if (!v)
            return;
        const auto f = faceNumber(state, *v, false);
        io.storeNumber(f ? render3d::FindMeshObjectOfFace(scene, *f) : 0);
        return;
    }
    case 'D': {
        const auto v = io.number();
        if (!v)
            return;
        // A negative number arrives as 0 and is skipped with it, so it deletes nothing.
        if (const auto f = faceNumber(state, *v, false); f && *f != 0)
            render3d::DeleteMeshFace(scene, *f);
        return;
    }
    // E cleans and K recolours at random; both take a single object number.
    case 'E':
    case 'K': {
        const auto v = io.number();
        if (!v)
            return;
        if (const int n = state.objectNumber(*v); n != 0) {
            if (letter == 'E')
                render3d::CleanMeshObject(scene, n);
            else
                render3d::RandomizeMeshColours(scene, n);
        }
        return;
    }
    case 'F': {
        const auto v = io.number();
        if (!v)
            return;
        const int n = state.objectNumber(*v);
        const render3d::IndexRange faces = n != 0 ? scene.object(n).faces : render3d::IndexRange {};
        // The first and last face of the object. The second target is stored only if the first
        // store succeeded, and an unknown object gives 0 twice.
        io.storeNumber(n != 0 ? faces.first : 0) && io.storeNumber(n != 0 ? render3d::RangeLast(faces) : 0);
        return;
    }
    case 'G': {
        const auto v = io.number();
        if (!v)
            return;
        // Refuses negative numbers, so they read as colour 0 and shade 0 instead of those of face
        // 0.
        const auto f = faceNumber(state, *v, true);
        const render3d::MeshFace face = f ? scene.MeshFaces[*f] : render3d::MeshFace {};
        io.storeNumber(f ? render3d::MeshColourToLong(face.colour) : 0) && io.storeNumber(f ? face.shade : 0);
        return;
    }
    case 'H': {
        const auto v = io.numbers(3, false);
        if (!v)
            return;
        // Changes the two fields of the face entry directly; a negative number is refused so that
        // it cannot write to face 0.
        if (const auto f = faceNumber(state, (*v)[0], true)) {
            scene.MeshFaces[*f].colour = meshColourOf((*v)[1]);
            scene.MeshFaces[*f].shade = static_cast<float>((*v)[2]);
        }
        return;
    }
    case 'I': {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        const int n = state.objectNumber((*v)[0]);
        if (n == 0)
            return;
        // The number of passes is held to 1 to 10, because every pass subdivides the result of the
        // one before. Method 1 splits at midpoints, 0 at centroids.
        const int passes = kiv::wholeInRange((*v)[2], 1, 10);
        if (kiv::wholeInRange((*v)[1], 0, 1) == 1)
            render3d::SubdivideMeshAtMidpoints(scene, n, passes);
        else
            render3d::SubdivideMeshAtCentroids(scene, n, passes);
        return;
    }
    // Three ways of colouring an object, sharing the operand reading: J sets one colour with 3
    // numbers, L a gradient with 5 and M a blend with 4.
    case 'J':
    case 'L':
    case 'M': {
        const auto v = io.numbers(letter == 'J' ? 3 : (letter == 'L' ? 5 : 4), false);
        if (!v)
            return;
        const auto& a = *v;
        const int n = state.objectNumber(a[0]);
        if (n == 0)
            return;
        if (letter == 'J')
            render3d::SetMeshObjectColour(scene, n, meshColourOf(a[1]), static_cast<float>(a[2]));
        else if (letter == 'L')
            render3d::ApplyMeshColourGradient(scene, n, kiv::wholeInRange(a[1], 0, 2) + 1, meshColourOf(a[2]),
                meshColourOf(a[3]), static_cast<float>(a[4]));
        else
            render3d::BlendMeshObjectColour(scene, n, meshColourOf(a[1]), static_cast<float>(a[2]), static_cast<float>(a[3]));
        return;
    }
    default:
        return;
    }
}

}
