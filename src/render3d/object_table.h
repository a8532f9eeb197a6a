#pragma once

// The object heap: objects with one block in each of the vertex and face tables.
// A new block goes into the first gap before an object's block that holds it,
// measured from the highest block end below that block, or else behind the highest
// used entry. Every operation reports failure by returning 0 and then leaves the
// tables as they were. Object arguments are existing indexes (1..last object).

#include "render3d/scene.h"


namespace render3d {

int NextMeshObjectSlot(const Scene& scene);
int FindFreeVertexBlock(const Scene& scene, int count);
int FindFreeFaceBlock(const Scene& scene, int count);
int NewMeshObject(Scene& scene, int vertexCount, int faceCount);
// Later objects move down a slot; parents naming n become 0, later parents are renumbered.
void DeleteMeshObject(Scene& scene, int n);
void DeleteMeshObjectsExcept(Scene& scene, int keep);
int CloneMeshObject(Scene& scene, int n);
// Clones n, deletes n and returns the copy's index.
int RelocateMeshObject(Scene& scene, int n);
// Moves n to the last slot with its blocks behind every used entry, so it can grow in place.
int MoveMeshObjectToEnd(Scene& scene, int n);
// a > b; the merged object (a's then b's geometry) is cleaned and takes index m - 2.
int MergeMeshObjects(Scene& scene, int a, int b);
bool IsFaceOfMeshObject(const Scene& scene, int f, int n);
int FindMeshObjectOfFace(const Scene& scene, int f);
// Compares upper-case forms; the first match in table order wins.
int FindMeshObjectByName(const Scene& scene, base::TextView name);

}
