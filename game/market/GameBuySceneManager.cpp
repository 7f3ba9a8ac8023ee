// The buy scene: its static state and draws, the set-up of a visit, the generation of its three cars,
// the button dispatch, the purchase with its payment and leaving. Camera and selection live in
// GameBuySceneView.cpp, the inspection in GameBuySceneInspection.cpp, the templates beside them.
#include "game/market/GameBuySceneManager.h"

#include <utility>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/GameTappedHandler.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/CarIconWait.h"
#include "game/market/ComBuyCarUI.h"
#include "game/market/GameCarSpaceItem.h"
#include "game/market/GameCurViewItem.h"
#include "game/market/GameGotoRepairPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/GameData.h"
#include "game/state/StoredValue.h"

// Key of the current stage in AllCurGLDOder; it decides the model on offer and the base price. A
// tutorial visit overwrites it.
int GameBuySceneManager::CurLevel = 1;
// A one-time message to the next visit: Start takes the value and clears it.
bool GameBuySceneManager::DepositPaid = false;
// Index of the selected car, 0 to 2 from left to right. It is static and so outlives the scene,
// which is why Start puts it back to the middle.
int GameBuySceneManager::SelectIndex = 1;
engine::Ref<GameBuySceneManager> GameBuySceneManager::Instance;
engine::Event<int, int> GameBuySceneManager::SetCarStarAc;

namespace {
// Registers the reset during static initialisation. The values set inside have to match the
// definitions above, or a reset would differ from a fresh start.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameBuySceneManager::CurLevel = 1;
        GameBuySceneManager::DepositPaid = false;
        GameBuySceneManager::SelectIndex = 1;
        GameBuySceneManager::Instance.Reset();
        GameBuySceneManager::SetCarStarAc.Clear();
    });
    return true;
}();

// Counts visits from 1, so the first one uses the first market template.
constexpr StoredInt kEnterBuySceneCount{"EnterBuySceneCount", 1};
// The hidden faults a blind purchase may reveal; each name is also its language key.
constexpr const char* kBrokenNames[] = {"水泡车", "大事故翻新车", "调表车", "营运报废车"};
// Five-star cars come only after the tutorial.
constexpr int kLastTutorialStarStep = 90000;
// Number of market templates that visits rotate through.
constexpr int kMarketTemplates = 3;
// The deposit as a share of the stage price: a stage price of 10000 gives 1000.
constexpr float kDeposit = 0.1f;
constexpr glm::vec3 kGoToHandOffset{180.0f, 0.0f, 0.0f};
constexpr float kFtueSpot = 220;
constexpr const char* kCarSellGroup = "R_Car_sell";
const std::vector<std::string> kCarUi = {"CarUiParent"};
const std::vector<std::string> kBuyUi = {"BuyUiParent"};
const std::vector<std::string> kBothUi = {"CarUiParent", "BuyUiParent"};

struct FtueCarRow {
    int star;   // 0 draws it by weight
    int color;  // 0 keeps the colour Init chose
    int price;  // 0 prices it at the stage price +-20%
    std::vector<OpeType> faults;
    bool broken;
};

// One scripted visit: the tutorial step that triggers it, the stage it is played on, and the step
// Register stores once the car is bought.
struct TutorialVisit {
    int step;
    int stage;
    int nextStep;
    std::array<FtueCarRow, GameBuySceneManager::CarCount> cars;
};

const std::vector<OpeType> kWash = {OpeType::Bubble, OpeType::Water};
const std::vector<OpeType> kPaint = {OpeType::Rust, OpeType::Scratch};
const std::vector<OpeType> kDentAndPaint = {OpeType::SheetMetal, OpeType::Rust, OpeType::Scratch};

// The scripted visits buy on these stages from these cars and move the tutorial on.
const TutorialVisit kTutorialVisits[] = {
    {GameBuySceneManager::CheckFtueStep1, 1, 20000, {{{2, 1, 10800, kWash, false}, {0, 3, 9250, kPaint, true}, {3, 2, 10200, kWash, false}}}},
    {GameBuySceneManager::CheckFtueStep2, 2, 60000, {{{3, 1, 14200, kPaint, false}, {1, 2, 10500, kWash, false}, {4, 3, 12600, kPaint, false}}}},
    {GameBuySceneManager::CheckFtueStep3, 4, 87000, {{{5, 0, 0, kWash, false}, {5, 1, 0, kDentAndPaint, false}, {5, 0, 0, kWash, false}}}},
};

// Null means the step has no scripted visit. Car generation, payment and registration all use this
// to tell a tutorial visit from a normal one.
const TutorialVisit* TutorialVisitAt(int step) {
    for (const auto& v : kTutorialVisits)
        if (v.step == step) return &v;
    return nullptr;
}

