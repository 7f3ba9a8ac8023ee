/*
 * Fills the sell list and carries out a sale from it. Each component registers a template under
 * its path, and its Create instantiates that template below a given parent, so registration has to
 * come first. Init and the state setters then fill the widgets that the template bound. A click on
 * a car's select button starts GameSellCar, which may wait for an answer, then moves the car from
 * the owned cars to the selected port and raises the events that refresh the ports and close the
 * list.
 */
#include "game/lot/GameSellCarListItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/CarSellPort.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/GameSellCarListPopup.h"
#include "game/lot/GameSellCarListRefitTipsPopup.h"
#include "game/lot/LotServices.h"
#include "game/progression/GameTaskControl.h"
#include "game/state/GameData.h"

namespace ui = engine::ui;

namespace {

// Sizes before the icon node's 0.6 scale: a cached icon shows at 240 * 0.6 = 144 and a stock one
// at 200 * 0.6 = 120, so both fit the 150 high item.
constexpr float kCachedIconSize = 240.0f;
constexpr float kStockIconSize = 200.0f;
constexpr int kStarCount = 5;
constexpr float kGroupWidth = 660.0f;
constexpr float kGroupHeader = 56.0f;
constexpr float kItemSpacing = 10.0f;

// A car without star data counts as zero stars, so it never reaches the refit question.
int StarOf(const CarData& car) {
    return car.CarStar ? car.CarStar->Star : 0;
}

// Returns null both when no template is registered under the path and when the new object lacks a
// T. Callers therefore test the result before they use it.
template <class T>
T* InstantiateAs(const char* path, engine::Transform* parent) {
    auto tpl = engine::Resources::Load<engine::Template>(path);
    if (!tpl) {
        engine::LogError(std::string("GameSellCarList -> 模板缺失 ") + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(tpl, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// ---- Group -------------------------------------------------------------------------------------------------

GameSellCarListItemParent* GameSellCarListItemParent::Create(engine::Transform* tParent) {
    return InstantiateAs<GameSellCarListItemParent>(PrefabPath, tParent);
}

// Seat 0 picks the normal title and colour, and every other value the refit ones. The call also
// starts the one measurement of the group, so items have to be in place by the end of the same
// frame; those added later do not enlarge it.
void GameSellCarListItemParent::SetUIState(int seat) {
    if (TitleTxt) TitleTxt->SetText(GameLocalization::Get(seat == 0 ? NormalTitle : RefitTitle));
    if (auto* bg = GetComponent<engine::Image>()) bg->SetColor(BgColors[seat == 0 ? 0 : 1]);
    engine::StartRoutine(this, ResizeOnce());
}

// Takes the height of its items once, at the end of the frame in which they were added.
engine::Routine GameSellCarListItemParent::ResizeOnce() {
    co_await engine::EndOfFrame();
    // The group can lose its list while the routine waits for the end of the frame.
    if (!tcarListParent) co_return;
    float height = 0;
    int count = 0;
    for (auto* child : tcarListParent->children()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) height += rect->sizeDelta().y;
        ++count;
    }
    // Spacing lies only between items: three cars of 150 give 450 + 2 * 10 = 470, and the group
    // becomes 470 + 56 = 526 high. The max keeps a list without children at 0 instead of -10.
    height += kItemSpacing * static_cast<float>(std::max(0, count - 1));
    if (auto* list = dynamic_cast<engine::RectTransform*>(tcarListParent.Get())) list->SetSizeDelta({kGroupWidth, height});
    if (auto* self = dynamic_cast<engine::RectTransform*>(transform()))
        self->SetSizeDelta({kGroupWidth, height + kGroupHeader});
}

void GameSellCarListItemParent::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node title = ui::Text("TitleTxt", GameLocalization::Get(NormalTitle), 30).Size(kGroupWidth, 40).Color("#333333");
        ui::Node list = ui::Column("tcarListParent").Spacing(kItemSpacing).Size(kGroupWidth, 0);
        ui::Node group = ui::Column("GameSellCarListItemParent").Spacing(8).Size(kGroupWidth, kGroupHeader);
        group.Color(engine::Color::white()).Add(title).Add(list);
        auto* c = group.go()->AddComponent<GameSellCarListItemParent>();
        c->TitleTxt.Reset(title.Get<engine::Text>());
        c->tcarListParent.Reset(list.rect());
        return group.go();
    });
}

// ---- One car -----------------------------------------------------------------------------------------------

GameSellCarListItem* GameSellCarListItem::Create(std::shared_ptr<CarData> pCarType, engine::Transform* pParent) {
    auto* item = InstantiateAs<GameSellCarListItem>(PrefabPath, pParent);
    if (!item) return nullptr;
    // Named after the car so that each entry can be told apart.
    if (pCarType) item->gameObject()->SetName(engine::Format("SellCar_{0}", pCarType->BuyCarNum));
    // Init takes over the pointer by move, so the name has to be set from pCarType before this
    // call.
    item->Init(std::move(pCarType));
    return item;
}

// With a null car the item keeps the template's contents, and a later press on its button ends
// without a sale. A car whose type has no configuration row still shows its price, but with "+0"
// experience and its raw type as the name.
void GameSellCarListItem::Init(std::shared_ptr<CarData> str) {
    SelfCarType = std::move(str);
    if (!SelfCarType) return;
    const CarData& car = *SelfCarType;
    const auto row = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    if (LevelIcon && row) {
        LevelIcon->SetSprite(engine::Resources::Load<engine::Sprite>(engine::Format(LevelIconPath, row->Level)));
        LevelIcon->SetNativeSize();
    }
    if (PriceTxt) PriceTxt->SetText(JubKeys::GetStringStr(GameData::Instance().CarReallyPrice(car)));
    if (ExpTxt) ExpTxt->SetText("+" + JubKeys::GetStringStr(row ? row->ExpNum : 0));
    if (NameText) NameText->SetText(row ? GameLocalization::Get(row->NameKey()) : car.Type);
    const int star = StarOf(car);
    // Index 0 is the colour of an earned star, index 1 that of a missing one. With three stars,
    // images 0 to 2 take the first colour and images 3 and 4 the second.
    for (size_t i = 0; i < StarImages.size(); ++i)
        if (StarImages[i]) StarImages[i]->SetColor(StarColors[static_cast<int>(i) >= star ? 1 : 0]);
    if (RefitState) RefitState->SetActive(car.IsRefit);
    SetIcon();
    // Five stars switch both the background and the name to the second colour pair, in line with
    // the group such a car is listed in.
    const int look = star > 4 ? 1 : 0;
    if (auto* bg = GetComponent<engine::Image>()) bg->SetColor(BgSprites[look]);
    if (NameText) NameText->SetColor(TextColors[look]);
}

// Prefers the icon cached for this very car and falls back to the stock picture of its type. The
// size has to change along with the source, because the two use different dimensions.
void GameSellCarListItem::SetIcon() {
    if (!IconImage || !SelfCarType) return;
    auto sprite = LotServices::LoadCachedIcon(*SelfCarType);
    float size = kCachedIconSize;
    if (!sprite) {
        sprite = engine::Resources::Load<engine::Sprite>(engine::Format(StockIconPath, SelfCarType->Type));
        size = kStockIconSize;
    }
    IconImage->SetSprite(sprite);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(IconImage->transform())) rect->SetSizeDelta({size, size});
}

