// The settings panel's widgets, built from engine UI components, and what each of them changes.
#include "engine/app/SettingsPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr Color kWindow{0.10f, 0.13f, 0.10f, 1.0f};
constexpr Color kControl{0.27f, 0.36f, 0.20f, 1.0f};
constexpr Color kTrack{0.05f, 0.06f, 0.05f, 1.0f};
constexpr Color kFill{0.55f, 0.78f, 0.32f, 1.0f};
constexpr Color kInk{0.96f, 0.92f, 0.80f, 1.0f};
constexpr Color kDimInk{0.75f, 0.72f, 0.62f, 1.0f};

/// A UI object under `parent`, anchored at `anchor` with its pivot there, offset and sized in canvas units.
Object& Rect(World& world, const char* name, Transform& parent, Vector2 anchor, Vector2 position,
             Vector2 size) {
    // The world creates the object under `parent`; the helpers below rely on the RectTransform
    // added here.
    Object& object = *world.CreateObject(name, &parent);
    auto* rect = object.AddComponent<RectTransform>();
    // With the pivot on the anchor, `position` is the gap between matching points of object and
    // parent. Anchor (0.5, 1) with position (0, -18) puts the object's top edge 18 units below the
    // parent's top.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

/// Stretches the object over its parent's rectangle.
void Fill(Object& object) {
    // Needs an object made by Rect. The anchored position is left as it is, so callers create the
    // object with a zero offset.
    auto* rect = object.GetComponent<RectTransform>();
    rect->anchorMin = Vector2(0);
    rect->anchorMax = Vector2(1);
    rect->sizeDelta = Vector2(0);
}

UiImage& Image(Object& object, const Color& colour, const char* sprite = "") {
    auto* image = object.AddComponent<UiImage>();
    image->color = colour;
    image->sprite = sprite;
    return *image;
}

// The label fills its parent, so `alignment` places the text within the parent's rectangle.
UiText& Text(World& world, Transform& parent, const std::string& text, int size, TextAnchor alignment,
             const Color& colour) {
    Object& label = Rect(world, "Label", parent, Vector2(0.5f), Vector2(0), Vector2(0));
    Fill(label);
    auto* ui = label.AddComponent<UiText>();
    ui->text = text;
    ui->fontSize = size;
    ui->alignment = alignment;
    ui->color = colour;
    // Keeps the label from catching the pointer in place of the button beneath it.
    ui->raycastTarget = false;
    return *ui;
}

/// A rounded button with a centred label; returns the label.
UiText& ButtonWithLabel(World& world, Transform& parent, const char* name, Vector2 position, Vector2 size,
                        std::function<void()> click) {
    Object& object = Rect(world, name, parent, Vector2(0.5f), position, size);
    Image(object, kControl, "roundedRect");
    object.AddComponent<Button>()->onClick.AddListener(std::move(click));
    // Starts empty; Refresh writes the text of the setting buttons, and Build sets the one for
    // Close.
    return Text(world, object.transform(), "", 22, TextAnchor::MiddleCenter, kInk);
}

/// The row's caption on the left half of the window.
void Caption(World& world, Transform& window, const char* text, float y) {
    // Covers x -260 to -20 from the window's centre, and the 280 wide buttons centred on 120 begin
    // at -20, so the two columns meet without overlapping.
    Object& row = Rect(world, "Caption", window, Vector2(0.5f), Vector2(-140, y), Vector2(240, 52));
    Text(world, row.transform(), text, 22, TextAnchor::MiddleLeft, kDimInk);
}

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

}  // namespace

// The panel outlives scene loads, so one instance serves the whole run. The settings have to be
// copied in before Build, which ends by showing them.
SettingsPanel& SettingsPanel::Create(World& world, const UserSettings& settings) {
    Object& root = *world.CreateObject("SettingsPanel");
    world.DontDestroyOnLoad(&root);
    auto* panel = root.AddComponent<SettingsPanel>();
    panel->settings_ = settings;
    panel->Build();
    return *panel;
}

