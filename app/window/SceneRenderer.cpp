#include "app/window/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace app {

namespace {

using engine::MeshRenderer;
using engine::SkinnedMeshRenderer;
using engine::Vector3;

constexpr float FloorTolerance = 0.01f;

struct Face {
    Vector3 a, b, c;
};

// A face in the world with what does not depend on the camera: its unit normal as its corners
// give it, and its centroid.
struct WorldFace {
    Vector3 a, b, c;
    Vector3 normal, centroid;
};

WorldFace InWorld(Vector3 a, Vector3 b, Vector3 c) {
    return {a, b, c, Vector3::Cross(b - a, c - a).Normalized(), (a + b + c) * (1.0f / 3.0f)};
}

int Tiles(float worldLength) {
    // Clamped as a float: an infinite or huge length must not reach the cast.
    const float tiles = std::ceil(std::abs(worldLength) / SceneRenderer::TileSize);
    return tiles >= 1.0f ? static_cast<int>(std::min(tiles, 64.0f)) : 1;
}

void AddQuad(std::vector<Face>& out, Vector3 origin, Vector3 u, Vector3 v, int nu, int nv) {
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const Vector3 p00 = origin + u * (static_cast<float>(i) / nu) + v * (static_cast<float>(j) / nv);
            const Vector3 p10 = origin + u * (static_cast<float>(i + 1) / nu) + v * (static_cast<float>(j) / nv);
            const Vector3 p01 = origin + u * (static_cast<float>(i) / nu) + v * (static_cast<float>(j + 1) / nv);
            const Vector3 p11 = origin + u * (static_cast<float>(i + 1) / nu) + v * (static_cast<float>(j + 1) / nv);
            out.push_back({p00, p10, p11});
            out.push_back({p00, p11, p01});
        }
}

// Faces of the solid in its own sized frame, centred on the origin; `world` is its size in the
// world, for the tiling.
void BoxFaces(Vector3 s, Vector3 world, std::vector<Face>& out) {
    const Vector3 h = s * 0.5f;
    const Vector3 ux{s.x, 0.0f, 0.0f}, uy{0.0f, s.y, 0.0f}, uz{0.0f, 0.0f, s.z};
    const int tx = Tiles(world.x), ty = Tiles(world.y), tz = Tiles(world.z);
    for (float side : {1.0f, -1.0f}) {
        AddQuad(out, {side * h.x, -h.y, -h.z}, uy, uz, ty, tz);
        AddQuad(out, {-h.x, side * h.y, -h.z}, ux, uz, tx, tz);
        AddQuad(out, {-h.x, -h.y, side * h.z}, ux, uy, tx, ty);
    }
}

void PlaneFaces(Vector3 s, Vector3 world, std::vector<Face>& out) {
    AddQuad(out, {-s.x / 2.0f, 0.0f, -s.z / 2.0f}, {s.x, 0.0f, 0.0f}, {0.0f, 0.0f, s.z}, Tiles(world.x), Tiles(world.z));
}

// A sphere, or a capsule: a sphere whose halves are pulled apart along y by a cylinder.
void RoundFaces(Vector3 s, bool capsule, std::vector<Face>& out) {
    constexpr int Segments = 16;
    constexpr int Rings = 10;
    const float rx = s.x / 2.0f, rz = s.z / 2.0f;
    const float ry = capsule ? std::min(rx, rz) : s.y / 2.0f;
    const float stretch = capsule ? std::max(0.0f, s.y / 2.0f - ry) : 0.0f;
    struct Ring {
        float theta, offset;
    };
    std::vector<Ring> rings;
    for (int k = 0; k <= Rings / 2; ++k) rings.push_back({std::numbers::pi_v<float> * k / Rings, stretch});
    for (int k = Rings / 2; k <= Rings; ++k) rings.push_back({std::numbers::pi_v<float> * k / Rings, -stretch});
    auto point = [&](const Ring& ring, int segment) {
        const float phi = 2.0f * std::numbers::pi_v<float> * segment / Segments;
        const float across = std::sin(ring.theta);
        return Vector3{across * std::cos(phi) * rx, std::cos(ring.theta) * ry + ring.offset, across * std::sin(phi) * rz};
    };
    for (std::size_t k = 0; k + 1 < rings.size(); ++k)
        for (int segment = 0; segment < Segments; ++segment) {
            const Vector3 p00 = point(rings[k], segment), p01 = point(rings[k], segment + 1);
            const Vector3 p10 = point(rings[k + 1], segment), p11 = point(rings[k + 1], segment + 1);
            out.push_back({p00, p10, p11});
            out.push_back({p00, p11, p01});
        }
}

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A mesh's faces in the world, kept while its pose and its shape are those it was made from:
// the city's meshes never move, so they are cut into tiles once.
struct KeptMesh {
    std::uint64_t version = 0;  // of its transform's pose
    MeshRenderer::Mesh mesh = MeshRenderer::Mesh::Box;
    Vector3 size, center;
    Vector3 middle;
    std::vector<WorldFace> faces;
    std::uint64_t paint = 0;  // the last paint that met it
};

