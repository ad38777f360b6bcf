// A named button that on-screen controls press and release and game code reads like a key.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// "Went down this frame" means: in the frame whose input step comes next when pressed between frames,
/// or in the current frame when pressed during one (from a UI handler or a behaviour).
class VirtualButton {
public:
    explicit VirtualButton(std::string buttonName) : name_(std::move(buttonName)) {}

    const std::string& name() const { return name_; }
    void Press();
    void Release();
    bool held() const { return held_; }
    bool wentDown() const;
    bool wentUp() const;

private:
    std::string name_;
    bool held_ = false;
    int64_t downFrame_ = -1;
    int64_t upFrame_ = -1;
};

}  // namespace engine
