#pragma once
// A behaviour attached to a GameObject, with the engine's lifecycle hooks.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class Transform;
struct Collision;

// The per-frame hooks a component type overrides: the frame's passes call only those.
enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kOnGuiHook = 8 };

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
    uint8_t frameHooks_ = kFixedUpdateHook | kUpdateHook | kLateUpdateHook | kOnGuiHook;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable did not follow yet
};

// The frame hooks `T` overrides. `&T::Update` names Component's own function exactly when no class from
// Component down to T overrides it; an override out of reach (private) or overloaded fails the test and so
// counts as overriding.
template <class T>
constexpr uint8_t FrameHooksOf() {
    using Own = void (Component::*)();
    constexpr bool fixed = requires { requires std::is_same_v<decltype(&T::FixedUpdate), Own>; };
    constexpr bool update = requires { requires std::is_same_v<decltype(&T::Update), Own>; };
    constexpr bool late = requires { requires std::is_same_v<decltype(&T::LateUpdate), Own>; };
    constexpr bool gui = requires { requires std::is_same_v<decltype(&T::OnGUI), Own>; };
    return static_cast<uint8_t>((fixed ? 0 : kFixedUpdateHook) | (update ? 0 : kUpdateHook) |
                                (late ? 0 : kLateUpdateHook) | (gui ? 0 : kOnGuiHook));
}

}  // namespace engine

#include "engine/core/GameObject.h"
