#pragma once
// One stored value of the game: its key, type and default in one declaration. Every Get reads the
// key-value store and every Set writes it at once; nothing is cached.
//
//   static constexpr StoredInt SessionNum{"GameSessionNum", 0};
//   GameData::SessionNum.Set(GameData::SessionNum.Get() + 1);
//
// Booleans are stored as the integers 1 and 0, date-times as the text of DateTime::ToString.

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/storage/Prefs.h"

struct StoredInt {
    const char* key;
    int def;
    // Optional limits applied on Set (the store is never asked to hold a value outside them).
    int (*low)() = nullptr;
    int (*high)() = nullptr;

    int Get() const { return engine::Prefs::GetInt(key, def); }
    void Set(int value) const {
        if (high && value > high()) value = high();
        if (low && value < low()) value = low();
        engine::Prefs::SetInt(key, value);
    }
    // Saturates instead of overflowing: a stored count near the limit stays at it.
    void Add(int delta) const {
        const long long sum = static_cast<long long>(Get()) + delta;
        Set(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    }
};

struct StoredFloat {
    const char* key;
    float def;
    float Get() const { return engine::Prefs::GetFloat(key, def); }
    void Set(float value) const { engine::Prefs::SetFloat(key, value); }
};

struct StoredText {
    const char* key;
    const char* def;
    std::string Get() const { return engine::Prefs::GetString(key, def); }
    void Set(std::string value) const { engine::Prefs::SetString(key, std::move(value)); }
};

// True only when the stored integer is 1.
struct StoredBool {
    const char* key;
    bool def;
    bool Get() const { return engine::Prefs::GetInt(key, def ? 1 : 0) == 1; }
    void Set(bool value) const { engine::Prefs::SetInt(key, value ? 1 : 0); }
};

// A date-time as text. A missing key, or a text that no longer parses, gives `fallback`.
struct StoredDate {
    const char* key;
    engine::DateTime Get(engine::DateTime fallback) const {
        if (!engine::Prefs::HasKey(key)) return fallback;
        return engine::DateTime::Parse(engine::Prefs::GetString(key), fallback);
    }
    void Set(engine::DateTime value) const { engine::Prefs::SetString(key, value.ToString()); }
    bool Exists() const { return engine::Prefs::HasKey(key); }
};

// A family of integers whose key holds an id: "RepairedCarAmount_{0}" with the car type.
struct StoredIntById {
    const char* keyFormat;
    int def;
    std::string Key(std::string_view id) const { return engine::Format(keyFormat, id); }
    int Get(std::string_view id) const { return engine::Prefs::GetInt(Key(id), def); }
    void Set(std::string_view id, int value) const { engine::Prefs::SetInt(Key(id), value); }
};

struct StoredTextById {
    const char* keyFormat;
    const char* def;
    std::string Key(std::string_view id) const { return engine::Format(keyFormat, id); }
    std::string Get(std::string_view id) const { return engine::Prefs::GetString(Key(id), def); }
    void Set(std::string_view id, std::string value) const {
        engine::Prefs::SetString(Key(id), std::move(value));
    }
};
