// The frame loop, object lifecycle, scene loading and templates.
#include "engine/core/World.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <tuple>

namespace engine {

/// Fixed steps in one frame at most: one second of game time at the default step.
constexpr int kMaxFixedStepsPerFrame = 50;

namespace {
// The world that Current() returns. Each world remembers the one before it and puts it back when
// destroyed, so nested worlds must end in the reverse order of their creation.
World* gCurrent = nullptr;
/// How many entries ahead the per-frame passes ask for memory: enough to cover a load's wait with the
/// work of the calls between.
constexpr size_t kPrefetchAhead = 8;
/// Cache lines of a behaviour a pass asks for: its own fields lie right after the base's, and a busy
/// behaviour's per-frame fields (an animal's) fill the next two lines.
constexpr size_t kBehaviourHotBytes = 3 * kCacheLineBytes;
}  // namespace

// previous_ is initialised before the body overwrites gCurrent.
World::World() : previous_(gCurrent) {
    gCurrent = this;
}

uint32_t NextSystemSlot() {
    // One counter for the process, shared by all worlds. The atomic increment gives every caller
    // its own number, starting at 0, even across threads.
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1);
}

World::~World() {
    // Tear down without hooks: the process (or test) is done with this world.
    for (auto& o : objects_) {
        // With live_ cleared on every object first, DestroyNow and ComponentAdded ignore them and
        // RefreshActive takes its branch without hooks.
        if (o) o->live_ = false;
    }
    objects_.clear();
    templates_.clear();
    systems_.clear();
    gCurrent = previous_;
}

World& World::Current() {
    assert(gCurrent && "no current world");
    return *gCurrent;
}

// For callers that may run without a world, where Current() would assert.
World* World::CurrentOrNull() {
    return gCurrent;
}

// ---------------------------------------------------------------- frame

template <class Fn>
void World::ForEachStarted(FrameHook hook, Fn&& fn) {
    const std::vector<uint32_t>& list = hookLists_[static_cast<size_t>(hook)];
    // Behaviours added during the pass wait for the next one; a scene loaded by a hook may shrink the lists.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // Every listed index is in behaviours_: both change together, only when a behaviour is added and
        // in Compact. Nothing before the hook call below changes the list.
        const size_t listed = list.size();
        // Looks k up by its place in the hook list. Places past the end give null, so the
        // look-ahead needs no bounds checks of its own near the end of the list.
        const auto at = [&](size_t k) {
            assert(k >= listed || list[k] < behaviours_.size());
            return k < listed ? behaviours_[list[k]] : nullptr;
        };
        // Behaviours, their objects and transforms lie apart in memory: ask for them a few turns ahead, each
        // once the one that holds its address has had time to come.
        if (const Behaviour* ahead = at(i + kPrefetchAhead)) PrefetchLines(ahead, kBehaviourHotBytes);
        // With a look-ahead of 8, the behaviour is requested 8 turns early, its object 4 and its
        // transform 2. Each request reads a pointer out of the memory requested before it.
        if (const Behaviour* near = at(i + kPrefetchAhead / 2)) Prefetch(&near->object_->activeInHierarchy_);
        // Nearly every hook works on its transform: its parent, version and pose may span two lines.
        if (const Behaviour* next = at(i + kPrefetchAhead / 4)) {
            const Transform& t = *next->object_->transform_;
            Prefetch(&t.parent_);
            Prefetch(&t.localScale_);
        }
        Behaviour* b = at(i);
        // Tested at the moment of the call, so a behaviour that an earlier hook disabled is
        // skipped in this same pass. One destroyed during the pass shows up as a null slot.
        if (b && b->started_ && b->enabled_ && b->object_->activeInHierarchy_) fn(*b);
    }
}

void World::ListHooks(Behaviour& b) {
    // The order must match the values of FrameHook, because ForEachStarted picks a list by casting
    // the hook to an index. The assert below checks only the number of entries.
    constexpr std::array<unsigned, 3> kHookBits = {kFixedUpdateHook, kUpdateHook, kLateUpdateHook};
    static_assert(kHookBits.size() == std::tuple_size_v<decltype(hookLists_)>);
    for (size_t h = 0; h < kHookBits.size(); ++h) {
        // Lists hold positions in behaviours_, not pointers, so clearing one slot there removes a
        // behaviour from all three passes at once. AddBehaviour and Compact must set updateIndex_
        // before calling this.
        if (b.hooks_ & kHookBits[h]) hookLists_[h].push_back(static_cast<uint32_t>(b.updateIndex_));
    }
}

