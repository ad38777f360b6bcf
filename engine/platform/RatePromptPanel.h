// The small panel of the rate prompt: a question with "Rate" and "Later" buttons.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {

/// A canvas ("RatePrompt") over the game's UI, with a dimmed backdrop that holds the pointer and a
/// centred panel: the question, and the buttons "RateButton" and "LaterButton". It belongs to the
/// scene it is shown over. Destroying the view destroys the canvas at the end of the frame.
class RatePromptPanel {
public:
    RatePromptPanel(const std::string& question, std::function<void()> onRate, std::function<void()> onLater);
    ~RatePromptPanel();
    RatePromptPanel(const RatePromptPanel&) = delete;
    RatePromptPanel& operator=(const RatePromptPanel&) = delete;

    /// The canvas object, or nullptr once something destroyed it.
    Object* Root() const { return root.get(); }

private:
    Handle<Object> root;
};

}  // namespace engine
