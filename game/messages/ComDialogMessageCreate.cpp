// The seven creating routines of customer messages: each builds the message of one kind, its car chosen
// by the group's row in the tables below.

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/devtools/JubOnGUIDebug.h"
#include "game/market/GameBuySceneManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/MessageItem.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

namespace {

using O = OpeType;

// Each creating routine starts a message with NewMessage, picks a car by test setting, table row
// or random draw, and returns the message for the caller to use. PrepareCar makes a fresh car and
// also writes its type into the message, so the order of its calls matters when a message carries
// several cars. The row helpers then apply colour, condition and operations on top of what Init
// produced. Selling differs: it offers a car from the save data and may return null.
constexpr const char* kNoSellCarLog = "没有车，无法出现卖车信息";
constexpr const char* kOrderListedLog = "列表内已有订单 R_Car_order2 ";
// The decal slot and the part the two Wuling stories put into it.
constexpr const char* kDecalSlot = "4";
constexpr const char* kStoryDecal = "40014";
constexpr const char* kCrashCombinations[] = {"10004", "10006", "10009", "10011",
                                              "10013", "10023", "10027", "10032"};

// How a routine draws the order car's condition grade.
enum class Star { FromInit, Random, Grade1, Grade3, Grade5 };

// One group of a creating routine: car type (empty: drawn), colour index (0: from Init), condition and
// repair operations (a fixed list or an operation combination).
struct CarRow {
    const char* group;
    const char* type;
    int color;
    Star star;
    std::vector<OpeType> opes;
    // Takes precedence over the fixed list when set. With neither given, the operation list stays
    // as Init left it.
    const char* combination;
};

// The table is built on the first call and then kept for the whole run, so the row pointers
// FindRow hands out stay valid. The other tables work the same way.
const std::vector<CarRow>& RepairRows() {
    static const std::vector<CarRow> rows = {
        {"R_Fix_wash", "", 0, Star::FromInit, {O::Bubble, O::Water}, nullptr},
        {"S_Wash_wuling2", "1003000", 0, Star::FromInit, {O::Bubble, O::Water}, nullptr},
        {"S_Wash_wuling", "1003000", 1, Star::FromInit, {}, "10037"},
        {"S_Old_Jatta", "1001000", 3, Star::FromInit, {}, "10036"},
        {"S_Fat", "1025000", 3, Star::FromInit, {}, "10008"},
        {"S_86", "1002000", 1, Star::FromInit, {}, "10038"},
        {"S_Cadillac", "1018000", 3, Star::FromInit, {}, "10021"},
        {"S_Audi_A6", "1019000", 1, Star::FromInit, {}, "10041"},
        {"S_Crash_4S", "1010000", 3, Star::FromInit, {}, "10040"},
        {"S_Wuling_VS_AE86", "1004000", 1, Star::FromInit, {}, "10038"},
        {"S_Qiumingshan_god", "1004000", 1, Star::Random,
         {O::AddOil, O::ChangeOilChip, O::ChangeAirChip, O::AddElectricity}, nullptr},
        {"S_Civic_Wash", "1011000", 0, Star::Random, {O::Bubble, O::Water, O::SheetMetal}, nullptr},
        {"S_Fix_Jesko", "1032000", 0, Star::Random,
         {O::AddOil, O::ChangeOilChip, O::ChangeAirChip, O::AddElectricity}, nullptr},
        {"S_Mini", "1005000", 0, Star::Random, {O::AddOil, O::AddElectricity, O::ChangeAirChip}, nullptr},
        {"S_Shadow", "1030000", 0, Star::Random, {O::Bubble, O::Water, O::AddOil}, nullptr},
        {"S_Fat_Fix_brz86", "1002000", 0, Star::Random,
         {O::ChangeBumper, O::SheetMetal, O::Rust, O::Scratch}, nullptr},
        {"S_Fix_M4", "1021000", 0, Star::Random, {O::Rust, O::Scratch}, nullptr},
        {"S_R8", "1026000", 1, Star::Grade1, {}, "10001"},
    };
    return rows;
}

const std::vector<CarRow>& RefitRows() {
    static const std::vector<CarRow> rows = {
        {"S_Old_Jatta2", "1001000", 3, Star::Grade5, {}, nullptr},
        {"S_GTR", "1024000", 1, Star::Random, {}, nullptr},
        {"S_Modify_86", "1008000", 1, Star::Random, {}, nullptr},
        {"S_911", "1025000", 1, Star::Random, {}, nullptr},
    };
    return rows;
}

const std::vector<CarRow>& BuyCarRows() {
    static const std::vector<CarRow> rows = {
        {"S_TuoHai_AE86", "1008000", 1, Star::Random, {}, "10021"},
        {"S_Golf_R", "1012000", 0, Star::Grade5, {}, nullptr},
        {"S_C63_gift", "1023000", 1, Star::Random, {}, nullptr},
        {"S_Dont_chat", "1010000", 1, Star::Grade3, {}, nullptr},
    };
    return rows;
}

const std::vector<CarRow>& FindCarRows() {
    static const std::vector<CarRow> rows = {
        {"S_Beatles", "1013000", 3, Star::Random, {}, nullptr},
        {"S_Mustang", "1017000", 0, Star::Random, {}, nullptr},
        {"S_Huge_Fit", "1007000", 0, Star::Random, {}, nullptr},
        {"S_TuoHai_Civic", "1011000", 0, Star::Random, {}, nullptr},
        {"S_458", "1022000", 0, Star::FromInit, {}, nullptr},
        {"S_Benz_S680", "1004000", 0, Star::FromInit, {}, nullptr},
    };
    return rows;
}

// Find-car orders that name only the wanted type.
constexpr std::pair<const char*, const char*> kFindTypeOnly[] = {
    {"S_Supra_Gaoqiao", "1020000"}, {"S_Q-A_Corolla", "1009000"}, {"S_G63", "1027000"}};
constexpr const char* kBenzTempCars[] = {"1028000", "1021000", "1011000"};

// Quizzes that show a car: type and colour index (0: from Init).
constexpr std::tuple<const char*, const char*, int> kQuestionCars[] = {
    {"S_date_supra", "1020000", 0}, {"S_M4", "1021000", 2}, {"S_Huracan", "1029000", 0}};

// Matches the group id exactly and returns the first hit, or null when the group has no row and
// the caller must fall back to its general case.
const CarRow* FindRow(const std::vector<CarRow>& rows, const std::string& group) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const CarRow& r) { return group == r.group; });
    return it == rows.end() ? nullptr : &*it;
}