// The normal price rule: the stage price +-20%, truncated.
int StagePrice(const CurGLD* stage) {
    // The upper bound is exclusive, so the percentage runs from -20 to 20. A stage price of 10000
    // gives roughly 8000 to 12000; a null stage gives 0.
    const int p = engine::Random::Range(-20, 21);
    return static_cast<int>((static_cast<float>(p) * 0.01f + 1.0f) * static_cast<float>(stage ? stage->CurPrice : 0));
}

// Looks up the row of CurLevel. An unknown level is logged and returns null, so callers need their
// own fallback.
std::shared_ptr<CurGLD> StageRow() {
    auto row = GameData::Instance().AllCurGLDOder.get(GameBuySceneManager::CurLevel);
    if (!row) engine::LogError(engine::Format("GameBuySceneManager -> 关卡不存在: {0}", GameBuySceneManager::CurLevel));
    return row;
}

// Mileage reads in round figures: tens below 100, hundreds below 1000, thousands above.
int RoundKm(int km) {
    // Integer division drops the remainder, so the result is rounded down: 87 gives 80, 940 gives
    // 900, 12345 gives 12000, and anything from 0 to 9 gives 0.
    if (km < 100) return km / 10 * 10;
    if (km < 1000) return km / 100 * 100;
    return km / 1000 * 1000;
}

// Falls back to a key made from the type itself when the type has no configuration row.
std::string CarName(const std::string& type) {
    auto config = GameData::Instance().AllCarConfigurationDic.get(type);
    return GameLocalization::Get(config ? config->NameKey() : CarConfiguration::NameKeyFor(type));
}

bool HasMessageOf(PhoneMessageType type) {
    return ComDialogPopup::CurMessage && ComDialogPopup::CurMessage->Type == type;
}

// True while the open message belongs to the car sale group; such an order sets the discount in
// ShowDiscountTag and Factor.
bool IsCarSellOrder() {
    return ComDialogPopup::CurMessage && ComDialogPopup::CurMessage->DialogGroup == kCarSellGroup;
}

}  // namespace

// Asks before leaving and runs onLeave only on a yes. If the popup cannot be shown, onLeave is not
// called and the player stays.
void GameBuySceneManager::ConfirmLeave(std::function<void()> onLeave) {
    // Opened on the UI root, where it shows; its texts come with its template.
    auto* popup = JubConfirmPopup::ShowPop(GameBuySceneManager::LeavePopupPath);
    if (!popup) return;
    popup->resAc = [onLeave = std::move(onLeave)](bool confirmed) {
        if (confirmed) onLeave();
    };
}

// ---- Statics -------------------------------------------------------------------------------------------

int GameBuySceneManager::EnterBuySceneCount() { return kEnterBuySceneCount.Get(); }

void GameBuySceneManager::SetEnterBuySceneCount(int value) { kEnterBuySceneCount.Set(value); }

// Gives a car its own condition record. A star of 1 or more is taken as given; 0 or less draws one
// by weight.
std::shared_ptr<CarStar> GameBuySceneManager::GetRandomCarStar(int pStar) {
    const int key = pStar >= 1 ? pStar : CarStarKey();
    auto copy = std::make_shared<CarStar>();
    // The row is copied, not shared, because the mileage and age rolled below, and a later
    // SetCarStar, must not write into the table.
    if (auto row = GameData::Instance().AllCarStarGldDic.get(key)) {
        *copy = *row;
    } else {
        engine::LogError(engine::Format("GameBuySceneManager -> GetRandomCarStar: 车况星级 {0} 不存在", key));
        copy->Star = key;
    }
    copy->Km = CarKm(*copy);
    copy->Years = CarYears(*copy);
    return copy;
}

// Weighted draw for the stage's car type. With weights 10, 30 and 60 for stars 1, 2 and 3 the sum
// is 100; a draw of 45 passes the running totals 10 and 40 and stops at 100, giving star 3.
int GameBuySceneManager::CarStarKey() {
    auto stage = StageRow();
    const std::string type = stage ? stage->CarTypeID : std::string();
    const auto& rows = GameData::Instance().AllCarStarGldDic;
    int sum = 0;
    for (const auto& [star, row] : rows) sum += row->levelWeightDic.get(type, 0);
    // With no weights for the type the draw is 0, no total exceeds it, and the result stays 0.
    const int b = sum > 0 ? engine::Random::Range(0, sum) : 0;
    int result = 0;
    int total = 0;
    for (const auto& [star, row] : rows) {
        total += row->levelWeightDic.get(type, 0);
        // Strictly greater, so each row wins for exactly as many draws as its weight, and a row of
        // weight 0 cannot win.
        if (total > b) {
            result = star;
            break;
        }
    }
    engine::LogError(
        engine::Format("当前车 {0} 的随机的权重：index{1} Allweight{2} weight {3}", type, result, sum, total));
    // Caps a drawn 5 at 4 up to and including that step. The third tutorial visit still gets its
    // five-star cars, because it names the star and skips this draw.
    if (GameData::CurFtueStep.Get() <= kLastTutorialStarStep) result = std::clamp(result, 0, 4);
    return result;
}

