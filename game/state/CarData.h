#pragma once
// One car the player owns, is offered or works on: type, condition, prices, the repair operations it
// still needs, its parts, paint and suspension. Cars are handed around as shared records: the save
// record, a message and GameData::CurCar may hold the same one.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/state/CarAttrition.h"
#include "game/state/CarStar.h"
#include "game/state/OpeData.h"
#include "game/state/OrderedDict.h"
#include "game/state/PartData.h"

using PartDic = OrderedDict<std::string, std::shared_ptr<PartData>>;

class CarData {
public:
    // Suspension values are per mille; this marks one the car model has not filled yet.
    static constexpr int UnsetSuspension = -9999;

    // When above 0, the colour every newly initialised car takes.
    static int StaticColor;

    bool IsAlerts = true;
    bool IsNew = true;
    bool IsSelect = false;
    bool IsECD = false;
    bool UseRvECD = false;
    bool IsBroken = false;
    std::string BrokenName = "水泡车";
    // The car type id, key of GameData::AllCarConfigurationDic.
    std::string Type;
    bool IsShow = false;
    bool IsRefit = false;
    bool IsEarnRV = false;
    int GetChanel = 0;
    std::shared_ptr<::CarStar> CarStar;
    int BuyPrice = 0;
    int SellPrice = 0;
    int GetPrice = 0;
    // Replaces the computed sale price when above 0.
    int StaticSellPrice = 0;
    std::shared_ptr<CarAttrition> carAttrition;
    std::vector<std::shared_ptr<OpeData>> AllOpeList;
    // Unique per player; its decimal text is the car's key in the save record.
    int BuyCarNum = 0;
    std::string BuyTimeStamp;
    int RentState = 0;
    int RentEvent = 0;
    std::string RentSlot;
    int DefaultBodyHeight = UnsetSuspension;
    int DefaultWheelWide = UnsetSuspension;
    int DefaultWheelEulr = UnsetSuspension;
    int BodyHeight = UnsetSuspension;
    int WheelWide = UnsetSuspension;
    int WheelEulr = UnsetSuspension;
    int ColorIndex = 1;
    // Part group number as text to part: as built, as fitted now, as previewed in the refit screen.
    PartDic DefaultPartDic;
    PartDic CurPartDic;
    PartDic PreviewPartDic;

    // Builds the operation list (when asked), the colour and the factory parts of a new car.
    void Init(bool pRandomOpes);
    // Draws damage variants and spots for the operations already in the list.
    void RandomOpePos();

    bool IsClear() const;
    bool IsBodyClear() const;
    bool IsNacelleClear() const;
    std::string NameKey() const;
    bool RearEngine() const;
    static bool SuperSportCar(const std::string& pType);
    std::string GetModelPrefab(const PartData& pData) const;
    int GetBaseScoreByType(const std::string& pScoreKey) const;
    // Sum of the score over the parts of `pDic` (the fitted parts when null) that have it.
    int GetAddScoreByType(const std::string& pScoreKey, const PartDic* pDic = nullptr) const;
    int GetRentPrice() const;
    // Only market-level cars carry a wear record; every other reader takes a car without one as unworn,
    // its age and mileage from its condition row, its sale price factor 1.
    int AttritionPercent() const;
    int ConditionPercent() const;
    int AgeYears() const;
    int Mileage() const;
    float SellPriceFactor() const;
    void SetRentState(int pState, const std::string& pSlot);
};

// The type and the purchase time of a new car are unset, so null in the files.
template <>
struct engine::json::Members<CarData> {
    static constexpr auto list = std::make_tuple(
        Static("StaticColor", &CarData::StaticColor), Member("IsAlerts", &CarData::IsAlerts),
        Member("IsNew", &CarData::IsNew), Member("IsSelect", &CarData::IsSelect),
        Member("IsECD", &CarData::IsECD), Member("UseRvECD", &CarData::UseRvECD),
        Member("IsBroken", &CarData::IsBroken), Member("BrokenName", &CarData::BrokenName),
        NullWhenEmpty("Type", &CarData::Type), Member("IsShow", &CarData::IsShow),
        Member("IsRefit", &CarData::IsRefit), Member("IsEarnRV", &CarData::IsEarnRV),
        Member("GetChanel", &CarData::GetChanel), Member("CarStar", &CarData::CarStar),
        Member("BuyPrice", &CarData::BuyPrice), Member("SellPrice", &CarData::SellPrice),
        Member("GetPrice", &CarData::GetPrice), Member("StaticSellPrice", &CarData::StaticSellPrice),
        Member("carAttrition", &CarData::carAttrition), Member("AllOpeList", &CarData::AllOpeList),
        Member("BuyCarNum", &CarData::BuyCarNum), NullWhenEmpty("BuyTimeStamp", &CarData::BuyTimeStamp),
        Member("RentState", &CarData::RentState), Member("RentEvent", &CarData::RentEvent),
        Member("RentSlot", &CarData::RentSlot), Member("DefaultBodyHeight", &CarData::DefaultBodyHeight),
        Member("DefaultWheelWide", &CarData::DefaultWheelWide),
        Member("DefaultWheelEulr", &CarData::DefaultWheelEulr), Member("BodyHeight", &CarData::BodyHeight),
        Member("WheelWide", &CarData::WheelWide), Member("WheelEulr", &CarData::WheelEulr),
        Member("ColorIndex", &CarData::ColorIndex), Member("DefaultPartDic", &CarData::DefaultPartDic),
        Member("CurPartDic", &CarData::CurPartDic), Member("PreviewPartDic", &CarData::PreviewPartDic));
};
