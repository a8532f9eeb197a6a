#pragma once

// The shapes of a scene in their order, with runs of neighbouring spheres
// gathered into nested groups, each inside a bounding sphere: a ray whose line
// passes outside a group's bound skips all its members. The order the members
// are visited in stays that of the scene, so results do not change.

#include "render3d/raytracer/scene.h"

#include <cstddef>
#include <vector>

namespace raytracer {

class SphereGroups {
public:
    explicit SphereGroups(const Scene& scene);

    // Calls visit(index) for every shape the ray may meet, in scene order, until visit answers false.
    template <class Visit>
    void forEach(const Ray& ray, const Visit& visit) const
    {
        for (std::size_t k = 0; k < m_nodes.size();) {
            const Node& node = m_nodes[k];
            if (node.isGroup) {
                k = missesBound(node, ray) ? node.next : k + 1;
                continue;
            }
            if (!visit(node.shape))
                return;
            ++k;
        }
    }

private:
    struct Node {
        bool isGroup = false;
        std::size_t shape = 0; // a shape: its index in the scene
        Vec3 centre;           // a group: its bound
        double reachSquared = 0;
        std::size_t next = 0;  // a group: the node after its members
    };

    void addShape(std::size_t index);
    void addGroup(const std::vector<const Sphere*>& spheres, std::size_t first, std::size_t end);
    // The margin is far above the rounding of a member's own test, which for a ray from
    // a distance |w| may find a line within about 1e-7 |w| of a sphere a hit.
    static bool missesBound(const Node& group, const Ray& ray)
    {
        const Vec3 w = group.centre - ray.origin;
        const double b = dot(ray.direction, w);
        return b * b + group.reachSquared < (1 - 1e-6) * dot(w, w);
    }

    std::vector<Node> m_nodes;
};

}