// Fills what all kinds share: index, type, group and reward. Background and car are left to the
// calling routine, since some kinds go without them.
std::shared_ptr<MessageItem> NewMessage(const DialogGroup& group, PhoneMessageType type) {
    auto message = std::make_shared<MessageItem>();
    message->Index = MessageItem::CurMessageIndex();
    message->Type = type;
    message->DialogGroup = group.Id;
    message->RewardDic = ComDialogPopup::GetRandomReward(group.Id);
    return message;
}

// Overwrites the message's CarType on each call, so the last car prepared decides it. The car
// itself is not attached; the caller puts it into SelfCar or TempCars.
std::shared_ptr<CarData> PrepareCar(MessageItem& message, const std::string& type, bool randomOpes) {
    auto car = std::make_shared<CarData>();
    car->Type = type;
    // Type must be assigned first, because Init receives no type argument.
    car->Init(randomOpes);
    message.CarType = type;
    return car;
}

std::shared_ptr<CarStar> DrawStar(Star star) {
    switch (star) {
        case Star::FromInit:
            // Null stands for "keep Init's condition"; RowCar tests for this case and does not
            // assign the result.
            return nullptr;
        case Star::Random:
            return GameBuySceneManager::GetRandomCarStar(0);
        case Star::Grade1:
            return GameBuySceneManager::GetRandomCarStar(1);
        case Star::Grade3:
            return GameBuySceneManager::GetRandomCarStar(3);
        case Star::Grade5:
            return GameBuySceneManager::GetRandomCarStar(5);
    }
    return nullptr;
}

