/*
 * Runs the OBJET3D statement, which builds, names, copies, merges, moves, saves and loads the
 * objects of the shared 3D scene. Letters A to M build a shape: builderFor() supplies the operand
 * count and the build call, and buildShape() does the naming, centring and colouring common to
 * them. The remaining letters are handled in execObjet3D(). Operands are read before the scene is
 * touched, object number 0 means no object, and options that report a result store 0 when they
 * could not do their work.
 */
#include "runwindow/statements/scene3d/objet3d_statement.h"

#include "render3d/builders.h"
#include "render3d/mesh_file.h"
#include "render3d/object_editing.h"
#include "render3d/object_table.h"
#include "runwindow/statements/scene3d/scene3d_operands.h"
#include "runwindow/statements/scene3d/scene3d_state.h"
#include "runwindow/statements/statement_io.h"

#include "base/text.h"
#include "kiv/engine/script_path.h"

#include <functional>
#include <vector>

namespace runwindow {

namespace {

using render3d::Scene;
using render3d::Vec3;
using scene3d::meshColourOf;
using scene3d::count16;

float toFloat(double value) { return static_cast<float>(value); }

// The count and the function must agree: the function may use the numbers up to the last but one,
// as the last is the colour. A box has 4 numbers, n[0] to n[2] for its size and n[3] for its
// colour.
struct Builder {
    int numbers; // the operands after the name, the colour last
    // Builds from the numbers before the colour; the index, 0 when there is no room.
    std::function<int(Scene&, const std::vector<double>&, double angleToRadians)> build;
};

// Maps letters A to L to a builder. Any other letter gets an empty function, which must not be
// called.
Builder builderFor(char letter)
{
    using V = const std::vector<double>&;
    switch (letter) {
    case 'A':
        return { 4, [](Scene& s, V n, double) { return render3d::BuildMeshBox(s, { toFloat(n[0]), toFloat(n[1]), toFloat(n[2]) }); } };
    case 'B':
        return { 5, [](Scene& s, V n, double) {
                    return render3d::BuildMeshGrid(s, toFloat(n[0]), toFloat(n[1]), count16(n[2]), count16(n[3]), true);
                } };
    case 'C':
        return { 4, [](Scene& s, V n, double) { return render3d::BuildMeshSphere(s, toFloat(n[0]), count16(n[1]), count16(n[2])); } };
    case 'D':
        return { 3, [](Scene& s, V n, double) {
                    // The script gives one count and the stacks are a quarter of it, at least 1;
                    // the segments around are then 4 times the stacks. A count of 10 gives 2
                    // stacks and 8 segments, a count of 3 gives 1 and 4.
                    int stacks = count16(n[1]) / 4;
                    if (stacks == 0)
                        stacks = 1;
                    return render3d::BuildMeshHemisphere(s, toFloat(n[0]), 4 * stacks, stacks);
                } };
    case 'E':
        return { 4, [](Scene& s, V n, double) { return render3d::BuildMeshCone(s, toFloat(n[0]), toFloat(n[1]), count16(n[2])); } };
    case 'F':
        return { 4, [](Scene& s, V n, double) { return render3d::BuildMeshCylinder(s, toFloat(n[0]), toFloat(n[1]), count16(n[2])); } };
    case 'G':
        return { 6, [](Scene& s, V n, double toRadians) {
                    // The two angles come in the script's unit and are converted here. The count
                    // is quadrupled as a double and put through count16 a second time, so the
                    // product is held to the same rule as the operand.
                    return render3d::BuildMeshCylinderSector(s, toFloat(n[0]), toFloat(n[1]), toFloat(n[2] * toRadians),
                        toFloat(n[3] * toRadians), count16(count16(n[4]) * 4.0));
                } };
    case 'H':
        return { 2, [](Scene& s, V n, double) { return render3d::BuildMeshTetrahedron(s, toFloat(n[0])); } };
    case 'I':
        return { 3, [](Scene& s, V n, double) {
                    // The subdivision level is held to 1 to 3.
                    return render3d::BuildMeshGeodesicSphere(s, toFloat(n[0]), kiv::wholeInRange(n[1], 1, 3));
                } };
    case 'J':
        return { 5, [](Scene& s, V n, double) {
                    return render3d::BuildMeshTorus(s, toFloat(n[0]), toFloat(n[1]), count16(n[2]), count16(n[3]));
                } };
    case 'K':
        return { 4, [](Scene& s, V n, double) { return render3d::BuildMeshPoint(s, { toFloat(n[0]), toFloat(n[1]), toFloat(n[2]) }); } };
    case 'L':
        return { 7, [](Scene& s, V n, double) {
                    return render3d::BuildMeshLine(
                        s, { toFloat(n[0]), toFloat(n[1]), toFloat(n[2]) }, { toFloat(n[3]), toFloat(n[4]), toFloat(n[5]) });
                } };
    default:
        return { 0, {} };
    }
}

// Reads the name, then the numbers, then builds and stores the new index. The name is judged only
// after the numbers are read, so that the operands are consumed in full and the result target is
// reached.
void buildShape(StatementIo& io, char letter, Scene3DState& state)
{
    const auto name = io.text();
    if (!name)
        return;
    // The named point has no Builder function because its build call also needs the name; only its
    // operand count is used.
    const bool namedPoint = letter == 'M';
    const Builder builder = namedPoint ? Builder { 4, {} } : builderFor(letter);
    const auto numbers = io.numbers(builder.numbers, false);
    if (!numbers)
        return;
    const base::Text trimmed = base::trimBlanks(*name);
    if (trimmed.empty() || !state.open()) {
        io.storeNumber(0);
        return;
    }
    Scene& scene = state.scene;
    const std::vector<double>& n = *numbers;
    const int index = namedPoint
        ? render3d::BuildMeshNamedPoint(scene, trimmed, { toFloat(n[0]), toFloat(n[1]), toFloat(n[2]) })
        : builder.build(scene, n, io.angleToRadians());
    // Index 0 means that nothing was built, so there is no object to name or colour and 0 is
    // stored.
    if (index != 0) {
        // A point built by K gets a leading minus: "sun" becomes "-SUN". Other shapes are named in
        // upper case, and M has already passed its name to the build call.
        if (letter == 'K')
            scene.object(index).name = "-" + base::upperCase(trimmed);
        else if (!namedPoint)
            scene.object(index).name = base::upperCase(trimmed);
        // Only the solid and surface shapes, A to J, are centred; points and lines keep the
        // coordinates they were built with.
        if (letter <= 'J')
            render3d::CentreMeshObject(scene, index);
        // The colour is the last operand whatever the shape, which is why back() works for all
        // builders.
        render3d::SetMeshObjectColour(scene, index, meshColourOf(n.back()), 0.5f);
    }
    io.storeNumber(index);
}

// Option Q: joins two different objects under a new name and stores the index of the result, or 0
// when the name is blank or either number is not usable.
void mergeObjects(StatementIo& io, Scene3DState& state)
{
    const auto numbers = io.numbers(2, true);
    if (!numbers)
        return;
    const auto name = io.text();
    if (!name)
        return;
    const base::Text trimmed = base::trimBlanks(*name);
    int a = state.objectNumber((*numbers)[0]), b = state.objectNumber((*numbers)[1]);
    if (trimmed.empty() || a == 0 || b == 0 || a == b) {
        io.storeNumber(0);
        return;
    }
    // Puts the higher number first, so the order in which the script names the two does not
    // matter.
    if (a < b)
        std::swap(a, b);
    Scene& scene = state.scene;
    // Each object is shifted by its own position before the merge, while the two positions are
    // still separate. The cleaned result is centred afresh below.
    for (int n : { a, b })
        render3d::TransformMeshObject(scene, n, render3d::TranslationMatrix4(scene.object(n).position));
    const int merged = render3d::MergeMeshObjects(scene, a, b);
    if (merged != 0) {
        render3d::CleanMeshObject(scene, merged);
        render3d::CentreMeshObject(scene, merged);
        // The name is kept as typed, while built and cloned objects are named in upper case.
        scene.object(merged).name = trimmed;
    }
    io.storeNumber(merged);
}

}

// The contiguous range A to M goes to buildShape(); the switch deals with N to Z, and other
// letters do nothing.
void execObjet3D(StatementIo& io, StatementHost&)
{
    Scene3DState& state = scene3DState();
    Scene& scene = state.scene;
    const char letter = io.option();
    if (letter >= 'A' && letter <= 'M') {
        buildShape(io, letter, state);
        return;
    }
    switch (letter) {
    case 'N': {
        const auto number = io.number();
        if (!number)
            return;
        const auto name = io.text();
        if (!name)
            return;
        const base::Text trimmed = base::trimBlanks(*name);
        // The new name keeps its case; a blank one leaves the old name.
        if (const int n = state.objectNumber(*number); n != 0 && !trimmed.empty())
            scene.object(n).name = trimmed;
        return;
    }
    case 'O': {
        const auto number = io.number();
        if (!number || !state.open())
            return;
        // Held to the range before use, so a negative number acts as 0. Number 0 is the call that
        // keeps no numbered object, and a number past the last object deletes nothing.
        const int n = kiv::wholeInRange(*number, 0, 65535);
        if (n == 0)
            render3d::DeleteMeshObjectsExcept(scene, 0);
        else if (n <= scene.lastObject())
            render3d::DeleteMeshObject(scene, n);
        return;
    }
    case 'P': {
        const auto number = io.number();
        if (!number)
            return;
        const auto name = io.text();
        if (!name)
            return;
        const base::Text trimmed = base::trimBlanks(*name);
        const int n = state.objectNumber(*number);
        int copy = 0;
        // The clone is made only when there is a name for it, so a blank name adds no unnamed
        // object to the scene.
        if (n != 0 && !trimmed.empty())
            copy = render3d::CloneMeshObject(scene, n);
        if (copy != 0) {
            scene.object(copy).name = base::upperCase(trimmed);
            render3d::CentreMeshObject(scene, copy);
        }
        io.storeNumber(copy);
        return;
    }
    case 'Q':
        mergeObjects(io, state);
        return;
    case 'R':
        io.storeNumber(state.open() ? scene.lastObject() : 0);
        return;
    case 'S': {
        const auto number = io.number();
        if (!number)
            return;
        const int n = state.objectNumber(*number);
        // An unknown object gives an empty text, so the script's target is still set.
        io.storeText(n != 0 ? scene.object(n).name : base::Text());
        return;
    }
    case 'T': {
        const auto name = io.text();
        if (!name)
            return;
        const base::Text trimmed = base::trimBlanks(*name);
        io.storeNumber(state.open() && !trimmed.empty() ? render3d::FindMeshObjectByName(scene, trimmed) : 0);
        return;
    }
    // U moves to a position, W scales and X rotates. They share the object lookup; X needs only an
    // axis and an angle after the number, the others three coordinates or factors.
    case 'U':
    case 'W':
    case 'X': {
        const auto values = io.numbers(letter == 'X' ? 3 : 4, false);
        if (!values)
            return;
        const auto& v = *values;
        const int n = state.objectNumber(v[0]);
        if (n == 0)
            return;
        if (letter == 'U') {
            render3d::MoveMeshObjectTo(scene, n, { toFloat(v[1]), toFloat(v[2]), toFloat(v[3]) });
            // The move marks the object as changed before centring it; scaling and rotation are
            // marked at the end of the case and are not centred.
            scene.object(n).changed = render3d::True;
            render3d::CentreMeshObject(scene, n);
            return;
        }
        if (letter == 'W') {
            render3d::TransformMeshObject(scene, n, render3d::ScaleMatrix4({ toFloat(v[1]), toFloat(v[2]), toFloat(v[3]) }));
        } else {
            // NaN needs its own test, because std::clamp hands it back unchanged. The script's
            // axes 0 to 2 become 1 to 3 in the matrix call.
            const int axis = render3d::RoundToInt32(std::isnan(v[1]) ? 0 : std::clamp(v[1], 0.0, 2.0));
            // The angle is limited in the script's unit before conversion, so 720 is held to 360
            // and then multiplied.
            const double angle = (std::isnan(v[2]) ? 0 : std::clamp(v[2], -360.0, 360.0)) * io.angleToRadians();
            render3d::TransformMeshObject(scene, n, render3d::RotationMatrix4(axis + 1, toFloat(angle)));
        }
        scene.object(n).changed = render3d::True;
        return;
    }
    case 'V': {
        const auto number = io.number();
        if (!number)
            return;
        const int n = state.objectNumber(*number);
        const Vec3 p = n != 0 ? scene.object(n).position : Vec3 {};
        // Stores x, y and z in turn and stops at the first target that fails; an unknown object
        // gives three zeros.
        io.storeNumber(p.x) && io.storeNumber(p.y) && io.storeNumber(p.z);
        return;
    }
    case 'Y': {
        // Saving is refused before any operand is read, and nothing is stored then, not even 0.
        if (io.refusedInRestrictedMode())
            return;
        const auto number = io.number();
        if (!number)
            return;
        const auto file = io.text();
        if (!file)
            return;
        const base::Text path = base::trimBlanks(*file);
        const int n = state.objectNumber(*number);
        if (path.empty() || n == 0) {
            io.storeNumber(0);
            return;
        }
        // Written beside the file in its folder opened beneath the install folder, and renamed over it.
        const std::filesystem::path target = io.filePath(path);
        const bool saved = !target.empty() && io.writeFoundFile(target, render3d::MeshObjectFileBytes(scene, n));
        // Success needs both a completed write and a file that can be found again afterwards; only
        // then is 1 stored.
        io.storeNumber(saved && kiv::scriptFileExists(io.openFoundFile(target), path) ? 1 : 0);
        return;
    }
    case 'Z': {
        const auto file = io.text();
        if (!file)
            return;
        const base::Text path = base::trimBlanks(*file);
        int loaded = 0;
        const std::filesystem::path found = path.empty() ? std::filesystem::path() : io.filePath(path);
        // A blank name, an unresolved path and a closed scene all end with 0 and without opening a
        // file.
        if (!found.empty() && state.open()) {
            const base::FileDescriptor file = io.openFoundFile(found);
            // The open descriptor that passed the check is the one handed to the loader, so the
            // name is not resolved a second time.
            if (kiv::scriptFileExists(file, path))
                loaded = render3d::LoadMeshObjectFile(scene, file);
        }
        io.storeNumber(loaded);
        return;
    }
    default:
        return;
    }
}

}
