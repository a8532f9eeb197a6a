#pragma once

// The mesh object file: one object, little-endian, no padding: the name's bytes and a 0,
// a signed 16-bit vertex count and the vertices as three singles each, a signed 16-bit
// face count and the faces as three corners counted from the object's first vertex,
// red, green and blue (signed 16-bit each) and the shade (single).

#include "render3d/scene.h"

#include "base/file_descriptor.h"

#include <string>
#include <string_view>

namespace render3d {

// The bytes of object n's file.
std::string MeshObjectFileBytes(const Scene& scene, int n);

// A new object from the bytes of a file, cleaned and placed last. Reads what the counts
// name and ignores what follows; a value the bytes end before reads 0, and the entries
// after it are cleared. 0 when a count is negative or does not fit the tables, or when
// there is no room; nothing changes then.
int LoadMeshObjectBytes(Scene& scene, std::string_view bytes);
// The same from a file already open; 0 when it cannot be read or is far larger than any object.
int LoadMeshObjectFile(Scene& scene, const base::FileDescriptor& file);

}