// Creates the widgets and keeps handles to those that Refresh rewrites. The click handlers capture
// `this` and go through Change or Close.
void SettingsPanel::Build() {
    World& world = *object().world();
    auto* canvas = object().AddComponent<Canvas>();
    // Above the HUD, the screens and the ad and tutorial overlays.
    canvas->sortingOrder = 1000;
    canvas_ = canvas;
    Transform& root = transform();

    Object& dim = Rect(world, "Dim", root, Vector2(0.5f), Vector2(0), Vector2(0));
    Fill(dim);
    Image(dim, Color(0.0f, 0.0f, 0.0f, 0.55f));

    // The four rows sit 70 apart, at y 105, 35, -35 and -105. The Close button reaches down to
    // -213, inside the window's lower edge at -235.
    Object& window = Rect(world, "Window", root, Vector2(0.5f), Vector2(0), Vector2(620, 470));
    Image(window, kWindow, "roundedRect");
    Transform& w = window.transform();
    Object& title = Rect(world, "Title", w, Vector2(0.5f, 1.0f), Vector2(0, -18), Vector2(560, 50));
    Text(world, title.transform(), "SETTINGS", 34, TextAnchor::MiddleCenter, kInk);
    Object& hint = Rect(world, "Hint", w, Vector2(0.5f, 1.0f), Vector2(0, -64), Vector2(560, 24));
    Text(world, hint.transform(), "F10 or Esc opens and closes this panel", 15, TextAnchor::MiddleCenter,
         kDimInk);

    Caption(world, w, "VOLUME", 105);
    // The track ends short of the percentage, so that the knob at full volume leaves the number readable.
    Object& track = Rect(world, "Volume", w, Vector2(0.5f), Vector2(105, 105), Vector2(210, 22));
    Image(track, kTrack, "roundedRect");
    auto* slider = track.AddComponent<Slider>();
    Object& fill = Rect(world, "Fill", track.transform(), Vector2(0.5f), Vector2(0), Vector2(0));
    Fill(fill);
    // Fill and knob let the pointer through to the track, which carries the Slider.
    Image(fill, kFill, "roundedRect").raycastTarget = false;
    Object& handle = Rect(world, "Handle", track.transform(), Vector2(0.5f), Vector2(0), Vector2(34, 34));
    // Both anchors on one point keep the knob at its own 34 by 34 size instead of stretching it
    // with the track.
    handle.GetComponent<RectTransform>()->anchorMin = Vector2(0.0f, 0.5f);
    handle.GetComponent<RectTransform>()->anchorMax = Vector2(0.0f, 0.5f);
    Image(handle, kInk, "circle").raycastTarget = false;
    slider->fillRect = fill.GetComponent<RectTransform>();
    slider->handleRect = handle.GetComponent<RectTransform>();
    slider->onValueChanged.AddListener(
        [this](float value) { Change([value](UserSettings& s) { s.masterVolume = value; }); });
    volume_ = slider;
    // Covers x 238 to 298. The track ends at 210, and a knob centred there reaches 227.
    Object& percent = Rect(world, "Percent", w, Vector2(0.5f), Vector2(268, 105), Vector2(60, 40));
    volumeText_ = &Text(world, percent.transform(), "", 18, TextAnchor::MiddleRight, kDimInk);

    Caption(world, w, "FULLSCREEN", 35);
    fullscreenText_ = &ButtonWithLabel(world, w, "Fullscreen", Vector2(120, 35), Vector2(280, 52), [this] {
        Change([](UserSettings& s) { s.fullscreen = !s.fullscreen; });
    });
    Caption(world, w, "GRAPHICS", -35);
    qualityText_ = &ButtonWithLabel(world, w, "Quality", Vector2(120, -35), Vector2(280, 52), [this] {
        Change([](UserSettings& s) {
            // Steps 0, 1, 2 and back to 0, so the 3 must match the number of GraphicsQuality
            // values.
            s.quality = static_cast<GraphicsQuality>((static_cast<int>(s.quality) + 1) % 3);
        });
    });
    Caption(world, w, "SHADOWS", -105);
    shadowsText_ = &ButtonWithLabel(world, w, "Shadows", Vector2(120, -105), Vector2(280, 52),
                                    [this] { Change([](UserSettings& s) { s.shadows = !s.shadows; }); });
    ButtonWithLabel(world, w, "Close", Vector2(0, -185), Vector2(220, 56), [this] { Close(); }).text =
        "CLOSE";

    // Fills in the labels that were created empty.
    Refresh();
    // Hiding disables the canvas and not the object, so Update still runs and can hear the key
    // that opens the panel.
    canvas->SetEnabled(false);
}