int GameBuySceneManager::CarKm(const CarStar& pStar) {
    if (pStar.KmRange.size() < 2) return 0;
    // The + 1 makes the range's upper end reachable. A range with fewer than two entries gives 0
    // above.
    return RoundKm(engine::Random::Range(pStar.KmRange[0], pStar.KmRange[1] + 1));
}

// Years are drawn like the mileage, both ends included, but not rounded.
int GameBuySceneManager::CarYears(const CarStar& pStar) {
    if (pStar.YearsRange.size() < 2) return 0;
    return engine::Random::Range(pStar.YearsRange[0], pStar.YearsRange[1] + 1);
}

std::string GameBuySceneManager::BrokenCarName() {
    return kBrokenNames[engine::Random::Range(0, static_cast<int>(std::size(kBrokenNames)))];
}

// Reports how the visit ended: 1 when the chosen car was broken, 2 when a bought car was
// registered, 3 when the player left.
void GameBuySceneManager::SendEventForBuyCar(int pState) {
    auto stage = StageRow();
    GameKestraEvent::SendEvent("kestra_game_gamemap", {{"gametype", std::string("常规收车")},
                                                       {"mapchapter", int64_t{stage ? stage->CurGroupID : 0}},
                                                       {"mapid", int64_t{stage ? stage->CurID : 0}},
                                                       {"gameresult", int64_t{pState}}});
}

// The faults that count for the price: null entries and Ignition are left out. The report rows,
// cuts and totals all take their list from here, so they agree on number and order.
std::vector<std::shared_ptr<OpeData>> GameBuySceneManager::Faults(const CarData& car) {
    std::vector<std::shared_ptr<OpeData>> out;
    for (const auto& ope : car.AllOpeList)
        if (ope && ope->Type != OpeType::Ignition) out.push_back(ope);
    return out;
}

// The cost depends on the fault's type and the car's level. A missing row, configuration or level
// is logged and costs 0, so the price is simply not reduced for that fault.
float GameBuySceneManager::OpeCost(const CarData& car, const OpeData& ope) {
    GameData& data = GameData::Instance();
    auto config = data.AllCarConfigurationDic.get(car.Type);
    auto row = data.AllCarPreparingTypeGLDDic.get(static_cast<int>(ope.Type));
    const float* cost = (row && config) ? row->CarLevelPirceDic.find(config->Level) : nullptr;
    if (!cost) {
        engine::LogError(engine::Format("GameBuySceneManager -> OpeCost: 整备项 {0} 没有 {1} 级的价格",
                                        static_cast<int>(ope.Type), config ? config->Level : std::string("?")));
        return 0.0f;
    }
    return *cost;
}

float GameBuySceneManager::AllOpeCost(const CarData& car) {
    float sum = 0.0f;
    for (const auto& ope : Faults(car)) sum += OpeCost(car, *ope);
    return sum;
}

std::string GameBuySceneManager::KmYearText(const CarData& car) {
    // A market-level car's age and mileage come from its wear record.
    const int years = car.AgeYears();
    const int km = car.Mileage();
    return engine::Format("{0}{1}{2}{3}", years, GameLocalization::Get("txt_units_year"), km,
                          GameLocalization::Get("txt_units_km"));
}

std::shared_ptr<CurGLD> GameBuySceneManager::Stage() const { return StageRow(); }

// Null when the index is out of range or the slot is empty. StartECD and BuyCar test it once, and
// their routines then rely on it.
std::shared_ptr<CarData> GameBuySceneManager::SelectedCar() const {
    if (SelectIndex < 0 || SelectIndex >= static_cast<int>(GameUsedCarItems.size())) return nullptr;
    return GameUsedCarItems[static_cast<size_t>(SelectIndex)] ? GameUsedCarItems[static_cast<size_t>(SelectIndex)]->m_SelfCarData
                                                              : nullptr;
}

// ---- Lifecycle -----------------------------------------------------------------------------------------

void GameBuySceneManager::Awake() { Instance.Reset(this); }

