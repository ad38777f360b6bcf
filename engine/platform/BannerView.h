// A house banner: a strip at one of the seven anchors, for the local advertising SDK.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/platform/AdTypes.h"

namespace engine {

/// A canvas ("Banner") with a 728 x 90 strip at the anchor, kept across scene loads and built
/// hidden. The strip lets pointers through: it has nothing to tap, and the game's controls near the
/// screen's edge must keep working. Destroying the view destroys the canvas at the end of the frame.
class BannerView {
public:
    explicit BannerView(BannerPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void SetShown(bool shown);
    bool IsShown() const;
    /// The canvas object, or nullptr once something destroyed it.
    Object* Root() const { return root.get(); }

private:
    Handle<Object> root;
};

}  // namespace engine