// Copies settings_ into the widgets, skipping those whose handle no longer resolves. Percentages
// are rounded: 0.678 shows as 68%, where a plain cast would give 67%.
void SettingsPanel::Refresh() {
    // Setting the value with notification would call the slider's listener, which calls Change,
    // which comes back here.
    if (Slider* slider = volume_.get()) slider->SetValueWithoutNotify(settings_.masterVolume);
    if (UiText* text = volumeText_.get())
        text->text = std::to_string(static_cast<int>(std::lround(settings_.masterVolume * 100))) + "%";
    if (UiText* text = fullscreenText_.get()) text->text = OnOff(settings_.fullscreen);
    if (UiText* text = qualityText_.get()) {
        text->text = std::string(QualityName(settings_.quality)) + " - " +
                     std::to_string(static_cast<int>(DrawDistance(settings_.quality))) + " m";
    }
    if (UiText* text = shadowsText_.get()) text->text = OnOff(settings_.shadows);
}

// Each edit made in the panel passes through here. The widgets are updated before `changed` is
// called, so its receiver gets settings that match what is shown. `changed` may be left unset.
void SettingsPanel::Change(const std::function<void(UserSettings&)>& edit) {
    edit(settings_);
    Refresh();
    if (changed) changed(settings_);
}

// One test for both keys, so pressing them in the same frame toggles once.
void SettingsPanel::Update() {
    if (Input::GetKeyDown(KeyCode::F10) || Input::GetKeyDown(KeyCode::Escape)) Toggle();
}

bool SettingsPanel::IsOpen() const {
    const Canvas* canvas = canvas_.get();
    return canvas && canvas->enabled();
}

void SettingsPanel::Open() {
    Canvas* canvas = canvas_.get();
    // Opening twice must do nothing: the second call would save the paused time scale of 0, and
    // Close would then leave the game stopped.
    if (!canvas || canvas->enabled()) return;
    timeScaleBefore_ = Time::timeScale();
    Time::SetTimeScale(0);
    Refresh();
    canvas->SetEnabled(true);
}

// With a saved scale of 1, closing turns 0 back into 1, but a scale of 0.5 set meanwhile stays.
// `closed` runs last, when IsOpen is already false, and is not called if the panel was not open.
void SettingsPanel::Close() {
    Canvas* canvas = canvas_.get();
    if (!canvas || !canvas->enabled()) return;
    canvas->SetEnabled(false);
    // Game code that changed the time scale meanwhile (a scene load, the pause screen) keeps its say.
    if (Time::timeScale() == 0) Time::SetTimeScale(timeScaleBefore_);
    if (closed) closed(settings_);
}

void SettingsPanel::Toggle() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

// The names given here are what buttons and the script's `call` command use, as in "call
// SettingsPanel/SettingsPanel.Open".
void SettingsPanel::Reflect(TypeBuilder<SettingsPanel>& t) {
    t.Method("Open", &SettingsPanel::Open)
        .Method("Close", &SettingsPanel::Close)
        .Method("Toggle", &SettingsPanel::Toggle);
}

QUEN_REGISTER(SettingsPanel, Behaviour);

}  // namespace engine
