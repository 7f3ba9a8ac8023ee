#pragma once
// The persistent rental controller: every 0.2 s it works the rent slots (pays each working car every
// RewardDuration seconds, empties video slots whose day ran out), every few minutes it turns one working
// car's rental into a bonus or a random event, and it gathers the rent code's save requests into at most
// one car-file write a frame. The main controller creates it at start; it pays only while ShouldRefresh
// is on, which the main controller turns off while the app is away and the offline check turns back on.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

class CarData;
class CarPopularityLevelGLD;
class RentSlotData;

class GameCarRentControl : public engine::Component {
public:
    static constexpr const char* RentOfflineTimeKey = "CarRentOfflineTimeKey";
    static constexpr float SlotTickPeriod = 0.2f;
    static constexpr float NoLevelEventDelay = 60.0f;

    static engine::Ref<GameCarRentControl> Instance;

    // The level row found when the next event time was last drawn; bonuses pay from it.
    std::shared_ptr<CarPopularityLevelGLD> CurPopGld;
    bool ShouldRefresh = false;
    // A request to write the car save file at the end of this frame.
    bool ShouldSave = false;
    float RefreshTime = 0;
    float RentEventTime = 0;
    // Car-file writes served so far (for the screen and the tests).
    int SaveCount = 0;

    static void Init();
    static bool OfflineTimeInited();
    // The stored departure time; the minimum date when none is stored.
    static engine::DateTime GetOfflineTime();
    // With pClear the stored time is removed instead.
    static void SetOfflineTime(engine::DateTime pTime, bool pClear);

    // The owned car of a serial number as text, or null.
    static std::shared_ptr<CarData> OwnedCar(const std::string& pId);
    // The slot of an id, or null.
    static std::shared_ptr<RentSlotData> Slot(const std::string& pId);
    // Pays the current level's rental bonus through the currency bars; false when there is none.
    static bool PayBonus(const std::shared_ptr<CarPopularityLevelGLD>& pLevel);
    static void RequestSave();

    void InitRentTime();
    void UpdateSlotNormal(const std::shared_ptr<RentSlotData>& pSlot);
    void UpdateSlotRv(const std::shared_ptr<RentSlotData>& pSlot);
    void UpdateSlotPopularity(const std::shared_ptr<RentSlotData>& pSlot);
    void ProcessCarBenifit(const std::shared_ptr<CarData>& pCar, const std::shared_ptr<RentSlotData>& pSlot);
    void RandomRentEvent();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FreeLostCars();
    // The rentals draw from a stream of their own, split from the game's when the controller is made, so
    // that renting cars does not move the draws of every other feature.
    engine::RandomGenerator m_Random;
};
