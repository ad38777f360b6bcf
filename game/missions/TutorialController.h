// The first-play tutorial: seventeen messages in a popup over the paused game, most with an arrow.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
class RectTransform;
class Transform;
class UiText;
}  // namespace engine

namespace game {

/// On the tutorial overlay, whose object stays inactive until the game manager calls Show. A tap
/// anywhere (through the full-screen clicker) advances, except at the steps that name a button:
/// that button is lifted above the overlay and only pressing it advances. Finishing resumes the game
/// and saves that the tutorial was seen.
class TutorialController : public engine::Behaviour {
public:
    class TutorialStep {
    public:
        /// Arrow's anchored position.
        engine::Vector2 ArrowPosition() const { return {arrow_value.x, arrow_value.y}; }
        /// Arrow's Euler angles: arrow_value.z degrees about the screen axis.
        engine::Vector3 ArrowRotation() const { return {0, 0, arrow_value.z}; }

        std::string message;
        /// x, y: the arrow's anchored position; z: its rotation in degrees.
        engine::Vector3 arrow_value{0};
        /// A button that must be pressed to leave the step, or none.
        engine::Handle<engine::RectTransform> refered_object;
        /// A group shown during the step, or none.
        engine::Handle<engine::Object> icons_parent;
        bool show_arrow = true;
        engine::Vector2 popup_position{0};
    };

    TutorialController();

    void Start() override;
    void Update() override;

    /// Builds the steps, shows the overlay, pauses the game and shows the current step.
    void Show();
    void InitSteps();
    void ShowStep();
    void ClosePreviousStep();
    /// Next step, or the end of the tutorial after the last one.
    void OnClick();

    static void Reflect(engine::TypeBuilder<TutorialController>& t);

    engine::Handle<engine::UiText> message;
    engine::Handle<engine::RectTransform> arrow;
    /// The owl icon that opens the main menu (step 10) and the upgrades button (step 15).
    engine::Handle<engine::RectTransform> whale_menu;
    engine::Handle<engine::RectTransform> upgrages;
    /// Closed when the tutorial ends.
    engine::Handle<engine::RectTransform> window;
    /// Full-screen button; while it is enabled a tap anywhere advances.
    engine::Handle<engine::Button> clicker;
    engine::Handle<engine::RectTransform> popup;
    /// Per step: x, y the arrow's anchored position, z its rotation; at least 16 entries.
    std::vector<engine::Vector3> arrow_values;
    /// The two popup positions the steps use.
    std::vector<engine::Vector2> popup_positions;
    std::vector<engine::Handle<engine::Object>> icons;
    std::vector<TutorialStep> steps;
    /// The step on screen.
    int32_t step = 0;
    engine::Handle<engine::Transform> previous_parent;
    int32_t previous_sibling_index = 0;
    std::array<std::string, 17> messages;

private:
    engine::Vector3 ArrowValue(size_t index) const;
    engine::Vector2 PopupPosition(size_t index) const;
    void Finish();

    engine::Event<>::ListenerId referedListener_ = 0;
    /// Frame of the last advance: a press on a step's button must not also count as a tap on the next step.
    int64_t advancedInFrame_ = -1;
};

}  // namespace game
