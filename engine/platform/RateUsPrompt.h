// The rate-us prompt: asks for a store rating after the third won level of a run, at most once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/platform/RateUsData.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class RatePromptPanel;

/// Reads "RateUsData" at start-up. Once the wins of this run (counted process-wide, since the game
/// scene is loaded anew for every level) reach `winsBeforeAsking`, it shows a small panel with
/// "Rate" and "Later", once per run. "Rate" opens the store page of the Android package
/// (market://details?id=...); SendFeedback opens a mail to the feedback address. Links go through
/// Platform::OpenURL.
class RateUsPrompt : public Behaviour {
public:
    RateUsPrompt() = default;
    /// Copies the configuration only; the copy loads its own data and owns no panel.
    RateUsPrompt(const RateUsPrompt& other);
    ~RateUsPrompt() override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// The game calls this once per won level.
    static void CountWonLevel();
    static int WonLevelsThisRun();
    /// Whether some prompt has asked in this run.
    static bool AskedThisRun();
    /// Starts a new run: no wins, not asked (tests).
    static void ResetRun();

    /// Shows the panel, unless a prompt asked already in this run or the data could not be loaded.
    void Ask();
    /// Opens the store page and closes the panel.
    void Rate();
    /// Closes the panel.
    void Later();
    /// Opens a mail to the feedback address, the subject percent-encoded.
    void SendFeedback();
    bool IsAsking() const;
    /// The loaded asset, or nothing before Start or when it could not be read.
    const std::optional<RateUsData>& data() const { return rateData; }
    /// The panel's root object while asking, or nullptr.
    Object* PanelObject() const;

    static void Reflect(TypeBuilder<RateUsPrompt>& t);

    /// Won levels in one run before the prompt asks; default 3.
    int winsBeforeAsking = 3;
    /// The panel's question.
    std::string question = "Enjoying Quenmoor? A rating helps the owls a lot!";
    /// Subject line of the feedback mail.
    std::string feedbackSubject = "Quenmoor feedback";

private:
    void ClosePanel();

    std::optional<RateUsData> rateData;
    std::unique_ptr<RatePromptPanel> panel;
};

}  // namespace engine
