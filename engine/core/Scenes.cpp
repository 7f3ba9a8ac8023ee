/*
 * Runs scene changes from registered builder functions. A request is checked first, then waits in
 * a queue that Advance counts down by one step per call, and ends in Build or Unload; LoadScene
 * skips the queue and builds at once. Build creates a Scene and points building_ at it while the
 * builder runs, so Target returns that scene for the whole build. The registry is shared by the
 * process, while the queue and scene list belong to one SceneManager.
 */
#include "engine/core/Scenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Created on the first call, so registrations made during static initialization of other source
// files find a ready map.
std::map<int, SceneRegistration>& Registry() {
    static std::map<int, SceneRegistration> registry;
    return registry;
}

}  // namespace

// These two scenes stay outside scenes_, so the lookups, the count and the unload loop in Build
// pass them over. They never go through Build, which is why they are marked loaded here.
SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>(kPersistentIndex, "DontDestroyOnLoad")),
      untitled_(std::make_unique<Scene>(kUntitledIndex, "Untitled")) {
    persistent_->loaded_ = true;
    untitled_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier name and builder.
    Registry()[buildIndex] = {buildIndex, std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return Registry().count(buildIndex) > 0; }

std::string SceneManager::NameOf(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it == Registry().end() ? std::string() : it->second.name;
}

void SceneManager::ClearRegistry() { Registry().clear(); }

Scene* SceneManager::Target() const {
    if (building_) return building_;
    if (active_) return active_;
    return untitled_.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

int SceneManager::sceneCount() const { return static_cast<int>(LoadedScenes().size()); }

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->loaded_ && s->buildIndex_ == buildIndex) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->loaded_ && s->name_ == name) return s.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene* s) {
    if (!s || !s->loaded_) return false;
    active_ = s;
    return true;
}

AsyncOp SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(buildIndex)) {
        LogError("SceneManager -> LoadSceneAsync: no scene with build index " + std::to_string(buildIndex));
        // Completed at once, so a caller waiting on the returned operation is not left waiting for
        // a load that was never queued.
        op->Complete();
        return op;
    }
    pending_.push_back({true, buildIndex, mode, kLoadFrames, op});
    return op;
}

AsyncOp SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // The map runs in index order, so if two scenes share a name the lower build index is loaded.
    for (auto& [index, reg] : Registry())
        if (reg.name == name) return LoadSceneAsync(index, mode);
    LogError("SceneManager -> LoadSceneAsync: no scene named " + name);
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

AsyncOp SceneManager::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    // Tested at request time: a scene whose first load is still queued counts as not loaded.
    if (!GetSceneByBuildIndex(buildIndex)) {
        LogError("SceneManager -> UnloadSceneAsync: scene " + std::to_string(buildIndex) + " is not loaded");
        op->Complete();
        return op;
    }
    pending_.push_back({false, buildIndex, LoadSceneMode::Additive, kLoadFrames, op});
    return op;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!IsRegistered(buildIndex)) {
        LogError("SceneManager -> LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    Build(buildIndex, mode);
}

void SceneManager::Advance() {
    // One operation at a time, in request order, like the original engine's loading queue.
    if (pending_.empty()) return;
    auto& p = pending_.front();
    // With kLoadFrames at 3, a load reports 0.3 after one call and 0.6 after two, and the third
    // call runs it. Entries further back do not count down meanwhile, so two loads queued together
    // finish on calls three and six.
    if (--p.framesLeft > 0) {
        p.op->progress = p.load ? 0.9f * static_cast<float>(kLoadFrames - p.framesLeft) / kLoadFrames
                                : static_cast<float>(kLoadFrames - p.framesLeft) / kLoadFrames;
        return;
    }
    // Taken out of the queue before it runs, because a builder may queue another scene and that
    // push_back could move the storage p refers to.
    Pending done = std::move(p);
    pending_.erase(pending_.begin());
    if (done.load) {
        Build(done.buildIndex, done.mode);
    } else if (Scene* s = GetSceneByBuildIndex(done.buildIndex)) {
        Unload(s);
    }
    done.op->Complete();
}

void SceneManager::Build(int buildIndex, LoadSceneMode mode) {
    auto& rt = Runtime::Current();
    if (GetSceneByBuildIndex(buildIndex))
        LogWarning("SceneManager: scene " + NameOf(buildIndex) + " is already loaded; loading it again");
    if (mode == LoadSceneMode::Single) {
        // LoadedScenes returns a separate list, so clearing loaded_ inside Unload does not disturb
        // this loop.
        for (auto* s : LoadedScenes()) Unload(s);
        rt.DestroySceneObjects(untitled_.get());
    }
    const auto& reg = Registry().at(buildIndex);
    scenes_.push_back(std::make_unique<Scene>(buildIndex, reg.name));
    Scene* scene = scenes_.back().get();
    scene->loaded_ = true;
    // Set before the builder runs, so builder code in Single mode already sees the new scene as
    // the active one.
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    // Kept for a builder that itself calls LoadScene: when the inner build ends, Target returns
    // the outer scene again.
    Scene* previous = building_;
    building_ = scene;
    rt.BeginBuild();
    reg.builder();
    building_ = previous;
    // Every root of the new scene wakes in order.
    auto roots = scene->roots_;
    rt.EndBuild(nullptr);
    (void)roots;
}

void SceneManager::Unload(Scene* s) {
    auto& rt = Runtime::Current();
    rt.DestroySceneObjects(s);
    // The Scene object stays in scenes_, so pointers to it remain valid; the cleared flag hides it
    // from lookups.
    s->loaded_ = false;
    if (active_ == s) {
        active_ = nullptr;
        // The loop runs to the end, so the loaded scene added last becomes active, or none if no
        // other is loaded.
        for (auto& other : scenes_)
            if (other->loaded_) active_ = other.get();
    }
}

}  // namespace engine
