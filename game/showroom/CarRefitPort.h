#pragma once
// One show port of the showroom. Its values live only in the key-value store: every read goes to the
// store and every write goes straight to it, so a port never holds a stale value.

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "game/state/StoredValue.h"

class CarData;
class CarSpaceGld;

class CarRefitPort {
public:
    static constexpr StoredIntById StateKey{"CarRefitPortKey_{0}", -1};
    static constexpr StoredTextById CarKeyKey{"CarRefitPortCarKey_{0}", ""};
    static constexpr const char* TimerKey = "CarRefitPortTimer_{0}";
    static constexpr const char* EarningsPriceKey = "EarningsPrice_Key_{0}";
    static constexpr const char* EarningTimerKey = "EarningTimerKey_{0}";
    // A minute of display earns the car's Earnings once.
    static constexpr float EarningPeriod = 60.0f;
    // The earnings video raises a car's earnings by 30 %.
    static constexpr float EarnRvFactor = 1.3f;

    // Position among the show rows after ordering, from 0; keys every stored value.
    int Index = 0;
    std::shared_ptr<CarSpaceGld> spaceGld;

    // -1 locked, 0 open and empty, 1 a car on display.
    int State() const;
    void SetState(int value) const;
    // BuyCarNum of the displayed car as text; left behind when the port falls back to 0.
    std::string CarKey() const;
    void SetCarKey(const std::string& value) const;
    // Nothing reads it; the first read stores the start of yesterday.
    engine::DateTime Timer() const;
    void SetTimer(engine::DateTime value) const;
    float EarningsPrice() const;
    void SetEarningsPrice(float value) const;
    // The running timer may be ahead of the store by up to FlushPeriod (see AdvanceEarningTimer).
    float EarningTimer() const;
    void SetEarningTimer(float value) const;
    // The ticker's per-frame step: kept in memory and written at most once per FlushPeriod, so a frame
    // costs no store write; returns the new value.
    float AdvanceEarningTimer(float dt) const;
    // Writes every timer still held in memory (on pause and quit).
    static void FlushEarningTimers();
    static constexpr float FlushPeriod = 1.0f;

    // The displayed car when the save record still owns it.
    std::shared_ptr<CarData> Car() const;
    // Gold per minute of a car on display, 1.3 times after its video.
    static float CarEarnings(const CarData& car);

private:
    std::string Id() const { return std::to_string(Index); }
};
