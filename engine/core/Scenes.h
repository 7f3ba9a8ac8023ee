#pragma once
// Scenes are builder functions registered by build index and name. Loads and unloads are async:
// their progress advances over a few frames and they complete on a later frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class Runtime;
    friend class SceneManager;
    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    static constexpr int kPersistentIndex = -1;
    static constexpr int kUntitledIndex = -2;
    // Frames a load or unload takes before it completes.
    static constexpr int kLoadFrames = 3;

    SceneManager();
    ~SceneManager();

    // Registered scenes (process-wide: builders are code).
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static bool IsRegistered(int buildIndex);
    static std::string NameOf(int buildIndex);
    static void ClearRegistry();

    AsyncOp LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOp LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOp UnloadSceneAsync(int buildIndex);
    // Builds at once (used to start the first scene).
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* s);
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* Persistent() { return persistent_.get(); }
    Scene* Untitled() { return untitled_.get(); }
    // Scene that receives new root objects now (a scene being built, else the active one).
    Scene* Target() const;
    std::vector<Scene*> LoadedScenes() const;
    int sceneCount() const;
    // A load or unload is still under way.
    bool Busy() const { return !pending_.empty(); }

    // Phase 6: advance pending operations.
    void Advance();

private:
    struct Pending {
        bool load = true;
        int buildIndex = 0;
        LoadSceneMode mode = LoadSceneMode::Single;
        int framesLeft = kLoadFrames;
        AsyncOp op;
    };
    void Build(int buildIndex, LoadSceneMode mode);
    void Unload(Scene* s);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> untitled_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
};

struct SceneRegistration {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
};

}  // namespace engine
