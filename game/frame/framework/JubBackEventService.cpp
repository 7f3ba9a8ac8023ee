/*
 * Keeps the back key listeners in order of registration and, when Escape goes down, asks them from
 * the end of the list until one returns true. Awake claims the static Instance, and the static
 * Register and Unregister go through it, doing nothing while it is empty.
 */
#include "game/frame/framework/JubBackEventService.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

engine::Ref<JubBackEventService> JubBackEventService::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { JubBackEventService::Instance.Reset(); });
    return true;
}();
}  // namespace

void JubBackEventService::Awake() {
    if (Instance && Instance.Get() != this) {
        // A second service removes itself and leaves the first one, with its listeners, in place.
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
}

void JubBackEventService::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here; the comparison keeps it from
    // clearing the live service's Instance.
    if (Instance.Identity() == this) Instance.Reset();
}

void JubBackEventService::AddListener(IBackEventLister* pListener) {
    if (pListener) allBackEventListeners.push_back(pListener);
}

void JubBackEventService::RemoveListener(IBackEventLister* pListener) {
    auto it = std::find(allBackEventListeners.begin(), allBackEventListeners.end(), pListener);
    if (it != allBackEventListeners.end()) allBackEventListeners.erase(it);
}

void JubBackEventService::Register(IBackEventLister* pListener) {
    if (Instance) Instance->AddListener(pListener);
}

void JubBackEventService::Unregister(IBackEventLister* pListener) {
    if (Instance) Instance->RemoveListener(pListener);
}

void JubBackEventService::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ProcessBackEvent();
}

void JubBackEventService::ProcessBackEvent() {
    // A listener may remove itself or others while it is asked: walk a copy, and ask only those
    // still registered when their turn comes.
    const auto snapshot = allBackEventListeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // The copied pointer may belong to a listener that is already destroyed, so only its
        // address is compared before the call. A listener added during the walk is not in the copy
        // and waits for the next key press.
        if (std::find(allBackEventListeners.begin(), allBackEventListeners.end(), *it) ==
            allBackEventListeners.end())
            continue;
        if ((*it)->ProcessBackKeyEvent()) return;
    }
}
