// Two scenes of ten spheres, a cylinder, a box and two lights with shadows, depth 5: the
// first with some reflection and one glass sphere, the second with every sphere glass or
// mirror. Each is rendered at 800 x 600 by our tracer on one thread (the first also on every
// core) and, written as a scene file, by povray on one thread without antialiasing. Prints
// the times and two ratios of ours to povray's: to its whole run, and to its work alone, the
// run less that of the same job at 1 x 1 (its start, parsing and set-up).
//
//   raytracer_benchmark [work folder]

#include "render3d/raytracer/renderer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace raytracer;

constexpr int width = 800;
constexpr int height = 600;
constexpr int depth = 5;

struct Look {
    double r, g, b; // 0..1
    double reflection = 0;
    double transmission = 0;
    double ior = 1;
};

struct Ball {
    Vec3 centre;
    double radius;
    Look look;
};

struct Scenery {
    std::vector<Ball> balls;
    Vec3 tubeBase { 2.5, -2.5, -0.8 };
    double tubeRadius = 0.4, tubeHeight = 3;
    Look tubeLook { 0.9, 0.8, 0.2, 0.2 };
    Vec3 floorLow { -6, -7, -1.2 }, floorHigh { 6, 5, -0.8 };
    Look floorLook { 0.5, 0.5, 0.6, 0.3 };
    Vec3 lights[2] { { 6, 6, 8 }, { -6, 2, 6 } };
    double lightLevel[2] { 0.7, 0.5 };
};

Scenery scenery()
{
    Scenery s;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 2 * ShortPi / 8;
        s.balls.push_back({ { 2.5 * std::cos(a), 2.5 * std::sin(a) - 1, -0.2 }, 0.6,
            { 0.2 + 0.1 * i, 0.9 - 0.1 * i, 0.5, i % 2 ? 0.3 : 0 } });
    }
    s.balls.push_back({ { 0, -1, 0.4 }, 1, { 0.9, 0.9, 0.9, 0.1, 0.7, 1.5 } });
    s.balls.push_back({ { -2, -4.5, 1 }, 1.2, { 0.8, 0.8, 0.8, 0.7 } });
    return s;
}

// The same spheres, each glass (odd) or a mirror (even).
Scenery glassScenery()
{
    Scenery s = scenery();
    for (std::size_t i = 0; i < s.balls.size(); ++i) {
        Look& l = s.balls[i].look;
        l.reflection = i % 2 ? 0.1 : 0.8;
        l.transmission = i % 2 ? 0.8 : 0;
        l.ior = i % 2 ? 1.5 : 1;
    }
    return s;
}

std::shared_ptr<Material> material(const Look& l)
{
    auto m = std::make_shared<Material>();
    m->r = static_cast<std::uint8_t>(l.r * 255);
    m->g = static_cast<std::uint8_t>(l.g * 255);
    m->b = static_cast<std::uint8_t>(l.b * 255);
    m->coefR = l.reflection;
    m->coefT = l.transmission;
    m->nRefrac = l.ior;
    return m;
}

Scene ourScene(const Scenery& s)
{
    Scene scene;
    for (const Ball& b : s.balls) {
        auto sphere = std::make_shared<Sphere>();
        sphere->centre = b.centre;
        sphere->radius = b.radius;
        sphere->material = material(b.look);
        scene.shapes.push_back(sphere);
    }
    auto tube = std::make_shared<Cylinder>();
    tube->centre = s.tubeBase + Vec3 { 0, 0, s.tubeHeight / 2 };
    tube->radius = s.tubeRadius;
    tube->height = s.tubeHeight;
    tube->closedEnds = true;
    tube->rotation(0, 0);
    tube->material = material(s.tubeLook);
    scene.shapes.push_back(tube);
    auto floor = std::make_shared<Polyhedron>();
    const Vec3 size = s.floorHigh - s.floorLow;
    buildBox(*floor, BoxKind::Centred, 0.5 * (s.floorLow + s.floorHigh), size, size, { 0, 0, 0 });
    floor->material = material(s.floorLook);
    scene.shapes.push_back(floor);
    for (int i = 0; i < 2; ++i) {
        auto light = std::make_shared<Light>();
        light->position = s.lights[i];
        light->ir = light->ig = light->ib = s.lightLevel[i];
        scene.lights.push_back(light);
    }
    return scene;
}

std::string vector(Vec3 v)
{
    std::ostringstream out;
    out << "<" << v.x << "," << v.y << "," << v.z << ">";
    return out.str();
}

// Ours weighs the surface's own colour by 1 - reflection - transmission; povray adds the
// reflection and weighs the pigment by 1 - transmission, so its finish takes the rest. Ours
// bends an entering ray by the index itself (outside over inside), povray by its inverse.
std::string texture(const Look& l)
{
    std::ostringstream out;
    const double own = (1 - l.reflection - l.transmission) / (1 - l.transmission);
    out << "texture { pigment { color rgbt <" << l.r << "," << l.g << "," << l.b << "," << l.transmission << "> }"
        << " finish { ambient " << 0.04 * own << " diffuse " << own << " reflection " << l.reflection << " } }";
    if (l.transmission > 0)
        out << " interior { ior " << 1 / l.ior << " }";
    return out.str();
}

