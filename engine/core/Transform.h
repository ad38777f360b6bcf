// Position, rotation and scale of an object, and its place in the hierarchy.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Space { Self, World };

/// Every object has exactly one, its first component. Euler angles are degrees in [0, 360).
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    // A root's pose is its own, read in place (most reads in a frame are of roots).
    Vector3 position() const { return parent_ ? ParentedPosition() : localPosition_; }
    void SetPosition(const Vector3& p);
    Quaternion rotation() const { return parent_ ? ParentedRotation() : localRotation_; }
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuat(degrees)); }
    /// Product of the scales up the hierarchy (ignores rotation between levels).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * kForward; }
    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }

    void Translate(const Vector3& v, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    /// Turns forward towards the target's position, keeping `worldUp` up.
    void LookAt(const Vector3& target, const Vector3& worldUp = kUp);
    void LookAt(const Transform& target, const Vector3& worldUp = kUp) { LookAt(target.position(), worldUp); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }
    Matrix4 localToWorldMatrix() const;

    Transform* parent() const { return parent_; }
    /// Re-parents (nullptr: to the root). With worldPositionStays the object keeps its world pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    /// A descendant by name or slash path ("Body/Head"), inactive ones included.
    Transform* Find(const std::string& path) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    Transform* root();
    bool IsChildOf(const Transform& other) const;

    /// Grows on every write to this transform or an ancestor's; lets systems notice teleports. It is the
    /// sum of the write counts up the chain, so the difference between the versions of a transform and
    /// an ancestor changes only with writes between the two. Reading it again before any transform is
    /// written costs no walk up the chain (physics reads it several times per body per step). A root's
    /// is its own count, read in place.
    uint64_t version() const { return parent_ ? ChainVersion() : localVersion_; }

private:
    friend class World;
    void Touch();
    void Unlink();
    uint64_t ChainVersion() const;
    Vector3 ParentedPosition() const;
    Quaternion ParentedRotation() const;

    // What every step reads first (the version, then the pose) comes first, next to the component's own
    // fields, so that it shares their cache lines.
    Transform* parent_ = nullptr;
    uint64_t localVersion_ = 0;
    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    /// version() as last worked out, and the count of transform writes (all of them) at that time.
    mutable uint64_t cachedVersion_ = 0;
    mutable uint64_t cachedAtWrite_ = 0;
    std::vector<Transform*> children_;
};

}  // namespace engine
