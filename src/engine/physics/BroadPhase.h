#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A hashed uniform grid over boxes, rebuilt in linear time. The cell size follows the typical
// box (twice the median longest side); boxes covering many cells (floors, walls) are kept in a
// short list that every query meets instead. A box moved out of its cells after the build
// joins a second such list (roaming) until the next build. Every pair and query answer is a
// candidate: the caller makes the exact test.
class BroadPhase {
public:
    static constexpr int kMaxCellsPerBox = 64;
    static constexpr long kMaxCellsPerQuery = 4096;

    // Box i stands for item i. Boxes that are not finite are left out. The grid keeps its
    // storage between builds: a rebuild every step allocates nothing once the world is steady.
    void Build(const std::vector<Bounds>& items);
    // Gives item `item` a new box without a rebuild; the grid rebuilds itself once too many
    // boxes roam. Not to be called while a query or pair walk is under way.
    void Move(int item, const Bounds& box);
    const Bounds& box(int item) const { return boxes[static_cast<std::size_t>(item)]; }
    float cellSize() const { return cell; }

    // fn(i, j), i < j, once for every pair of intersecting boxes that accept(i, j) lets
    // through; accept runs first, so it should be cheap (a look-up in a compact array).
    template <class Accept, class Fn>
    void ForEachPair(Accept&& accept, Fn&& fn) const;
    // fn(i) once for every box that intersects `area`.
    template <class Fn>
    void ForEachInBox(const Bounds& area, Fn&& fn);
    // Walks the cells along a ray from `origin` (unit direction), calling fn(i) once for each
    // box met; fn returns the distance beyond which nothing more is wanted (the nearest hit so
    // far), and the walk stops past it.
    template <class Fn>
    void ForEachAlongRay(Vector3 origin, Vector3 direction, float maxDistance, Fn&& fn);

private:
    enum class Kind : std::uint8_t { Skipped, Small, Large, Roaming };
    struct CellRange {
        int lo[3];
        int hi[3];
    };
    static constexpr float kCellLimit = static_cast<float>(1 << 20);
    static constexpr std::size_t kRoamingBeforeRebuild = 32;

    // `v` is never NaN here; infinities land on the outermost cells.
    int CellOf(float v) const { return static_cast<int>(std::min(kCellLimit, std::max(-kCellLimit, std::floor(v * inverseCell)))); }
    CellRange RangeOf(const Bounds& b) const {
        return {{CellOf(b.min.x), CellOf(b.min.y), CellOf(b.min.z)}, {CellOf(b.max.x), CellOf(b.max.y), CellOf(b.max.z)}};
    }
    // In double: a range can span 2^21 cells a side, whose product overflows any integer.
    static double CellCount(const CellRange& r) {
        return static_cast<double>(r.hi[0] - r.lo[0] + 1) * static_cast<double>(r.hi[1] - r.lo[1] + 1) *
               static_cast<double>(r.hi[2] - r.lo[2] + 1);
    }
    std::uint32_t Bucket(int x, int y, int z) const {
        return ((static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^
                (static_cast<std::uint32_t>(z) * 83492791u)) &
               mask;
    }
    template <class Fn>
    void ForEachCell(const CellRange& r, Fn&& fn) const {
        for (int x = r.lo[0]; x <= r.hi[0]; ++x)
            for (int y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int z = r.lo[2]; z <= r.hi[2]; ++z) fn(Bucket(x, y, z));
    }
    template <class Fn>
    void VisitBucket(std::uint32_t bucket, Fn&& fn) {
        for (std::uint32_t k = bucketStart[bucket]; k < bucketStart[bucket + 1]; ++k) {
            const int item = entries[k];
            if (stamps[static_cast<std::size_t>(item)] == stamp || !InCells(item)) continue;
            stamps[static_cast<std::size_t>(item)] = stamp;
            fn(item);
        }
    }
    // Whether the item's entries in the buckets are where it is.
    bool InCells(int item) const { return kinds[static_cast<std::size_t>(item)] == Kind::Small; }
    void Rebuild();
    void NextStamp();

    std::vector<Bounds> boxes;
    std::vector<Kind> kinds;
    std::vector<int> small;
    std::vector<int> large;
    std::vector<int> roaming;
    float cell = 1.0f;
    float inverseCell = 1.0f;
    std::uint32_t mask = 0;
    std::vector<std::uint32_t> bucketStart;  // entries of bucket b: [bucketStart[b], bucketStart[b + 1])
    std::vector<int> entries;
    Bounds smallExtent;
    std::vector<std::uint32_t> stamps;  // the query that last met each item
    std::uint32_t stamp = 0;
    std::vector<CellRange> ranges;      // the cells of each small item at the build
    std::vector<int> lastItem;
    std::vector<std::uint32_t> cursor;
    std::vector<float> sides;
};

template <class Accept, class Fn>
void BroadPhase::ForEachPair(Accept&& accept, Fn&& fn) const {
    const std::uint32_t buckets = mask + 1;
    for (std::uint32_t b = 0; b + 1 < bucketStart.size() && b < buckets; ++b) {
        const std::uint32_t begin = bucketStart[b], end = bucketStart[b + 1];
        for (std::uint32_t i = begin; i < end; ++i) {
            const int p = entries[i];
            if (!InCells(p)) continue;
            const Bounds& bp = boxes[static_cast<std::size_t>(p)];
            for (std::uint32_t j = i + 1; j < end; ++j) {
                const int q = entries[j];
                if (!InCells(q) || !accept(p, q)) continue;
                const Bounds& bq = boxes[static_cast<std::size_t>(q)];
                if (!bp.Intersects(bq)) continue;
                // A pair shares several cells; only the one holding the low corner of the
                // overlap reports it.
                const Vector3 corner = Vector3::Max(bp.min, bq.min);
                if (Bucket(CellOf(corner.x), CellOf(corner.y), CellOf(corner.z)) != b) continue;
                fn(p, q);
            }
        }
    }
    for (int l : large) {
        const Bounds& bl = boxes[static_cast<std::size_t>(l)];
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const int other = static_cast<int>(i);
            if (kinds[i] == Kind::Skipped || other == l || (kinds[i] == Kind::Large && other < l)) continue;
            const int lo = std::min(l, other), hi = std::max(l, other);
            if (accept(lo, hi) && bl.Intersects(boxes[i])) fn(lo, hi);
        }
    }
    // Roaming boxes meet the small and the other roaming ones; the large met them above.
    for (int r : roaming) {
        const Bounds& br = boxes[static_cast<std::size_t>(r)];
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const int other = static_cast<int>(i);
            if (!(kinds[i] == Kind::Small || (kinds[i] == Kind::Roaming && other > r))) continue;
            const int lo = std::min(r, other), hi = std::max(r, other);
            if (accept(lo, hi) && br.Intersects(boxes[i])) fn(lo, hi);
        }
    }
}

