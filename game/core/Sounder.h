// The sound pool: a fixed set of audio sources that play one-shot sounds by clip name.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace game {

/// One per scene, reached through Instance. Clips come from StaticData::Audio; a free source always
/// wins (lowest index first), and when all play a random one is cut off. At most SourcesCount
/// sounds play at once.
class Sounder : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    /// Adopts the pool object's children when there are exactly SourcesCount of them, else rebuilds them.
    void Refresh();
    void Play(const std::string& name);
    /// Plays the clip once at `volume` (0-1). An unknown name is an error line and plays nothing.
    void Play(const std::string& name, float volume);
    /// Whether a pool source is playing that clip now.
    bool IsPlaying(const std::string& name) const;
    /// Bound to UI buttons in the scene.
    void PlayButtonSound();

    static void Reflect(engine::TypeBuilder<Sounder>& t);

    static inline engine::Handle<Sounder> Instance;

    /// Number of pooled sources, at least 1. Default 5.
    int32_t SourcesCount = 5;
    /// The pool, in the order of the pool object's children.
    std::vector<engine::Handle<engine::AudioSource>> sources;

private:
    /// The clip of the table, or nullptr with an error line (the first time for each name).
    const engine::AudioClip* FindClip(const std::string& name) const;

    mutable std::set<std::string> reportedMissing_;
};

}  // namespace game
