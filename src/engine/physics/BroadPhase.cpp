#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {

void BroadPhase::Build(const std::vector<Bounds>& items) {
    boxes.assign(items.begin(), items.end());
    Rebuild();
}

void BroadPhase::Move(int item, const Bounds& box) {
    const auto i = static_cast<std::size_t>(item);
    if (i >= boxes.size()) return;
    boxes[i] = box;
    if (!box.IsFinite()) {
        // Out of every list until the next build.
        if (kinds[i] == Kind::Large) std::erase(large, item);
        if (kinds[i] == Kind::Roaming) std::erase(roaming, item);
        kinds[i] = Kind::Skipped;
        return;
    }
    if (kinds[i] == Kind::Large || kinds[i] == Kind::Roaming) return;
    if (kinds[i] == Kind::Small) {
        const CellRange now = RangeOf(box), was = ranges[i];
        bool inside = true;
        for (int a = 0; a < 3; ++a) inside = inside && now.lo[a] >= was.lo[a] && now.hi[a] <= was.hi[a];
        if (inside) return;
    }
    kinds[i] = Kind::Roaming;
    roaming.push_back(item);
    if (roaming.size() > kRoamingBeforeRebuild + small.size() / 8) Rebuild();
}

void BroadPhase::Rebuild() {
    const std::size_t n = boxes.size();
    kinds.assign(n, Kind::Skipped);
    small.clear();
    large.clear();
    roaming.clear();

    sides.clear();
    for (const Bounds& b : boxes)
        if (b.IsFinite()) {
            const Vector3 s = b.size();
            sides.push_back(std::max({s.x, s.y, s.z}));
        }
    float median = 0.5f;
    if (!sides.empty()) {
        auto middle = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
        std::nth_element(sides.begin(), middle, sides.end());
        median = *middle;
    }
    cell = std::max(median * 2.0f, 1e-3f);
    inverseCell = 1.0f / cell;

    ranges.resize(n);
    bool first = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (!boxes[i].IsFinite()) continue;
        ranges[i] = RangeOf(boxes[i]);
        const double cells = CellCount(ranges[i]);
        if (cells > kMaxCellsPerBox) {
            kinds[i] = Kind::Large;
            large.push_back(static_cast<int>(i));
            continue;
        }
        kinds[i] = Kind::Small;
        small.push_back(static_cast<int>(i));
        smallExtent = first ? boxes[i] : Bounds{Vector3::Min(smallExtent.min, boxes[i].min), Vector3::Max(smallExtent.max, boxes[i].max)};
        first = false;
    }
    // Out to whole cells, so that a box moved within its cells stays inside.
    if (!first) {
        const CellRange r = RangeOf(smallExtent);
        smallExtent = {Vector3{static_cast<float>(r.lo[0]), static_cast<float>(r.lo[1]), static_cast<float>(r.lo[2])} * cell,
                       Vector3{static_cast<float>(r.hi[0] + 1), static_cast<float>(r.hi[1] + 1), static_cast<float>(r.hi[2] + 1)} * cell};
    }

    // Items share cells, so there are fewer cells in use than items; twice as many buckets
    // as items keeps collisions between cells rare.
    std::uint32_t buckets = 16;
    while (buckets < small.size() * 2) buckets <<= 1;
    mask = buckets - 1;
    bucketStart.assign(buckets + 1, 0);
    // An item is entered once per bucket, even when several of its cells hash there.
    lastItem.assign(buckets, -1);
    for (int item : small)
        ForEachCell(ranges[static_cast<std::size_t>(item)], [&](std::uint32_t b) {
            if (lastItem[b] == item) return;
            lastItem[b] = item;
            ++bucketStart[b + 1];
        });
    for (std::uint32_t b = 0; b < buckets; ++b) bucketStart[b + 1] += bucketStart[b];
    entries.assign(bucketStart[buckets], 0);
    cursor.assign(bucketStart.begin(), bucketStart.end() - 1);
    // The second pass marks with item + n, which the first pass never wrote.
    const int second = static_cast<int>(n);
    for (int item : small)
        ForEachCell(ranges[static_cast<std::size_t>(item)], [&](std::uint32_t b) {
            if (lastItem[b] == item + second) return;
            lastItem[b] = item + second;
            entries[cursor[b]++] = item;
        });

    stamps.assign(n, 0);
    stamp = 0;
}

void BroadPhase::NextStamp() {
    if (++stamp == 0) {
        std::fill(stamps.begin(), stamps.end(), 0);
        stamp = 1;
    }
}

} // namespace engine
