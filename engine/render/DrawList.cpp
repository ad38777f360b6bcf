// Appending draw requests, merging runs of the same mesh as they come.
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

// Instances pile up in one array while each batch names a contiguous range of it, so both are
// emptied together; Add and AddInstances store their instances first, then Append extends the last
// batch or opens a new one.
void DrawList::Clear() {
    batches_.clear();
    instances_.clear();
}

void DrawList::Add(const Mesh& mesh, const glm::mat4& model, const glm::vec4& tint) {
    if (mesh.IsEmpty()) return;
    const std::size_t first = instances_.size();
    instances_.push_back({model, tint});
    Append(mesh, first, mesh.IsTranslucent() || tint.a < 1.0f);
}

void DrawList::AddInstances(const Mesh& mesh, std::span<const InstanceData> instances) {
    if (mesh.IsEmpty() || instances.empty()) return;
    const std::size_t first = instances_.size();
    instances_.insert(instances_.end(), instances.begin(), instances.end());
    // The flag belongs to a whole batch, so one see-through instance makes the entire span
    // translucent.
    const bool translucent =
        mesh.IsTranslucent() || std::any_of(instances.begin(), instances.end(),
                                            [](const InstanceData& i) { return i.colour.a < 1.0f; });
    Append(mesh, first, translucent);
}

void DrawList::Append(const Mesh& mesh, std::size_t firstNew, bool translucent) {
    const auto count = static_cast<std::uint32_t>(instances_.size() - firstNew);
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
        // Only the last batch can grow, because its range ends where the new instances begin:
        // adding A, A, B, A gives ranges (0,2), (2,1), (3,1).
        if (last.mesh == &mesh && last.translucent == translucent) {
            last.instanceCount += count;
            return;
        }
    }
    batches_.push_back({&mesh, static_cast<std::uint32_t>(firstNew), count, translucent});
}

}  // namespace engine