void GameBuySceneManager::Start() {
    SelectIndex = 1;
    // Read and cleared together, so a deposit counts for this visit alone and does not carry over
    // to the next.
    depositPaid_ = std::exchange(DepositPaid, false);
    JubEvents::uiButtonClickEvent.Add(this, &GameBuySceneManager::OnBtnClickEvent);
    JubEvents::MoveCanvasAc.Raise("AllCanvas", false, 0.2f);
    JubEvents::MoveCanvasAc.Raise("TopCenter_1", true, 0.2f);
    if (OpePanel) {
        OpePanel->OnPressEvent.Add(this, &GameBuySceneManager::OnPressEvent);
        OpePanel->OnDragEvent.Add(this, &GameBuySceneManager::OnDragEvent);
    }
    // The shared surface would sit over this scene's own; nothing uses it here.
    if (GameManager::Instance) GameManager::Instance->SetOperateEnable(false);
    // Tells OnDestroy that there is something to undo, in case the object goes away before Start
    // has run.
    subscribed_ = true;

    ShowDiscountTag();
    // The slot that GenerateCars makes broken on a visit without an order.
    const int W = engine::Random::Range(0, CarCount);
    CurCarDatas.clear();
    // Entering stage 4 without a message order while the tutorial is still short of its third
    // visit moves it there. This comes before the cars are generated, since the step decides which
    // cars appear.
    if (GameData::CurFtueStep.Get() <= CheckFtueStep3 - 1 && CurLevel == 4 && !ComDialogPopup::CurMessage)
        GameData::CurFtueStep.Set(CheckFtueStep3);
    // The scripted cars come first; a step without a visit falls through to random ones. A
    // scripted visit also sets CurLevel, so the stage is read for the event only afterwards.
    if (!GenerateFtueCars(GameData::CurFtueStep.Get())) GenerateCars(W);

    if (auto stage = Stage()) JubAnalysisManager::SendEventByDic("Enter_buy_car_scene", {{"car_name", CarName(stage->CarTypeID)}});
    engine::StartRoutine(this, ProcessStartGame());
    if (BtnParent) BtnParent->SetActive(false);

    if (ECDBtnRv) {
        ECDBtnRv->RvKey = "BuyCarECD";
        ECDBtnRv->AnalysisKey = "BuyCarECD";
        ECDBtnRv->RvPlace = "内容_RV检测";
        ECDBtnRv->RvType = "内容";
        // The button's callbacks hold a Ref and test it, so a video result arriving after the
        // scene has closed is ignored.
        engine::Ref<GameBuySceneManager> self(this);
        ECDBtnRv->OnRewardAc = [self](bool rewarded) {
            if (self) self->OnRvResult(rewarded);
        };
        ECDBtnRv->OnRvClickAc = [self](bool) {
            if (self) self->OnClickRVBtn();
        };
    }
    if (HandTip) HandTip->SetActive(true);
    SetCarStarAc.Add(this, &GameBuySceneManager::SetCarStar);
}

// Mirrors Start, removing each listener and giving the shared operating surface back.
void GameBuySceneManager::OnDestroy() {
    if (subscribed_) {
        JubEvents::uiButtonClickEvent.Remove(this, &GameBuySceneManager::OnBtnClickEvent);
        if (OpePanel) {
            OpePanel->OnPressEvent.Remove(this, &GameBuySceneManager::OnPressEvent);
            OpePanel->OnDragEvent.Remove(this, &GameBuySceneManager::OnDragEvent);
        }
        SetCarStarAc.Remove(this, &GameBuySceneManager::SetCarStar);
        if (GameManager::Instance) GameManager::Instance->SetOperateEnable(true);
        subscribed_ = false;
    }
    // Cleared only if it still points here; a newer scene may already have set it in its Awake.
    if (Instance.Identity() == this) Instance.Reset();
}

