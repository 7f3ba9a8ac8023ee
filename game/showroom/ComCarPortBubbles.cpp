/*
 * Builds the objects of three tappable port bubbles, fills their texts and looks, and reports taps
 * through static events instead of acting on them. RegisterTemplates puts a builder under each
 * PrefabPath, and the matching Create loads that path and instantiates it under the given parent.
 * The sell bubble and the tip carry the Index of their port, which has to be set before a tap can
 * name the right one. Both raise the same ProcessSelectAc, so a subscriber can't tell which of the
 * two was tapped.
 */
#include "game/showroom/ComCarPortBubbles.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubKeys.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/GameData.h"

engine::Event<> ComCarRefitPortStateUI::GetRefitRewardAc;
engine::Event<int> ComCarSellPortStateUI::ProcessSelectAc;

namespace {
// The initialiser runs during static initialisation for its side effect, the registered reset. The
// events are static and outlive the objects that subscribe, so the reset empties them; otherwise
// old subscribers would still be called afterwards.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        ComCarRefitPortStateUI::GetRefitRewardAc.Clear();
        ComCarSellPortStateUI::ProcessSelectAc.Clear();
    });
    return true;
}();

// Gives null when nothing is found under the path, so a caller of Create has to check its result.
// The component is looked up on the instance's root object, which is where the builders below add
// it.
template <class T>
T* CreateFrom(const char* path, engine::Transform* parent) {
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) return nullptr;
    return engine::Instantiate(prefab, parent)->GetComponent<T>();
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// ---- Show earnings -----------------------------------------------------------------------------------------

ComCarRefitPortStateUI* ComCarRefitPortStateUI::Create(engine::Transform* tParent) {
    return CreateFrom<ComCarRefitPortStateUI>(PrefabPath, tParent);
}

// The amount is turned into text once and not kept, so a changed sum needs another call.
void ComCarRefitPortStateUI::InitUI(float value) {
    if (PriceTxt) PriceTxt->SetText(JubKeys::GetStringStr(value));
}

// Hides nothing itself: it raises the event, and the bubble stays as it is until a subscriber
// acts.
void ComCarRefitPortStateUI::Hide() {
    GetRefitRewardAc.Raise();
}

// ---- Sell-port state ---------------------------------------------------------------------------------------

ComCarSellPortStateUI* ComCarSellPortStateUI::Create(engine::Transform* tParent) {
    return CreateFrom<ComCarSellPortStateUI>(PrefabPath, tParent);
}

// The argument is a position among the sorted sell rows, not a value of their Index field: with
// sell rows of Index 7, 3 and 5, SellRow(0) gives the row with 3 and SellRow(2) the one with 7.
// The list is filtered and sorted anew on each call, so changes to the game data show at once. A
// negative or too large position gives null.
std::shared_ptr<CarSpaceGld> ComCarSellPortStateUI::SellRow(int index) {
    std::vector<std::shared_ptr<CarSpaceGld>> rows;
    for (const auto& row : GameData::Instance().AllCarSpaceGldList)
        if (row && row->carSpaceType == CarSpaceType::Sell) rows.push_back(row);
    // Stable, so rows that share an Index keep the order they have in the game data.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index)] : nullptr;
}

// Redraws the whole bubble for a state and replays its pop. A negative state means locked, 0 to 2
// pick a look from UIState, and a larger one leaves every look hidden. Index must be set first,
// because the locked branch finds its row by it.
void ComCarSellPortStateUI::InitUI(int state) {
    for (auto& look : UIState) Show(look, false);
    // Only one lock look at a time, and none once the port is open.
    for (auto& look : LockState) Show(look, false);
    if (state < 0) {
        const auto row = SellRow(Index);
        const int need = row ? row->Popularity : 0;
        // Reaching the level exactly is enough: with a need of 5, level 4 shows the level lock and
        // level 5 the price. A port without a row counts as need 0 and price 0.
        if (GameCurPopularityLevel::CarPopularityLevel() < need) {
            Show(LockState[0], true);
            if (LockLevelTxt) LockLevelTxt->SetText(GameLocalization::Format(LockLevelFormat, need));
        } else {
            Show(LockState[1], true);
            if (LockPriceTxt) LockPriceTxt->SetText(JubKeys::GetStringStr(row ? row->Money : 0));
        }
    } else if (state < static_cast<int>(UIState.size())) {
        Show(UIState[static_cast<size_t>(state)], true);
    }
    if (UIParent) {
        // The scale is set to zero before the tween starts, so the pop grows from nothing on every
        // call and not just on the first.
        UIParent->transform()->SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(UIParent->transform(), 1.0f, PopTime);
    }
    SelfState = state;
}

// Passes on the port's number and leaves the bubble's look unchanged.
void ComCarSellPortStateUI::Hide() {
    ProcessSelectAc.Raise(Index);
}

// ---- Sell tip ----------------------------------------------------------------------------------------------

