/*
 * Checks the byte layout that a mesh object is written to and the way such bytes are loaded back
 * into a scene. MeshObjectFileBytes turns an object into bytes, which are compared with literal
 * bytes, decoded by a separate reader, or handed to LoadMeshObjectBytes directly or to
 * LoadMeshObjectFile through a file. Damaged input falls into two groups: data that ends early
 * still gives an object, while impossible counts, oversized files and unreadable descriptors give
 * index 0 and leave the scene as it was. Files go to one shared folder under the system's
 * temporary directory, and each test that loads from a file writes it first.
 */
#include "render3d/builders.h"
#include "render3d/mesh_file.h"
#include "render3d/object_table.h"
#include "support/file_bytes.h"

#include "scene_fixture.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <fcntl.h>

using namespace render3d;
using render3d::test::cornersOf;
using render3d::test::openScene;
using render3d::test::vertexOf;

namespace {

// The layout read field by field, as a program of another system would read it.
struct ReadBack {
    std::string name;
    std::vector<float> coordinates;
    // Three corners, counted from 0 within the object, then red, green and blue.
    std::vector<std::array<std::int16_t, 6>> faces;
    std::vector<float> shades;
};

// Walks the bytes with one shared offset, so the reads must follow the order of the layout. Access
// goes through at(), so bytes that end early throw and fail the test instead of giving made-up
// values.
ReadBack readLayout(const std::string& bytes)
{
    ReadBack out;
    std::size_t at = 0;
    auto int16 = [&] {
        // The low byte comes first. The casts to an unsigned byte stop a byte of 0x80 or more from
        // being sign-extended and spoiling the other half: 0xFF 0x00 must give 255, not -1.
        const auto value = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes.at(at)) | (static_cast<std::uint8_t>(bytes.at(at + 1)) << 8));
        at += 2;
        return value;
    };
    auto single = [&] {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes.at(at + i))) << (8 * i);
        at += 4;
        return std::bit_cast<float>(bits);
    };
    while (bytes.at(at) != 0)
        out.name += bytes[at++];
    ++at;
    const int vertices = int16();
    for (int i = 0; i < 3 * vertices; ++i)
        out.coordinates.push_back(single());
    const int faces = int16();
    for (int i = 0; i < faces; ++i) {
        std::array<std::int16_t, 6> face {};
        for (auto& field : face)
            field = int16();
        out.faces.push_back(face);
        out.shades.push_back(single());
    }
    // Bytes left over would mean that the writer adds something the layout does not have.
    EXPECT_EQ(at, bytes.size());
    return out;
}

