/*
 * Fills one level entry of the market map from its row and handles the purchase that opens it.
 * Create instantiates the template and hands the row to InitUI, which picks one of three looks by
 * comparing the row with the saved unlock count and the current popularity level. UnLockBtnOnClick
 * spends the gold, raises that count and runs InitUI again, so the entry redraws itself from the
 * saved state. Level IDs count from 1, while the offers and the last selected level count from 0.
 */
#include "game/market/GameCurStateItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/state/CarData.h"
#include "game/state/EconomyRows.h"

namespace {
constexpr const char* kCarIcon = "cars/ico_{0}";
constexpr const char* kOutOfOrder = "txt_tip_unlock_previous_level";
constexpr float kTipHeight = 300;
constexpr float kEffectDelay = 1.0f;
}  // namespace

const char* const GameCurStateItem::Backgrounds[3] = {"_market/bg_level_open", "_market/bg_level_ready",
                                                      "_market/bg_level_locked"};

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Returns null, after logging, when the template or its component cannot be had, so callers have
// to check the result. A null row still gives an item, but one without the numbered name and with
// its widgets as built.
GameCurStateItem* GameCurStateItem::Create(engine::Transform* parent, std::shared_ptr<CarMarketGLD> row) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, parent) : nullptr;
    auto* item = go ? go->GetComponent<GameCurStateItem>() : nullptr;
    if (!item) {
        engine::LogError(std::string("GameCurStateItem -> 缺少模板 ") + PrefabPath);
        return nullptr;
    }
    if (row) go->SetName(engine::Format(NameFormat, row->ID));
    item->InitUI(row);
    return item;
}

// The saved value is the highest open level: at 3, the item with ID 3 is open and the one with ID
// 4 is locked. An item without a row counts as not locked.
bool GameCurStateItem::Locked() const { return SelfCarMarket && GameCurLevelPopup::GameUnLockCurLevel.Get() < SelfCarMarket->ID; }

void GameCurStateItem::InitUI(std::shared_ptr<CarMarketGLD> row) {
    SelfCarMarket = std::move(row);
    if (!SelfCarMarket) return;
    const CarMarketGLD& market = *SelfCarMarket;
    if (CurLevelTxt) CurLevelTxt->SetText(std::to_string(market.ID));
    if (CurNameTxt) CurNameTxt->SetText(market.MarketName);
    // Both button states are hidden first, because the locked branch shows just one of them and
    // the open branch shows neither.
    for (const auto& state : CurBtnState) Show(state, false);
    auto background = [this](int i) {
        if (CurLevelBG && CurLevelSprites[static_cast<size_t>(i)]) CurLevelBG->SetSprite(CurLevelSprites[static_cast<size_t>(i)]);
    };
    if (Locked()) {
        Show(CurState[0], true);
        Show(CurState[1], false);
        if (CurLockPopularityTxt) CurLockPopularityTxt->SetText(std::to_string(market.LockPopularityLevel));
        auto level = GameCurPopularityLevel::GetCurPopGld();
        // A missing popularity row counts as too low. With LockPopularityLevel 5, level 5 already
        // offers the unlock button, while level 4 leaves the hint in its place.
        if (level && level->Level >= market.LockPopularityLevel) {
            if (CurLockCoinNeedTxt) CurLockCoinNeedTxt->SetText(std::to_string(market.LockMoney));
            background(1);
            Show(CurBtnState[0], true);
        } else {
            background(2);
            Show(CurBtnState[1], true);
        }
        return;
    }
    Show(CurState[0], false);
    Show(CurState[1], true);
    background(0);
    // Reading the offers builds the current level's, as the map shows them.
    auto& offers = GameSelectCarManager::GameCardDatas();
    // Offers are keyed from zero, so the level with ID 1 reads key 0. A level without offers keeps
    // its icons as they are.
    auto it = offers.find(market.ID - 1);
    if (it == offers.end()) return;
    // Stops at the shorter of the two lists: with eight offers and six icons the last two offers
    // are not drawn. An offer without car data leaves its own slot untouched and does not shift
    // the later ones.
    for (size_t j = 0; j < it->second.size() && j < CarIcons.size(); ++j) {
        const auto& car = it->second[j].carData;
        if (!car || !CarIcons[j]) continue;
        if (auto sprite = engine::Sprite::Load(engine::Format(kCarIcon, car->Type))) CarIcons[j]->SetSprite(sprite);
    }
}