ComCarSellPortTipUI* ComCarSellPortTipUI::Create(engine::Transform* tParent) {
    return CreateFrom<ComCarSellPortTipUI>(PrefabPath, tParent);
}

void ComCarSellPortTipUI::Hide() {
    ComCarSellPortStateUI::ProcessSelectAc.Raise(Index);
}

// ---- Templates ---------------------------------------------------------------------------------------------

void ComCarPortBubbles::RegisterTemplates() {
    namespace ui = engine::ui;
    // Registration stores a builder; the object tree is made inside it, and the root it returns
    // carries the component with its references already filled.
    engine::Resources::RegisterTemplate(ComCarRefitPortStateUI::PrefabPath, [] {
        ui::Node root = ui::Image("ComCarRefitPortStateUI").Size(200, 70).Color("#2E7D32");
        auto* c = root.go()->AddComponent<ComCarRefitPortStateUI>();
        ui::Node price = ui::Text("PriceTxt", "", 30).Size(180, 60);
        root.Add(price).OnClick([c] { c->Hide(); }, c);
        c->PriceTxt.Reset(price.Get<engine::Text>());
        return root.go();
    });
    engine::Resources::RegisterTemplate(ComCarSellPortStateUI::PrefabPath, [] {
        ui::Node root = ui::Panel("ComCarSellPortStateUI").Size(220, 120);
        auto* c = root.go()->AddComponent<ComCarSellPortStateUI>();
        // The timer and the sold price share one position, as do the sell price and the experience
        // text. They don't overlap on screen because their panels are never shown together by
        // InitUI.
        ui::Node timer = ui::Text("TimerTxt", "", 26).Size(200, 40).Pos(0, 20);
        ui::Node sellPrice = ui::Text("SellPriceTxt", "", 24).Size(200, 36).Pos(0, -20);
        ui::Node price = ui::Text("PriceTxt", "", 26).Size(200, 40).Pos(0, 20);
        ui::Node exp = ui::Text("ExpTxt", "", 24).Size(200, 36).Pos(0, -20);
        ui::Node lockLevel = ui::Text("LockLevelTxt", "", 26).Size(200, 40);
        ui::Node lockPrice = ui::Text("LockPriceTxt", "", 26).Size(200, 40);
        ui::Node empty = ui::Panel("State_Empty").Stretch().Add(ui::Text("EmptyTxt", "+", 40).Size(80, 60));
        ui::Node selling = ui::Panel("State_Selling").Stretch().Add(timer).Add(sellPrice);
        ui::Node sold = ui::Panel("State_Sold").Stretch().Add(price).Add(exp);
        ui::Node levelLock = ui::Panel("Lock_Level").Stretch().Add(lockLevel);
        ui::Node buyLock = ui::Panel("Lock_Buy").Stretch().Add(lockPrice);
        // Holds all five looks and takes the tap, so one click handler serves every state. InitUI
        // scales this node, which leaves the root's own scale alone.
        ui::Node parent = ui::Image("UIParent")
                              .Stretch()
                              .Color(engine::Color{0, 0, 0, 0.5f})
                              .Add(empty)
                              .Add(selling)
                              .Add(sold)
                              .Add(levelLock)
                              .Add(buyLock);
        root.Add(parent);
        parent.OnClick([c] { c->Hide(); }, c);
        c->UIParent.Reset(parent.go());
        // The order is the state number that InitUI uses as an index, so a new look has to go in
        // at its state's position.
        c->UIState = {engine::Ref<engine::GameObject>(empty.go()), engine::Ref<engine::GameObject>(selling.go()),
                      engine::Ref<engine::GameObject>(sold.go())};
        // Level lock first, buy lock second, as InitUI addresses them by fixed index.
        c->LockState = {engine::Ref<engine::GameObject>(levelLock.go()), engine::Ref<engine::GameObject>(buyLock.go())};
        c->TimerTxt.Reset(timer.Get<engine::Text>());
        c->SellPriceTxt.Reset(sellPrice.Get<engine::Text>());
        c->PriceTxt.Reset(price.Get<engine::Text>());
        c->ExpTxt.Reset(exp.Get<engine::Text>());
        c->LockLevelTxt.Reset(lockLevel.Get<engine::Text>());
        c->LockPriceTxt.Reset(lockPrice.Get<engine::Text>());
        return root.go();
    });
    engine::Resources::RegisterTemplate(ComCarSellPortTipUI::PrefabPath, [] {
        ui::Node root = ui::Panel("ComCarSellPortTipUI").Size(160, 80);
        auto* c = root.go()->AddComponent<ComCarSellPortTipUI>();
        // The label is looked up while the builder runs, not when the template is registered.
        ui::Node btn = ui::Image("SellBtn").Size(150, 70).Color("#F5B82E").Add(ui::Text("SellTxt", GameLocalization::Get("txt_port_sell"), 28));
        btn.OnClick([c] { c->Hide(); }, c);
        root.Add(btn);
        c->SellBtn.Reset(btn.go());
        return root.go();
    });
}