template <class Fn>
void World::ForEachSystem(Fn&& fn) {
    // By index: a hook may create another system (a widget's OnEnable does), growing the list.
    for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
}

// Advances the world by one frame. The clock moves first, so every hook sees the new time. Queued
// destroys, a pending scene and the compaction wait until the behaviour passes are over.
void World::Step(float unscaledSeconds) {
    Time::State& time = Time::state();
    time.frameCount += 1;
    time.unscaledDeltaTime = unscaledSeconds;
    time.unscaledTime += unscaledSeconds;
    const float frameDelta = unscaledSeconds * time.timeScale;
    time.deltaTime = frameDelta;
    time.time += frameDelta;

    ForEachSystem([](System& s) { s.DeliverInput(); });

    RunStarts();
    // Time that does not fill a step is carried over: a frame of 0.05 s with a step of 0.02 s runs
    // two steps and leaves 0.01 s for the next frame.
    fixedAccumulator_ += frameDelta;
    // A huge frame (a time scale of 1e30, a frame time of hours) runs a bounded number of steps and
    // lets the rest of its time go, as the windowed app's frame-time clamp does for a stall.
    int fixedSteps = 0;
    // The small tolerance lets a sum that rounding left just under one step still count as a step.
    // The time scale is read again each turn, so a FixedUpdate that sets it to 0 ends the loop.
    while (time.timeScale > 0 && fixedAccumulator_ >= time.fixedDeltaTime - 1e-7) {
        // The count goes up before the step runs: 50 steps run, and a 51st that is due drops the
        // remaining time instead.
        if (++fixedSteps > kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= time.fixedDeltaTime;
        // Hooks and systems in the step read the fixed step as deltaTime. The frame's value is put
        // back before RunStarts, so Start sees that one.
        time.deltaTime = time.fixedDeltaTime;
        ForEachStarted(FrameHook::FixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
        ForEachSystem([&](System& s) { s.FixedStep(time.fixedDeltaTime); });
        time.deltaTime = frameDelta;
        // Behaviours created in this step get their Start before the next step, and so can take
        // part in it.
        RunStarts();
    }
    // While time stands still no part of a step is kept, so after a pause the count begins at
    // zero.
    if (time.timeScale <= 0) fixedAccumulator_ = 0;

    RunStarts();
    ForEachStarted(FrameHook::Update, [](Behaviour& b) { b.Update(); });

    routines_.ResumeDue();
    RunInvokes();
    ForEachSystem([](System& s) { s.AfterUpdate(); });

    ForEachStarted(FrameHook::LateUpdate, [](Behaviour& b) { b.LateUpdate(); });

    FlushDestroys();
    // The name is taken before loading begins, so a LoadScene call made by a hook during the load
    // stays pending for the next frame.
    if (sceneLoadPending()) LoadSceneNow(TakePendingScene());
    ForEachSystem([](System& s) { s.EndOfFrame(); });
    // Closes the gaps that destroyed objects and behaviours left during the frame.
    Compact();
}

void World::RunStarts() {
    // Starts may enable more behaviours; keep going until the queue is empty.
    while (!startQueue_.empty()) {
        std::vector<Behaviour*> batch;
        // Start may queue further behaviours. They go into the emptied queue and form the next
        // batch, so the one being walked does not change.
        batch.swap(startQueue_);
        // Handles are made for the whole batch up front, since one Start may destroy a behaviour
        // that comes later in it.
        std::vector<Handle<Behaviour>> handles(batch.begin(), batch.end());
        for (const Handle<Behaviour>& h : handles) {
            Behaviour* b = h.get();
            if (!b) continue;
            // Cleared even when Start is not run now: a behaviour that is inactive at this point
            // can then be queued again by Activate when it is next enabled.
            b->startQueued_ = false;
            if (b->started_ || !b->object_->live_ || !b->isActiveAndEnabled()) continue;
            // Set before the call, so Start runs once even if it leads back into the start queue.
            b->started_ = true;
            b->Start();
        }
    }
}

void World::RunInvokes() {
    const double now = Time::time();
    const int64_t frame = Time::frameCount();
    // Due calls leave the list before any of them runs, because the methods may themselves call
    // Invoke or CancelInvoke and change invokes_.
    std::vector<PendingInvoke> due;
    std::erase_if(invokes_, [&](const PendingInvoke& inv) {
        if (!inv.token->alive) return true;
        // A call waits at least one frame, whatever its delay: Invoke with 0 seconds in frame 10
        // runs in frame 11.
        if (inv.frame >= frame || now < inv.due) return false;
        due.push_back(inv);
        return true;
    });
    // Earliest due time first; calls due at the same time keep the order in which they were
    // requested.
    std::stable_sort(due.begin(), due.end(),
                     [](const PendingInvoke& a, const PendingInvoke& b) { return a.due < b.due; });
    for (const PendingInvoke& inv : due) {
        // Checked again here, because a call earlier in this batch may have destroyed the target.
        if (!inv.token->alive) continue;
        const TypeInfo* type = inv.target->type();
        const MethodInfo* method = type ? type->FindMethod(inv.method) : nullptr;
        if (!method) {
            Log::Error("Invoke: " + inv.target->object().Path() + " has no method \"" + inv.method + "\"");
            continue;
        }
        std::string error;
        // The callee gets the address of the Component base as a plain pointer, so it has to cast
        // back from Component. The method is called without arguments.
        method->call(static_cast<void*>(static_cast<Component*>(inv.target)), Json(), error);
    }
}

void World::Invoke(Behaviour& target, const std::string& method, float seconds) {
    // The due time is in scaled seconds, so a time scale of 0 holds the call back. The life token
    // lets RunInvokes drop the entry of a dead target without reading the target.
    invokes_.push_back({&target, target.lifeToken(), method, Time::time() + seconds, Time::frameCount()});
}

void World::CancelInvoke(const Behaviour& target, const std::string* method) {
    std::erase_if(invokes_, [&](const PendingInvoke& inv) {
        // A null method matches every pending call of the target.
        return inv.target == &target && (!method || inv.method == *method);
    });
}

bool World::IsInvoking(const Behaviour& target, const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& inv) {
        return inv.target == &target && inv.method == method && inv.token->alive;
    });
}

