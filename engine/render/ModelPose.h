// Poses a procedural model from weighted clip samples: one matrix per part.
#pragma once

#include "engine/render/ModelDefinition.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// One playing clip as the animation system reports it.
struct ClipSample {
    std::string_view clip;
    /// Time divided by the clip's length; wrapped (loop) or clamped (once, clamp) to 0-1 here.
    float normalizedTime = 0.0f;
    /// Blend weight, 0-1. Weights that add up to less than 1 leave the rest to the rest pose; more than 1
    /// are scaled down to a total of 1.
    float weight = 1.0f;
};

/// Evaluates a model's pose channels and blends the clips by weight: per part, offsets are averaged and
/// rotations normalised-lerped, both against the rest pose. Keeps its buffers between calls, so posing
/// every frame does not allocate. The model must outlive the pose.
class ModelPose {
public:
    explicit ModelPose(const ModelDefinition& model);

    /// Computes every part's matrix in model space (the object's frame), indexed like the model's parts.
    /// Samples naming a clip the model lacks are skipped.
    std::span<const glm::mat4> Evaluate(std::span<const ClipSample> samples);
    /// The matrices of the last Evaluate (the rest pose before the first).
    std::span<const glm::mat4> Matrices() const { return matrices_; }

private:
    void ApplyClip(const ModelClip& clip, float normalizedTime);

    const ModelDefinition* model_;
    std::vector<glm::quat> restRotations_;
    /// Per part, what the clip being evaluated does to it.
    std::vector<glm::quat> clipRotations_;
    std::vector<glm::vec3> clipOffsets_;
    /// Per part, the weighted sums over all clips.
    std::vector<glm::quat> blendedRotations_;
    std::vector<glm::vec3> blendedOffsets_;
    std::vector<glm::mat4> matrices_;
};

}  // namespace engine