struct KeptMeshes {
    std::unordered_map<const MeshRenderer*, KeptMesh> byRenderer;  // looked up only, never walked in order
    std::uint64_t paint = 0;
};

KeptMeshes& Kept() {
    static KeptMeshes kept;
    return kept;
}

// Half the extents of the solid in its own frame, bounding all of it.
Vector3 HalfExtents(MeshRenderer::Mesh mesh, Vector3 size) {
    const Vector3 half = Abs(size) * 0.5f;
    switch (mesh) {
    case MeshRenderer::Mesh::Plane: return {half.x, 0.0f, half.z};
    // Its caps may reach past the height when it is shorter than it is wide.
    case MeshRenderer::Mesh::Capsule: return {half.x, half.y + half.x + half.z, half.z};
    default: return half;
    }
}

class Painter {
public:
    Painter(const engine::Camera& camera, int width, int height, const SceneRenderer::Lighting& lighting)
        : towardLight((lighting.direction * -1.0f).Normalized()),
          sun(lighting.color),
          ambient(lighting.ambient),
          eye(camera.transform().position()),
          toView(engine::Quaternion::Inverse(camera.transform().rotation())),
          nearPlane(std::max(camera.nearClipPlane, 1e-3f)),
          farPlane(camera.farClipPlane),
          w(static_cast<float>(width)),
          h(static_cast<float>(height)) {
        focal = 2.0f / camera.ViewHeightAt(1.0f);
        aspect = h > 0.0f ? w / h : 1.0f;
    }

    void Add(const MeshRenderer& renderer, std::uint64_t paint) {
        const engine::Transform& transform = renderer.transform();
        const std::uint64_t version = transform.version();  // before the pose it stands for
        auto kept = Kept().byRenderer.find(&renderer);
        const Vector3 middle = transform.TransformPoint(renderer.center);
        const float radius = Vector3::Scale(transform.lossyScale(), HalfExtents(renderer.mesh, renderer.size)).Magnitude();
        if (OutOfView(middle, radius)) {
            if (kept != Kept().byRenderer.end()) kept->second.paint = paint;
            return;
        }
        if (kept == Kept().byRenderer.end()) kept = Kept().byRenderer.emplace(&renderer, KeptMesh{}).first;
        KeptMesh& mesh = kept->second;
        mesh.paint = paint;
        if (mesh.faces.empty() || mesh.version != version || mesh.mesh != renderer.mesh ||
            !SameBits(mesh.size, renderer.size) || !SameBits(mesh.center, renderer.center)) {
            mesh.version = version;
            mesh.mesh = renderer.mesh;
            mesh.size = renderer.size;
            mesh.center = renderer.center;
            auto place = [&](Vector3 local) { return transform.TransformPoint(renderer.center + local); };
            Cut(renderer.mesh, renderer.size, Abs(Vector3::Scale(renderer.size, transform.lossyScale())));
            mesh.middle = place(Vector3::Zero());
            mesh.faces.clear();
            for (const Face& face : faces) mesh.faces.push_back(InWorld(place(face.a), place(face.b), place(face.c)));
        }
        const bool twoSided = renderer.mesh == MeshRenderer::Mesh::Plane;
        const engine::Color color = ColorOf(renderer);
        for (const WorldFace& face : mesh.faces) AddFace(face, mesh.middle, twoSided, color);
    }

    void Add(const SkinnedMeshRenderer& renderer) {
        const engine::Color color = ColorOf(renderer);
        for (const SkinnedMeshRenderer::Part& part : renderer.parts) {
            const engine::Transform* bone = renderer.BoneOf(part);
            const engine::Transform& frame = bone ? *bone : renderer.transform();
            AddSolid(part.mesh, part.size, Abs(Vector3::Scale(part.size, frame.lossyScale())), color,
                     [&](Vector3 local) { return renderer.PartPoint(part, part.center + local); });
        }
    }