std::filesystem::path workFile(const char* name)
{
    const auto folder = std::filesystem::temp_directory_path() / "render3d_mesh_files";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// A failed open is not checked here, so the loader receives the descriptor holding -1; the test of
// a missing file relies on that.
base::FileDescriptor openForReading(const std::filesystem::path& path)
{
    return base::FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

// Corners in the face table are indices into the scene's whole vertex table, hence v, v + 1 and v
// + 2. The writer has to subtract v to get the 0, 1, 2 found in the file.
int triangleNamed(Scene& scene, const std::string& name)
{
    const int n = NewMeshObject(scene, 3, 1);
    const int v = scene.object(n).vertices.first;
    scene.MeshVertices[v + 1] = { 1, 0, 0 };
    scene.MeshVertices[v + 2] = { 0, 1, 0 };
    scene.MeshFaces[scene.object(n).faces.first]
        = { static_cast<std::int16_t>(v), static_cast<std::int16_t>(v + 1), static_cast<std::int16_t>(v + 2), { 255, 0, 0 }, 0.5f };
    scene.object(n).name = base::Text(name);
    return n;
}

}

TEST(MeshObjectFile, ATriangleIsSixtyBytes)
{
    Scene scene = openScene();
    const std::string bytes = MeshObjectFileBytes(scene, triangleNamed(scene, "TRI"));
    // Name and its 0 byte 4, vertex count 2, three vertices 36, face count 2, one face 12 + 4: 60
    // in all.
    ASSERT_EQ(bytes.size(), 60u);
    const unsigned char head[] = { 0x54, 0x52, 0x49, 0x00, 0x03, 0x00 };
    EXPECT_EQ(std::memcmp(bytes.data(), head, sizeof head), 0);
    // Starts at byte 42, behind the vertices: face count 1, corners 0, 1, 2, colour 255, 0, 0 as
    // 16-bit values, and 0.5 as a little-endian float (0x3F000000).
    const unsigned char tail[] = { 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x3F };
    EXPECT_EQ(std::memcmp(bytes.data() + 42, tail, sizeof tail), 0);
}

TEST(MeshObjectFile, AWrittenObjectReadsBackFieldByField)
{
    Scene scene = openScene();
    // The box takes vertices 1 to 8, so the torus does not start at the beginning of the table and
    // a writer that stored table indices would be caught.
    BuildMeshBox(scene, { 1, 1, 1 });
    const int torus = BuildMeshTorus(scene, 20, 5, 8, 6);
    scene.object(torus).name = base::Text("Anneau");
    const auto path = workFile("torus.obj");
    writeFileBytes(path, MeshObjectFileBytes(scene, torus));
    const ReadBack file = readLayout(fileBytes(path));
    EXPECT_EQ(file.name, "Anneau");
    // 8 x 6 gives 48 vertices, and two triangles for each of the 48 cells give 96 faces.
    ASSERT_EQ(file.coordinates.size(), 3u * 48);
    ASSERT_EQ(file.faces.size(), 96u);
    for (int k = 0; k < 48; ++k)
        EXPECT_EQ(file.coordinates[3 * k + 1], vertexOf(scene, torus, k).y);
    for (int k = 0; k < 96; ++k) {
        const auto corners = cornersOf(scene, torus, k);
        EXPECT_EQ(file.faces[k][0], corners[0]); // counted from the object's first vertex
        EXPECT_EQ(file.faces[k][2], corners[2]);
    }

    // Loaded into another scene at another place, the object keeps its geometry and name.
    Scene other = openScene();
    for (int i = 0; i < 3; ++i)
        BuildMeshBox(other, { 1, 1, 1 });
    const int loaded = LoadMeshObjectFile(other, openForReading(path));
    ASSERT_EQ(loaded, 4);
    EXPECT_EQ(other.object(loaded).name, "Anneau");
    EXPECT_EQ(other.object(loaded).vertices.count, 48);
    EXPECT_EQ(cornersOf(other, loaded, 95), cornersOf(scene, torus, 95));
    // Writing the loaded object again gives the same bytes although its vertices lie elsewhere in
    // the table, since nothing in the file depends on that place.
    EXPECT_EQ(MeshObjectFileBytes(other, loaded), fileBytes(path));
}

TEST(MeshObjectFile, AnEmptyNameIsOneZeroByte)
{
    Scene scene = openScene();
    const std::string bytes = MeshObjectFileBytes(scene, triangleNamed(scene, ""));
    EXPECT_EQ(bytes[0], '\0');
    // Three bytes fewer than the 60 of the triangle named TRI.
    EXPECT_EQ(bytes.size(), 57u);
    const int n = LoadMeshObjectBytes(scene, bytes);
    ASSERT_EQ(n, 2);
    EXPECT_TRUE(scene.object(n).name.empty());
}

TEST(MeshObjectFile, ShortAndLongFilesLoadWhatTheCountsName)
{
    Scene source = openScene();
    const int sphere = BuildMeshSphere(source, 10, 8, 4);
    const std::string good = MeshObjectFileBytes(source, sphere);
    const int faces = source.object(sphere).faces.count;
    struct Case {
        std::string bytes;
        std::string name;
        int faces;
    };
    const Case cases[] = {
        { good + "x", "", faces }, // what follows the last face is ignored
        { good.substr(0, good.size() - 1), "", faces }, // the last shade reads 0
        { good.substr(0, 100), "", 0 }, // cut in the vertices: no face count, no faces
        { "NAME", "NAME", 0 }, // a name without its 0 byte ends with the file
        { std::string(), "", 0 },
    };
    for (const Case& c : cases) {
        Scene scene = openScene();
        // Puts the loaded object at index 2, so a result of 2 shows that it was added behind an
        // existing one.
        BuildMeshBox(scene, { 1, 1, 1 });
        const int n = LoadMeshObjectBytes(scene, c.bytes);
        ASSERT_EQ(n, 2) << c.bytes.size();
        EXPECT_EQ(scene.object(n).name, base::TextView(c.name));
        EXPECT_EQ(scene.object(n).faces.count, c.faces) << c.bytes.size();
        if (c.faces == 0) {
            EXPECT_EQ(scene.object(n).vertices.count, 0); // unused vertices are cleaned away
        }
    }

    // Dropping one byte leaves three of the four bytes of the last shade. The partial number
    // counts as 0 rather than being put together from what is there, and the colour just before it
    // is still read.
    Scene scene = openScene();
    const int whole = LoadMeshObjectBytes(scene, good);
    const int shortened = LoadMeshObjectBytes(scene, good.substr(0, good.size() - 1));
    const int last = RangeLast(scene.object(shortened).faces);
    EXPECT_EQ(scene.MeshFaces[last].shade, 0.0f);
    EXPECT_EQ(scene.MeshFaces[last].colour.red, scene.MeshFaces[RangeLast(scene.object(whole).faces)].colour.red);
}

TEST(MeshObjectFile, CountsThatCannotBeMetAreRefusedAndChangeNothing)
{
    Scene source = openScene();
    const std::string good = MeshObjectFileBytes(source, BuildMeshSphere(source, 10, 8, 4));
    std::string negative = good;
    negative[1] = '\xFF', negative[2] = '\xFF'; // the name is empty: the vertex count is -1
    std::string hugeFaces = good;
    // The sphere has 8 x 3 + 2 = 26 vertices, so its face count lies at 1 + 2 + 12 * 26 = 315. The
    // bytes FF 7F make it 32767, the largest 16-bit count.
    hugeFaces[3 + 12 * 26] = '\xFF', hugeFaces[4 + 12 * 26] = '\x7F';
    for (const std::string& bytes : { negative, hugeFaces }) {
        Scene scene = openScene();
        BuildMeshBox(scene, { 1, 1, 1 });
        // Entries 0 to 8 are copied; the box uses 1 to 8, and those are compared after the refused
        // load.
        const std::vector<Vec3> before(scene.MeshVertices.begin(), scene.MeshVertices.begin() + 9);
        EXPECT_EQ(LoadMeshObjectBytes(scene, bytes), 0) << bytes.size();
        EXPECT_EQ(scene.SceneObjectRange.count, 1);
        for (int v = 1; v <= 8; ++v)
            EXPECT_TRUE(Vec3Equal(scene.MeshVertices[v], before[v]));
    }
    EXPECT_EQ(LoadMeshObjectFile(source, openForReading(workFile("missing.obj"))), 0);

    // Counts that do not fit the tables load nothing.
    Scene small = openScene({ 100, 100, 10 });
    Scene big = openScene();
    const std::string grid = MeshObjectFileBytes(big, BuildMeshGrid(big, 1, 1, 10, 10, false));
    EXPECT_EQ(LoadMeshObjectBytes(small, grid), 0);
    EXPECT_EQ(small.SceneObjectRange.count, 0);
}

TEST(MeshObjectFile, AFileFarLargerThanAnyObjectOrAFolderLoadsNothing)
{
    Scene source = openScene();
    const auto path = workFile("huge.obj");
    std::string bytes = MeshObjectFileBytes(source, triangleNamed(source, "TRI"));
    // The start of the file is a valid object and trailing bytes are normally ignored, so only the
    // size can be the reason for the refusal.
    bytes.resize(17u << 20, '\0'); // a whole object, then more than 16 MiB
    writeFileBytes(path, bytes);
    Scene scene = openScene();
    EXPECT_EQ(LoadMeshObjectFile(scene, openForReading(path)), 0);
    // A folder can be opened for reading, but reading from it fails, so this reaches the loader
    // with a valid descriptor.
    EXPECT_EQ(LoadMeshObjectFile(scene, openForReading(path.parent_path())), 0);
    EXPECT_EQ(scene.SceneObjectRange.count, 0);
    // Exactly 16 MiB is the largest size accepted; the limit itself is included.
    bytes.resize(16u << 20);
    writeFileBytes(path, bytes);
    EXPECT_EQ(LoadMeshObjectFile(scene, openForReading(path)), 1) << "16 MiB still loads";
    std::filesystem::remove(path);
}
