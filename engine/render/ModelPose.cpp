// Procedural channel evaluation and weighted blending of clip poses.
#include "engine/render/ModelPose.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turns weighted clip samples into one model-space matrix per part. The constructor sizes the
// per-part buffers, caches each part's rest rotation and evaluates an empty sample list, so the
// rest pose is there from the start. Evaluate then takes one sample at a time: ApplyClip
// overwrites the clip buffers, and their content is added to the blended buffers before the next
// sample reuses them. A last pass normalises the sums, puts them on top of the rest pose and
// chains each part to its parent.
float WrapTime(ClipWrap wrap, float normalizedTime) {
    // Using floor also wraps negative times: 2.25 gives 0.25 and -0.25 gives 0.75. Exactly 1.0
    // returns to 0, where a clamped clip holds its last pose.
    if (wrap == ClipWrap::Loop) return normalizedTime - std::floor(normalizedTime);
    return std::clamp(normalizedTime, 0.0f, 1.0f);
}

float Wave(const PoseChannel& channel, float t) {
    const float s = std::sin(glm::two_pi<float>() * channel.cycles * t + glm::radians(channel.phase));
    return channel.wave == PoseWave::Bounce ? std::abs(s) : s;
}

// Eased in, as a body tips slowly at first and then drops.
float FallProgress(const PoseChannel& channel, float t) {
    // With start 0.2 and end 0.6, t = 0.4 gives u = 0.5 and a result of 0.25. Past the end it
    // stays at 1, so the body stays down.
    const float u = std::clamp((t - channel.start) / (channel.end - channel.start), 0.0f, 1.0f);
    return u * u;
}

// The engine's Euler convention: roll (z) first, then pitch (x, positive tips the nose down), then
// heading (y).
glm::quat RotationFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

}  // namespace

ModelPose::ModelPose(const ModelDefinition& model)
    : model_(&model),
      clipRotations_(model.parts.size()),
      clipOffsets_(model.parts.size()),
      blendedRotations_(model.parts.size()),
      blendedOffsets_(model.parts.size()),
      matrices_(model.parts.size()) {
    restRotations_.reserve(model.parts.size());
    for (const ModelPart& part : model.parts) restRotations_.push_back(RotationFromEuler(part.rotation));
    // Must come after the rest rotations are filled, because Evaluate reads them.
    Evaluate({});
}

std::span<const glm::mat4> ModelPose::Evaluate(std::span<const ClipSample> samples) {
    float totalWeight = 0.0f;
    for (const ClipSample& sample : samples) {
        if (model_->FindClip(sample.clip) >= 0) totalWeight += std::max(0.0f, sample.weight);
    }
    // Weights 1.5 and 0.5 total 2, so they become 0.75 and 0.25 and the rest pose gets nothing. A
    // lone weight of 0.25 stays as it is and leaves 0.75 to the rest pose.
    const float scale = totalWeight > 1.0f ? 1.0f / totalWeight : 1.0f;
    const float restWeight = 1.0f - std::min(totalWeight, 1.0f);

    // The rest pose is the identity delta, so seeding w with its weight blends it in. Its offset
    // is zero and needs no share.
    std::fill(blendedRotations_.begin(), blendedRotations_.end(), glm::quat(restWeight, 0, 0, 0));
    std::fill(blendedOffsets_.begin(), blendedOffsets_.end(), glm::vec3(0.0f));
    for (const ClipSample& sample : samples) {
        const int clip = model_->FindClip(sample.clip);
        const float weight = std::max(0.0f, sample.weight) * scale;
        if (clip < 0 || weight <= 0.0f) continue;
        ApplyClip(model_->clips[static_cast<std::size_t>(clip)], sample.normalizedTime);
        for (std::size_t i = 0; i < matrices_.size(); ++i) {
            // Keep every rotation on the identity's side of the sphere so the sum does not cancel out.
            const glm::quat q = clipRotations_[i].w < 0.0f ? -clipRotations_[i] : clipRotations_[i];
            blendedRotations_[i] += q * weight;
            blendedOffsets_[i] += clipOffsets_[i] * weight;
        }
    }

    for (std::size_t i = 0; i < matrices_.size(); ++i) {
        const ModelPart& part = model_->parts[i];
        const glm::quat delta = glm::normalize(blendedRotations_[i]);
        glm::mat4 local = glm::translate(glm::mat4(1.0f), part.position + blendedOffsets_[i]);
        local *= glm::mat4_cast(restRotations_[i] * delta);
        // Reads the parent's matrix from this same pass, so a parent must come before its children
        // in the parts list.
        matrices_[i] =
            part.parentIndex >= 0 ? matrices_[static_cast<std::size_t>(part.parentIndex)] * local : local;
    }
    return matrices_;
}

void ModelPose::ApplyClip(const ModelClip& clip, float normalizedTime) {
    const float t = WrapTime(clip.wrap, normalizedTime);
    std::fill(clipRotations_.begin(), clipRotations_.end(), glm::quat(1, 0, 0, 0));
    std::fill(clipOffsets_.begin(), clipOffsets_.end(), glm::vec3(0.0f));
    for (const PoseChannel& channel : clip.channels) {
        const auto part = static_cast<std::size_t>(channel.part);
        switch (channel.type) {
            case PoseChannelType::Rotate: {
                const float degrees = channel.bias + channel.amplitude * Wave(channel, t);
                // Multiplying on the right makes a later channel turn about axes already turned by
                // earlier ones, so channel order matters for rotations. Offsets simply add up.
                clipRotations_[part] =
                    clipRotations_[part] * glm::angleAxis(glm::radians(degrees), channel.axis);
                break;
            }
            case PoseChannelType::Move:
                clipOffsets_[part] += channel.axis * (channel.bias + channel.amplitude * Wave(channel, t));
                break;
            case PoseChannelType::Fall: {
                const float degrees = channel.angle * FallProgress(channel, t);
                clipRotations_[part] =
                    clipRotations_[part] * glm::angleAxis(glm::radians(degrees), channel.axis);
                break;
            }
        }
    }
}

}  // namespace engine