void SetOpes(CarData& car, const std::vector<OpeType>& types) {
    car.AllOpeList.clear();
    for (OpeType t : types) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = t;
        car.AllOpeList.push_back(std::move(ope));
    }
    // Runs after the list is complete, so that the new operations are in place when positions are
    // drawn.
    car.RandomOpePos();
}

void SetCombination(CarData& car, const std::string& combination) {
    car.AllOpeList = GameData::Instance().GetOpeListById(combination, 0);
    car.RandomOpePos();
}

// A row's car with its colour and condition; its operations are the routine's business.
std::shared_ptr<CarData> RowCar(MessageItem& message, const CarRow& row, const std::string& type,
                                bool randomOpes) {
    auto car = PrepareCar(message, type, randomOpes);
    // Zero leaves Init's colour alone: S_Wash_wuling2 keeps it, while S_Wash_wuling is forced to
    // colour 1.
    if (row.color > 0) car->ColorIndex = row.color;
    if (row.star != Star::FromInit) car->CarStar = DrawStar(row.star);
    return car;
}

void ApplyRowOpes(CarData& car, const CarRow& row) {
    if (row.combination)
        SetCombination(car, row.combination);
    else if (!row.opes.empty())
        SetOpes(car, row.opes);
}

void FitStoryDecal(CarData& car) {
    auto part = GameData::Instance().PartDataAllDic.get(kStoryDecal);
    if (!part) {
        engine::LogError(std::string("ComDialogPopup -> FitStoryDecal: 配件不存在 ") + kStoryDecal);
        return;
    }
    // Stores a copy, so later changes to this car's part do not reach the shared catalogue entry.
    // If the part is missing, the function has already logged and left the slot as it was.
    car.CurPartDic.set(kDecalSlot, std::make_shared<PartData>(*part));
}

// Electric cars have no engine bay: their crash combination loses its engine-bay operations.
void SetCrashOpes(CarData& car) {
    // The result indexes the array unchecked, so this relies on Range leaving out its upper bound:
    // eight entries give picks 0 to 7.
    const int pick = engine::Random::Range(0, static_cast<int>(std::size(kCrashCombinations)));
    SetCombination(car, kCrashCombinations[pick]);
    auto config = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    // Filtering has to follow SetCombination, which replaces the whole list. A type without a
    // configuration keeps its full combination, and null entries are passed over rather than
    // dereferenced.
    if (config && config->CarType == 1)
        std::erase_if(car.AllOpeList, [](const auto& ope) { return ope && OpeData::IsInNacelle(ope->Type); });
}

std::string RandomUnlockedCar() {
    return ComDialogPopup::GetRandomUnlockedCar(-1, 0, false, "");
}

const GameConfig& Config() {
    // Fallback for when no configuration instance exists. Being static, it can be returned by
    // reference, and callers then read default settings instead of checking for null.
    static const GameConfig empty;
    const GameConfig* config = GameConfig::Instance();
    return config ? *config : empty;
}

}  // namespace