template <class Fn>
void BroadPhase::ForEachInBox(const Bounds& area, Fn&& fn) {
    if (std::isnan(area.min.x) || std::isnan(area.min.y) || std::isnan(area.min.z) || std::isnan(area.max.x) ||
        std::isnan(area.max.y) || std::isnan(area.max.z))
        return;
    for (int l : large)
        if (boxes[static_cast<std::size_t>(l)].Intersects(area)) fn(l);
    for (int r : roaming)
        if (boxes[static_cast<std::size_t>(r)].Intersects(area)) fn(r);
    if (small.empty()) return;
    const CellRange r = RangeOf(area);
    if (!area.IsFinite() || CellCount(r) > kMaxCellsPerQuery) {
        for (int item : small)
            if (InCells(item) && boxes[static_cast<std::size_t>(item)].Intersects(area)) fn(item);
        return;
    }
    NextStamp();
    ForEachCell(r, [&](std::uint32_t bucket) {
        VisitBucket(bucket, [&](int item) {
            if (boxes[static_cast<std::size_t>(item)].Intersects(area)) fn(item);
        });
    });
}

template <class Fn>
void BroadPhase::ForEachAlongRay(Vector3 origin, Vector3 direction, float maxDistance, Fn&& fn) {
    float reach = maxDistance;
    for (int l : large) reach = std::fmin(reach, fn(l));
    for (int r : roaming) reach = std::fmin(reach, fn(r));
    if (small.empty()) return;
    // Clip the ray to the space the small boxes occupy.
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {smallExtent.min.x, smallExtent.min.y, smallExtent.min.z};
    const float hi[3] = {smallExtent.max.x, smallExtent.max.y, smallExtent.max.z};
    float enter = 0.0f, leave = reach;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::fmax(enter, t1);
        leave = std::fmin(leave, t2);
    }
    if (!(enter <= leave)) return;
    const CellRange limits = RangeOf(smallExtent);
    int c[3], step[3];
    float next[3], delta[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = std::clamp(CellOf(o[i] + d[i] * enter), limits.lo[i], limits.hi[i]);
        if (d[i] > 1e-12f) {
            step[i] = 1;
            next[i] = (static_cast<float>(c[i] + 1) * cell - o[i]) / d[i];
            delta[i] = cell / d[i];
        } else if (d[i] < -1e-12f) {
            step[i] = -1;
            next[i] = (static_cast<float>(c[i]) * cell - o[i]) / d[i];
            delta[i] = -cell / d[i];
        } else {
            step[i] = 0;
            next[i] = delta[i] = std::numeric_limits<float>::infinity();
        }
    }
    NextStamp();
    for (;;) {
        VisitBucket(Bucket(c[0], c[1], c[2]), [&](int item) { reach = std::fmin(reach, fn(item)); });
        const int axis = next[0] <= next[1] ? (next[0] <= next[2] ? 0 : 2) : (next[1] <= next[2] ? 1 : 2);
        if (next[axis] > std::fmin(reach, leave)) return;
        c[axis] += step[axis];
        if (c[axis] < limits.lo[axis] || c[axis] > limits.hi[axis]) return;
        next[axis] += delta[axis];
    }
}

} // namespace engine