// ---------------------------------------------------------------- creation and activation

Object* World::CreateObject(const std::string& name, Transform* parent) {
    BuiltObjects built;
    built.push_back(std::make_unique<Object>(name));
    Object* object = built.front().get();
    // The object is not live yet, so linking it only updates its state and runs no hooks. It keeps
    // its local pose under the parent.
    if (parent) object->transform().SetParent(parent, false);
    Commit(std::move(built));
    return object;
}

void World::AddBehaviour(Behaviour& b) {
    b.updateIndex_ = behaviours_.size();
    // Without type information there is no telling which hooks the behaviour has, so it is entered
    // for all of them.
    b.hooks_ = b.type() ? b.type()->hooks : kAllHooks;
    behaviours_.push_back(&b);
    ListHooks(b);
}

void World::Register(Object& object) {
    object.world_ = this;
    object.live_ = true;
    object.layer.live_ = true;
    // The index is the slot the object is about to take, so the caller must append it to objects_
    // right after this call.
    object.objectIndex_ = objects_.size();
    for (const auto& c : object.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) AddBehaviour(*b);
    }
}

// Takes ownership of finished objects and brings them to life. All are registered before the first
// hook runs, so an Awake can already find objects that come later in the batch.
void World::Commit(BuiltObjects built) {
    std::vector<Object*> order;
    order.reserve(built.size());
    for (auto& o : built) {
        Register(*o);
        order.push_back(o.get());
        objects_.push_back(std::move(o));
    }
    // Hierarchy state first, then hooks in hierarchy order, each object's components in order.
    for (Object* o : order) {
        const Transform* parent = o->transform().parent();
        // Reads the parent's finished flag, so a parent must come before its children in the list.
        o->activeInHierarchy_ = o->activeSelf_ && (!parent || parent->object().activeInHierarchy_);
    }
    // An Awake or OnEnable may destroy objects further on in the batch; handles let the loop skip
    // them.
    std::vector<Handle<Object>> handles(order.begin(), order.end());
    for (const Handle<Object>& h : handles) {
        if (Object* o = h.get(); o && o->activeInHierarchy_) Activate(*o);
    }
}

