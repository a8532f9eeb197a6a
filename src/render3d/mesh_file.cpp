/*
 * Turns one object of a scene into file bytes and builds a new object from such bytes. Writing
 * appends fields to a string; loading creates an empty object, then reads the name, vertices and
 * faces in file order through MeshReader, which keeps the position and remembers running out of
 * bytes. Each count is checked against the tables before the block is widened and filled. The
 * loaded object is then cleaned and relocated, so it can end up with fewer entries than the file
 * lists.
 */
#include "render3d/mesh_file.h"

#include "render3d/object_editing.h"
#include "render3d/object_table.h"

#include "base/replacing_file.h"

#include <bit>
#include <cstring>
#include <algorithm>

namespace render3d {

namespace {

// Far above the largest object a scene can hold (32767 vertices and faces and a long name).
constexpr std::size_t largestMeshFile = 16u << 20;

void putInt16(std::string& out, std::int16_t value)
{
    // Made unsigned first so that the shift brings in zeros and not the sign: -2 is written as FE
    // FF.
    const auto bits = static_cast<std::uint16_t>(value);
    out += static_cast<char>(bits & 0xFF);
    out += static_cast<char>(bits >> 8);
}

void putSingle(std::string& out, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
}

// Reads the fields in sequence; a value that cannot be read whole is 0 and marks the end
// as passed.
class MeshReader {
public:
    // The reader keeps a view, not a copy, so the bytes must outlive it.
    explicit MeshReader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }
    bool passedEnd() const { return m_passedEnd; }
    // Up to a 0 byte or the end; the 0 is consumed.
    std::string zString()
    {
        // With no 0 byte left, the name is all the remaining bytes. That alone does not set
        // passedEnd; the next number read does.
        const std::size_t end = std::min(m_bytes.find('\0', m_at), m_bytes.size());
        std::string text(m_bytes.substr(m_at, end - m_at));
        m_at = std::min(end + 1, m_bytes.size());
        return text;
    }
    std::int16_t int16()
    {
        const std::uint32_t bits = take(2);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
    }
    float single() { return std::bit_cast<float>(take(4)); }

private:
    std::uint32_t take(std::size_t size)
    {
        // m_at never goes past the size, so the subtraction cannot wrap. Moving to the end on a
        // short read makes every later number read 0 too, instead of picking up leftover bytes.
        if (m_bytes.size() - m_at < size) {
            m_at = m_bytes.size();
            m_passedEnd = true;
            return 0;
        }
        std::uint32_t bits = 0;
        // The step through an unsigned byte keeps values from 0x80 up from spreading their sign
        // into the higher bits.
        for (std::size_t i = 0; i < size; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(m_bytes[m_at + i])) << (8 * i);
        m_at += size;
        return bits;
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
    bool m_passedEnd = false;
};

constexpr std::size_t vertexBytes = 12;
constexpr std::size_t faceBytes = 16;

}

std::string MeshObjectFileBytes(const Scene& scene, int n)
{
    const MeshObject& o = scene.object(n);
    std::string out;
    // The name field ends at the name's first 0 byte.
    out += o.name.substr(0, o.name.find('\0')).bytes();
    out += '\0';
    putInt16(out, o.vertices.count);
    for (int v = o.vertices.first; v <= RangeLast(o.vertices); ++v) {
        putSingle(out, scene.MeshVertices[v].x);
        putSingle(out, scene.MeshVertices[v].y);
        putSingle(out, scene.MeshVertices[v].z);
    }
    putInt16(out, o.faces.count);
    const int first = o.vertices.first;
    for (int f = o.faces.first; f <= RangeLast(o.faces); ++f) {
        const MeshFace& face = scene.MeshFaces[f];
        // Corners are absolute in the scene and relative in the file: with the first vertex at
        // 101, corner 103 is written as 2, and loading adds the new object's own first vertex
        // back.
        putInt16(out, static_cast<std::int16_t>(face.corner1 - first));
        putInt16(out, static_cast<std::int16_t>(face.corner2 - first));
        putInt16(out, static_cast<std::int16_t>(face.corner3 - first));
        putInt16(out, face.colour.red);
        putInt16(out, face.colour.green);
        putInt16(out, face.colour.blue);
        putSingle(out, face.shade);
    }
    return out;
}

int LoadMeshObjectBytes(Scene& scene, std::string_view bytes)
{
    const int n = NewMeshObject(scene, 0, 0);
    if (n == 0)
        return 0;
    MeshReader reader(bytes);
    MeshObject& o = scene.object(n);
    o.name = base::Text(reader.zString());
    const int first = o.vertices.first;
    const std::int16_t vertexCount = reader.int16();
    const int lastVertex = first + vertexCount - 1;
    // Checked before anything is written to the table. With first 101 and a count of 8 the last
    // index is 108, which must stay within both the bound and HighestIndex.
    if (vertexCount < 0 || lastVertex > scene.vertexBound() || lastVertex > HighestIndex) {
        DeleteMeshObject(scene, n);
        return 0;
    }
    scene.setObjectBlocks(n, { o.vertices.first, vertexCount }, o.faces);
    // Entries the file does not reach are cleared, as the values it could not give read 0.
    for (int v = first; v <= lastVertex; ++v) {
        if (reader.passedEnd()) {
            scene.MeshVertices[v] = {};
            continue;
        }
        const float x = reader.single(), y = reader.single(), z = reader.single();
        scene.MeshVertices[v] = { x, y, z };
    }
    // Bytes that ended among the vertices give a count of 0 here, so the object has no faces.
    const std::int16_t faceCount = reader.int16();
    const int lastFace = o.faces.first + faceCount - 1;
    if (faceCount < 0 || lastFace > scene.faceBound() || lastFace > HighestIndex) {
        DeleteMeshObject(scene, n);
        return 0;
    }
    scene.setObjectBlocks(n, o.vertices, { o.faces.first, faceCount });
    // A corner that lands outside 16 bits names no vertex; the clean-up then drops its face.
    auto corner = [&] {
        const int absolute = first + reader.int16();
        return static_cast<std::int16_t>(absolute >= 0 && absolute <= HighestIndex ? absolute : 0);
    };
    for (int f = o.faces.first; f <= lastFace; ++f) {
        MeshFace& face = scene.MeshFaces[f];
        if (reader.passedEnd()) {
            face = {};
            continue;
        }
        face.corner1 = corner();
        face.corner2 = corner();
        face.corner3 = corner();
        face.colour.red = reader.int16();
        face.colour.green = reader.int16();
        face.colour.blue = reader.int16();
        face.shade = reader.single();
    }
    // The clean-up deletes vertices that no face uses, so a file without faces loses all its
    // vertices here.
    CleanMeshObject(scene, n);
    // Relocating gives the number to hand back, which callers must use instead of n; 0 means it
    // found no place, and the object is removed.
    const int placed = RelocateMeshObject(scene, n);
    if (placed == 0)
        DeleteMeshObject(scene, n);
    return placed;
}

int LoadMeshObjectFile(Scene& scene, const base::FileDescriptor& file)
{
    std::string bytes;
    if (!base::readOpenFile(file, bytes, largestMeshFile))
        return 0;
    return LoadMeshObjectBytes(scene, bytes);
}

}
