/*
 * Resolves text keys from two stores: mOldDictionary holds one language read from its own file,
 * mDictionary a table with one column per language, where mLanguageIndex picks the column. The
 * first Get runs InitLanguage, SetLanguage, LoadAndSelect and LoadDictionary down to Set, which
 * fills the single-language store. The flag localizationHasBeenSet tells a lookup whether a
 * language must be chosen first, so the points where it is written steer the whole chain. The
 * state is static and shared by every caller, and Reset returns it to its starting values.
 */
#include "game/frame/GameLocalization.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GameByteReader.h"

GameLanguage GameLocalization::gameLanguage = GameLanguage::English;
bool GameLocalization::localizationHasBeenSet = false;
GameLocalization::TextMap GameLocalization::mOldDictionary;
GameLocalization::Table GameLocalization::mDictionary;
std::optional<std::vector<std::string>> GameLocalization::mLanguages;
// -1 means that no table column is chosen and Get skips mDictionary; otherwise a zero-based index
// into a row's texts, the key not counted.
int GameLocalization::mLanguageIndex = -1;
std::string GameLocalization::mLanguage;
std::function<std::optional<std::string>(const std::string&)> GameLocalization::loadFunction;

namespace {

// The leading space is part of the suffix: the key "ok" is first looked up as "ok Mobile".
constexpr const char* kMobileSuffix = " Mobile";
constexpr const char* kDefaultLanguage = "English";
constexpr const char* kHeaderKey = "KEY";

// The initializer runs during static initialization and hands Reset to the engine; the bool exists
// just to give that call a place to run.
[[maybe_unused]] const bool g_registered = [] {
    engine::RegisterStaticReset(&GameLocalization::Reset);
    return true;
}();

// One language under two spellings. The name is compared exactly as given, the code against the
// lowercased tag, so codes in this table must be lowercase and use hyphens.
struct SystemLanguageRow {
    std::string_view name;  // as the device reports it
    std::string_view code;  // the same as a language tag, for front ends that pass one
    GameLanguage language;
};

// Every Chinese variant reads the simplified texts; anything not listed stays English.
constexpr SystemLanguageRow kSystemLanguages[] = {
    {"Chinese", "zh", GameLanguage::ChineseSimplified},
    {"ChineseSimplified", "zh-hans", GameLanguage::ChineseSimplified},
    {"ChineseTraditional", "zh-hant", GameLanguage::ChineseSimplified},
    {"French", "fr", GameLanguage::French},
    {"German", "de", GameLanguage::German},
    {"Italian", "it", GameLanguage::Italien},
    {"Japanese", "ja", GameLanguage::Japanese},
    {"Korean", "ko", GameLanguage::Korean},
    {"Portuguese", "pt", GameLanguage::Portuguese},
    {"Russian", "ru", GameLanguage::Russia},
    {"Spanish", "es", GameLanguage::Spanish},
};

struct ResourceRow {
    GameLanguage language;
    const char* resource;
};

constexpr ResourceRow kResources[] = {
    {GameLanguage::ChineseSimplified, "language_zh_hans"},
    {GameLanguage::ChineseTraditional, "language_zh_hans"},
    {GameLanguage::Japanese, "language_ja"},
    {GameLanguage::Korean, "language_ko"},
    {GameLanguage::Russia, "language_ru"},
    {GameLanguage::French, "language_fr"},
    {GameLanguage::Italien, "language_it"},
    {GameLanguage::German, "language_de"},
    {GameLanguage::Spanish, "language_es"},
    {GameLanguage::Portuguese, "language_pt"},
};
// English has no row in kResources; ResourceOf falls back to this name for it and for any language
// without a row.
constexpr const char* kEnglishResource = "language_en";

// Brings a tag to the form of the codes: "pt_BR" becomes "pt-br". The unsigned char parameter
// matters, because tolower is undefined for negative char values.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

// Must set the same values as the definitions above; a static added there needs a line here too,
// or it carries over into the next run.
void GameLocalization::Reset() {
    gameLanguage = GameLanguage::English;
    localizationHasBeenSet = false;
    mOldDictionary.clear();
    mDictionary.clear();
    mLanguages.reset();
    mLanguageIndex = -1;
    mLanguage.clear();
    loadFunction = nullptr;
}

// A tag with a region matches on its first part: "pt-BR" becomes "pt-br", starts with "pt" and has
// a hyphen at index 2, so it gives Portuguese. The hyphen test keeps a longer word such as "por"
// from matching. Codes that contain a hyphen themselves match in full only. An empty name ends at
// English.
GameLanguage GameLocalization::LanguageOfSystem(std::string_view systemLanguage) {
    const std::string lowered = Lower(systemLanguage);
    for (const auto& row : kSystemLanguages) {
        if (systemLanguage == row.name || lowered == row.code) return row.language;
        // "zh-Hans-CN", "pt-BR": the tag's first part decides.
        if (lowered.size() > row.code.size() && lowered.starts_with(row.code) &&
            lowered[row.code.size()] == '-' && row.code.find('-') == std::string_view::npos) {
            return row.language;
        }
    }
    return GameLanguage::English;
}

const char* GameLocalization::ResourceOf(GameLanguage language) {
    for (const auto& row : kResources)
        if (row.language == language) return row.resource;
    return kEnglishResource;
}

// Single entry for reading both the table and the language files, so a loadFunction replaces both.
// An empty optional means not found and makes the load fail.
std::optional<std::string> GameLocalization::LoadBytes(const std::string& path) {
    if (loadFunction) return loadFunction(path);
    return engine::Resources::LoadText(path);
}

void GameLocalization::InitLanguage() {
    // Without a running engine the name is empty, which LanguageOfSystem turns into English.
    std::string system =
        engine::Runtime::HasCurrent() ? engine::Runtime::Current().device().systemLanguage : "";
    gameLanguage = LanguageOfSystem(system);
    // Marked before loading, so the multi-language table is never consulted for the game's own start.
    localizationHasBeenSet = true;
    // The file name doubles as the language name: mLanguage then holds "language_ko", for example.
    // On a second pass SetLanguage sees the same name and returns without loading, which leaves
    // the flag set.
    SetLanguage(ResourceOf(gameLanguage));
}

// Four steps: the mobile key in the table, else in the single-language store, then the plain key
// in the same order. A mobile row too short for the current column falls through to the plain key,
// while a plain row too short gives the key itself. The table steps need a chosen column.
std::string GameLocalization::Get(const std::string& key) {
    if (!localizationHasBeenSet) InitLanguage();
    const std::string mobile = key + kMobileSuffix;
    auto row = mLanguageIndex != -1 ? mDictionary.find(mobile) : mDictionary.end();
    if (row != mDictionary.end()) {
        if (mLanguageIndex < static_cast<int>(row->second.size())) return row->second[mLanguageIndex];
    } else if (auto it = mOldDictionary.find(mobile); it != mOldDictionary.end()) {
        return it->second;
    }
    if (mLanguageIndex != -1) {
        if (auto cells = mDictionary.find(key); cells != mDictionary.end()) {
            if (mLanguageIndex < static_cast<int>(cells->second.size())) return cells->second[mLanguageIndex];
            return key;
        }
    }
    if (auto it = mOldDictionary.find(key); it != mOldDictionary.end()) return it->second;
    return key;
}

// Starts from the stored language name, not from the device as Get does. Both stores are searched
// without looking at mLanguageIndex, so a key counts as existing even if its row has no text in
// the current column.
bool GameLocalization::Exists(const std::string& key) {
    if (!localizationHasBeenSet) SetLanguage(engine::Prefs::GetString(LanguageKey, kDefaultLanguage));
    const std::string mobile = key + kMobileSuffix;
    return mDictionary.contains(mobile) || mOldDictionary.contains(mobile) || mDictionary.contains(key) ||
           mOldDictionary.contains(key);
}

// Chooses a language on first use: the stored name, else the first known language, else English.
const std::string& GameLocalization::language() {
    if (mLanguage.empty()) {
        const std::string fallback =
            mLanguages && !mLanguages->empty() ? mLanguages->front() : kDefaultLanguage;
        mLanguage = engine::Prefs::GetString(LanguageKey, fallback);
        LoadAndSelect(mLanguage);
    }
    return mLanguage;
}

// Setting the current name again does nothing. The name is assigned before loading because
// LoadDictionary falls back to mLanguage when it is given an empty value.
void GameLocalization::SetLanguage(const std::string& value) {
    if (mLanguage == value) return;
    mLanguage = value;
    LoadAndSelect(value);
}

// Loads without selecting a column. The result is an empty optional until some load has filled it,
// so callers must test it.
const std::optional<std::vector<std::string>>& GameLocalization::knownLanguages() {
    if (!localizationHasBeenSet) LoadDictionary(engine::Prefs::GetString(LanguageKey, kDefaultLanguage));
    return mLanguages;
}

const GameLocalization::Table& GameLocalization::dictionary() {
    if (!localizationHasBeenSet) InitLanguage();
    return mDictionary;
}

// An empty optional clears the table and the flag, so the next Get chooses the language again; a
// given table marks the choice as made.
void GameLocalization::SetDictionary(std::optional<Table> value) {
    localizationHasBeenSet = value.has_value();
    mDictionary = value ? std::move(*value) : Table{};
}

void GameLocalization::Load(const engine::TextAsset* asset) {
    if (!asset) return;
    Set(asset->name, asset->text);
}

void GameLocalization::Set(const std::string& languageName, const std::string& bytes) {
    GameByteReader reader{std::optional<std::string>(bytes)};
    Set(languageName, reader.ReadDictionary());
}

// Switches to single-language mode: the index goes to -1 so that Get no longer reads table
// columns. The name is also stored in the preferences, where language() and Exists find it on a
// later run.
void GameLocalization::Set(const std::string& languageName, TextMap dictionary) {
    mLanguage = languageName;
    engine::Prefs::SetString(LanguageKey, mLanguage);
    mOldDictionary = std::move(dictionary);
    // Cleared on purpose: the next lookup runs the language choice once more, which then finds the
    // language unchanged and keeps it for the rest of the run.
    localizationHasBeenSet = false;
    mLanguageIndex = -1;
    mLanguages = std::vector<std::string>{languageName};
}

bool GameLocalization::LoadCSV(const engine::TextAsset* asset, bool merge) {
    if (!asset) return false;
    return LoadCSV(std::optional<std::string>(asset->text), merge);
}

bool GameLocalization::LoadCSV(const std::optional<std::string>& bytes, bool merge) {
    if (!bytes) return false;
    GameByteReader reader(bytes);
    auto* header = reader.ReadCSV();
    // At least the key column and one language are needed. This check and the merge check come
    // before the table is changed, so a rejected load leaves the existing rows in place.
    if (!header || header->size < 2) return false;
    std::vector<std::string> headerCells(header->buffer.get(), header->buffer.get() + header->size);
    // The header is stored as an ordinary row under a fixed key, whatever its first cell says;
    // SelectLanguage finds the column names there.
    headerCells[0] = kHeaderKey;
    std::vector<std::string> languages(headerCells.begin() + 1, headerCells.end());
    if (merge && mLanguages && *mLanguages != languages) {
        // Rows of another column layout would put texts under the wrong language.
        engine::LogWarning("GameLocalization -> LoadCSV: 合并的表格语言列不一致，已忽略");
        return false;
    }
    // When merging, replacing existing texts is expected, so duplicates are reported for a fresh
    // load only.
    const bool reportDuplicates = !merge;
    if (!merge) mDictionary.clear();
    mLanguages = languages;
    AddCSV(headerCells, reportDuplicates);
    while (auto* record = reader.ReadCSV()) {
        AddCSV(std::vector<std::string>(record->buffer.get(), record->buffer.get() + record->size),
               reportDuplicates);
    }
    return true;
}

// Rows without a text or with an empty key are skipped. For a repeated key the later row wins. The
// texts are passed to try_emplace as a copy, so they are still intact for the replacement.
void GameLocalization::AddCSV(const std::vector<std::string>& values, bool warnOnDuplicate) {
    if (values.size() < 2 || values[0].empty()) return;
    const std::string& key = values[0];
    std::vector<std::string> texts(values.begin() + 1, values.end());
    auto [it, added] = mDictionary.try_emplace(key, texts);
    if (added) return;
    it->second = std::move(texts);
    if (warnOnDuplicate) engine::LogWarning("Localization key '" + key + "' is already present");
}

// Tries the table first, while the flag is unset, and then the single-language file. The flag is
// set even if the table is missing, so the table is not read again on each call. After a table
// load no column is chosen yet; that is left to SelectLanguage.
bool GameLocalization::LoadDictionary(const std::string& value) {
    if (!localizationHasBeenSet) {
        auto table = LoadBytes(TableResource);
        localizationHasBeenSet = true;
        if (LoadCSV(table)) return true;
    }
    const std::string name = value.empty() ? mLanguage : value;
    if (name.empty()) return false;
    auto bytes = LoadBytes(name);
    if (!bytes) return false;
    Set(name, *bytes);
    return true;
}

bool GameLocalization::SelectLanguage(const std::string& language) {
    auto header = mDictionary.find(kHeaderKey);
    if (header == mDictionary.end()) return false;
    const auto& names = header->second;
    auto found = std::find(names.begin(), names.end(), language);
    if (found == names.end()) return false;
    mOldDictionary.clear();
    // With the header KEY, English, French the names are English and French, so French gives 1,
    // and Get reads the text at index 1 of each row. The single-language store was emptied so that
    // its texts no longer answer.
    mLanguageIndex = static_cast<int>(found - names.begin());
    mLanguage = language;
    engine::Prefs::SetString(LanguageKey, mLanguage);
    return true;
}

bool GameLocalization::LoadAndSelect(const std::string& value) {
    if (!value.empty()) {
        if (mDictionary.empty() && !LoadDictionary(value)) return false;
        if (SelectLanguage(value)) return true;
    }
    // A language file has no header row, so SelectLanguage fails after such a load; texts in the
    // single-language store still count as success.
    if (!mOldDictionary.empty()) return true;
    mOldDictionary.clear();
    mDictionary.clear();
    if (value.empty()) engine::Prefs::DeleteKey(LanguageKey);
    return false;
}
