// The enabled scene-side render components of a world, so that drawing never searches the object tree.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

namespace engine {

class CameraView;
class GroundDetail;
class MeshRenderer;
class PropScatter;
class SkySettings;
class TerrainRenderer;
class WaterSurface;

/// Created by the first render component that is enabled. Each component joins in OnEnable and leaves
/// in OnDisable (deactivation and destruction both disable), so the lists hold exactly the components
/// that are active and enabled, in the order they were enabled. Drawing only reads them.
class RenderRegistry final : public System {
public:
    /// The current world's registry, or nullptr when no render component was ever enabled in it.
    static RenderRegistry* Find();

    template <class T>
    void Add(T& component) {
        std::vector<T*>& list = std::get<std::vector<T*>>(lists_);
        if (std::find(list.begin(), list.end(), &component) == list.end()) list.push_back(&component);
    }
    template <class T>
    void Remove(T& component) {
        std::erase(std::get<std::vector<T*>>(lists_), &component);
    }
    template <class T>
    std::span<T* const> All() const {
        return std::get<std::vector<T*>>(lists_);
    }

    /// The registry of the component's world; for OnEnable.
    template <class T>
    static void Enlist(T& component) {
        component.object().world()->template GetSystem<RenderRegistry>().Add(component);
    }
    /// For OnDisable.
    template <class T>
    static void Delist(T& component) {
        if (auto* registry = component.object().world()->template FindSystem<RenderRegistry>()) {
            registry->Remove(component);
        }
    }

private:
    std::tuple<std::vector<MeshRenderer*>, std::vector<TerrainRenderer*>, std::vector<WaterSurface*>,
               std::vector<PropScatter*>, std::vector<CameraView*>, std::vector<SkySettings*>,
               std::vector<GroundDetail*>>
        lists_;
};

}  // namespace engine
