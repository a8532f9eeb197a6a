#include "render3d/mesh_file.h"

#include "render3d/object_editing.h"
#include "render3d/object_table.h"

#include "base/replacing_file.h"

#include <bit>
#include <cstring>
#include <optional>
#include <system_error>

namespace render3d {

namespace {

// Far above the largest object a scene can hold (32767 vertices and faces and a long name).
constexpr std::uintmax_t largestMeshFile = 16u << 20;

void putInt16(std::string& out, std::int16_t value)
{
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

class MeshReader {
public:
    explicit MeshReader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }
    std::size_t left() const { return m_bytes.size() - m_at; }
    std::optional<std::string> zString()
    {
        const std::size_t end = m_bytes.find('\0', m_at);
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string text(m_bytes.substr(m_at, end - m_at));
        m_at = end + 1;
        return text;
    }
    std::optional<std::int16_t> int16()
    {
        if (left() < 2)
            return std::nullopt;
        const auto lo = static_cast<std::uint8_t>(m_bytes[m_at]), hi = static_cast<std::uint8_t>(m_bytes[m_at + 1]);
        m_at += 2;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
    // Only after a check that four bytes are left.
    float single()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(m_bytes[m_at + i])) << (8 * i);
        m_at += 4;
        return std::bit_cast<float>(bits);
    }
    std::int16_t knownInt16() { return *int16(); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

constexpr std::size_t vertexBytes = 12;
constexpr std::size_t faceBytes = 16;

}

std::string MeshObjectFileBytes(const Scene& scene, int n)
{
    const MeshObject& o = scene.object(n);
    std::string out;
    out.append(o.name.c_str());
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

bool SaveMeshObjectFile(const Scene& scene, int n, const std::filesystem::path& path)
{
    return base::writeWholeFile(path, MeshObjectFileBytes(scene, n));
}

int LoadMeshObjectBytes(Scene& scene, std::string_view bytes)
{
    MeshReader reader(bytes);
    const std::optional<std::string> name = reader.zString();
    const std::optional<std::int16_t> vertexCount = name ? reader.int16() : std::nullopt;
    if (!vertexCount || *vertexCount < 0 || reader.left() < *vertexCount * vertexBytes + 2)
        return 0;
    const std::size_t faceAt = bytes.size() - reader.left() + *vertexCount * vertexBytes;
    MeshReader faceCountReader(bytes.substr(faceAt));
    const std::int16_t faceCount = faceCountReader.knownInt16();
    if (faceCount < 0 || faceCountReader.left() != faceCount * faceBytes)
        return 0;

    const int n = NewMeshObject(scene, 0, 0);
    if (n == 0)
        return 0;
    MeshObject& o = scene.object(n);
    const int first = o.vertices.first;
    const int lastVertex = first + *vertexCount - 1;
    const int lastFace = o.faces.first + faceCount - 1;
    if (lastVertex > scene.vertexBound() || lastVertex > HighestIndex || lastFace > scene.faceBound()
        || lastFace > HighestIndex) {
        DeleteMeshObject(scene, n);
        return 0;
    }
    o.name = *name;
    o.vertices.count = *vertexCount;
    o.faces.count = faceCount;
    for (int v = first; v <= lastVertex; ++v) {
        const float x = reader.single(), y = reader.single(), z = reader.single();
        scene.MeshVertices[v] = { x, y, z };
    }
    reader.knownInt16();
    // A corner that lands outside 16 bits names no vertex; the clean-up then drops its face.
    auto corner = [&] {
        const int absolute = first + reader.knownInt16();
        return static_cast<std::int16_t>(absolute >= 0 && absolute <= HighestIndex ? absolute : 0);
    };
    for (int f = o.faces.first; f <= lastFace; ++f) {
        MeshFace& face = scene.MeshFaces[f];
        face.corner1 = corner();
        face.corner2 = corner();
        face.corner3 = corner();
        face.colour.red = reader.knownInt16();
        face.colour.green = reader.knownInt16();
        face.colour.blue = reader.knownInt16();
        face.shade = reader.single();
    }
    CleanMeshObject(scene, n);
    const int placed = RelocateMeshObject(scene, n);
    if (placed == 0)
        DeleteMeshObject(scene, n);
    return placed;
}

int LoadMeshObjectFile(Scene& scene, const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largestMeshFile)
        return 0;
    std::string bytes;
    if (!base::readWholeFile(path, bytes))
        return 0;
    return LoadMeshObjectBytes(scene, bytes);
}

}