// Can be called again at any time: the flags on each behaviour let only outstanding hooks run.
// Components are walked by index because a hook may add more of them.
void World::Activate(Object& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (!b || !object.activeInHierarchy_) continue;
        // Awake runs once, when the object is first active, even if the behaviour itself is
        // disabled.
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // The state is tested again because Awake may have disabled the behaviour or deactivated
        // the object.
        if (b->enabled_ && !b->enableNotified_ && object.activeInHierarchy_) {
            b->enableNotified_ = true;
            b->OnEnable();
            if (!b->started_ && !b->startQueued_) {
                // Start is left to RunStarts; the flag keeps a behaviour that is switched off and
                // on before then from being queued twice.
                b->startQueued_ = true;
                startQueue_.push_back(b);
            }
        }
    }
}

void World::Deactivate(Object& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
        // OnDisable goes only to behaviours that had OnEnable, so the two stay paired. The flag is
        // cleared before the hook, so a nested call does not repeat it.
        if (!b || !b->enableNotified_) continue;
        b->enableNotified_ = false;
        b->OnDisable();
        routines_.StopAll(b);
    }
}

void World::Propagate(Object& object, bool parentActive) {
    // The object's own flag is never changed here. A child switched on under an inactive parent is
    // inactive, and comes back by itself once the parent does.
    const bool now = parentActive && object.activeSelf_;
    if (now != object.activeInHierarchy_) {
        object.activeInHierarchy_ = now;
        // Hooks run only on a change, and an object's hooks run before those of its children.
        if (object.live_) now ? Activate(object) : Deactivate(object);
    }
    for (size_t i = 0; i < object.transform_->childCount(); ++i) {
        Propagate(object.transform_->GetChild(i)->object(), now);
    }
}

void World::RefreshActive(Object& object) {
    const Transform* parent = object.transform().parent();
    const bool parentActive = !parent || parent->object().activeInHierarchy_;
    if (object.live_ && object.world_) {
        object.world_->Propagate(object, parentActive);
    } else {
        // Detached trees (being built or prototypes) only track state; no hooks run for them.
        const bool now = parentActive && object.activeSelf_;
        object.activeInHierarchy_ = now;
        for (size_t i = 0; i < object.transform_->childCount(); ++i)
            RefreshActive(object.transform_->GetChild(i)->object());
    }
}

void World::ComponentAdded(Component& component) {
    Object& object = component.object();
    // Behaviours of an object still being built are entered later, by Register.
    if (!object.live_) return;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        AddBehaviour(*b);
        // Goes over the whole object, but components that have had their hooks are passed over, so
        // in effect the new one is woken.
        if (object.activeInHierarchy_) Activate(object);
    }
}

void World::BehaviourEnabledChanged(Behaviour& b) {
    // On an inactive object the changed flag is enough: Activate reads it when the object becomes
    // active.
    if (!b.object_->live_ || !b.object_->activeInHierarchy_) return;
    if (b.enabled_) {
        Activate(*b.object_);
    } else if (b.enableNotified_) {
        b.enableNotified_ = false;
        b.OnDisable();
        routines_.StopAll(&b);
    }
}

Object* World::Instantiate(const Object& original, const Vector3& position, const Quaternion& rotation,
                           Transform* parent) {
    BuiltObjects built;
    CloneMap map;
    SceneBuilder::CloneTree(original, built, map);
    Object* root = built.front().get();
    if (parent) root->transform().SetParent(parent, false);
    // The pose is in world space, so it is set after the parent is linked, and before Commit so
    // that Awake already sees it.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    Commit(std::move(built));
    return root;
}

Object* World::Instantiate(const Object& original, Transform* parent) {
    BuiltObjects built;
    CloneMap map;
    SceneBuilder::CloneTree(original, built, map);
    Object* root = built.front().get();
    // The clone keeps its local pose, now relative to the new parent.
    if (parent) root->transform().SetParent(parent, false);
    Commit(std::move(built));
    return root;
}

const Object* World::LoadTemplate(const std::string& name) {
    const auto it = templates_.find(name);
    // Prototypes are kept by name until a scene is unloaded, and the returned pointer lasts as
    // long. A failed load is not remembered, so the next request tries again.
    if (it != templates_.end()) return it->second.front().get();
    BuiltObjects built;
    std::string error;
    if (!SceneBuilder::BuildTemplate(name, *this, built, error)) {
        Log::Error("Template \"" + name + "\" could not be loaded: " + error);
        return nullptr;
    }
    Object* root = built.front().get();
    // The prototype is stored without Commit, so it never becomes live and runs no hooks. Moving
    // the list keeps the objects at their addresses, so root stays valid.
    templates_[name] = std::move(built);
    return root;
}

