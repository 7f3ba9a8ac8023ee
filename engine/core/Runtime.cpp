/*
 * Runs the frame loop and owns the lifetime of objects from creation to freeing. NewObject puts an
 * object in objects_ and under a parent or a scene, its components are listed by
 * RegisterComponent, and Step then drives their hooks phase by phase. Destroy only marks and
 * queues; RunDestructions, late in the frame, runs the farewell hooks and frees the memory. Hooks
 * may create, destroy or post more work while a pass is running, so queues are moved out before
 * they are walked and destroyed components leave a null slot instead of shifting their neighbours.
 * The store and the disk writer bracket this: writes made during a frame are committed at its end.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

// The list is built on first call, so static initialisers in other source files can register
// whatever order they run in.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void RegisterStaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void RunStaticResets() {
    // Works on a copy, so a reset that registers another one doesn't disturb the loop; the
    // newcomer waits for the next run.
    auto resets = Resets();
    for (auto& r : resets) r();
}

Runtime& Runtime::Current() {
    if (!g_current) {
        LogError("Runtime -> Current: no runtime exists");
        std::abort();
    }
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

// The globals (clock, random, prefs) are bound here, and the store is loaded only when a data
// folder was resolved. With an empty dataDir_ there is no log path and nothing is read from disk.
Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    if (g_current) LogWarning("Runtime: a second runtime replaces the current one");
    g_current = this;
    dataDir_ = DataFolder::Resolve(options_.dataFolderName, options_.dataDir).value_or("");
    logging::SetFile(dataDir_.empty() ? std::string() : dataDir_ + "/game.log");
    if (!dataDir_.empty()) {
        // Before anything reads the folder: a commit a kill interrupted is finished or dropped whole.
        Files::FinishInterruptedCommit(dataDir_);
        Files::RemoveLeftoverTemps(dataDir_);
    }

    clock_ = std::make_unique<DeviceClock>();
    clock_->SetUtcOffsetMinutes(options_.device.utcOffsetMinutes);
    // Without realClock the clock starts from a fixed moment and moves on by the dt given to Step,
    // so a run doesn't depend on when it is started.
    if (!options_.realClock) clock_->Set(DateTime(2026, 1, 1, 9, 0, 0));
    Clock::Bind(clock_.get());
    random_ = std::make_unique<RandomGenerator>(options_.seed);
    Random::Bind(random_.get());
    store_ = std::make_unique<KeyValueStore>();
    store_->WriteInBackground(true);
    store_->KeepPreviousGeneration(true);
    if (!dataDir_.empty()) store_->Load(dataDir_ + "/" + KeyValueStore::kFileName);
    Prefs::Bind(store_.get());

    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>();
}

// The order matters. OnDisable and OnDestroy hooks run first, while the store, modules, scenes and
// Runtime::Current() still work, and the flush after them catches what they saved. moduleOrder_
// holds raw pointers, so it is emptied before modules_ frees their targets.
Runtime::~Runtime() {
    phase_ = static_cast<int>(Phase::Cleanup);
    routines_->StopAll();
    // Scene objects go with their hooks, children first, like an unload.
    for (auto* s : scenes_->LoadedScenes()) DestroySceneObjects(s);
    DestroySceneObjects(scenes_->Persistent());
    DestroySceneObjects(scenes_->Untitled());
    RunDestructions();
    store_->FlushIfDirty();
    moduleOrder_.clear();
    modules_.clear();
    assetCache_.clear();
    routines_.reset();
    objects_.clear();
    scenes_.reset();
    Prefs::Unbind(store_.get());
    store_.reset();
    // Whatever the game handed to the writer is on disk before the process may end.
    DiskWriter::Get().WaitIdle();
    Clock::Bind(nullptr);
    Random::Bind(nullptr);
    logging::SetFile("");
    // A newer runtime may have taken over the global; then it must stay as it is.
    if (g_current == this) g_current = nullptr;
}

void Runtime::Step(float dt) {
    auto& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = dt;
    // Only deltaTime and time follow timeScale: with dt 0.02 and timeScale 0.5, time grows by 0.01
    // while unscaledTime grows by 0.02. At timeScale 0 Update still runs, but no fixed steps
    // accrue and delayed destroys don't come due.
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.realtimeSinceStartup += dt;
    t.time += t.deltaTime;
    clock_->Advance(dt);
    // What the frame hands to the writer goes to disk as one commit.
    DiskWriter::Get().BeginFrame();

    phase_ = 1;
    RunStarts();

    phase_ = 2;
    // Both queues are moved out before delivery, so a callback that posts another one queues it
    // for the next frame instead of extending this loop.
    auto pauses = std::move(pauseQueue_);
    pauseQueue_.clear();
    for (bool p : pauses) DeliverPause(p);
    auto calls = std::move(mainThreadQueue_);
    mainThreadQueue_.clear();
    for (auto& fn : calls) fn();

    phase_ = 3;
    // Iterates over a copy because a hook may call Module<M>() for a new type, which appends to
    // moduleOrder_ and could invalidate the iterators. The new module joins from the next loop on.
    // The other module loops do the same.
    for (auto* m : std::vector<RuntimeModule*>(moduleOrder_)) m->OnInput();

    phase_ = 4;
    t.fixedAccumulator += t.deltaTime;
    int guard = 0;
    // At most ten fixed steps run per frame. With a step of 0.02 and a scaled delta of 0.5, 25
    // steps are due; ten use up 0.2 and the remaining 0.3 is dropped below, so one slow frame
    // can't make the following ones slow too.
    while (t.fixedAccumulator >= t.fixedDeltaTime && guard++ < 10) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        RunUpdates(&Component::FixedUpdate, kFixedUpdateHook);
        for (auto* m : std::vector<RuntimeModule*>(moduleOrder_)) m->OnFixedStep(t.fixedDeltaTime);
    }
    if (guard >= 10) t.fixedAccumulator = 0;

    phase_ = 5;
    RunUpdates(&Component::Update, kUpdateHook);

    phase_ = 6;
    scenes_->Advance();
    routines_->ResumeFrameWaits(t.frameCount, t.time, t.unscaledTime);

    phase_ = 7;
    for (auto* m : std::vector<RuntimeModule*>(moduleOrder_)) m->OnAnimate(t.deltaTime, t.unscaledDeltaTime);

    phase_ = 8;
    RunUpdates(&Component::LateUpdate, kLateUpdateHook);

    phase_ = 9;
    for (auto* m : std::vector<RuntimeModule*>(moduleOrder_)) m->OnCanvasUpdate();

    phase_ = 10;
    for (auto* m : std::vector<RuntimeModule*>(moduleOrder_)) m->OnDraw();
    RunUpdates(&Component::OnGUI, kOnGuiHook);

    phase_ = 11;
    routines_->ResumeEndOfFrame(t.frameCount);

    phase_ = 12;
    // Entries whose target has already gone are dropped. Due ones join pendingDestroy_ and are
    // destroyed just below, in the same frame.
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (!it->target) {
            it = timedDestroys_.erase(it);
        } else if (t.time >= it->at) {
            pendingDestroy_.push_back(it->target);
            MarkPending(it->target.Get());
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    RunDestructions();
    for (auto* m : std::vector<RuntimeModule*>(moduleOrder_)) m->OnFrameEnd();
    // Comes after the destructions and OnFrameEnd, so values saved by those hooks still belong to
    // this frame's commit, which EndFrame closes.
    store_->FlushIfDirty();
    DiskWriter::Get().EndFrame();
    DiskWriter::Get().ReportFailures();
    phase_ = 0;
}

// Calls Start once per component. One that isn't awake yet, or is inactive or disabled, goes back
// in the queue and is tried again each frame. started_ is set before the call, and RunUpdates
// skips components without it, so Start comes before the first Update.
void Runtime::RunStarts() {
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c || c->started_) continue;
        if (!c->awoken_ || !c->isActiveAndEnabled()) {
            pendingStart_.push_back(ref);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

// Walks by index, since a hook may grow components_ and move its storage.
void Runtime::RunUpdates(void (Component::*hook)(), uint8_t bit) {
    const size_t n = components_.size();  // components added during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        // Most components have no such hook; their bytes are read in a row, not their objects.
        if (!(componentHooks_[i] & bit)) continue;
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || c->PendingDestroy() || c->gameObject_->PendingDestroy()) continue;
        if (!c->gameObject_->activeInHierarchy()) continue;
        (c->*hook)();
    }
    // Compacts only after the pass, when no index is in use here, and only when more than 256
    // slots and over half of the list are dead: 301 dead of 600 compacts, 300 of 1000 doesn't.
    // Survivors keep their order and get new runtimeSlot_ values, which ForgetComponent relies on.
    if (deadComponents_ > 256 && deadComponents_ * 2 > components_.size()) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        componentHooks_.resize(components_.size());
        for (size_t i = 0; i < components_.size(); ++i) {
            components_[i]->runtimeSlot_ = i;
            componentHooks_[i] = components_[i]->frameHooks_;
        }
        deadComponents_ = 0;
    }
}

// components_ and componentHooks_ must stay the same length, with runtimeSlot_ as the index into
// both.
void Runtime::RegisterComponent(Component* c) {
    c->runtimeSlot_ = components_.size();
    components_.push_back(c);
    componentHooks_.push_back(c->frameHooks_);
    pendingStart_.emplace_back(c);
}

void Runtime::ForgetComponent(Component* c) {
    // The slot must still hold this very component. A second call finds null there and returns, so
    // deadComponents_ counts each slot once.
    if (c->runtimeSlot_ >= components_.size() || components_[c->runtimeSlot_] != c) return;
    components_[c->runtimeSlot_] = nullptr;
    componentHooks_[c->runtimeSlot_] = 0;
    ++deadComponents_;
}

// The object is owned by objects_ before its Transform is added. A child is linked to its parent
// only and gets no scene entry of its own; a root goes into the scene manager's target scene.
GameObject* Runtime::NewObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    objects_.emplace(raw, std::move(go));
    raw->AddComponent<Transform>();
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->RefreshActiveInHierarchy();
    } else {
        AttachRoot(raw, nullptr);
    }
    return raw;
}

void Runtime::AttachRoot(GameObject* go, Scene* scene) {
    if (!scene) scene = scenes_->Target();
    go->SetSceneInternal(scene);
    scene->roots_.push_back(go);
}

void Runtime::DetachRoot(GameObject* go) {
    Scene* s = go->OwnSceneInternal();
    if (!s) return;
    auto& r = s->roots_;
    r.erase(std::remove(r.begin(), r.end(), go), r.end());
    go->SetSceneInternal(nullptr);
}

int Runtime::RootSiblingIndex(GameObject* go) const {
    Scene* s = go->OwnSceneInternal();
    if (!s) return 0;
    auto it = std::find(s->roots_.begin(), s->roots_.end(), go);
    return static_cast<int>(it - s->roots_.begin());
}

// FindObjectOfType returns the first match, so this order decides which one wins: loaded scenes,
// then the untitled one, then the persistent one.
std::vector<GameObject*> Runtime::AllRoots() const {
    std::vector<GameObject*> out;
    auto add = [&](Scene* s) {
        if (!s) return;
        for (auto* g : s->roots_)
            if (!g->PendingDestroy()) out.push_back(g);
    };
    for (auto* s : scenes_->LoadedScenes()) add(s);
    add(scenes_->Untitled());
    add(scenes_->Persistent());
    return out;
}

void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->Parent()) {
        LogWarning("DontDestroyOnLoad only works for root objects");
        return;
    }
    DetachRoot(go);
    AttachRoot(go, scenes_->Persistent());
}

// A delayed destroy leaves the object unmarked and running until scaled time reaches the mark:
// called at time 3 with delay 2, it is taken in the cleanup phase of the first frame where time is
// at least 5.
void Runtime::Destroy(Object* o, double delay) {
    if (!o || !o->Alive() || o->pendingDestroy_) return;
    if (delay > 0) {
        timedDestroys_.push_back({Ref<Object>(o), time_.time + delay});
        return;
    }
    MarkPending(o);
    pendingDestroy_.emplace_back(o);
}

// Children are marked too, so the whole tree stops receiving updates at once, though it is freed
// later.
void Runtime::MarkPending(Object* o) {
    o->pendingDestroy_ = true;
    if (auto* go = dynamic_cast<GameObject*>(o))
        for (auto* k : go->ChildObjects()) MarkPending(k);
}

void Runtime::DestroyImmediate(Object* o) {
    if (!o || !o->Alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
}

void Runtime::DestroySceneObjects(Scene* s) {
    if (!s) return;
    auto roots = s->roots_;
    for (auto* g : roots) {
        if (!g->pendingDestroy_) {
            MarkPending(g);
            pendingDestroy_.emplace_back(g);
        }
    }
}

void Runtime::RunDestructions() {
    // Hooks may destroy more; keep going until nothing is left.
    for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // A batch (a list's rows, a scene's roots) is unlisted in one sweep.
        Killed killed;
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyTree(go, killed);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
        Unlist(killed);
    }
}

// OnDisable is sent only if OnEnable was, and OnDestroy only after Awake. ForgetComponent still
// reads the component, so it precedes the removal from its object.
void Runtime::DestroyComponentNow(Component* c) {
    if (!c->Alive()) return;
    if (dynamic_cast<Transform*>(c) && c->gameObject_->transform_ == c) return;  // only with its object
    routines_->StopOwner(c);
    if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->MarkDead();
    ForgetComponent(c);
    c->gameObject_->RemoveComponentNow(c);
}

void Runtime::DestroyNow(GameObject* go) {
    Killed killed;
    DestroyTree(go, killed);
    Unlist(killed);
}

void Runtime::Unlist(Killed& killed) {
    // Before the objects are freed.
    for (Component* c : killed.components) ForgetComponent(c);
    for (GameObject* g : killed.objects) objects_.erase(g);
    killed = {};
}

// Kills children before their parent and runs each step over all components before the next:
// routines stop, then OnDisable, then OnDestroy, then MarkDead. Siblings therefore still exist
// during one another's hooks. Memory is kept until Unlist.
void Runtime::DestroyTree(GameObject* go, Killed& killed) {
    if (!go->Alive()) return;
    go->pendingDestroy_ = true;
    // A copy, because each child erases itself from children_ as it dies.
    auto kids = go->transform_->children();
    for (auto* k : kids) DestroyTree(k->gameObject(), killed);
    for (auto& c : go->components_) routines_->StopOwner(c.get());
    for (auto& c : go->components_) {
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            c->OnDisable();
        }
    }
    for (auto& c : go->components_) {
        if (c->awoken_ && !dynamic_cast<Transform*>(c.get())) c->OnDestroy();
    }
    for (auto& c : go->components_) {
        c->MarkDead();
        killed.components.push_back(c.get());
    }
    go->MarkDead();
    if (auto* p = go->transform_->parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), go->transform_), sib.end());
    } else {
        DetachRoot(go);
    }
    killed.objects.push_back(go);
}

void Runtime::BeginBuild() { ++buildDepth_; }

// Only the outermost EndBuild wakes anything: after two BeginBuild calls the first EndBuild leaves
// the depth at 1 and returns. awoken_ keeps a component found both in the tree and in the deferred
// list from waking twice.
void Runtime::EndBuild(GameObject* root) {
    if (--buildDepth_ > 0) return;
    auto deferred = std::move(deferredAwake_);
    deferredAwake_.clear();
    auto wake = [](Component* c) {
        if (!c || c->awoken_ || c->PendingDestroy() || !c->gameObject_->activeInHierarchy()) return;
        c->awoken_ = true;
        c->Awake();
        // Awake may have disabled the component or deactivated its object, so both are checked
        // again before OnEnable.
        if (c->enabled_ && !c->enableDelivered_ && c->gameObject_->activeInHierarchy()) {
            c->enableDelivered_ = true;
            c->OnEnable();
        }
    };
    // Tree order first, then anything made elsewhere during the build.
    if (root && root->Alive()) {
        std::vector<Component*> order;
        root->Walk(false, [&](const GameObject* g) {
            for (auto& c : g->components_) order.push_back(c.get());
            return false;
        });
        for (auto* c : order) wake(c);
    }
    for (auto& life : deferred)
        if (life->object) wake(dynamic_cast<Component*>(life->object));
}

void Runtime::Pause() {
    if (paused_) return;
    paused_ = true;
    DeliverPause(true);
}

// Unlike Pause, which delivers at once because no further frame may come, this waits for phase 2
// of the next Step.
void Runtime::Resume() {
    if (!paused_) return;
    paused_ = false;
    pauseQueue_.push_back(false);
}

// Disabled components are told too, as long as they are awake and their object is active. The size
// is read again each turn, so components added by a hook are reached as well.
void Runtime::DeliverPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->PendingDestroy() && c->gameObject_->activeInHierarchy())
            c->OnApplicationPause(paused);
    }
    if (paused) {
        store_->Save();
        // The app may be killed while paused, without another call.
        DiskWriter::Get().WaitIdle();
    }
}

void Runtime::Quit() {
    if (quit_) return;
    quit_ = true;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // No check for an active object here: awake components on inactive objects also hear of
        // the quit.
        if (c && c->awoken_ && !c->PendingDestroy()) c->OnApplicationQuit();
    }
    store_->Save();
    DiskWriter::Get().WaitIdle();
}

void Runtime::PostToMainThread(std::function<void()> fn) { mainThreadQueue_.push_back(std::move(fn)); }

void Destroy(Object* o, double delay) {
    // Null is filtered before Current(), which aborts when there is no runtime.
    if (o) Runtime::Current().Destroy(o, delay);
}
void DestroyImmediate(Object* o) {
    if (o) Runtime::Current().DestroyImmediate(o);
}
void DontDestroyOnLoad(GameObject* go) { Runtime::Current().DontDestroyOnLoad(go); }

}  // namespace engine