// Tries the cases in order: the test car for groups outside the story, the crash group, groups
// without a row, and finally the table row. Story groups skip the test car, so their fixed cars
// survive test mode.
std::shared_ptr<MessageItem> ComDialogPopup::CreateRepairMessage(const DialogGroup& pGroup) {
    auto message = NewMessage(pGroup, PhoneMessageType::Repair);
    message->BgIndex = GetRandomBgIndex();
    if (UseTestDialog() && !pGroup.IsStory) {
        auto car = PrepareCar(*message, Config().EditorDialogCar, true);
        // An empty setting keeps the random operations that Init was asked for; otherwise the
        // configured list replaces them.
        if (!Config().EditorDialogOpes.empty()) SetOpes(*car, Config().EditorDialogOpes);
        message->SelfCar = car;
        return message;
    }
    const CarRow* row = FindRow(RepairRows(), pGroup.Id);
    if (pGroup.Id == "R_Fix_crash") {
        // Init is told not to draw operations, since SetCrashOpes supplies the list next.
        auto car = PrepareCar(*message, RandomUnlockedCar(), false);
        SetCrashOpes(*car);
        message->SelfCar = car;
        return message;
    }
    if (!row) {
        message->SelfCar = PrepareCar(*message, RandomUnlockedCar(), true);
        return message;
    }
    auto car = RowCar(*message, *row, *row->type ? row->type : RandomUnlockedCar(), false);
    ApplyRowOpes(*car, *row);
    if (pGroup.Id == "S_Wuling_VS_AE86" || pGroup.Id == "S_Qiumingshan_god") FitStoryDecal(*car);
    if (pGroup.Id == "S_R8") {
        // These fixed prices are written after Init has run, so they are what the finished car
        // carries.
        car->StaticSellPrice = 520000;
        car->BuyPrice = 540000;
        car->GetPrice = 540000;
        // The extra car has the same type and colour index as the main one, but keeps Init's
        // condition and gets no operation combination.
        auto second = PrepareCar(*message, row->type, false);
        second->ColorIndex = 1;
        message->TempCars.push_back(second);
        message->CarType = row->type;
    }
    message->SelfCar = car;
    return message;
}

std::shared_ptr<MessageItem> ComDialogPopup::CreateRefitMessage(const DialogGroup& pGroup) {
    auto message = NewMessage(pGroup, PhoneMessageType::Refit);
    message->BgIndex = GetRandomBgIndex();
    std::shared_ptr<CarData> car;
    const CarRow* row = FindRow(RefitRows(), pGroup.Id);
    // Test mode is checked before the row, so a group outside the story gets the test car even
    // when the table lists it.
    if (UseTestDialog() && !pGroup.IsStory) {
        car = PrepareCar(*message, Config().EditorDialogCar, false);
        car->CarStar = DrawStar(Star::Random);
    } else if (row) {
        car = RowCar(*message, *row, row->type, pGroup.Id == "S_Old_Jatta2");
    } else {
        const bool anyKind = pGroup.Id == "R_Modify_car";
        car = PrepareCar(*message, GetRandomUnlockedCar(anyKind ? -1 : 0, 0, anyKind, ""), false);
        car->CarStar = DrawStar(Star::Random);
    }
    // Applies to all three branches: a refit car carries no repair operations, including the
    // S_Old_Jatta2 car, whose Init was asked for random ones.
    car->AllOpeList.clear();
    message->SelfCar = car;
    return message;
}

std::shared_ptr<MessageItem> ComDialogPopup::CreateBuyCarMessage(const DialogGroup& pGroup) {
    auto message = NewMessage(pGroup, PhoneMessageType::BuyCar);
    message->BgIndex = GetRandomBgIndex();
    if (UseTestDialog() && !pGroup.IsStory) {
        auto car = PrepareCar(*message, Config().EditorDialogCar, true);
        car->CarStar = DrawStar(Star::Random);
        message->SelfCar = car;
        return message;
    }
    if (const CarRow* row = FindRow(BuyCarRows(), pGroup.Id)) {
        auto car = RowCar(*message, *row, row->type, false);
        // Among these rows S_TuoHai_AE86 alone names a combination; for the others this call
        // changes nothing.
        ApplyRowOpes(*car, *row);
        message->SelfCar = car;
        return message;
    }
    auto car = PrepareCar(*message, RandomUnlockedCar(), true);
    // Groups without a row get a grade 5 car, whereas the test car above draws its condition with
    // argument 0.
    car->CarStar = DrawStar(Star::Grade5);
    message->SelfCar = car;
    return message;
}

