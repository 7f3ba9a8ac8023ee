/*
 * Sets up a new car and answers questions about its work, parts and value. Init looks up the
 * type's configuration, optionally draws a list of repair operations, then picks a colour and fits
 * factory parts; RandomOpePos gives the drawn operations their damage variants. Later queries read
 * that state: the clear checks scan AllOpeList, and the score methods take the base from the
 * configuration and the additions from the fitted parts. Configuration is looked up by Type on
 * each call, so Type must be set before Init.
 */
#include "game/state/CarData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

int CarData::StaticColor = 0;

namespace {

// Factory parts every car gets, before its engine and wheels; the exhaust only on fuel cars.
constexpr const char* kDefaultColorPart = "30000";
constexpr const char* kDefaultSuspensionPart = "50000";
constexpr const char* kDefaultExhaustPart = "90000";

constexpr const char* kRearEngineTypes[] = {"1022000", "1029000", "1031000", "1032000", "1033000"};
constexpr const char* kSuperSportTypes[] = {"1031000", "1032000", "1033000"};

template <size_t N>
bool OneOf(const std::string& type, const char* const (&list)[N]) {
    // Compares the text, not the pointers, because type is a std::string.
    return std::any_of(std::begin(list), std::end(list), [&](const char* t) { return type == t; });
}

// Picks an element with equal chance. Range excludes its upper bound, so size() can be passed
// without reading past the end; an empty list logs an error and yields 1.
int DrawFrom(const std::vector<int>& values, const char* what) {
    if (values.empty()) {
        engine::LogError(engine::Format("CarData -> RandomOpePos: GameConfig的{0}为空，使用1", what));
        return 1;
    }
    return values[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
}

}  // namespace

void CarData::Init(bool pRandomOpes) {
    GameData& data = GameData::Instance();
    // Cleared even when no new operations are asked for, so Init always drops the work a car had.
    AllOpeList.clear();
    const auto config = data.AllCarConfigurationDic.get(Type);
    if (!config) engine::LogError(engine::Format("CarData -> Init: 未找到车型配置{0}", Type));
    // An unconfigured type counts as a fuel car, so setup goes on and still gives it a colour and
    // the factory parts that need no configuration.
    const int carKind = config ? config->CarType : 0;

    if (pRandomOpes) {
        const auto level = GameData::LevelGld();
        if (!level || level->OpeList.empty()) {
            engine::LogError(
                engine::Format("CarData -> Init: 当前知名度等级没有整备项组合，车{0}没有整备项", Type));
        } else {
            const int pick = engine::Random::Range(0, static_cast<int>(level->OpeList.size()));
            const std::string& combination = level->OpeList[static_cast<size_t>(pick)];
            if (!data.OpeGldDic.contains(combination))
                engine::LogError(engine::Format("CarData -> Init: 未找到整备项组合{0}", combination));
            AllOpeList = data.GetOpeListById(combination, carKind);
        }
        // Also runs after a failed draw; with an empty list it finds no operation and changes
        // nothing.
        RandomOpePos();
    }

    if (StaticColor > 0) {
        ColorIndex = StaticColor;
    } else {
        const auto* colors = GameData::CarColorDic.find(Type);
        const int count = colors ? static_cast<int>(colors->size()) : 0;
        if (count == 0) engine::LogError(engine::Format("CarData -> Init: 车型{0}没有颜色配置", Type));
        // Colour indices start at 1: with 3 colours, Range(1, 4) gives 1, 2 or 3. A type without
        // colours takes 1.
        ColorIndex = count > 0 ? engine::Random::Range(1, count + 1) : 1;
    }

    std::vector<std::string> partIds = {kDefaultColorPart, kDefaultSuspensionPart};
    // Electric cars get neither exhaust nor engine part, only paint, suspension and wheels.
    if (carKind != 1) {
        partIds.emplace_back(kDefaultExhaustPart);
        if (config && !config->DefaultEngine.empty()) partIds.push_back(config->DefaultEngine);
    }
    if (config) partIds.push_back(config->DefaultWheel);
    for (const auto& id : partIds) {
        const auto source = data.PartDataAllDic.get(id);
        if (!source) {
            engine::LogError(engine::Format("CarData -> Init: 车型{0}的默认配件{1}不存在", Type, id));
            continue;
        }
        // The part is copied because its scores and Order are changed below; writing to the source
        // would alter the shared part table for every other car.
        auto part = std::make_shared<PartData>(*source);
        // Factory parts add nothing, so a newly built car's total is its configuration's base
        // score and GetAddScoreByType counts only what later parts bring.
        for (const char* score : JubKeys::CarScoreKeys) part->AllScoreDic.set(score, 0);
        if (part->Type != PartType::WheelHub && part->Type != PartType::Engine) part->Order = -1;
        const std::string group = std::to_string(part->Group);
        // Both dictionaries hold the same part object. Fitting another part has to replace the
        // entry in CurPartDic; editing the part in place would change the factory record too.
        DefaultPartDic.set(group, part);
        CurPartDic.set(group, part);
    }
}

void CarData::RandomOpePos() {
    std::map<OpeType, std::shared_ptr<OpeData>> byType;
    // Keyed by type, so if a type occurs twice only its last operation gets a variant. The
    // pointers are shared, so writes below reach the entries in AllOpeList.
    for (const auto& ope : AllOpeList)
        if (ope) byType[ope->Type] = ope;
    auto find = [&](OpeType t) {
        auto it = byType.find(t);
        return it == byType.end() ? nullptr : it->second;
    };
    const GameConfig* config = GameConfig::Instance();

    const auto rust = find(OpeType::Rust);
    const auto scratch = find(OpeType::Scratch);
    const auto sheetMetal = find(OpeType::SheetMetal);
    // Rust, scratch and sheet metal share one variant and one spot, drawn once, so the three kinds
    // of damage appear at the same place. With variant 2 and spot 1, each one present gets Index 2
    // and PosList {1}.
    if (rust || scratch || sheetMetal) {
        const int rustType = DrawFrom(config->CarRustTypes, "CarRustTypes");
        const int pos = engine::Random::Range(0, 3);
        engine::LogError(engine::Format("铁锈随机: {0} {1} {2}", Type, BuyCarNum, pos));
        for (const auto& ope : {rust, scratch, sheetMetal}) {
            if (!ope) continue;
            ope->Index = rustType;
            ope->PosList = {pos};
        }
    }
    if (const auto water = find(OpeType::Water))
        water->Index = DrawFrom(config->CarDirtyTypes, "CarDirtyTypes");
    // The wheel is one of four, 0 to 3.
    if (const auto wheel = find(OpeType::ChangeWheel)) wheel->Index = engine::Random::Range(0, 4);
}

// True for an empty list, and null entries are ignored. IsBodyClear and IsNacelleClear split the
// same test by OpeData::IsInNacelle, so a car is clear exactly when both are true.
bool CarData::IsClear() const {
    return std::none_of(AllOpeList.begin(), AllOpeList.end(),
                        [](const auto& o) { return o && !o->IsFinished; });
}

bool CarData::IsBodyClear() const {
    return std::none_of(AllOpeList.begin(), AllOpeList.end(),
                        [](const auto& o) { return o && !o->IsFinished && !OpeData::IsInNacelle(o->Type); });
}

bool CarData::IsNacelleClear() const {
    return std::none_of(AllOpeList.begin(), AllOpeList.end(),
                        [](const auto& o) { return o && !o->IsFinished && OpeData::IsInNacelle(o->Type); });
}

std::string CarData::NameKey() const {
    return engine::Format("txt_name_car_{0}", Type);
}

bool CarData::RearEngine() const {
    return OneOf(Type, kRearEngineTypes);
}

bool CarData::SuperSportCar(const std::string& pType) {
    return OneOf(pType, kSuperSportTypes);
}

// Wheel hubs, engines, exhausts and tyres use models shared by all car types, named by group and a
// three-digit order: group 8, order 5 gives "_Refit/Refit_8_005". Other parts have a model per car
// type, such as "_Refit/1022000/Refit_50000".
std::string CarData::GetModelPrefab(const PartData& pData) const {
    switch (pData.Type) {
        case PartType::WheelHub:
        case PartType::Engine:
        case PartType::ExhaustPipe:
        case PartType::WheelTyre:
            return engine::Format("_Refit/Refit_{0}_{1:D3}", pData.Group, pData.OrderInt());
        default:
            return engine::Format("_Refit/{0}/Refit_{1}", Type, pData.Id);
    }
}

// An unknown car type and an unknown score key both give 0.
int CarData::GetBaseScoreByType(const std::string& pScoreKey) const {
    const auto config = GameData::Instance().AllCarConfigurationDic.get(Type);
    return config ? config->CarPropertyTypeDic.get(pScoreKey, 0) : 0;
}

int CarData::GetAddScoreByType(const std::string& pScoreKey, const PartDic* pDic) const {
    const PartDic& parts = pDic ? *pDic : CurPartDic;
    int sum = 0;
    for (const auto& [group, part] : parts) {
        if (!part) continue;
        if (const int* score = part->AllScoreDic.find(pScoreKey)) sum += *score;
    }
    return sum;
}

int CarData::GetRentPrice() const {
    const auto config = GameData::Instance().AllCarConfigurationDic.get(Type);
    if (!config) return 0;
    // One 360th of the price, scaled by the wear percentage and cut to a whole number: a price of
    // 100000 at 100 percent gives 277.
    return static_cast<int>(config->Price * static_cast<float>(AttritionPercent()) * 0.01f / 360.0f);
}

int CarData::AttritionPercent() const { return carAttrition ? carAttrition->attrition : 100; }

int CarData::ConditionPercent() const { return carAttrition ? carAttrition->ReallyAttrition : 100; }

int CarData::AgeYears() const {
    // The wear record wins whenever it exists, even if its value is 0; the condition row is only
    // read without one. Mileage follows the same order.
    if (carAttrition) return carAttrition->years;
    return CarStar ? CarStar->Years : 0;
}

int CarData::Mileage() const {
    if (carAttrition) return carAttrition->mileage;
    return CarStar ? CarStar->Km : 0;
}

float CarData::SellPriceFactor() const {
    if (!carAttrition) return 1.0f;
    const std::string& text = carAttrition->SellCarPriceRange;
    char* end = nullptr;
    const float factor = std::strtof(text.c_str(), &end);
    // The whole text must be one finite number: "0.85" gives 0.85, while "0.8-1.2" stops at the
    // dash and gives 1. An empty text needs its own check, since strtof then stops at the end
    // without having read anything.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(factor)) {
        engine::LogWarning(engine::Format("car {0}: sale price factor \"{1}\" is not a number, taking 1", BuyCarNum, text));
        return 1.0f;
    }
    return factor;
}

void CarData::SetRentState(int pState, const std::string& pSlot) {
    RentState = pState;
    RentSlot = pSlot;
}