// Shows the discount in tenths of the price, matching Factor: "5" for 0.5 and "8" for 0.8.
void GameBuySceneManager::ShowDiscountTag() {
    if (!OrderTagText) return;
    OrderTagText->SetText(ComDialogPopup::TotalScore == 2 ? "5" : "8");
    engine::Transform* tag = OrderTagText->transform()->parent();
    if (!tag) return;
    auto stage = Stage();
    bool shown = IsCarSellOrder();
    // A running sale counts only without an order, in the same precedence as Factor. A discount of
    // 0.5 is written as 5.
    if (!shown && stage && CarSale::RunsFor(stage->CarTypeID)) {
        OrderTagText->SetText(engine::Format("{0}", GameTaskControl::CarSaleTask.discount.Get() * 10.0f));
        shown = true;
    }
    // Hidden by scaling to zero, so the tag object itself stays active.
    tag->SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

// Builds the three scripted cars for a tutorial step. Any other step returns false before anything
// is changed, and Start then calls GenerateCars.
bool GameBuySceneManager::GenerateFtueCars(int step) {
    const TutorialVisit* visit = TutorialVisitAt(step);
    if (!visit) return false;
    // Set before the stage is read below, so type and price come from the visit's own stage.
    CurLevel = visit->stage;
    if (step == CheckFtueStep3) {
        JubAnalysisManager::SendEventByDic("RG_ready_status_01", {{"SoldCar_Quantity", std::to_string(GameData::CarSellCount.Get())}});
        JubAnalysisManager::SendEventByDic("RG_ready_status_02",
                                           {{"Player_Level", std::to_string(GameCurPopularityLevel::CarPopularityLevel())}});
    }
    auto stage = Stage();
    for (const FtueCarRow& row : visit->cars) {
        auto car = std::make_shared<CarData>();
        car->Type = stage ? stage->CarTypeID : std::string();
        car->Init(false);
        // The table's values are written after Init, so they replace what it chose; a zero colour
        // leaves Init's choice in place.
        car->CarStar = GetRandomCarStar(row.star);
        if (row.color > 0) car->ColorIndex = row.color;
        car->BuyPrice = row.price > 0 ? row.price : StagePrice(stage.get());
        for (OpeType type : row.faults) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = type;
            car->AllOpeList.push_back(ope);
        }
        // A broken tutorial car keeps the record's default kind.
        car->IsBroken = row.broken;
        // Called once all the faults are in the list.
        car->RandomOpePos();
        CurCarDatas.push_back(car);
    }
    return true;
}

// Starts the script that matches the step; other steps start nothing, and the player is free to
// choose.
void GameBuySceneManager::StartFtueAt(int step) {
    if (step == CheckFtueStep1) engine::StartRoutine(this, StartFtue1());
    else if (step == CheckFtueStep2) engine::StartRoutine(this, StartFtue2());
    else if (step == CheckFtueStep3) engine::StartRoutine(this, StartFtue3());
}

// Draws three cars of the stage's type. Without an order, slot W is broken and one other slot may
// be, so at least one car is left unbroken by this method. Under an order it breaks none.
void GameBuySceneManager::GenerateCars(int W) {
    auto stage = Stage();
    auto level = GameData::Instance().AllPopularityLvDic.get(GameCurPopularityLevel::CarPopularityLevel());
    if (!level) engine::LogError("GameBuySceneManager -> GenerateCars: 没有当前知名度等级，报废率按0计");
    const int brokenRate = level ? level->BrokenRate : 0;
    const bool underOrder = ComDialogPopup::CurMessage != nullptr;
    // Only the first slot other than W gets a roll, whether or not it succeeds. With W = 0, slot 1
    // rolls and slot 2 is left alone; with W = 1, slot 0 rolls.
    bool secondDrawn = false;
    for (int i = 0; i < CarCount; ++i) {
        auto car = std::make_shared<CarData>();
        car->Type = stage ? stage->CarTypeID : std::string();
        car->Init(true);
        car->CarStar = GetRandomCarStar(CarStarKey());
        car->BuyPrice = StagePrice(stage.get());
        if (!underOrder) {
            if (i == W) {
                car->IsBroken = true;
                car->BrokenName = BrokenCarName();
            } else if (!secondDrawn) {
                secondDrawn = true;
                // The draw is 0 to 99, so the rate reads as a percentage: 30 breaks the car in 30
                // of 100 cases, and 0 does not break it.
                if (engine::Random::Range(0, 100) < brokenRate) {
                    car->IsBroken = true;
                    car->BrokenName = BrokenCarName();
                }
            }
        }
        CurCarDatas.push_back(car);
    }
}

