#pragma once

// The mesh object file: one object, little-endian, no padding: the name's bytes and a 0,
// a signed 16-bit vertex count and the vertices as three singles each, a signed 16-bit
// face count and the faces as three corners counted from the object's first vertex,
// red, green and blue (signed 16-bit each) and the shade (single).

#include "render3d/scene.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace render3d {

std::string MeshObjectFileBytes(const Scene& scene, int n);
// Replaces the file only by a complete new one; false when it could not be written.
bool SaveMeshObjectFile(const Scene& scene, int n, const std::filesystem::path& path);

// A new object from the bytes of a file, cleaned and placed last. Reads what the counts
// name and ignores what follows; a value the bytes end before reads 0, and the entries
// after it are cleared. 0 when a count is negative or does not fit the tables, or when
// there is no room; nothing changes then.
int LoadMeshObjectBytes(Scene& scene, std::string_view bytes);
int LoadMeshObjectFile(Scene& scene, const std::filesystem::path& path);

}
