// Reflection of sky settings and their translation into the renderer's environment.
#include "engine/render/SkySettings.h"

#include "engine/core/Time.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Registers sky components with the renderer while they are enabled and translates their fields
// into the SceneEnvironment a frame is drawn with. Environment reads the fields anew on each call,
// so a changed value shows up in the next result. DefaultEnvironment sends an untouched instance
// through the same translation, which keeps the limits on fog and clouds the same with and without
// a component.
void SkySettings::OnEnable() {
    RenderRegistry::Enlist(*this);
}
void SkySettings::OnDisable() {
    RenderRegistry::Delist(*this);
}

SceneEnvironment SkySettings::Environment(float drawDistance) const {
    SceneEnvironment environment;
    environment.sky.top = glm::vec3(skyTop);
    environment.sky.horizon = glm::vec3(skyHorizon);
    environment.sky.curve = skyCurve;
    environment.fog.enabled = fog;
    // Alpha serves only as a switch: at 0 or below, matchSky is set and the horizon colour fills
    // in as the plain fog colour.
    environment.fog.colour = fogColor.a > 0.0f ? glm::vec3(fogColor) : glm::vec3(skyHorizon);
    environment.fog.matchSky = fogColor.a <= 0.0f;
    environment.fog.end = std::min(fogEnd, drawDistance);
    // Keeps a ramp of at least 40% of the end distance. With the default fog and a draw distance
    // of 200, end becomes 200 and start min(150, 120) = 120.
    environment.fog.start = std::min(fogStart, environment.fog.end * 0.6f);
    environment.fog.baseHeight = fogBaseHeight;
    environment.fog.thinningHeight = std::max(fogThinningHeight, 0.0f);
    environment.light.direction = sunDirection;
    // A zero vector cannot be normalised, so towardSun then keeps the value it was constructed
    // with.
    if (glm::length(sunDirection) > 0.0f) environment.sky.towardSun = -glm::normalize(sunDirection);
    environment.sky.sunColour = glm::vec3(sunColor);
    // The default 1.8 degrees gives about 0.9995. A cosine of 1 is the sky shader's sign for no
    // sun.
    environment.sky.sunDiscCosine = sunSize > 0.0f ? std::cos(glm::radians(sunSize)) : 1.0f;
    environment.sky.cloudCover = std::clamp(cloudCover, 0.0f, 1.0f);
    environment.sky.cloudColour = glm::vec3(cloudColor);
    // Unscaled, so the sky keeps moving behind a paused game and the menus.
    environment.sky.cloudOffset = cloudWind * static_cast<float>(Time::unscaledTime());
    environment.light.colour = glm::vec3(sunColor);
    environment.light.intensity = sunIntensity;
    environment.light.ambient = glm::vec3(ambient);
    return environment;
}

SceneEnvironment DefaultEnvironment(float drawDistance) {
    // Built on the first call and reused; results differ only by draw distance and by the clock
    // that moves the clouds.
    static const SkySettings defaults;
    return defaults.Environment(drawDistance);
}

void SkySettings::Reflect(TypeBuilder<SkySettings>& t) {
    t.Field("skyTop", &SkySettings::skyTop).Field("skyHorizon", &SkySettings::skyHorizon);
    t.Field("skyCurve", &SkySettings::skyCurve).Field("fog", &SkySettings::fog);
    t.Field("fogColor", &SkySettings::fogColor).Field("fogStart", &SkySettings::fogStart);
    t.Field("fogEnd", &SkySettings::fogEnd).Field("sunDirection", &SkySettings::sunDirection);
    t.Field("sunColor", &SkySettings::sunColor).Field("sunIntensity", &SkySettings::sunIntensity);
    t.Field("ambient", &SkySettings::ambient).Field("fogBaseHeight", &SkySettings::fogBaseHeight);
    t.Field("fogThinningHeight", &SkySettings::fogThinningHeight).Field("sunSize", &SkySettings::sunSize);
    t.Field("cloudCover", &SkySettings::cloudCover).Field("cloudColor", &SkySettings::cloudColor);
    t.Field("cloudWind", &SkySettings::cloudWind);
}

QUEN_REGISTER(SkySettings, Behaviour);

}  // namespace engine