// Reduces a configured level to its base letter: "A+" becomes "A", and "SS+" loses its plus first
// and then becomes "S". The plus has to go before the comparison, or "SS+" would not match.
// Without a car or a configuration row the result is empty.
std::string GameSellCarListItem::LevelType() const {
    const auto row = SelfCarType ? GameData::Instance().AllCarConfigurationDic.get(SelfCarType->Type) : nullptr;
    std::string level = row ? row->Level : "";
    level.erase(std::remove(level.begin(), level.end(), '+'), level.end());
    if (level == "SS" || level == "SSS") level = "S";
    return level;
}

void GameSellCarListItem::ClickBtn(const std::string& pName) {
    // While a sale of this item is waiting for its answer, further presses are dropped, so one
    // item cannot open two question popups.
    if (pName != SelectBtn || placing_) return;
    engine::StartRoutine(this, GameSellCar());
}

// Runs in two parts: an optional wait for the player's answer on a five-star car, then the
// placement, which has no co_await in it and so completes in one go. Everything that can refuse
// the sale is checked before the first change to port or save data.
engine::Routine GameSellCarListItem::GameSellCar() {
    placing_ = true;
    bool goOn = true;
    // This local reference keeps the car alive after it is erased from AllCarDic, since its type
    // and the object itself are still needed further down.
    std::shared_ptr<CarData> car = SelfCarType;
    if (car && StarOf(*car) == RefitStar) {
        auto* tips = JubDialogManager::CreatePopup<GameSellCarListRefitTipsPopup>(RefitTipsPopupPath);
        if (tips) {
            tips->SelfCarType = car;
            tips->Position = transform()->position();
            // The flag is shared between the routine and the popup's handler, so it stays valid
            // whichever of the two goes first.
            auto answer = std::make_shared<bool>(true);
            tips->SellCarAc.Set([answer](bool isSell) { *answer = isSell; });
            // The wait ends when the Ref turns false, that is when the popup is gone, and not at
            // the moment the handler is called.
            engine::Ref<GameSellCarListRefitTipsPopup> wait(tips);
            while (wait) co_await engine::EndOfFrame();
            goOn = *answer;
        }
    }
    placing_ = false;
    GameSellCarListPopup* list = GameSellCarListPopup::Instance.Get();
    // Another item may have completed a placement while this one waited, so Placed is tested after
    // the wait and not when the button is pressed.
    if (!goOn || !car || (list && list->Placed)) co_return;

    const int key = GameCarsSellManager::SelectedPortIndex;
    auto& ports = GameCarsSellManager::AllCarSellPortDic();
    const auto it = ports.find(key);
    // Placed is still unset here, so an unknown port leaves the list usable and the car owned.
    if (it == ports.end()) co_return;
    CarSellPort& port = it->second;
    if (list) list->Placed = true;
    port.SetState(CarSellPort::OnSale);
    const auto row = GameData::Instance().AllCarConfigurationDic.get(car->Type);
    const engine::DateTime now = engine::Clock::Now();
    // The timer is an end time: a SellTimer of 30 puts it half an hour from now, and a missing row
    // makes it equal to now. At the tutorial step it lies ten years ahead, so the sale does not
    // run out while the tutorial is played.
    port.SetTimer(GameData::CurFtueStep.Get() == TutorialSaleStep ? now.AddYears(TutorialSaleYears)
                                                                  : now.AddMinutes(row ? row->SellTimer : 0));
    GameData& data = GameData::Instance();
    const std::string carKey = std::to_string(car->BuyCarNum);
    engine::Log(engine::Format("GameSellCarListItem -> GameSellCar: 车辆数{0} 包含{1}", data.SaveData->AllCarDic.size(),
                               data.SaveData->AllCarDic.contains(carKey) ? "True" : "False"));
    // The owned cars are keyed by the serial number as text, so car 5 is stored under "5". From
    // here on the car is no longer among those the list would show.
    data.SaveData->AllCarDic.erase(carKey);
    GameData::AddSellCarNum(car->Type);
    if (GameTaskControl::UpdateAchievementAc.HasHandlers())
        GameTaskControl::UpdateAchievementAc(GameAchievementType::SellCarCount);
    if (GameTaskControl::UpdateDailyTaskAc.HasHandlers()) GameTaskControl::UpdateDailyTaskAc(GameTaskType::SellCarCount);
    GameCarsSellManager::SetSellCarDate(port.Key(), car);
    if (GameCarsSellManager::UpdateSellCarPortAc.HasHandlers()) GameCarsSellManager::UpdateSellCarPortAc(key);
    // This closes the open list, which is why it follows the changes to the save data and the
    // port. The call after it uses only the local key, not a member of this item.
    if (GameSellCarListPopup::UpDateCarPortAc.HasHandlers()) GameSellCarListPopup::UpDateCarPortAc.Raise();
    GameCarsSellManager::SendEventForSellCar(key, 0);
}

void GameSellCarListItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node item = ui::Image("GameSellCarListItem").Size(660, 150).Color(engine::Color::white());
        auto* c = item.go()->AddComponent<GameSellCarListItem>();
        ui::Node icon = ui::Image("IconImage").Size(kStockIconSize, kStockIconSize).Pos(-250, 0).Scale(0.6f);
        ui::Node level = ui::Image("LevelIcon").Size(40, 40).Pos(-170, 50);
        ui::Node name = ui::Text("NameText", "", 28).Size(300, 40).Pos(-20, 40);
        ui::Node price = ui::Text("PriceTxt", "", 26).Size(160, 36).Pos(-60, -5).Color("#2E7D32");
        ui::Node exp = ui::Text("ExpTxt", "", 26).Size(120, 36).Pos(80, -5).Color("#1565C0");
        // The label starts hidden; Init shows it only for a car that is already refitted.
        ui::Node refit = ui::Text("RefitState", GameLocalization::Get("txt_sell_list_refitted"), 22).Size(100, 30).Pos(-170, -50).Active(false);
        ui::Node stars = ui::Row("Stars").Size(200, 30).Pos(-40, -50).Spacing(6);
        for (int i = 0; i < kStarCount; ++i) {
            ui::Node star = ui::Image(engine::Format("Star{0}", i)).Size(24, 24).RaycastTarget(false);
            stars.Add(star);
            // The images are added from left to right, and Init relies on that order when it
            // compares an index with the star count.
            c->StarImages.emplace_back(star.Get<engine::Image>());
        }
        ui::Node select = FrameUi::LabelledButton(SelectBtn, "txt_btn_lot_sell_here").Size(180, 80).Pos(220, 0);
        engine::Ref<GameSellCarListItem> ref(c);
        select.Get<JubCommButtonView>()->WireClick(c, [ref] {
            // The handler holds a Ref rather than a bare pointer and tests it, so a click that
            // arrives after the item is gone does nothing.
            if (ref) ref->ClickBtn(SelectBtn);
        });
        item.Add(icon).Add(level).Add(name).Add(price).Add(exp).Add(refit).Add(stars).Add(select);
        c->IconImage.Reset(icon.Get<engine::Image>());
        c->LevelIcon.Reset(level.Get<engine::Image>());
        c->NameText.Reset(name.Get<engine::Text>());
        c->PriceTxt.Reset(price.Get<engine::Text>());
        c->ExpTxt.Reset(exp.Get<engine::Text>());
        c->RefitState.Reset(refit.go());
        return item.go();
    });
}

