#pragma once
// Class-wide access to the key-value store the runtime owns, for code that has no runtime at hand.
// Before anything is bound (or after the bound store is gone) calls reach a process-wide store
// that lives in memory only, so an early or late call never crashes.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class Prefs {
public:
    // nullptr returns to the in-memory store.
    static void Bind(KeyValueStore* store);
    // Returns to the in-memory store if `store` is the bound one (a store calls it as it dies).
    static void Unbind(const KeyValueStore* store);
    static KeyValueStore& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }

    static std::int32_t GetInt(std::string_view key, std::int32_t def = 0) {
        return Store().GetInt(key, def);
    }
    static float GetFloat(std::string_view key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, const std::string& def = "") {
        return Store().GetString(key, def);
    }

    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string value) {
        Store().SetString(key, std::move(value));
    }

    static bool Save() { return Store().Save(); }
    static bool FlushIfDirty() { return Store().FlushIfDirty(); }
};

}  // namespace engine