    // Far to near, except that the floor goes first: the lowest upward faces can hide nothing
    // above them, while depth order alone lets floor under a building paint over its walls.
    std::vector<SceneRenderer::Triangle> Sorted() {
        float lowest = std::numeric_limits<float>::infinity();
        for (float height : upHeights) lowest = std::min(lowest, height);
        std::vector<std::size_t> order(out.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        auto floor = [&](std::size_t i) { return upHeights[i] <= lowest + FloorTolerance; };
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
            if (floor(x) != floor(y)) return floor(x);
            return out[x].depth > out[y].depth;
        });
        std::vector<SceneRenderer::Triangle> sorted;
        sorted.reserve(out.size());
        for (std::size_t i : order) sorted.push_back(out[i]);
        return sorted;
    }

private:
    static engine::Color ColorOf(const engine::Renderer& renderer) {
        const engine::Material* material = renderer.sharedMaterial();
        return material ? material->color() : engine::Color::Gray();
    }

    // The faces of a solid of that kind and size, centred on its origin, into `faces`.
    void Cut(MeshRenderer::Mesh mesh, Vector3 size, Vector3 world) {
        faces.clear();
        switch (mesh) {
        case MeshRenderer::Mesh::Box: BoxFaces(size, world, faces); break;
        case MeshRenderer::Mesh::Plane: PlaneFaces(size, world, faces); break;
        case MeshRenderer::Mesh::Sphere: RoundFaces(size, false, faces); break;
        case MeshRenderer::Mesh::Capsule: RoundFaces(size, true, faces); break;
        }
    }

    // Whether all of a sphere lies past the near or far plane or beside the view, where every
    // face of it would be dropped one by one; a little margin keeps rounding on the safe side.
    bool OutOfView(Vector3 centre, float radius) const {
        if (!std::isfinite(radius)) return false;
        const Vector3 c = ToView(centre);
        const float r = radius * 1.001f + 1e-3f;
        if (c.z + r < nearPlane || c.z - r > farPlane) return true;
        const float across = std::sqrt(focal * focal + aspect * aspect), up = std::sqrt(focal * focal + 1.0f);
        return (focal * c.x + aspect * c.z) / across < -r || (aspect * c.z - focal * c.x) / across < -r ||
               (focal * c.y + c.z) / up < -r || (c.z - focal * c.y) / up < -r;
    }

    // A solid of that kind and size; `place` takes a point of the solid, centred on its origin,
    // into the world.
    template <class Place>
    void AddSolid(MeshRenderer::Mesh mesh, Vector3 size, Vector3 world, engine::Color color, const Place& place) {
        Cut(mesh, size, world);
        const bool twoSided = mesh == MeshRenderer::Mesh::Plane;
        const Vector3 middle = place(Vector3::Zero());
        for (const Face& face : faces) AddFace(InWorld(place(face.a), place(face.b), place(face.c)), middle, twoSided, color);
    }

    void AddFace(const WorldFace& face, Vector3 middle, bool twoSided, engine::Color color) {
        const Vector3 a = face.a, b = face.b, c = face.c;
        Vector3 normal = face.normal;
        if (normal.SqrMagnitude() == 0.0f) return;
        const Vector3 centroid = face.centroid;
        const bool facesCamera = Vector3::Dot(normal, eye - centroid) > 0.0f;
        if (twoSided) {
            if (!facesCamera) normal = normal * -1.0f;
        } else {
            // The solids are convex: outward is away from their middle.
            if (Vector3::Dot(normal, centroid - middle) < 0.0f) normal = normal * -1.0f;
            if (Vector3::Dot(normal, eye - centroid) <= 0.0f) return;
        }
        const float lambert = std::max(0.0f, Vector3::Dot(normal, towardLight)) * SceneRenderer::DirectShare;
        const std::array<std::uint8_t, 4> rgba{Channel(color.r * (ambient.r + sun.r * lambert)),
                                               Channel(color.g * (ambient.g + sun.g * lambert)),
                                               Channel(color.b * (ambient.b + sun.b * lambert)), Channel(color.a)};
        if (rgba[3] == 0) return;

        // Clip against the near plane (one Sutherland-Hodgman pass), then fan the polygon.
        const Vector3 in[3] = {ToView(a), ToView(b), ToView(c)};
        if (in[0].z > farPlane && in[1].z > farPlane && in[2].z > farPlane) return;
        Vector3 poly[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const Vector3 p = in[i], q = in[(i + 1) % 3];
            const bool pIn = p.z >= nearPlane, qIn = q.z >= nearPlane;
            if (pIn) poly[count++] = p;
            if (pIn != qIn) {
                const float t = (nearPlane - p.z) / (q.z - p.z);
                poly[count++] = p + (q - p) * t;
            }
        }
        if (count < 3) return;
        SceneRenderer::Corner corners[4];
        float depth = 0.0f;
        bool left = true, right = true, above = true, below = true;
        for (int i = 0; i < count; ++i) {
            corners[i] = Project(poly[i]);
            depth += poly[i].z;
            left = left && corners[i].x < 0.0f;
            right = right && corners[i].x > w;
            above = above && corners[i].y < 0.0f;
            below = below && corners[i].y > h;
        }
        if (left || right || above || below) return;
        depth /= static_cast<float>(count);
        const float upHeight = normal.y > 0.999f ? centroid.y : std::numeric_limits<float>::infinity();
        for (int i = 1; i + 1 < count; ++i) {
            out.push_back({{corners[0], corners[i], corners[i + 1]}, rgba, depth});
            upHeights.push_back(upHeight);
        }
    }

    Vector3 ToView(Vector3 world) const { return toView * (world - eye); }
    SceneRenderer::Corner Project(Vector3 v) const {
        const float x = v.x * focal / (aspect * v.z);
        const float y = v.y * focal / v.z;
        return {(x + 1.0f) * 0.5f * w, (1.0f - y) * 0.5f * h};
    }

    Vector3 towardLight;
    engine::Color sun, ambient;
    Vector3 eye;
    engine::Quaternion toView;
    float nearPlane, farPlane, w, h;
    float focal = 1.0f, aspect = 1.0f;
    std::vector<Face> faces;
    std::vector<SceneRenderer::Triangle> out;
    std::vector<float> upHeights;  // per triangle: its height when it faces up, else infinity
};

} // namespace