// Builds the visible scene from CurCarDatas: market, cars, camera and price labels. It then waits
// for loading to end before letting the player or the tutorial act.
engine::Routine GameBuySceneManager::ProcessStartGame() {
    const int n = EnterBuySceneCount();
    SetEnterBuySceneCount(n + 1);
    // Visits 1, 2, 3 and 4 use templates 1, 2, 3 and 1.
    const std::string market = engine::Format(MarketPrefab, (n - 1) % kMarketTemplates + 1);
    if (auto prefab = engine::Resources::Load<engine::Template>(market))
        engine::Instantiate(prefab, transform());
    else
        engine::LogError("GameBuySceneManager -> 没有车市模板 " + market);

    // Stays raised while the cars are built, which can take several frames, and is lowered once
    // the labels are in place.
    GameManager::WaitSceneInit = true;
    JubEvents::SetListCanvasAlphaAc.Raise(kBothUi, false, 0.0f, 0.0f);
    if (ECDUI) ECDUI->SetActive(false);
    GameCarSpaceItemList.clear();
    GameUsedCarItems.clear();

    engine::Ref<GameBuySceneManager> self(this);
    // Cars are added in the order of CurCarDatas, so one index names the record, the model and the
    // tap target.
    for (size_t i = 0; i < CurCarDatas.size(); ++i) {
        const auto& car = CurCarDatas[i];
        const glm::vec3 pos(carSpaceposX + carSpaceDistance * static_cast<float>(i), 0.0f, 0.0f);
        GameUsedCarItem* item = GameUsedCarItem::Create(CarTrans.Get(), car, true, 128);
        if (!item) {
            // A type without a model keeps its place in the row, so indices still name the cars.
            auto* stand = engine::GameObject::Create("Car_missing");
            stand->transform()->SetParent(CarTrans.Get(), false);
            item = stand->AddComponent<GameUsedCarItem>();
            item->m_SelfCarData = car;
        }
        engine::Transform* t = item->transform();
        t->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        t->SetLocalPosition(pos);
        t->SetLocalScale(glm::vec3(1.0f));
        engine::Collider* collider = item->GetComponent<engine::Collider>();
        if (!collider) {
            // A model without a collider gets a box, so that it can be tapped.
            auto* box = item->gameObject()->AddComponent<engine::BoxCollider>();
            box->size = {4.0f, 2.0f, 2.0f};
            box->center = {0.5f, 1.0f, 0.0f};
            collider = box;
        }
        auto* tapped = collider->GetComponent<GameTappedHandler>();
        if (!tapped) tapped = collider->gameObject()->AddComponent<GameTappedHandler>();
        // Copied for the tap handler, which runs long after the loop has moved on.
        const int index = static_cast<int>(i);
        tapped->TappedEvent.Add(tapped, [self, index] {
            if (self) self->ProcessSelect(index);
        }, this);
        GameUsedCarItems.emplace_back(item);
        // The next car is started only when this one's handler is ready. No handler, or one that
        // is destroyed, ends the wait.
        engine::Ref<GameCarHandler> handler(item->GetComponentInChildren<GameCarHandler>());
        while (handler && !handler->Inited()) co_await engine::NextFrame();
        GameCarSpaceItem* space = GameCarSpaceItem::Create(CarTrans.Get(), CarSpaceState::Full);
        if (space) {
            space->transform()->SetLocalPosition(pos);
            GameCarSpaceItemList.emplace_back(space);
        }
    }

    UpdateUIState();
    if (CamParent && !GameUsedCarItems.empty()) {
        const size_t sel = static_cast<size_t>(std::clamp(SelectIndex, 0, static_cast<int>(GameUsedCarItems.size()) - 1));
        // The camera is placed directly, without a tween, so the first view is already on the
        // selected car.
        CamParent->transform()->SetLocalPosition(GameUsedCarItems[sel]->transform()->position() + CamOffsetPos);
        CamParent->transform()->SetLocalEulerAngles(CamRotatiomPos);
    }
    for (size_t i = 0; i < CurCarDatas.size(); ++i) {
        ComBuyCarUI* label = ComBuyCarUI::Create(UIParent.Get());
        if (!label) continue;
        // Labels are spaced 360 apart from -240, which puts them at -240, 120 and 480.
        label->transform()->SetLocalPosition({-240.0f + 360.0f * static_cast<float>(i), 0.0f, 0.0f});
        if (label->PriceText) label->PriceText->SetText(JubKeys::GetStringStr(CurCarDatas[i]->BuyPrice));
    }

    GameManager::WaitSceneInit = false;
    while (GameManager::InLoading) co_await engine::NextFrame();
    // Input opens only after loading has ended, and the tutorial starts after that.
    if (OpePanel) OpePanel->gameObject()->SetActive(true);
    StartFtueAt(GameData::CurFtueStep.Get());
    GameCurViewItem::SetNew(CurLevel, false);
}

// ---- Buttons -------------------------------------------------------------------------------------------

void GameBuySceneManager::OnBtnClickEvent(const std::string& pName) {
    if (pName == "SelectYesBtn") {
        BuyCar();
    } else if (pName == "FreeBtn") {
        // The free inspection is spent before the scan begins; the tutorial's first scan does the
        // same.
        FristECD = false;
        StartECD(false);
        JubAnalysisManager::SendEvent("Check_the_car");
    } else if (pName == "OtherCarBtn") {
        BackToOverview();
    } else if (pName == "LeftBtn") {
        // At the first car the left arrow does nothing; the selection does not wrap round.
        if (SelectIndex - 1 >= 0) ProcessSelect(SelectIndex - 1);
    } else if (pName == "RightBtn") {
        // 2 is the last of the three slots, so the right arrow stops there.
        if (SelectIndex + 1 <= 2) ProcessSelect(SelectIndex + 1);
    } else if (pName == "BackBtn") {
        // The go-to-repair popup has its own leave; its press must not leave the scene twice.
        if (!Buying) Leave();
    }
}

