// An object's layer number that counts the changes made to live objects.
#pragma once

#include <cstdint>

namespace engine {

/// Reads and writes as the plain layer number (0-31) it holds. Changes to the layer of a live object (one
/// in a world) are counted process-wide, so that physics can keep its own copies of layers and look at
/// them again only after a change instead of reading every object's layer every step.
class LayerNumber {
public:
    // Implicit both ways: game code writes and compares layers as plain numbers.
    LayerNumber(int layer = 0) : value_(layer) {}
    LayerNumber(const LayerNumber& other) : value_(other.value_) {}
    LayerNumber& operator=(const LayerNumber& other) { return *this = other.value_; }
    LayerNumber& operator=(int layer) {
        if (layer != value_ && live_) ++changes_;
        value_ = layer;
        return *this;
    }
    operator int() const { return value_; }

    /// Grows with every change to a live object's layer.
    static uint64_t changes() { return changes_; }

private:
    friend class World;
    int value_;
    bool live_ = false;
    static inline uint64_t changes_ = 0;
};

}  // namespace engine
