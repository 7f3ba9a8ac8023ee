/*
 * Resolves a path to an asset, trying the current runtime's cache, then a registered factory, then
 * a text file under the root folder. The root and the registrations are shared by the process,
 * while the cache belongs to the runtime, so without a runtime each load builds a new instance.
 * Instantiate runs a template's builder between the runtime's BeginBuild and EndBuild.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::string& RootDir() {
    static std::string root = BREVALTO_RESOURCES_DIR;
    return root;
}

std::map<std::string, AssetFactory>& Factories() {
    static std::map<std::string, AssetFactory> f;
    return f;
}

// Resource paths are code constants, but a path climbing out of the folder is refused anyway.
bool SafePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    // Refuses two dots anywhere, even inside a name such as "a..b".
    return path.find("..") == std::string::npos;
}

}  // namespace

Asset::~Asset() = default;

void Resources::SetRoot(const std::string& dir) { RootDir() = dir; }
const std::string& Resources::Root() { return RootDir(); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!SafePath(path)) return std::nullopt;
    // The order decides: with both "x.csv" and "x.txt" present, "x" loads the first.
    for (const char* ext : {".csv", ".txt", ".json", ".xml", ".bytes"}) {
        const std::string file = RootDir() + "/" + path + ext;
        if (Files::Exists(file)) return Files::ReadText(file);
    }
    return std::nullopt;
}

// Replaces an earlier factory for the path, but an instance already cached is still the one
// LoadAny returns.
void Resources::Register(const std::string& path, AssetFactory factory) { Factories()[path] = std::move(factory); }

void Resources::RegisterTemplate(const std::string& path, Template::Builder builder) {
    Factories()[path] = [path, builder]() {
        auto t = std::make_shared<Template>(builder);
        t->name = path;
        return std::static_pointer_cast<Asset>(t);
    };
}

bool Resources::IsRegistered(const std::string& path) { return Factories().count(path) > 0; }
void Resources::Unregister(const std::string& path) { Factories().erase(path); }

std::shared_ptr<Asset> Resources::LoadAny(const std::string& path) {
    std::unordered_map<std::string, std::shared_ptr<Asset>>* cache =
        Runtime::HasCurrent() ? &Runtime::Current().assetCache() : nullptr;
    if (cache) {
        auto it = cache->find(path);
        if (it != cache->end()) return it->second;
    }
    std::shared_ptr<Asset> asset;
    auto f = Factories().find(path);
    // A registration hides a text file of the same path.
    if (f != Factories().end()) {
        asset = f->second();
    } else if (auto text = LoadText(path)) {
        auto t = std::make_shared<TextAsset>();
        t->name = path;
        t->text = std::move(*text);
        asset = t;
    }
    // Misses are not cached, so a path that failed can load later, once it is registered or its
    // file exists.
    if (asset && cache) (*cache)[path] = asset;
    return asset;
}

void Resources::UnloadUnusedAssets() {
    if (!Runtime::HasCurrent()) return;
    auto& cache = Runtime::Current().assetCache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the cache holds the last reference.
        if (it->second.use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}

std::string Resources::DataPath() { return Runtime::HasCurrent() ? Runtime::Current().dataDir() : std::string(); }

GameObject* Instantiate(const Template* t, Transform* parent) {
    if (!t || !t->build) return nullptr;
    auto& rt = Runtime::Current();
    rt.BeginBuild();
    GameObject* root = t->build();
    // Parented before EndBuild, so the tree is already in its place when the build closes.
    // EndBuild also runs when the builder returned null, to match BeginBuild.
    if (root && parent) root->transform()->SetParent(parent, false);
    rt.EndBuild(root);
    return root;
}

}  // namespace engine
