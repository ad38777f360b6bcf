// The rate-us prompt: when it asks and where its buttons lead.
#include "engine/platform/RateUsPrompt.h"

#include "engine/core/Log.h"
#include "engine/platform/PercentEncoding.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RatePromptPanel.h"

namespace engine {
namespace {

// Counts won levels for the whole process and shows the rating panel once they reach a prompt's
// threshold. The count and the asked flag live in a static shared by all prompts, so they outlast
// the scene, while the loaded data and the panel belong to one instance. Start must load the data
// before Ask can show anything; the buttons then lead to Rate or Later, and both close the panel.
struct RunState {
    int wonLevels = 0;
    bool asked = false;
};

RunState& Run() {
    static RunState run;
    return run;
}

}  // namespace

// A new configuration field must be added to this list, or copies silently get its default.
RateUsPrompt::RateUsPrompt(const RateUsPrompt& other)
    : Behaviour(other),
      winsBeforeAsking(other.winsBeforeAsking),
      question(other.question),
      feedbackSubject(other.feedbackSubject) {}

// Out of line: the panel is a complete type here.
RateUsPrompt::~RateUsPrompt() = default;

void RateUsPrompt::Start() {
    rateData = RateUsData::Load();
}

void RateUsPrompt::Update() {
    // With a threshold of 3, the third counted win makes 3 >= 3 true at the next Update; a
    // threshold of 0 asks at the first.
    if (!Run().asked && Run().wonLevels >= winsBeforeAsking) Ask();
}

void RateUsPrompt::OnDisable() {
    // The asked flag stays set, so enabling the prompt again does not bring the panel back.
    ClosePanel();
}

void RateUsPrompt::CountWonLevel() {
    ++Run().wonLevels;
}
int RateUsPrompt::WonLevelsThisRun() {
    return Run().wonLevels;
}
bool RateUsPrompt::AskedThisRun() {
    return Run().asked;
}
void RateUsPrompt::ResetRun() {
    Run() = RunState{};
}

void RateUsPrompt::Ask() {
    // Without data this returns before the flag is set, so the run's one question is not used up.
    if (Run().asked || !rateData) return;
    Run().asked = true;
    // Handles, not `this`: a click must find nothing rather than a destroyed prompt.
    const Handle<RateUsPrompt> self(this);
    panel = std::make_unique<RatePromptPanel>(
        question,
        [self] {
            if (self) self->Rate();
        },
        [self] {
            if (self) self->Later();
        });
}

void RateUsPrompt::Rate() {
    ClosePanel();
    if (!rateData || rateData->Get_Bundle_ID_Android().empty()) {
        Log::Warning("RateUsPrompt: no Android package identifier in RateUsData; no store page to open");
        return;
    }
    Platform::OpenURL("market://details?id=" + PercentEncode(rateData->Get_Bundle_ID_Android()));
}

void RateUsPrompt::Later() {
    ClosePanel();
}

void RateUsPrompt::SendFeedback() {
    if (!rateData || rateData->Get_E_Mail().empty()) {
        Log::Warning("RateUsPrompt: no feedback address in RateUsData; no mail to write");
        return;
    }
    // Encoding keeps spaces and ampersands in the subject from breaking the link: "Quenmoor
    // feedback" becomes "Quenmoor%20feedback".
    Platform::OpenURL("mailto:" + PercentEncode(rateData->Get_E_Mail(), "@") +
                      "?subject=" + PercentEncode(feedbackSubject));
}

bool RateUsPrompt::IsAsking() const {
    // Tests the view, not its canvas: if something else destroyed the canvas, this stays true
    // while PanelObject gives nullptr.
    return panel != nullptr;
}

Object* RateUsPrompt::PanelObject() const {
    return panel ? panel->Root() : nullptr;
}

void RateUsPrompt::ClosePanel() {
    panel.reset();
}

void RateUsPrompt::Reflect(TypeBuilder<RateUsPrompt>& t) {
    t.Field("winsBeforeAsking", &RateUsPrompt::winsBeforeAsking);
    t.Field("question", &RateUsPrompt::question);
    t.Field("feedbackSubject", &RateUsPrompt::feedbackSubject);
    t.Method("Ask", &RateUsPrompt::Ask);
    t.Method("Rate", &RateUsPrompt::Rate);
    t.Method("Later", &RateUsPrompt::Later);
    t.Method("SendFeedback", &RateUsPrompt::SendFeedback);
}

QUEN_REGISTER(RateUsPrompt, Behaviour);

}  // namespace engine