Object* World::InstantiateTemplate(const std::string& name, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent) {
    const Object* prototype = LoadTemplate(name);
    return prototype ? Instantiate(*prototype, position, rotation, parent) : nullptr;
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* object) {
    if (!object || object->destroyPending_) return;
    // The object stays alive and keeps getting its hooks until FlushDestroys; the flag keeps it
    // from being queued twice.
    object->destroyPending_ = true;
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component) return;
    assert(component != &component->object().transform() && "a transform goes with its object");
    destroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(Object* object) {
    if (object) DestroyNow(*object);
}

void World::DestroyImmediate(Component* component) {
    if (component) DestroyComponentNow(*component);
}

void World::DontDestroyOnLoad(Object* object) {
    // The mark goes on the root because UnloadScene looks at roots alone. Everything under that
    // root is kept with it.
    if (object) object->transform().root()->object().persistent_ = true;
}

void World::FlushDestroys() {
    // Destroys requested by OnDestroy hooks run in the same flush.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        std::vector<Handle<Component>> components;
        // Emptying the queue first lets OnDestroy add to it while this batch is walked; the outer
        // loop then picks the additions up.
        components.swap(destroyComponents_);
        for (const auto& h : components) {
            if (Component* c = h.get()) DestroyComponentNow(*c);
        }
        std::vector<Handle<Object>> objects;
        objects.swap(destroyObjects_);
        for (const auto& h : objects) {
            if (Object* o = h.get()) DestroyNow(*o);
        }
    }
}

void World::DestroyComponentNow(Component& component) {
    Object& object = component.object();
    // Every object needs its transform, so that one goes only with the object.
    if (&component == &object.transform()) return;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->enableNotified_) {
            b->enableNotified_ = false;
            b->OnDisable();
        }
        routines_.StopAll(b);
        // A behaviour that never had Awake gets no OnDestroy either.
        if (b->awoken_) b->OnDestroy();
        if (object.live_ && b->updateIndex_ < behaviours_.size() && behaviours_[b->updateIndex_] == b) {
            // The slot is emptied, not erased: a pass may be under way, and erasing would shift
            // the positions that the hook lists hold.
            behaviours_[b->updateIndex_] = nullptr;
            needsCompact_ = true;
        }
    }
    auto& list = object.components_;
    // Searched after the hooks, which may have changed the component list. Erasing the entry frees
    // the component.
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyNow(Object& object) {
    // Prototypes, objects still being built and those already destroyed end here.
    if (!object.live_) return;
    Handle<Object> self(&object);
    // Children first leave the hierarchy with their parent; hooks run parent first.
    std::vector<Object*> subtree;
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        // Children go on the stack last to first, so they come off in sibling order: a root with A
        // and B is visited as root, A, B.
        for (size_t i = o->transform_->childCount(); i-- > 0;)
            stack.push_back(&o->transform_->GetChild(i)->object());
    }
    for (Object* o : subtree) {
        for (const auto& c : o->components_) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b) continue;
            if (b->enableNotified_) {
                b->enableNotified_ = false;
                b->OnDisable();
            }
            routines_.StopAll(b);
            if (b->awoken_) b->OnDestroy();
        }
    }
    // A hook may have destroyed this same object in a nested call, which has then done the rest of
    // the work.
    if (!self) return;
    // Only the top is cut loose; links inside the subtree go down with it.
    object.transform_->Unlink();
    // The whole subtree is marked dead before any of it is freed, so no handle can still reach a
    // part while others are being destroyed.
    for (Object* o : subtree) {
        o->live_ = false;
        o->MarkDead();
        for (const auto& c : o->components_) {
            c->MarkDead();
            if (auto* b = dynamic_cast<Behaviour*>(c.get());
                b && b->updateIndex_ < behaviours_.size() && behaviours_[b->updateIndex_] == b) {
                behaviours_[b->updateIndex_] = nullptr;
            }
        }
    }
    // Frees the objects but leaves their slots empty, so the stored index of every other object
    // stays right until Compact.
    for (Object* o : subtree) {
        if (o->objectIndex_ < objects_.size() && objects_[o->objectIndex_].get() == o)
            objects_[o->objectIndex_].reset();
    }
    needsCompact_ = true;
}

