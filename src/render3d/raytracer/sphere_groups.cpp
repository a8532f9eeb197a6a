/*
 * Lays the shapes out as a flat list of nodes in scene order, with runs of consecutive spheres
 * under nested bounding spheres. The constructor finds the runs; addGroup writes a group's node,
 * then its two halves. Sphere, sphere, box, sphere becomes one group node followed by shapes 0, 1,
 * 2 and 3.
 */
#include "render3d/raytracer/sphere_groups.h"

#include <algorithm>

namespace raytracer {

SphereGroups::SphereGroups(const Scene& scene)
{
    std::vector<const Sphere*> spheres;
    // Null marks a shape that is no sphere and so ends a run.
    for (const auto& shape : scene.shapes)
        spheres.push_back(dynamic_cast<const Sphere*>(shape.get()));
    for (std::size_t i = 0; i < spheres.size();) {
        std::size_t end = i;
        while (end < spheres.size() && spheres[end])
            ++end;
        if (end == i) {
            addShape(i);
            ++i;
            continue;
        }
        addGroup(spheres, i, end);
        i = end;
    }
}

void SphereGroups::addShape(std::size_t index)
{
    Node node;
    node.shape = index;
    m_nodes.push_back(node);
}

void SphereGroups::addGroup(const std::vector<const Sphere*>& spheres, std::size_t first, std::size_t end)
{
    if (end - first == 1) {
        addShape(first);
        return;
    }
    Vec3 low = spheres[first]->centre, high = low;
    for (std::size_t i = first; i < end; ++i) {
        const Vec3 c = spheres[i]->centre;
        const double r = std::fabs(spheres[i]->radius);
        low = { std::min(low.x, c.x - r), std::min(low.y, c.y - r), std::min(low.z, c.z - r) };
        high = { std::max(high.x, c.x + r), std::max(high.y, c.y + r), std::max(high.z, c.z + r) };
    }
    Node group;
    group.isGroup = true;
    group.centre = 0.5 * (low + high);
    double reach = 0;
    for (std::size_t i = first; i < end; ++i) {
        Vec3 apart = spheres[i]->centre - group.centre;
        // Centres at x = 0 and 4 with radius 1 give group centre 2 and reach 2 + 1 = 3.
        reach = std::max(reach, normalizeVector(apart) + std::fabs(spheres[i]->radius));
    }
    reach *= 1 + 1e-12;
    group.reachSquared = reach * reach * (1 + 1e-6);
    // Kept as an index, since the recursion may move the nodes; next can be set only once both
    // halves are in, and is the position just after the group's last node.
    const std::size_t at = m_nodes.size();
    m_nodes.push_back(group);
    const std::size_t middle = first + (end - first) / 2;
    addGroup(spheres, first, middle);
    addGroup(spheres, middle, end);
    m_nodes[at].next = m_nodes.size();
}

}