// The result comes in two forms: groups in the row table get a full SelfCar, while the rest get
// just a CarType and leave SelfCar unset. Code using the message has to cope with both.
std::shared_ptr<MessageItem> ComDialogPopup::CreateFindCarMessage(const DialogGroup& pGroup) {
    auto message = NewMessage(pGroup, PhoneMessageType::FindCar);
    message->BgIndex = GetRandomBgIndex();
    if (const CarRow* row = FindRow(FindCarRows(), pGroup.Id)) {
        // The extra cars must come before the main one. After this loop CarType is 1011000, the
        // last extra; RowCar then sets it to the wanted 1004000.
        if (pGroup.Id == "S_Benz_S680")
            for (const char* type : kBenzTempCars) message->TempCars.push_back(PrepareCar(*message, type, false));
        message->SelfCar = RowCar(*message, *row, row->type, false);
        return message;
    }
    for (const auto& [group, type] : kFindTypeOnly) {
        if (pGroup.Id != group) continue;
        message->CarType = type;
        return message;
    }
    message->CarType = UseTestDialog() && !pGroup.IsStory ? Config().EditorDialogCar : RandomUnlockedCar();
    return message;
}

// Returns null when no car qualifies or the order is already listed, so callers must check. Both
// tests come before NewMessage, so a refusal draws no reward.
std::shared_ptr<MessageItem> ComDialogPopup::CreateSellCarMessage(const DialogGroup& pGroup) {
    GameData& data = GameData::Instance();
    std::vector<std::shared_ptr<CarData>> eligible;
    if (data.SaveData)
        for (const auto& [num, car] : data.SaveData->AllCarDic)
            if (car && car->IsClear() && !car->IsShow) eligible.push_back(car);
    if (eligible.empty()) {
        engine::LogError(kNoSellCarLog);
        return nullptr;
    }
    if (pGroup.Id == OrderGroup) {
        const auto& list = data.MessageItemList;
        // Keeps at most one OrderGroup message in the list by refusing to create another while one
        // is there.
        if (std::any_of(list.begin(), list.end(), [](const auto& m) { return m && m->DialogGroup == OrderGroup; })) {
            JubOnGUIDebug::Log(kOrderListedLog);
            return nullptr;
        }
    }
    auto message = NewMessage(pGroup, PhoneMessageType::SellCar);
    auto car = eligible[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
    message->CarBuyNum = std::to_string(car->BuyCarNum);
    // This is the player's own car object, shared with the save data and not a copy, so changes
    // made through the message also change the saved car.
    message->SelfCar = car;
    message->CarType = car->Type;
    message->BgIndex = GetRandomBgIndex();
    return message;
}

// A quiz whose group is not in kQuestionCars leaves with neither car nor background assigned here.
// Of the listed ones, S_M4 is forced to colour 2 and the other two keep Init's colour.
std::shared_ptr<MessageItem> ComDialogPopup::CreateQuestionMessage(const DialogGroup& pGroup) {
    auto message = NewMessage(pGroup, PhoneMessageType::Question);
    for (const auto& [group, type, color] : kQuestionCars) {
        if (pGroup.Id != group) continue;
        auto car = PrepareCar(*message, type, false);
        if (color > 0) car->ColorIndex = color;
        message->SelfCar = car;
        message->BgIndex = GetRandomBgIndex();
    }
    return message;
}

std::shared_ptr<MessageItem> ComDialogPopup::CreatePriceOffMessage(const DialogGroup& pGroup) {
    auto message = NewMessage(pGroup, PhoneMessageType::PriceOff);
    // The previously stored type goes into the draw, so it has to be read before the Set below
    // replaces it. The test car takes no part in a draw but is stored as well.
    message->CarType = UseTestDialog() && !pGroup.IsStory ? Config().EditorDialogCar
                                                          : GetRandomUnlockedCar(-1, -2, false, PriceOffCar.Get());
    PriceOffCar.Set(message->CarType);
    return message;
}
