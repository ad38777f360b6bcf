// Transform hierarchy and pose maths.
#include "engine/core/Transform.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

// Every write to any transform, counted from 1: a cache stamped 0 is never current.
uint64_t gTransformWrites = 1;

}  // namespace

// The copy takes over the local pose alone. Parent, children and version counters keep their
// defaults, so a copied transform is an unlinked root until SetParent places it.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Rotate multiplies onto the stored value again and again. Normalising on every write keeps
    // rounding errors from building up, and mat4_cast needs a unit quaternion.
    localRotation_ = glm::normalize(q);
    Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

Matrix4 Transform::localToWorldMatrix() const {
    // The rightmost factor acts first: scale, then rotation, then translation. With scale 2 and
    // position (1, 0, 0), the local point (1, 0, 0) lands at (3, 0, 0).
    Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Needs a parent: position() calls it only when there is one.
Vector3 Transform::ParentedPosition() const {
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::ParentedRotation() const {
    return glm::normalize(parent_->rotation() * localRotation_);
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left to solve for
    // local.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(world, 1));
}

void Transform::Translate(const Vector3& v, Space relativeTo) {
    // TransformDirection rotates without scaling, so a Self move covers the length of v in world
    // units whatever the object's scale.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = EulerToQuat(eulerDegrees);
    if (relativeTo == Space::Self) {
        // A delta on the right turns about the object's own axes; on the left, as below, about the
        // world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (SqrMagnitude(direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::Unlink() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    // The chain is shorter now: versions below here change.
    ++gTransformWrites;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // no cycles
    // The world pose has to be read before Unlink, while the old parent chain still defines it.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Unlink();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        // Division by the parent's size, with its sign put back: world scale 6 under parent scale
        // -2 gives 6 / 2 * -1 = -3. The lower bound avoids dividing by zero.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
    }
    Touch();
    // Activity depends on the new parent. For a live object this can run Awake, OnEnable or
    // OnDisable before SetParent returns.
    World::RefreshActive(object());
}

Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->object().name != head) continue;
        if (slash == std::string::npos) return child;
        // A failed search below one child goes on to the next of the same name, so with two
        // children called "Body" the one that has a "Head" is found.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after the removal, and one past the end means last: moving A to 1 in
    // A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

uint64_t Transform::ChainVersion() const {
    if (cachedAtWrite_ != gTransformWrites) {
        // The parent's version() may recurse, and each level with a parent refreshes its own cache
        // on the way. Own count 3 under a root at 5 gives 8.
        cachedVersion_ = localVersion_ + parent_->version();
        cachedAtWrite_ = gTransformWrites;
    }
    return cachedVersion_;
}

void Transform::Touch() {
    // The own count feeds the version sums of this transform and its descendants; the global one
    // outdates every cached sum.
    ++localVersion_;
    ++gTransformWrites;
}

}  // namespace engine
