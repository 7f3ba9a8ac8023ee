#pragma once
// Every text the player reads is looked up here by key: Get(key) gives the text of the key in the
// game language, trying "<key> Mobile" first, or the key itself when no text is found. The language
// follows the device's system language and stays fixed for the run once chosen.
//
// A multi-language CSV table ("GameLocalization", one column per language) is supported beside the
// language files; the game never reaches it, because the language file is chosen and marked as set
// before the table would be read.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Format.h"
#include "game/frame/GameLanguage.h"

namespace engine {
class TextAsset;
}

class GameLocalization {
public:
    using TextMap = std::unordered_map<std::string, std::string>;
    using Table = std::map<std::string, std::vector<std::string>>;

    static constexpr const char* LanguageKey = "Language";
    static constexpr const char* TableResource = "GameLocalization";

    static GameLanguage gameLanguage;
    static bool localizationHasBeenSet;
    static TextMap mOldDictionary;
    static Table mDictionary;
    static std::optional<std::vector<std::string>> mLanguages;
    static int mLanguageIndex;
    static std::string mLanguage;
    // Replaces resource loading when set (nothing in the game sets it).
    static std::function<std::optional<std::string>(const std::string&)> loadFunction;

    static std::string Get(const std::string& key);
    static std::string Localize(const std::string& key) { return Get(key); }
    template <typename... Args>
    static std::string Format(const std::string& key, const Args&... args) {
        return engine::Format(Get(key), args...);
    }
    static bool isActive() { return true; }
    static bool Exists(const std::string& key);

    static const std::string& language();
    static void SetLanguage(const std::string& value);
    static const std::optional<std::vector<std::string>>& knownLanguages();
    static const Table& dictionary();
    static void SetDictionary(std::optional<Table> value);

    static void Load(const engine::TextAsset* asset);
    static void Set(const std::string& languageName, const std::string& bytes);
    static void Set(const std::string& languageName, TextMap dictionary);
    static bool LoadCSV(const engine::TextAsset* asset, bool merge = false);
    static bool LoadCSV(const std::optional<std::string>& bytes, bool merge = false);
    static bool LoadDictionary(const std::string& value);
    static bool LoadAndSelect(const std::string& value);
    static bool SelectLanguage(const std::string& language);
    static void AddCSV(const std::vector<std::string>& values, bool warnOnDuplicate);
    static void InitLanguage();

    // The language of a system language name as the device reports it ("ChineseTraditional", "Dutch").
    static GameLanguage LanguageOfSystem(std::string_view systemLanguage);
    // The language file of a game language ("language_zh_hans").
    static const char* ResourceOf(GameLanguage language);

    // Back to the state of a fresh process.
    static void Reset();

private:
    static std::optional<std::string> LoadBytes(const std::string& path);
};
