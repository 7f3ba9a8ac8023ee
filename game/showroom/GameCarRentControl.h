#pragma once
// The persistent rental controller. The main controller creates it at start and stops its refresh
// while the app is away.

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"

class GameCarRentControl : public engine::Component {
public:
    static constexpr const char* OfflineTimeKey = "CarRentOfflineTimeKey";

    static engine::Ref<GameCarRentControl> Instance;

    bool ShouldRefresh = true;

    // Creates the controller's object once.
    static void Init();
    static bool OfflineTimeInited();
    // With pClear the stored time is removed instead.
    static void SetOfflineTime(engine::DateTime pTime, bool pClear);

    void OnDestroy() override;
};
