// The full-screen house ad that the local advertising SDK puts on screen.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/platform/AdTypes.h"

#include <functional>

namespace engine {

class Button;
class UiText;

/// A canvas above everything ("HouseAd"): a dark backdrop that keeps the game's UI from being
/// touched, a label naming the kind of ad and a close button ("CloseButton") that counts down before
/// it works. Destroying the view destroys the canvas at the end of the frame.
class HouseAdView {
public:
    /// Builds the canvas, kept across scene loads; the close button calls `onClose`.
    HouseAdView(AdFormat format, std::function<void()> onClose);
    ~HouseAdView();
    HouseAdView(const HouseAdView&) = delete;
    HouseAdView& operator=(const HouseAdView&) = delete;

    /// The canvas object, or nullptr once something destroyed it.
    Object* Root() const { return root.get(); }
    /// The close button's object, or nullptr.
    Object* CloseButton() const;
    /// Shows "Close in N" on a button that does not work yet.
    void ShowSecondsLeft(int seconds);
    /// Shows "Close" on a button that works.
    void EnableClose();

private:
    Handle<Object> root;
    Handle<Button> closeButton;
    Handle<UiText> closeLabel;
};

}  // namespace engine
