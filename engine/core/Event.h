#pragma once
// Multicast events with the semantics the game's bus relies on: handlers are kept in order, a raise calls
// the snapshot taken when it began, removal drops the most recent equal registration, and a handler whose
// owner was destroyed is skipped (logged once) instead of calling into a dead object.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // A member of an owner: identity is (owner, member).
    template <class C>
    void Add(C* owner, void (C::*member)(Args...)) {
        Entry e;
        e.owner = owner;
        e.key = KeyOf(member);
        e.fn = [owner, member](Args... a) { (owner->*member)(a...); };
        if constexpr (std::is_base_of_v<Object, C>) e.life = static_cast<Object*>(owner)->Life();
        entries_.push_back(std::move(e));
    }
    template <class C>
    void Remove(C* owner, void (C::*member)(Args...)) {
        RemoveMatching(owner, KeyOf(member));
    }

    // A class-wide handler or a lambda, identified by a key the caller keeps (usually a function address).
    void Add(const void* key, Fn fn, const Object* owner = nullptr) {
        Entry e;
        e.owner = key;
        e.fn = std::move(fn);
        if (owner) e.life = owner->Life();
        entries_.push_back(std::move(e));
    }
    void Remove(const void* key) { RemoveMatching(key, {}); }
    void Add(void (*fn)(Args...)) { Add(reinterpret_cast<const void*>(fn), Fn(fn)); }
    void Remove(void (*fn)(Args...)) { Remove(reinterpret_cast<const void*>(fn)); }

    // Replaces every handler (the design's plain assignment to an event field).
    void Set(Fn fn) {
        entries_.clear();
        if (fn) Add(static_cast<const void*>(nullptr), std::move(fn));
    }
    void Clear() { entries_.clear(); }
    bool HasHandlers() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    void Raise(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e.life && !e.life->object) {
                if (!e.warned->logged) {
                    e.warned->logged = true;
                    LogError("Event -> Raise: skipped a handler whose owner was destroyed");
                }
                continue;
            }
            e.fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Warned {
        bool logged = false;
    };
    struct Entry {
        const void* owner = nullptr;
        Key key{};
        Fn fn;
        std::shared_ptr<ObjectLife> life;
        std::shared_ptr<Warned> warned = std::make_shared<Warned>();
    };

    template <class M>
    static Key KeyOf(M member) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &member, sizeof(M));
        return k;
    }

    void RemoveMatching(const void* owner, const Key& key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