void GameCurStateItem::UnLockBtnOnClick() {
    if (!SelfCarMarket) return;
    const CarMarketGLD& market = *SelfCarMarket;
    // Levels open strictly in order: with 3 unlocked, only ID 4 gets past this line. It also stops
    // a repeated call for the same level from charging twice, since the count has moved on by
    // then.
    if (market.ID != GameCurLevelPopup::GameUnLockCurLevel.Get() + 1) {
        JubTipMessage::Show(GameLocalization::Get(kOutOfOrder), "", kTipHeight);
        return;
    }
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // Having exactly the price is enough. The popularity level is not compared here; InitUI does
    // that when it decides whether to show the button.
    if (gold < static_cast<float>(market.LockMoney)) {
        GameCurrencyNotEnoughPopup::ShowLevelGold(gold, static_cast<float>(market.LockMoney), JubKeys::GoldKey);
        return;
    }
    JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -static_cast<float>(market.LockMoney), true, kEffectDelay);
    // The count has to rise before InitUI runs, or the item would still draw itself as locked.
    // Buying ID 4 takes the count from 3 to 4 and stores 3 as the selected level, its zero-based
    // index.
    GameCurLevelPopup::GameUnLockCurLevel.Add(1);
    GameCurLevelPopup::lastSelectLevel.Set(market.ID - 1);
    // The row is passed by value, so the copy keeps it alive while InitUI replaces the member.
    InitUI(SelfCarMarket);
    GameCurLevelPopup::SetScrollViewSizeAc.Raise();
}

void GameCurStateItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameCurStateItem").Size(620, 200).RaycastTarget(false);
        auto* item = root.go()->AddComponent<GameCurStateItem>();
        ui::Node number = ui::Text("CurLevelTxt", "", 44).Size(80, 60).Pos(-260, 60);
        ui::Node name = ui::Text("CurNameTxt", "", 32).Size(360, 50).Pos(-20, 60);
        // Locked: what it needs, and the unlock button once the popularity level is reached.
        ui::Node needLevel = ui::Text("CurLockPopularityTxt", "", 28).Size(80, 40).Pos(60, 0);
        ui::Node needGold = ui::Text("CurLockCoinNeedTxt", "", 28).Size(200, 40).Pos(60, -50);
        ui::Node lockState = ui::Panel("CurState0").Size(620, 200).Add(
            ui::Text("LockLabel", GameLocalization::Get("txt_market_level_need"), 26).Size(200, 40).Pos(-130, 0))
            .Add(needLevel)
            .Add(ui::Text("GoldLabel", GameLocalization::Get("txt_market_level_cost"), 26).Size(200, 40).Pos(-130, -50))
            .Add(needGold);
        ui::Node icons = ui::Row("CarIcons").Size(600, 90).Pos(0, -40).Spacing(8);
        ui::Node openState = ui::Panel("CurState1").Size(620, 200).Add(icons);
        for (int i = 0; i < IconCount; ++i) {
            ui::Node icon = ui::Image(engine::Format("CarIcon{0}", i + 1)).Size(90, 60).RaycastTarget(false);
            icons.Add(icon);
            item->CarIcons.emplace_back(icon.Get<engine::Image>());
        }
        ui::Node unlock = FrameUi::LabelledButton("UnLockBtn", "txt_btn_market_unlock").Size(160, 70).Pos(220, -40);
        auto* view = unlock.Get<JubCommButtonView>();
        view->handleNameSignal = false;
        view->WireClick(item, [item] { item->UnLockBtnOnClick(); });
        ui::Node tooLow = ui::Text("LevelTooLow", GameLocalization::Get("txt_market_level_too_low"), 24).Size(200, 60).Pos(220, -40);
        root.Add(number).Add(name).Add(lockState).Add(openState).Add(unlock).Add(tooLow);
        item->CurLevelTxt.Reset(number.Get<engine::Text>());
        item->CurNameTxt.Reset(name.Get<engine::Text>());
        item->CurLockPopularityTxt.Reset(needLevel.Get<engine::Text>());
        item->CurLockCoinNeedTxt.Reset(needGold.Get<engine::Text>());
        item->CurLevelBG.Reset(root.Get<engine::Image>());
        // The index is the look that InitUI passes to its background helper: 0 open, 1 within
        // reach, 2 below the popularity level. Backgrounds must keep that order.
        for (size_t i = 0; i < item->CurLevelSprites.size(); ++i) item->CurLevelSprites[i] = engine::Sprite::Load(Backgrounds[i]);
        item->CurState = {engine::Ref<engine::GameObject>(lockState.go()), engine::Ref<engine::GameObject>(openState.go())};
        // The button and the hint sit at the same position, so no more than one of them may be
        // active. InitUI relies on this order: 0 is the button, 1 the hint.
        item->CurBtnState = {engine::Ref<engine::GameObject>(unlock.go()), engine::Ref<engine::GameObject>(tooLow.go())};
        return root.go();
    });
}
