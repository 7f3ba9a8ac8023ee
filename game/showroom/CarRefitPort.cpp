#include "game/showroom/CarRefitPort.h"

#include "engine/core/Format.h"
#include "engine/storage/Prefs.h"
#include "game/state/GameData.h"

int CarRefitPort::State() const {
    return StateKey.Get(Id());
}

void CarRefitPort::SetState(int value) const {
    StateKey.Set(Id(), value);
}

std::string CarRefitPort::CarKey() const {
    return CarKeyKey.Get(Id());
}

void CarRefitPort::SetCarKey(const std::string& value) const {
    CarKeyKey.Set(Id(), value);
}

engine::DateTime CarRefitPort::Timer() const {
    const std::string key = engine::Format(TimerKey, Index);
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    if (!engine::Prefs::HasKey(key)) {
        engine::Prefs::SetString(key, yesterday.ToString());
        return yesterday;
    }
    return engine::DateTime::Parse(engine::Prefs::GetString(key), yesterday);
}

void CarRefitPort::SetTimer(engine::DateTime value) const {
    engine::Prefs::SetString(engine::Format(TimerKey, Index), value.ToString());
}

float CarRefitPort::EarningsPrice() const {
    return engine::Prefs::GetFloat(engine::Format(EarningsPriceKey, Index), 0.0f);
}

void CarRefitPort::SetEarningsPrice(float value) const {
    engine::Prefs::SetFloat(engine::Format(EarningsPriceKey, Index), value);
}

float CarRefitPort::EarningTimer() const {
    return engine::Prefs::GetFloat(engine::Format(EarningTimerKey, Index), 0.0f);
}

void CarRefitPort::SetEarningTimer(float value) const {
    engine::Prefs::SetFloat(engine::Format(EarningTimerKey, Index), value);
}

std::shared_ptr<CarData> CarRefitPort::Car() const {
    const auto& save = GameData::Instance().SaveData;
    if (!save) return nullptr;
    return save->AllCarDic.get(CarKey());
}

float CarRefitPort::CarEarnings(const CarData& car) {
    const auto config = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    if (!config) return 0.0f;
    return static_cast<float>(config->Earnings) * (car.IsEarnRV ? EarnRvFactor : 1.0f);
}
