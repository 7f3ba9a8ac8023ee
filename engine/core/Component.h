#pragma once
// A behaviour attached to a GameObject, with the engine's lifecycle hooks.

#include <cstddef>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class Transform;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The layout's interfaces on this component, none by default. The layout asks every component of its
    // trees every frame: a virtual answers at once where a failing cross-cast walks the class tree.
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }
    // A controller of its own rectangle (a size fitter), run before the groups on its object.
    virtual bool IsLayoutSelfController() const { return false; }
    virtual ILayoutIgnorer* AsLayoutIgnorer() { return nullptr; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Lifecycle hooks; see the frame phases in Runtime.h.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnAnimationEvent(const std::string& /*function*/, const std::string& /*argument*/) {}
    virtual void OnCollisionEnter(const Collision& /*c*/) {}
    virtual void OnCollisionExit(const Collision& /*c*/) {}
    virtual void OnTriggerEnter(Component* /*other*/) {}
    virtual void OnTriggerExit(Component* /*other*/) {}

    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    size_t runtimeSlot_ = 0;  // where the runtime lists it, so it is unlisted without a search
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable did not follow yet
};

}  // namespace engine

#include "engine/core/GameObject.h"