// The same scene for povray: z up, the same camera, picture plane and field of view.
std::string povScene(const Scenery& s, const Camera& c)
{
    std::ostringstream out;
    const double halfWidth = width / 2.0 / c.pixelScale, distance = 1 / c.perspective;
    out << "#version 3.7;\nglobal_settings { max_trace_level " << depth << " assumed_gamma 1.0 }\n"
        << "camera { location " << vector(c.eye) << " sky <0,0,1> up <0,0,1> right <" << -width / double(height)
        << ",0,0> angle " << 2 * std::atan(halfWidth / distance) * 180 / ShortPi << " look_at " << vector(c.target) << " }\n";
    for (int i = 0; i < 2; ++i)
        out << "light_source { " << vector(s.lights[i]) << " color rgb " << s.lightLevel[i] << " }\n";
    for (const Ball& b : s.balls)
        out << "sphere { " << vector(b.centre) << ", " << b.radius << " " << texture(b.look) << " }\n";
    out << "cylinder { " << vector(s.tubeBase) << ", " << vector(s.tubeBase + Vec3 { 0, 0, s.tubeHeight }) << ", "
        << s.tubeRadius << " " << texture(s.tubeLook) << " }\n";
    out << "box { " << vector(s.floorLow) << ", " << vector(s.floorHigh) << " " << texture(s.floorLook) << " }\n";
    return out.str();
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Our render time; the picture's bytes (RGB rows) in picture.
double ourSeconds(const Scene& scene, const Camera& camera, unsigned threads, std::string& picture)
{
    BumpWeights bump;
    bump.build(0.005, 4, 0.8);
    picture.clear();
    const auto start = std::chrono::steady_clock::now();
    render(scene, bump, camera, width, height, threads, [&](int, std::span<const Colour> pixels) {
        for (const Colour& c : pixels)
            for (const double v : { c.r, c.g, c.b })
                picture += static_cast<char>(v >= 0 ? std::nearbyint(v) : 0);
        return true;
    });
    return secondsSince(start);
}

// povray's wall time for the scene at w x h, or a negative value when it did not run.
double povraySeconds(const std::filesystem::path& folder, const std::string& name, const std::string& scene, int w, int h)
{
    const std::filesystem::path input = folder / (name + ".pov");
    std::ofstream(input) << scene;
    const std::string in = "+I" + input.string(), out = "+O" + (folder / (name + ".png")).string();
    const std::string size = "+W" + std::to_string(w), high = "+H" + std::to_string(h);
    // Its picture is written without gamma, as ours is.
    std::vector<std::string> args { "povray", in, out, size, high, "+WT1", "-A", "-D", "-V", "-GA", "File_Gamma=1.0" };
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    // Its report goes to a file of the folder.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    const std::string report = (folder / "povray.txt").string();
    posix_spawn_file_actions_addopen(&quiet, 1, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "povray", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return secondsSince(start);
}

// povray's whole run and its work alone (the whole run less the best of three
// runs of the same job at 1 x 1); false when it did not run.
bool povrayTimes(const std::filesystem::path& folder, const std::string& name, const std::string& scene, double& whole, double& work)
{
    whole = povraySeconds(folder, name, scene, width, height);
    double start = 1e9;
    for (int i = 0; i < 3; ++i)
        start = std::min(start, povraySeconds(folder, name + "-1x1", scene, 1, 1));
    work = whole - start;
    return whole >= 0 && start >= 0 && work > 0;
}

// Renders the scenery with ours on one thread and with povray, prints the times and ratios.
bool compare(const std::filesystem::path& folder, const std::string& name, const Scenery& s, const Camera& camera)
{
    std::string picture;
    const double ours = ourSeconds(ourScene(s), camera, 1, picture);
    std::ofstream(folder / (name + ".ppm"), std::ios::binary) << "P6\n" << width << " " << height << "\n255\n" << picture;
    double whole, work;
    if (!povrayTimes(folder, name, povScene(s, camera), whole, work)) {
        std::printf("%s: povray did not run\n", name.c_str());
        return false;
    }
    std::printf("%s scene\n", name.c_str());
    std::printf("  ours, 1 thread:               %8.3f s\n", ours);
    std::printf("  povray, 1 thread, whole run:  %8.3f s\n", whole);
    std::printf("  povray, 1 thread, work alone: %8.3f s\n", work);
    std::printf("  ours / povray's whole run:    %8.2f\n", ours / whole);
    std::printf("  ours / povray's work alone:   %8.2f\n", ours / work);
    return true;
}

}

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "raytracer_benchmark";
    std::filesystem::create_directories(folder);
    const Scenery s = scenery();
    const Scene scene = ourScene(s);
    Camera camera;
    camera.depthLimit = depth;

    std::string one_picture, all_picture;
    const double one = ourSeconds(scene, camera, 1, one_picture);
    const double all = ourSeconds(scene, camera, 0, all_picture);
    std::printf("scenes: 10 spheres, a cylinder, a box, 2 lights, depth %d, %dx%d; pictures in %s\n", depth, width, height,
        folder.c_str());
    std::printf("one thread and all cores give the same picture: %s\n", one_picture == all_picture ? "yes" : "NO");
    std::printf("ours, 1 thread:      %8.3f s\n", one);
    std::printf("ours, %2u threads:    %8.3f s\n", std::max(1u, std::thread::hardware_concurrency()), all);
    const bool first = compare(folder, "mixed", s, camera);
    const bool second = compare(folder, "glass", glassScenery(), camera);
    return first && second ? 0 : 1;
}