// ---- Placeholder of an empty group ---------------------------------------------------------------------

GameSellCarListNoneItem* GameSellCarListNoneItem::Create(engine::Transform* pParent) {
    return InstantiateAs<GameSellCarListNoneItem>(PrefabPath, pParent);
}

// Uses the same convention as the group's SetUIState: 0 for the normal look, anything else for the
// refit look.
void GameSellCarListNoneItem::SetState(int state) {
    const int i = state == 0 ? 0 : 1;
    if (TitleText) TitleText->SetColor(TitleColors[i]);
    if (auto* bg = GetComponent<engine::Image>()) bg->SetColor(BgColors[i]);
}

void GameSellCarListNoneItem::ClickBtn(const std::string& pName) {
    if (pName != GotoCurListBtn) return;
    // The list is told to close before the campaign dialog is created, so the new dialog does not
    // open over a list that still listens.
    if (GameSellCarListPopup::UpDateCarPortAc.HasHandlers()) GameSellCarListPopup::UpDateCarPortAc.Raise();
    JubDialogManager::CreateNewDialog(CurViewPopupPath);
}

void GameSellCarListNoneItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node item = ui::Image("GameSellCarListNoneItem").Size(660, 120);
        auto* c = item.go()->AddComponent<GameSellCarListNoneItem>();
        ui::Node title = ui::Text("TitleText", GameLocalization::Get("txt_sell_list_empty"), 26).Size(380, 40).Pos(-120, 0);
        ui::Node go = FrameUi::LabelledButton(GotoCurListBtn, "txt_btn_lot_buy_car").Size(200, 80).Pos(210, 0);
        engine::Ref<GameSellCarListNoneItem> ref(c);
        go.Get<JubCommButtonView>()->WireClick(c, [ref] {
            if (ref) ref->ClickBtn(GotoCurListBtn);
        });
        item.Add(title).Add(go);
        c->TitleText.Reset(title.Get<engine::Text>());
        return item.go();
    });
}
