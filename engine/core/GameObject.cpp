/*
 * Keeps a tree of objects, linked through their transforms, and drives the callbacks of the
 * components they own. Each object caches its effective activity, which follows from its own flag
 * and its parent's cached value, so it is refreshed from the top down. SetActive refreshes the
 * subtree first and then has PropagateActive send the callbacks. The awoken_ and enableDelivered_
 * flags keep Awake from running twice here and pair OnDisable with an earlier OnEnable.
 */
#include "engine/core/GameObject.h"

#include <array>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The original engine's built-in layers plus those the game's templates name.
constexpr std::array<const char*, 32> kLayers = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Car", "Ground", "Tool", "Paint", "Building", "Effect", "Hidden", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Runtime::Current().NewObject(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Current().NewObject(std::move(name), parent);
}

// Unnamed slots are skipped, so an empty name gives -1 and not slot 3. "Car" gives 8.
int GameObject::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (name == kLayers[i] && kLayers[i][0]) return static_cast<int>(i);
    return -1;
}

std::string GameObject::LayerToName(int layer) {
    return (layer >= 0 && layer < 32) ? kLayers[static_cast<size_t>(layer)] : "";
}

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = Parent();
    const bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below already agrees
    // Must be stored before the recursion, because each child reads it through its parent.
    activeInHierarchy_ = now;
    for (auto* k : transform_->children()) k->gameObject()->RefreshActiveInHierarchy();
}

Scene* GameObject::scene() const {
    // The root's scene counts for the whole tree; a child's own scene_ isn't read.
    const GameObject* g = this;
    while (g->Parent()) g = g->Parent();
    return g->scene_;
}

GameObject* GameObject::Parent() const {
    auto* p = transform_ ? transform_->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    for (auto* t : transform_->children()) out.push_back(t->gameObject());
    return out;
}

GameObject* GameObject::Find(std::string_view path) const {
    auto* t = transform_->Find(path);
    return t ? t->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner, list and registration are in place before Awake runs, since it may rely on them.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    auto& rt = Runtime::Current();
    rt.RegisterComponent(raw);
    if (rt.Building()) {
        rt.DeferAwake(raw);
    } else if (activeInHierarchy()) {
        // Set before the call, so an activation change made inside Awake doesn't wake the
        // component again.
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component, or caused OnEnable by toggling the
        // object, so the flags are read only now.
        if (raw->enabled_ && !raw->PendingDestroy() && !raw->enableDelivered_) {
            raw->enableDelivered_ = true;
            raw->OnEnable();
        }
    }
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* raw = t.get();
    raw->gameObject_ = this;
    if (transform_) {
        raw->CopyPoseFrom(*transform_);
        // Overwriting the parent's slot in place keeps the sibling order.
        if (raw->parent_) {
            for (auto*& s : raw->parent_->children_)
                if (s == transform_) s = raw;
        }
        for (auto* child : raw->children_) child->parent_ = raw;
        for (auto& c : components_) {
            if (c.get() == transform_) {
                // The old transform is unregistered while it still exists; the assignment below
                // destroys it.
                c->MarkDead();
                Runtime::Current().ForgetComponent(c.get());
                c = std::move(t);
                break;
            }
        }
    } else {
        components_.insert(components_.begin(), std::move(t));
    }
    transform_ = raw;
    Runtime::Current().RegisterComponent(raw);
    // Marked awake without a call, so a later activation skips its Awake.
    raw->awoken_ = true;
}

void GameObject::RemoveComponentNow(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == c) {
            components_.erase(it);
            return;
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the refresh overwrites it. Under an inactive parent the value stays false and no
    // callbacks follow.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now == wasActive) return;
    auto& rt = Runtime::Current();
    // Children keep their own activeSelf; only those whose hierarchy activity flips are told.
    std::function<void(GameObject*, bool)> visit = [&](GameObject* g, bool root) {
        // A child switched off itself was inactive before and stays so, along with its subtree.
        if (!root && !g->activeSelf_) return;
        if (now) {
            // Indexed, with the size read each turn, because Awake or OnEnable may attach
            // components and reallocate the vector.
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->PendingDestroy()) continue;
                if (!c->awoken_) {
                    if (rt.Building()) continue;
                    c->awoken_ = true;
                    c->Awake();
                }
                // Awake may have switched the object off, so activity is checked again.
                if (c->enabled_ && !c->enableDelivered_ && g->activeInHierarchy()) {
                    c->enableDelivered_ = true;
                    c->OnEnable();
                }
            }
        } else {
            for (auto& c : g->components_) {
                if (c->enableDelivered_) {
                    c->enableDelivered_ = false;
                    c->OnDisable();
                }
                StopAllRoutines(c.get());
            }
        }
        // A copy, so callbacks that change the child list don't disturb the loop.
        auto kids = g->transform_->children();
        for (auto* k : kids) visit(k->gameObject(), false);
    };
    visit(this, true);
}

}  // namespace engine
