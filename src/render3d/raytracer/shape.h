#pragma once

// What the renderer sees of a scene object: where a ray first meets it, its
// material, and the texture colour at the point of its last accepted hit.
// A shape never changes while it is traced; the last hit's texture point lives
// in a MapPoint that the caller keeps, one per shape and render thread.

#include "base/text_encoding.h"
#include "render3d/raytracer/bump_map.h"
#include "render3d/raytracer/maths.h"

#include <memory>

namespace raytracer {

class PixelSource;

struct Material {
    std::uint8_t r = 0, g = 0, b = 0;
    double coefR = 0;   // weight of the reflected ray
    double coefT = 0;   // weight of the refracted ray
    double nRefrac = 0; // refraction index
    base::Text name;
};

struct Light {
    Vec3 position;
    double ir = 0, ig = 0, ib = 0; // 1 = full
    double k = 0;                  // extinction with distance
    bool transparent = false;      // true: casts no shadows
    base::Text name;
};

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit
};

struct Hit {
    Vec3 point;
    Vec3 normal;
};

// The texture coordinates of a shape's last accepted hit, in the texture's pixels.
struct MapPoint {
    float u = 0, v = 0;
};

class Shape {
public:
    virtual ~Shape() = default;
    // A hit at t > 0 nearer than tMin (any distance when tMin < 0): writes hit, tMin and, where
    // the shape has a texture, map; answers true. Otherwise writes nothing.
    virtual bool trace(const Ray& ray, double& tMin, Hit& hit, MapPoint& map, const BumpWeights& bump) const = 0;
    // The texture colour at map into colour (written only for a colour above 0); false without a texture.
    virtual bool mapTexture(const MapPoint& map, Rgb8& colour) const;

    std::shared_ptr<const Material> material;
    std::shared_ptr<const PixelSource> texture;
};

class Sphere : public Shape {
public:
    bool trace(const Ray& ray, double& tMin, Hit& hit, MapPoint& map, const BumpWeights& bump) const override;

    Vec3 centre;
    double radius = 0;
    double mapTheta = 0; // added to the polar angle of the texture lookup
    double mapPhi = 0;   // added to the azimuth
};

class Cylinder : public Shape {
public:
    bool trace(const Ray& ray, double& tMin, Hit& hit, MapPoint& map, const BumpWeights& bump) const override;
    bool mapTexture(const MapPoint& map, Rgb8& colour) const override;
    // The axis: theta from the vertical, phi its azimuth. Never hit before this is called.
    void rotation(double theta, double phi);

    Vec3 centre; // middle of the axis
    double radius = 0;
    double height = 0;
    bool closedEnds = false;
    std::shared_ptr<const PixelSource> bumpMap;
    double phase = 0; // added to the angle around the axis before texture and bump lookups

private:
    bool m_hasAxis = false;
    Vec3 m_axis;
    Matrix3 m_frame {};
};

class Polyhedron : public Shape {
public:
    struct Face {
        int corners[4] = { 0, 0, 0, 0 }; // vertex numbers from 1; a fourth <= 0 makes a triangle
        Vec3 normal;                     // unit, or zero for a face never made or with collinear corners
        double d = 0;                    // normal . p + d = 0 on the face's plane
    };

    bool trace(const Ray& ray, double& tMin, Hit& hit, MapPoint& map, const BumpWeights& bump) const override;

    // Numbers 1..count, all zero; earlier vertices or faces are lost. A face set before keeps its
    // plane, unless it names a vertex beyond count: it is then no face.
    void resizeVertices(int count);
    void resizeFaces(int count);
    // A number outside the list is ignored.
    void setVertex(int index, Vec3 p);
    // The plane comes from the first three corners as they are now; a face naming a vertex
    // outside the list is ignored.
    void setFace(int index, int s1, int s2, int s3, int s4);

    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    int faceCount() const { return static_cast<int>(m_faces.size()); }
    Vec3 vertex(int index) const { return m_vertices[static_cast<std::size_t>(index - 1)]; }
    const Face& face(int index) const { return m_faces[static_cast<std::size_t>(index - 1)]; }

    std::shared_ptr<const PixelSource> bumpMap;

private:
    // Where along the ray, up to tMin, a face may be met (false: nowhere).
    bool spanInBox(const Ray& ray, double tMin, double& near, double& far) const;

    std::vector<Vec3> m_vertices;
    std::vector<Face> m_faces;
    // The corners of the faces set lie in this box; while the faces' planes pass through their
    // corners (no vertex moved since a face was set), so does every hit.
    Vec3 m_low, m_high;
    double m_extent = 0; // the largest absolute coordinate in the box
    bool m_facesSet = false;
    bool m_boxHoldsHits = true;
};

}
