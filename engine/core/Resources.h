#pragma once
// Resources by path: text files under resources/, and assets and templates registered in code.
// A missing path, or one holding something of another type, loads as null.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Asset {
public:
    virtual ~Asset();
    std::string name;
};

class TextAsset : public Asset {
public:
    std::string text;
};

// A template (the design's prefab): a builder that makes the object tree.
class Template : public Asset {
public:
    using Builder = std::function<GameObject*()>;
    explicit Template(Builder b) : build(std::move(b)) {}
    Builder build;
};

using AssetFactory = std::function<std::shared_ptr<Asset>()>;

struct Resources {
    // Folder of the shipped text resources.
    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    // The text of "<root>/<path>.csv|.txt|.json|.xml", read as UTF-8 bytes.
    static std::optional<std::string> LoadText(const std::string& path);

    // Process-wide registrations (templates and assets are code); loaded instances are cached per runtime.
    static void Register(const std::string& path, AssetFactory factory);
    static void RegisterTemplate(const std::string& path, Template::Builder builder);
    static bool IsRegistered(const std::string& path);
    static void Unregister(const std::string& path);

    static std::shared_ptr<Asset> LoadAny(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path));
    }
    // Drops cached instances nobody holds any more.
    static void UnloadUnusedAssets();

    // The persistent data folder of the current runtime.
    static std::string DataPath();
};

// Builds a template; every component's Awake has run when this returns. The root keeps the template's
// own local pose; with a parent it becomes that parent's last child.
GameObject* Instantiate(const Template* t, Transform* parent = nullptr);
inline GameObject* Instantiate(const std::shared_ptr<Template>& t, Transform* parent = nullptr) {
    return Instantiate(t.get(), parent);
}

}  // namespace engine
