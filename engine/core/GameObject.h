#pragma once
// A scene object: name, activity, layer, tag, a transform and an ordered list of components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    // A new root object in the active scene (or the scene being built).
    static GameObject* Create(std::string name = "GameObject");
    // A new object under a parent (local pose identity).
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and SetParent, so the per-frame checks never walk the parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->frameHooks_ = FrameHooksOf<T>();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(c));
        } else {
            Attach(std::move(c));
        }
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->PendingDestroy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->PendingDestroy()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject* g) {
            found = g->GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject* g) {
            for (auto* t : g->GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->Parent())
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    // Child by relative path "a/b/c" (inactive children included, like the original engine).
    GameObject* Find(std::string_view path) const;
    GameObject* Parent() const;
    std::vector<GameObject*> ChildObjects() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Depth-first pre-order walk, this object first; stops when fn returns true.
    template <class Fn>
    bool Walk(bool includeInactive, Fn&& fn) const;

    // Engine internals.
    void RemoveComponentNow(Component* c);
    void SetSceneInternal(Scene* s) { scene_ = s; }
    Scene* OwnSceneInternal() const { return scene_; }

private:
    friend class Runtime;
    friend class Transform;
    GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void PropagateActive(bool wasActive);
    // Recomputes the cached hierarchy activity of this object and everything under it.
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_ = nullptr;  // set on roots
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

namespace engine {
template <class Fn>
bool GameObject::Walk(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy()) return false;
    if (fn(this)) return true;
    for (auto* child : ChildObjects()) {
        if (child->PendingDestroy()) continue;
        if (child->Walk(includeInactive, fn)) return true;
    }
    return false;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace engine

#include "engine/core/Transform.h"
