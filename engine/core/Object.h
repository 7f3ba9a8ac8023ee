#pragma once
// Base of everything that lives in a scene, and the weak handle the game holds to it.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return id_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    bool Alive() const { return life_->object != nullptr; }
    // True once Destroy was called, even before the end of the frame removes it.
    bool PendingDestroy() const { return pendingDestroy_; }

protected:
    void MarkDead() { life_->object = nullptr; }

private:
    friend class Runtime;
    friend class GameObject;
    uint64_t id_;
    bool pendingDestroy_ = false;
    std::shared_ptr<ObjectLife> life_;
};

// A weak handle: tests false once its object is destroyed. Works for interfaces implemented by components.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        life_.reset();
        if (!p) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            life_ = static_cast<const Object*>(p)->Life();
        } else {
            auto* o = dynamic_cast<Object*>(p);
            if (o) life_ = o->Life();
        }
    }

    T* Get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    // The raw pointer it was made from, even when dead (only for identity, never dereference).
    const T* Identity() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