SceneRenderer::Lighting SceneRenderer::SceneLighting() {
    Lighting lighting;
    lighting.ambient = engine::RenderSettings::ambientLight();
    for (const engine::Light* light : engine::Engine::Current().FindAll<engine::Light>())
        if (light->IsActiveAndEnabled()) {
            lighting.direction = light->direction();
            lighting.color = light->color;
            break;
        }
    if (const std::shared_ptr<engine::Material> sky = engine::RenderSettings::skybox())
        lighting.sky = sky->HasColor(engine::RenderSettings::SkyTintProperty)
                           ? sky->GetColor(engine::RenderSettings::SkyTintProperty)
                           : sky->color();
    return lighting;
}

std::vector<SceneRenderer::Triangle> SceneRenderer::Paint(const engine::Camera& camera, int width, int height) {
    Painter painter(camera, width, height, SceneLighting());
    engine::Engine& engine = engine::Engine::Current();
    const std::uint64_t paint = ++Kept().paint;
    for (MeshRenderer* renderer : engine.FindAll<MeshRenderer>())
        if (renderer->IsActiveAndEnabled()) painter.Add(*renderer, paint);
    for (SkinnedMeshRenderer* renderer : engine.FindAll<SkinnedMeshRenderer>())
        if (renderer->IsActiveAndEnabled()) painter.Add(*renderer);
    // Renderers this paint did not meet (gone, switched off) lose what was kept for them.
    std::erase_if(Kept().byRenderer, [paint](const auto& entry) { return entry.second.paint != paint; });
    return painter.Sorted();
}

void SceneRenderer::Draw(SDL_Renderer* renderer, int width, int height) {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Color clear = camera ? SceneLighting().sky : Backdrop;
    SDL_SetRenderDrawColor(renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(renderer);
    if (!camera) return;
    // Opaque runs draw without blending, which is much cheaper on the software renderer.
    std::vector<SDL_Vertex> run;
    bool runOpaque = true;
    auto flush = [&] {
        if (run.empty()) return;
        SDL_SetRenderDrawBlendMode(renderer, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, run.data(), static_cast<int>(run.size()), nullptr, 0);
        run.clear();
    };
    for (const Triangle& triangle : Paint(*camera, width, height)) {
        const bool opaque = triangle.rgba[3] == 255;
        if (opaque != runOpaque) {
            flush();
            runOpaque = opaque;
        }
        for (const Corner& corner : triangle.corners)
            run.push_back({{corner.x, corner.y},
                           {triangle.rgba[0], triangle.rgba[1], triangle.rgba[2], triangle.rgba[3]},
                           {0.0f, 0.0f}});
    }
    flush();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

} // namespace app
