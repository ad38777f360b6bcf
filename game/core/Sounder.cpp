// Sounder: building the pool, choosing a source, asking what plays.
#include "game/core/Sounder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/StaticData.h"

#include <algorithm>

namespace game {
// Plays sounds by name on a pool of audio sources held by child objects. Awake publishes Instance
// and calls Refresh, which fills sources from the existing children or builds new ones. Play and
// IsPlaying both resolve names through FindClip, so a clip must be in StaticData::Audio before it
// can be heard.
void Sounder::Awake() {
    Instance = this;
    Refresh();
}

void Sounder::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void Sounder::Refresh() {
    engine::Transform& pool = transform();
    // With a matching child count nothing is created or destroyed; only the list of handles is
    // collected anew.
    if (static_cast<int64_t>(pool.childCount()) == SourcesCount) {
        sources.clear();
        for (engine::AudioSource* source : object().GetComponentsInChildren<engine::AudioSource>()) {
            sources.emplace_back(source);
        }
        return;
    }
    // The loop below ends when the child count reaches 0, so each child has to be gone before the
    // next test; hence the immediate destruction.
    engine::World& world = *object().world();
    while (pool.childCount() > 0) world.DestroyImmediate(&pool.GetChild(pool.childCount() - 1)->object());
    // A negative count is raised to 0 first, since the cast to size_t would turn it into a huge
    // size.
    sources.assign(static_cast<size_t>(std::max(SourcesCount, 0)), {});
    for (int32_t i = 0; i < SourcesCount; ++i) {
        engine::Object* holder = world.CreateObject("Source" + std::to_string(i + 1), &pool);
        holder->transform().SetLocalPosition(engine::Vector3(0));
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // A looping source would keep playing and not become free for another sound.
        source->loop = false;
        sources[static_cast<size_t>(i)] = source;
    }
}

void Sounder::Play(const std::string& name) {
    Play(name, 1.0f);
}

void Sounder::Play(const std::string& name, float volume) {
    const engine::AudioClip* clip = FindClip(name);
    if (!clip || sources.empty()) return;
    engine::AudioSource* chosen = nullptr;
    for (const auto& source : sources) {
        if (source && !source->isPlaying()) {
            chosen = source.get();
            break;
        }
    }
    if (!chosen)
        chosen =
            sources[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sources.size())))].get();
    if (!chosen) return;
    // The source keeps the clip's name, which is what IsPlaying compares.
    chosen->clip = clip->name;
    chosen->volume = volume;
    chosen->Play();
}

bool Sounder::IsPlaying(const std::string& name) const {
    const engine::AudioClip* clip = FindClip(name);
    if (!clip) return false;
    for (const auto& source : sources) {
        if (source && source->clip == clip->name && source->isPlaying()) return true;
    }
    return false;
}

// A const lookup that still records missing names, which is why reportedMissing_ is mutable;
// insert reports true only the first time a name is added.
const engine::AudioClip* Sounder::FindClip(const std::string& name) const {
    const auto it = StaticData::Audio.find(name);
    if (it != StaticData::Audio.end()) return it->second;
    // Once per name: callers such as the attack sound ask every frame.
    if (reportedMissing_.insert(name).second)
        engine::Log::Error("Sounder: there is no sound \"" + name + "\"");
    return nullptr;
}

void Sounder::PlayButtonSound() {
    Play("BtnDown", 1.0f);
}

void Sounder::Reflect(engine::TypeBuilder<Sounder>& t) {
    t.Field("SourcesCount", &Sounder::SourcesCount).Field("sources", &Sounder::sources);
    t.Method("Refresh", &Sounder::Refresh);
    // Play is overloaded, so the cast selects the version that takes only a name.
    t.Method("Play", static_cast<void (Sounder::*)(const std::string&)>(&Sounder::Play));
    t.Method("PlayButtonSound", &Sounder::PlayButtonSound);
}

QUEN_REGISTER(Sounder, engine::Behaviour);

}  // namespace game