// Reports the departure and changes scene only after the player confirms.
void GameBuySceneManager::Leave() {
    ConfirmLeave([] {
        SendEventForBuyCar(3);
        GameManager::EnterScene(SceneId::CarsSell);
    });
}

// Overrides a car's rating from outside through SetCarStarAc and clears its broken flag. An index
// outside the row is ignored. Mileage and age stay as they were drawn.
void GameBuySceneManager::SetCarStar(int Idex, int level) {
    if (Idex < 0 || Idex >= static_cast<int>(CurCarDatas.size())) return;
    auto& car = CurCarDatas[static_cast<size_t>(Idex)];
    car->IsBroken = false;
    if (!car->CarStar) car->CarStar = std::make_shared<CarStar>();
    car->CarStar->Star = level;
    engine::LogError(engine::Format("GameBuySceneManager -> SetCarStar: {0} {1}", car->CarStar->Star, level));
}

// ---- Purchase ------------------------------------------------------------------------------------------

void GameBuySceneManager::BuyCar() {
    // One purchase at a time: a second press is ignored while Buying is set. Each end of
    // SelectCarContine, or Register after a completed purchase, clears the flag; a new exit path
    // must do so too.
    if (Buying || !SelectedCar()) return;
    Buying = true;
    ++purchases_;
    engine::StartRoutine(this, SelectCarContine());
}

// Holds until Register moves the step on, so every check within one purchase gets the same answer.
bool GameBuySceneManager::IsTutorialPurchase() const { return TutorialVisitAt(GameData::CurFtueStep.Get()) != nullptr; }

// The share of the price the player pays. An order's discount takes precedence over a running
// sale, and the two are not multiplied; without either the price is full.
float GameBuySceneManager::Factor(const CarData& car) const {
    if (IsCarSellOrder()) return ComDialogPopup::TotalScore == 2 ? 0.5f : 0.8f;
    if (CarSale::RunsFor(car.Type)) {
        const float f = GameTaskControl::CarSaleTask.discount.Get();
        engine::LogError(engine::Format("设置当前行情价格折扣：{0}", f));
        return f;
    }
    return 1.0f;
}

// Must pass before Pay. Gold equal to the amount is enough; too little opens the shortage popup
// and returns false. Tutorial purchases skip the check, so the script cannot stall here.
bool GameBuySceneManager::CheckGold(float amount) {
    if (IsTutorialPurchase()) return true;
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    if (gold >= amount) return true;
    GameCurrencyNotEnoughPopup::ShowLevelGold(gold, amount, JubKeys::GoldKey);
    return false;
}

// Charges the amount and records what the car cost. GetPrice leaves the deposit out: at 10000 with
// faults of 500, factor 0.8 and a deposit of 1000, 6600 is charged now while GetPrice becomes
// 7600.
void GameBuySceneManager::Pay(CarData& car, float amount, bool inspected, float factor) {
    GameManager::ComCostMoneyParticle(BuyBtn ? BuyBtn->transform() : transform(), amount);
    const float base = inspected ? static_cast<float>(car.BuyPrice) - AllOpeCost(car) : static_cast<float>(car.BuyPrice);
    car.GetPrice = static_cast<int>(inspected ? base * factor : factor * base);
    JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -amount, true, 0.5f);
}

