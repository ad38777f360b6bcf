// TutorialController: the seventeen steps, showing and closing a step, advancing and finishing.
#include "game/missions/TutorialController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/StaticData.h"

#include <algorithm>

namespace game {
namespace {

// Runs the tutorial as an index, step, into a list built from two parallel tables, one of texts
// and one of layout. Show builds the list, pauses the game and draws the current step; from there
// OnClick moves on, reached from a tap seen in Update or from the press of a lifted button. Each
// advance undoes the old step before the next is drawn, because the borrowed button's parent,
// sibling index and listener are kept in single fields. After the last step the game is set back
// to play and completion is saved.
constexpr std::array<const char*, 17> kMessages = {
    "Welcome to the Quenmoor, now you are officially a owl. Enjoy!",
    "It’s easy to control your owl. Use the left joystick to move it left/right or forward/backward.",
    "Use attack button to attack enemies. ",
    "Use jump button to jump",
    "Use speed button to run faster. This will speed up your owl for a moment.",
    "You have health indicator, energy and hunger. Your owl needs to eat, if your hunger indicator is "
    "getting low your health will start to decrease. ",
    "Health indicator is very important, if it’s getting low your owl feels bad, and will die if indicator "
    "will get to zero. ",
    "Energy indicator is indicates how strong your owl now. If it gets low your owl will be weak and slow. "
    "Rest to refill it.",
    "Mind the thirst indicator. You need to find water and drink to refill it. ",
    "For completing missions you will get gold. You can spend gold to upgrade your owl.",
    "Hit the owl icon to access main menu",
    "Here you can check all of your parameters and your current mission.",
    "You can also check your babies and companions here.",
    "To make companions you must reach 5th level. To make babies you must reach 10th level.",
    "In order to make companion or baby you need to find another owl and hit appropriate button.",
    "Here you can also upgrade your owl. Earn gold and spend it for upgrades wisely.",
    "Good luck!",
};

// Tap leaves the step through the clicker. The other two select the button handle that InitSteps
// copies into refered_object.
enum class Advance { Tap, WhaleMenu, Upgrades };

/// One row of the step table: which arrow entry (-1: no arrow), which popup entry (-1: the default
/// place) and what leaves the step.
struct StepLayout {
    int arrow;
    int popup;
    Advance advance;
};

// Rows match kMessages by index, so a step added or removed must change both tables and the size
// of the messages array. Where a row has an arrow, its entry number equals the step number;
// entries 0, 13 and 14 of arrow_values are therefore not read.
constexpr std::array<StepLayout, 17> kLayout = {{
    {-1, -1, Advance::Tap},
    {1, 0, Advance::Tap},
    {2, 0, Advance::Tap},
    {3, 0, Advance::Tap},
    {4, 0, Advance::Tap},
    {5, 0, Advance::Tap},
    {6, 0, Advance::Tap},
    {7, 0, Advance::Tap},
    {8, 0, Advance::Tap},
    {9, 1, Advance::Tap},
    {10, 1, Advance::WhaleMenu},
    {11, -1, Advance::Tap},
    {12, 1, Advance::Tap},
    {-1, 1, Advance::Tap},
    {-1, 1, Advance::Tap},
    {15, 1, Advance::Upgrades},
    {-1, 1, Advance::Tap},
}};

}  // namespace

// InitSteps reads messages rather than the constant table, so text put into that reflected field
// before the steps are built replaces these defaults.
TutorialController::TutorialController() {
    for (size_t i = 0; i < messages.size(); ++i) messages[i] = kMessages[i];
}

void TutorialController::Start() {
    Show();
}

void TutorialController::Update() {
    // Pressing the button of step 10 turns the clicker back on while step 11 is being shown.
    // Without this test the same pointer release could pass the check below and skip on to step
    // 12.
    if (advancedInFrame_ == engine::Time::frameCount()) return;
    if (engine::Input::GetPrimaryPointerUp() && clicker && clicker->enabled()) OnClick();
}

void TutorialController::Show() {
    InitSteps();
    object().SetActive(true);
    if (GameManager::Instance) GameManager::Instance->ChangeState("Pause");
    ShowStep();
}

void TutorialController::InitSteps() {
    // The limits follow from the highest entries in kLayout, arrow 15 and popup 1. Short lists are
    // only reported: the steps are still built, with zero vectors for the entries that are absent.
    if (arrow_values.size() < 16 || popup_positions.size() < 2) {
        engine::Log::Error(object().Path() +
                           ": TutorialController needs 16 arrow_values and 2 popup_positions");
    }
    // Show can rebuild the list, so old steps are dropped first. The step index is left alone, and
    // a rebuilt tutorial continues at the current step.
    steps.clear();
    for (size_t i = 0; i < kLayout.size(); ++i) {
        const StepLayout& layout = kLayout[i];
        TutorialStep s;
        s.message = messages[i];
        s.show_arrow = layout.arrow >= 0;
        if (s.show_arrow) s.arrow_value = ArrowValue(static_cast<size_t>(layout.arrow));
        if (layout.popup >= 0) s.popup_position = PopupPosition(static_cast<size_t>(layout.popup));
        // If the handle is empty, the step has no button to lift; the clicker then stays as it was
        // and a tap can leave the step.
        if (layout.advance == Advance::WhaleMenu) s.refered_object = whale_menu;
        if (layout.advance == Advance::Upgrades) s.refered_object = upgrages;
        steps.push_back(std::move(s));
    }
}

void TutorialController::ShowStep() {
    // Also covers a call made before InitSteps has filled the list.
    if (step < 0 || static_cast<size_t>(step) >= steps.size()) return;
    const TutorialStep& s = steps[static_cast<size_t>(step)];
    if (message) message->text = s.message;
    if (popup) popup->anchoredPosition = s.popup_position;
    if (arrow) {
        arrow->object().SetActive(s.show_arrow);
        if (s.show_arrow) {
            arrow->anchoredPosition = s.ArrowPosition();
            arrow->transform().SetEulerAngles(s.ArrowRotation());
        }
    }
    if (s.icons_parent) s.icons_parent->SetActive(true);
    if (engine::RectTransform* button = s.refered_object.get()) {
        // Parent and sibling index must be read before SetParent below changes them. They are held
        // for one button only, so ClosePreviousStep has to run before another button is lifted.
        previous_parent = button->transform().parent();
        previous_sibling_index = static_cast<int32_t>(button->transform().GetSiblingIndex());
        // Lifted above the overlay so that it is drawn on top and can be pressed.
        button->SetParent(&transform());
        if (auto* press = button->object().GetComponent<engine::Button>()) {
            // The callback holds a handle instead of a bare this, so a press after the controller
            // is gone does nothing.
            referedListener_ = press->onClick.AddListener([self = engine::Handle<TutorialController>(this)] {
                if (self) self->OnClick();
            });
        }
        // With the clicker off, Update ignores taps elsewhere and the lifted button is what
        // advances the step.
        if (clicker) clicker->SetEnabled(false);
    }
}

void TutorialController::ClosePreviousStep() {
    // Must run while step still names the step being left, since that entry tells which button to
    // give back.
    if (step < 0 || static_cast<size_t>(step) >= steps.size()) return;
    const TutorialStep& s = steps[static_cast<size_t>(step)];
    if (s.icons_parent) s.icons_parent->SetActive(false);
    if (engine::RectTransform* button = s.refered_object.get()) {
        button->SetParent(previous_parent.get());
        // The index counts among the children of the restored parent, so it is set after
        // SetParent. The clamp keeps a negative value from turning into a huge size_t.
        button->transform().SetSiblingIndex(static_cast<size_t>(std::max(previous_sibling_index, 0)));
        if (auto* press = button->object().GetComponent<engine::Button>())
            press->onClick.RemoveListener(referedListener_);
        referedListener_ = 0;
        // Undoes the switch-off in ShowStep; otherwise the following tap steps could not be left.
        if (clicker) clicker->SetEnabled(true);
    }
}

// Closing comes before the increment: at step 10 it returns the menu button, whereas step 11 has
// no button to return. From step 16 the index becomes 17, equal to the list's size, and the
// tutorial finishes.
void TutorialController::OnClick() {
    advancedInFrame_ = engine::Time::frameCount();
    ClosePreviousStep();
    step += 1;
    if (static_cast<size_t>(step) != steps.size()) {
        ShowStep();
        return;
    }
    Finish();
}

void TutorialController::Finish() {
    // Set before Save so that the new value is already in place when the data is written.
    StaticData::TutorialCompleted = true;
    StaticData::Save();
    object().SetActive(false);
    if (window) window->object().SetActive(false);
    if (GameManager::Instance) {
        // Ends the "Pause" state that Show entered.
        GameManager::Instance->ChangeState("Play");
        GameManager::Instance->SaveTutor();
    }
}

// An index past the end gives zero, which puts the arrow at its anchor without rotation.
engine::Vector3 TutorialController::ArrowValue(size_t index) const {
    return index < arrow_values.size() ? arrow_values[index] : engine::Vector3(0);
}

engine::Vector2 TutorialController::PopupPosition(size_t index) const {
    return index < popup_positions.size() ? popup_positions[index] : engine::Vector2(0);
}

void TutorialController::Reflect(engine::TypeBuilder<TutorialController>& t) {
    t.Field("message", &TutorialController::message).Field("arrow", &TutorialController::arrow);
    t.Field("whale_menu", &TutorialController::whale_menu).Field("upgrages", &TutorialController::upgrages);
    t.Field("window", &TutorialController::window).Field("clicker", &TutorialController::clicker);
    t.Field("popup", &TutorialController::popup).Field("arrow_values", &TutorialController::arrow_values);
    t.Field("popup_positions", &TutorialController::popup_positions)
        .Field("icons", &TutorialController::icons);
    t.Field("step", &TutorialController::step).Field("messages", &TutorialController::messages);
    t.Field("previous_parent", &TutorialController::previous_parent);
    t.Field("previous_sibling_index", &TutorialController::previous_sibling_index);
    t.Method("Show", &TutorialController::Show).Method("InitSteps", &TutorialController::InitSteps);
    t.Method("ShowStep", &TutorialController::ShowStep)
        .Method("ClosePreviousStep", &TutorialController::ClosePreviousStep);
    t.Method("OnClick", &TutorialController::OnClick);
}

QUEN_REGISTER(TutorialController, engine::Behaviour);

}  // namespace game
