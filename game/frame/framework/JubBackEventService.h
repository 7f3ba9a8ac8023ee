#pragma once
// Offers the back key to its listeners, newest first, until one takes it. Exactly one service lives
// on the persistent service object before the first listener registers.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/framework/IBackEventLister.h"

class JubBackEventService : public engine::Component {
public:
    static engine::Ref<JubBackEventService> Instance;

    // The listener becomes the first to be asked.
    void AddListener(IBackEventLister* pListener);
    // Drops the earliest registration of the listener.
    void RemoveListener(IBackEventLister* pListener);
    void ProcessBackEvent();

    // Registration helpers for listeners that may outlive (or predate) the service.
    static void Register(IBackEventLister* pListener);
    static void Unregister(IBackEventLister* pListener);

    size_t ListenerCount() const { return allBackEventListeners.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Raw pointers compared by identity; a listener removes itself before it dies.
    std::vector<IBackEventLister*> allBackEventListeners;
};