// Carries out the purchase. An inspected car is paid for and registered directly; an uninspected
// one goes through the go-to-repair popup, where it may turn out to be broken.
engine::Routine GameBuySceneManager::SelectCarContine() {
    std::shared_ptr<CarData> car = SelectedCar();
    auto stage = Stage();
    // Taken off the amount below if it was paid on entry or the visit is a tutorial one, but not
    // under a FindCar message.
    const float deposit = kDeposit * static_cast<float>(stage ? stage->CurPrice : 0);
    const float f = Factor(*car);
    const bool inspected = car->IsECD;
    // Only an inspection lowers the price by the faults. At 10000 with faults of 500 and factor
    // 0.8, an inspected car costs 7600 and an uninspected one 8000.
    float amount = inspected ? (static_cast<float>(car->BuyPrice) - AllOpeCost(*car)) * f
                             : f * static_cast<float>(car->BuyPrice);
    // The tutorial's visits count the deposit as its opening cash already did.
    if ((depositPaid_ || IsTutorialPurchase()) && !HasMessageOf(PhoneMessageType::FindCar)) amount -= deposit;

    if (inspected) {
        // Inspected and known to be broken: nothing is charged, and the player goes back to the
        // car sale scene.
        if (car->IsBroken) {
            SendEventForBuyCar(1);
            GameManager::EnterScene(SceneId::CarsSell);
            Buying = false;
            co_return;
        }
        if (!CheckGold(amount)) {
            // Releases the lock so the player can choose again after the shortage popup.
            Buying = false;
            co_return;
        }
        Pay(*car, amount, true, f);
        // Comes before Register, which reads the purchase number assigned here.
        Own(car);
        co_await engine::Seconds(1.0);
        co_await Register(car);
        co_return;
    }

    if (!CheckGold(amount)) {
        Buying = false;
        co_return;
    }
    Pay(*car, amount, false, f);
    // A scrapped car is not a car to own: its popup offers the refund instead.
    if (!car->IsBroken) Own(car);
    co_await engine::Seconds(1.0);
    // The Ref turns null when the popup closes, which is what the wait further down looks for.
    engine::Ref<GameGotoRepairPopup> popup(JubDialogManager::CreatePopup<GameGotoRepairPopup>(GotoRepairPopupPath));
    if (popup) {
        popup->SelfCar = car;
        // The car is paid for: the popup offers no way out of the scene before it is registered.
        popup->PurchaseWaiting = true;
    }
    // In the tutorial the hand points at the button and the script then presses it, so the popup
    // continues by itself. The popup is tested again after each wait, as it may have closed.
    if (IsTutorialPurchase()) {
        co_await FtueBlock(1.0);
        if (popup) co_await FtueHandOn(popup->BtnStates[1].Get(), kGoToHandOffset, kFtueSpot);
        if (popup) popup->ClickChildBtn(GameGotoRepairPopup::GoToBtn);
    }
    while (popup) co_await engine::NextFrame();
    // Only now does the blind purchase end for a broken car: it was paid for but not owned, so it
    // skips Register.
    if (car->IsBroken) {
        SendEventForBuyCar(1);
        GameManager::EnterScene(SceneId::CarsSell);
        Buying = false;
        co_return;
    }
    co_await Register(car);
}

// Turns the car into the player's own. It must run once per purchase, because it raises the
// lifetime count and the sale's count.
void GameBuySceneManager::Own(const std::shared_ptr<CarData>& car) {
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    // The count was raised first, so the number starts at 1 and is unique: the eighth purchase
    // stores 8 and gets number 8.
    car->BuyCarNum = GameSelectCarManager::AllCarSales();
    car->BuyTimeStamp = std::to_string(GameSelectCarManager::DateTimeToTimeStamp(engine::Clock::Now()));
    car->IsAlerts = true;
    if (CarSale::RunsFor(car->Type)) {
        car->GetChanel = 1;
        GameTaskControl::CarSaleTask.NowBuyCount.Add(1);
        engine::LogError(engine::Format("购买车市行情车辆：{0}", GameTaskControl::CarSaleTask.NowBuyCount.Get()));
    }
    // Comes last, so the car is handed over with its number, time and sale channel already filled
    // in.
    GameData::Instance().BuyCar(car);
}

// Completes the purchase: renders the car's icon, opens the repair room with the car, then
// advances the tutorial and reports the sale.
engine::Routine GameBuySceneManager::Register(std::shared_ptr<CarData> car) {
    // The report and the purchase interface are hidden before the icon is rendered.
    if (ECDUI) ECDUI->SetActive(false);
    JubEvents::SetListCanvasAlphaAc.Raise(kBuyUi, false, 0.0f, 0.0f);
    co_await CarIconWait::Render(this, car);

    // Set before the scene change is requested, so the repair room finds its car.
    GameData::CurCar = car;
    GameRepairRoomManager::CurSceneType = 0;
    GameManager::EnterScene(SceneId::Repair);
    SendEventForBuyCar(2);

    if (const TutorialVisit* visit = TutorialVisitAt(GameData::CurFtueStep.Get())) {
        // The third visit's car is remembered by its purchase number, which Own has already
        // assigned.
        if (visit->step == CheckFtueStep3) GameData::FtueCar_86000.Set(std::to_string(car->BuyCarNum));
        // Moving the step on is what ends the visit; until here IsTutorialPurchase still holds.
        GameData::CurFtueStep.Set(visit->nextStep);
    }
    auto stage = Stage();
    // The video case is tested first, because a video inspection sets IsECD as well.
    const char* action = car->UseRvECD ? "RV检测后购买" : (car->IsECD ? "免费检测后后买" : "直接购买");
    JubAnalysisManager::SendEventByDic(
        "Buy_car", {{"car_name", CarName(stage ? stage->CarTypeID : car->Type)},
                    {"action", action},
                    {"car_star", std::to_string(car->CarStar ? car->CarStar->Star : 0)}});
    // Released last, so no second purchase can begin while this one is being recorded.
    Buying = false;
}