void World::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(objects_, [](const auto& o) { return !o; });
    // Removal keeps the order but shifts positions: in A, empty, C the last moves from 2 to 1. The
    // stored indices are therefore renumbered, and the hook lists, which hold such positions, are
    // built anew.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->objectIndex_ = i;
    std::erase(behaviours_, nullptr);
    for (auto& list : hookLists_) list.clear();
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->updateIndex_ = i;
        ListHooks(*behaviours_[i]);
    }
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(const std::string& name) {
    // Loading waits for the end of Step. If several scenes are asked for in one frame, the last
    // name wins.
    pendingScene_ = name;
}

std::string World::TakePendingScene() {
    std::string name = std::move(pendingScene_);
    // A moved-from string has unspecified contents, so it is cleared to leave nothing pending.
    pendingScene_.clear();
    return name;
}

void World::UnloadScene() {
    // Systems are told while the old scene's objects still exist.
    ForEachSystem([](System& s) { s.SceneUnloading(); });
    for (Object* root : RootObjects()) {
        // A persistent root survives with its whole subtree.
        if (!root->persistent_) DestroyNow(*root);
    }
    destroyObjects_.clear();
    destroyComponents_.clear();
    startQueue_.clear();
    templates_.clear();
    Compact();
}

bool World::LoadSceneFromJson(const std::string& sceneName, const std::string& fileLabel, const Json& doc) {
    BuiltObjects built;
    std::string error;
    // Build before unloading: a broken scene leaves the running one untouched.
    if (!SceneBuilder::BuildScene(doc, fileLabel, *this, built, error)) {
        Log::Error("Scene \"" + sceneName + "\" could not be loaded: " + error);
        return false;
    }
    Prefs::Save();
    UnloadScene();
    // Set before Commit, so Awake and OnEnable hooks of the new scene already read its name.
    sceneName_ = sceneName;
    Commit(std::move(built));
    return true;
}

bool World::LoadSceneNow(const std::string& name) {
    // The name "Menu" leads to scenes/Menu.json. If the file cannot be read, the running scene
    // goes on.
    const std::string file = Assets::PathOf("scenes/" + name + ".json");
    Json doc;
    std::string error;
    if (!SceneBuilder::ReadJsonFile(file, doc, error)) {
        Log::Error("Scene \"" + name + "\" could not be loaded: " + error);
        return false;
    }
    return LoadSceneFromJson(name, file, doc);
}

// ---------------------------------------------------------------- lookups

std::vector<Object*> World::RootObjects() const {
    std::vector<Object*> roots;
    for (const auto& o : objects_) {
        if (o && !o->transform_->parent()) roots.push_back(o.get());
    }
    return roots;
}

size_t World::ObjectCount() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

Object* World::FindPath(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o || o->transform_->parent() || o->name != head) continue;
        if (slash == std::string::npos) return o.get();
        // Several roots may share the first name; each is tried until one has the rest of the
        // path. Inactive objects are found too, and Find filters them out.
        if (Transform* found = o->transform_->Find(path.substr(slash + 1))) return &found->object();
    }
    return nullptr;
}

Object* World::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        Object* found = FindPath(nameOrPath);
        // The first object on that path decides: if it is inactive, the result is null.
        return found && found->activeInHierarchy_ ? found : nullptr;
    }
    for (const auto& o : objects_) {
        // A plain name matches at any depth. Objects stand in the order they were committed, which
        // Compact keeps, so the oldest active match is returned.
        if (o && o->activeInHierarchy_ && o->name == nameOrPath) return o.get();
    }
    return nullptr;
}

Object* World::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy_ && o->tag == tag) return o.get();
    }
    return nullptr;
}

std::vector<Object*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<Object*> found;
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy_ && o->tag == tag) found.push_back(o.get());
    }
    return found;
}

Object* Instantiate(const Object& original, const Vector3& position, const Quaternion& rotation,
                    Transform* parent) {
    // These free functions act on the current world, so one must exist.
    return World::Current().Instantiate(original, position, rotation, parent);
}
void Destroy(Object* object) {
    World::Current().Destroy(object);
}
void Destroy(Component* component) {
    World::Current().Destroy(component);
}

}  // namespace engine
