#pragma once
// The one runtime: every object, scene, timer and store lives here. One thread, fixed frames.
//
// Step(dt) runs a frame in twelve phases:
//   1 Start of newly enabled components      7 tweens, delayed calls, animators, particles, audio
//   2 pause/resume, main-thread callbacks    8 LateUpdate
//   3 input                                  9 canvas update (layouts, text meshes)
//   4 FixedUpdate + physics, per 0.02 s      10 drawing and OnGUI
//   5 Update                                 11 routines waiting for the end of the frame
//   6 routines (and scene loads) resume      12 pending destructions, then the store flushes

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"

namespace engine {

class KeyValueStore;
class DeviceClock;
class RandomGenerator;
class Asset;

enum class Phase {
    Start = 1, Callbacks, Input, Fixed, Update, Routines, Animate, LateUpdate, Canvas, Draw, EndOfFrame, Cleanup
};

// Engine services that take part in the frame (UI events, tweens, physics, audio, rendering).
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual void OnInput() {}
    virtual void OnFixedStep(float /*dt*/) {}
    virtual void OnAnimate(float /*dt*/, float /*unscaledDt*/) {}
    virtual void OnCanvasUpdate() {}
    virtual void OnDraw() {}
    virtual void OnFrameEnd() {}
};

struct RuntimeOptions {
    std::string dataDir;                     // empty: the default data folder for dataFolderName
    std::string dataFolderName = "engine";   // folder under the XDG data home
    uint64_t seed = 1;
    DeviceProfile device;
    bool realClock = false;                  // start the device clock at the machine's time
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    void Step(float dt);
    int64_t frameCount() const { return time_.frameCount; }
    int phase() const { return phase_; }

    TimeState& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    KeyValueStore& store() { return *store_; }
    DeviceClock& clock() { return *clock_; }
    RandomGenerator& random() { return *random_; }
    DeviceProfile& device() { return options_.device; }
    PlatformCalls& platformCalls() { return calls_; }
    const std::string& dataDir() const { return dataDir_; }

    template <class M>
    M& Module() {
        auto it = modules_.find(typeid(M));
        if (it != modules_.end()) return static_cast<M&>(*it->second);
        auto m = std::make_unique<M>();
        M& ref = *m;
        moduleOrder_.push_back(m.get());
        modules_.emplace(typeid(M), std::move(m));
        return ref;
    }
    template <class M>
    M* FindModule() {
        auto it = modules_.find(typeid(M));
        return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
    }

    // Application lifecycle.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    // Runs the quit hooks once and flushes the store; the front end stops stepping afterwards. Pause,
    // Quit and the destructor return once every write handed to the background writer is on disk.
    void Quit();
    bool QuitRequested() const { return quit_; }
    // Queued for phase 2 of the next frame (SDK callbacks come this way).
    void PostToMainThread(std::function<void()> fn);

    // Object registry (used by GameObject, Transform and the free functions).
    GameObject* NewObject(std::string name, Transform* parent);
    void AttachRoot(GameObject* go, Scene* scene);
    void DetachRoot(GameObject* go);
    int RootSiblingIndex(GameObject* go) const;
    void RegisterComponent(Component* c);
    // Unlists a component: one destroyed, or one freed outside the destroy path (a plain transform replaced
    // by a rect transform).
    void ForgetComponent(Component* c);
    void Destroy(Object* o, double delay);
    void DestroyImmediate(Object* o);
    void DontDestroyOnLoad(GameObject* go);
    void DestroySceneObjects(Scene* s);
    std::vector<GameObject*> AllRoots() const;

    // Template building defers Awake until the whole tree exists.
    void BeginBuild();
    void EndBuild(GameObject* root);
    bool Building() const { return buildDepth_ > 0; }
    void DeferAwake(Component* c) { deferredAwake_.push_back(c->Life()); }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : AllRoots())
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : AllRoots())
            for (auto* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // Per-runtime cache of loaded assets.
    std::unordered_map<std::string, std::shared_ptr<Asset>>& assetCache() { return assetCache_; }

private:
    void RunStarts();
    void RunUpdates(void (Component::*hook)(), uint8_t bit);
    void RunDestructions();
    void DestroyNow(GameObject* go);
    // What DestroyNow kills stays listed and owned until one sweep unlists and frees the lot.
    struct Killed {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
    };
    void DestroyTree(GameObject* go, Killed& killed);
    void Unlist(Killed& killed);
    void MarkPending(Object* o);
    void DestroyComponentNow(Component* c);
    void DeliverPause(bool paused);

    RuntimeOptions options_;
    std::string dataDir_;
    TimeState time_;
    int phase_ = 0;
    PlatformCalls calls_;

    std::unique_ptr<DeviceClock> clock_;
    std::unique_ptr<RandomGenerator> random_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    std::vector<uint8_t> componentHooks_;  // each one's frame hooks, beside it; 0 where destroyed
    size_t deadComponents_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::shared_ptr<ObjectLife>> deferredAwake_;
    int buildDepth_ = 0;

    struct TimedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<Object>> pendingDestroy_;

    std::vector<std::function<void()>> mainThreadQueue_;
    std::vector<bool> pauseQueue_;
    bool paused_ = false;
    bool quit_ = false;

    std::unordered_map<std::type_index, std::unique_ptr<RuntimeModule>> modules_;
    std::vector<RuntimeModule*> moduleOrder_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> assetCache_;
};

// Free functions the game uses like the original engine's.
void Destroy(Object* o, double delay = 0.0);
void DestroyImmediate(Object* o);
void DontDestroyOnLoad(GameObject* go);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

// Class-wide state registers a reset, run when the app "restarts" in a test and when a runtime ends.
void RegisterStaticReset(std::function<void()> reset);
void RunStaticResets();

}  // namespace engine
