/*
 * Turns the state of one sell port into what the player sees and can do there. A tap goes through
 * ProcessSelect, which acts on the state, while UpdateModel refreshes the bubble, money item and
 * empty-port animation from that same state. The port record lives in GameCarsSellManager and is
 * reached through Port(). For a car on sale UpdateModel starts the Arrival routine, which builds
 * the model and keeps its GameCarMoveAc in moveAc. CarLeave reuses that component to drive the car
 * out, so it does nothing until Arrival has set it.
 */
#include "game/lot/GameCarPortBdTag.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GamePathControl.h"
#include "game/frame/GamePathNode.h"
#include "game/frame/GameTappedHandler.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/lot/GameCarMoveAc.h"
#include "game/lot/GameCarSellTipsPopup.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/GameSellCarPortLockPopup.h"
#include "game/lot/LotServices.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/repair/GameCarHandler.h"
#include "game/showroom/ComCarPortBubbles.h"
#include "engine/ui/Text.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/GameData.h"

namespace {

// At these steps the delayed call in Arrival sets the timer to the two minutes below, in place of
// the car type's own selling time.
constexpr int kTutorialSecondSaleSteps[] = {70000, 70001};
constexpr double kTutorialSecondSaleMinutes = 2;
constexpr float kToastHeight = 300.0f;
// Where a model waits, out of sight below the lot, while it is being built.
constexpr float kBuildDepthPerPort = -20.0f;

// Port indices double as node orders: Arrival and CarLeave pass IndexId, and the entrance has an
// order of its own. Without a path control or a node the result is the world origin.
glm::vec3 NodePosition(int order) {
    if (!GamePathControl::Instance) return glm::vec3(0.0f);
    GamePathNode* node = GamePathControl::Instance->FirstNode(order);
    return node ? node->transform()->position() : glm::vec3(0.0f);
}

glm::vec3 RandomExit() {
    if (!GamePathControl::Instance) return glm::vec3(0.0f);
    const auto& dic = GamePathControl::Instance->AllNodeDic();
    const auto it = dic.find(GameCarPortBdTag::ExitGroup);
    if (it == dic.end() || it->second.empty()) return glm::vec3(0.0f);
    const auto& node = it->second[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(it->second.size())))];
    return node ? node->transform()->position() : glm::vec3(0.0f);
}

std::shared_ptr<CarConfiguration> TypeOf(const CarData& car) {
    return GameData::Instance().AllCarConfigurationDic.get(car.Type);
}

void SetLayerRecursively(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (auto* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace

// Null when the manager has no entry for IndexId. The pointer leads into the manager's own
// dictionary, so delayed code fetches it again and does not capture it.
CarSellPort* GameCarPortBdTag::Port() const {
    auto& dic = GameCarsSellManager::AllCarSellPortDic();
    const auto it = dic.find(IndexId);
    return it == dic.end() ? nullptr : &it->second;
}

void GameCarPortBdTag::Start() {
    if (!GetComponent<engine::Collider>()) return;
    auto* handler = GetComponent<GameTappedHandler>();
    if (!handler) handler = gameObject()->AddComponent<GameTappedHandler>();
    handler->TappedEvent.Add(this, &GameCarPortBdTag::ProcessSelect);
}

// ---- Taps ------------------------------------------------------------------------------------------------

void GameCarPortBdTag::ProcessSelect() {
    // Any tap on the port uses up its sell tip, whatever the state.
    if (SelfUITip) engine::Destroy(SelfUITip->gameObject());
    SelfUITip.Reset();
    GameCarsSellManager::SelectedPortIndex = IndexId;
    CarSellPort* port = Port();
    if (!port) return;
    switch (port->State()) {
        case CarSellPort::Empty:
            JubDialogManager::CreateNewDialog(SellListPopupPath);
            break;
        case CarSellPort::OnSale:
            if (auto car = port->SlotCar()) {
                if (auto* popup = JubDialogManager::CreatePopup<GameCarSellTipsPopup>(SellTipsPopupPath))
                    popup->SelfCar = car;
            } else {
                // On sale with an empty slot leaves nothing to show, so the port falls back to
                // Empty and is redrawn.
                port->SetState(CarSellPort::Empty);
                UpdateModel();
            }
            break;
        case CarSellPort::Sold:
            Collect();
            break;
        case CarSellPort::Locked:
            TapLocked();
            break;
        default:
            break;
    }
}

// Reached from ProcessSelect, which has already checked that Port() is not null.
void GameCarPortBdTag::Collect() {
    CarSellPort* port = Port();
    if (auto car = port->SlotCar()) {
        const int price = GameData::Instance().CarReallyPrice(*car);
        // The price is read before the slot is cleared; the shared pointer keeps the car alive for
        // the payments and the image cache below.
        GameCarsSellManager::SetSellCarDate(port->Key(), nullptr);
        const auto type = TypeOf(*car);
        const glm::vec3 from = IconStart();
        LotServices::PayWithEffect(JubKeys::GoldKey, static_cast<float>(price), from);
        LotServices::PayWithEffect(JubKeys::PopKey, static_cast<float>(type ? type->ExpNum : 0), from);
        LotServices::DeleteImageCache(*car);
    }
    GameCarsSellManager::SendEventForSellCar(IndexId, 1);
    port->SetState(CarSellPort::Empty);
    engine::Ref<GameCarPortBdTag> self(this);
    // The state is Empty from here on, but the refresh waits one second, so the money item and the
    // sold bubble stay until then unless UpdateModel runs earlier. The callback tests self because
    // the port object may be gone by that time.
    engine::Tween::Value(this, 0.0f, 1.0f, CollectRefreshDelay, [](float) {}).OnComplete([self] {
        if (self) self->UpdateModel();
    });
}

glm::vec3 GameCarPortBdTag::IconStart() const {
    // The state bubble stands over the port; the icons start from its screen point.
    auto* mgr = GameCarsSellManager::Instance.Get();
    if (SelfUIState) return SelfUIState->transform()->position();
    if (!mgr || !mgr->m_camera) return glm::vec3(0.0f);
    return LotServices::UiPointOf(*mgr->m_camera, transform()->position());
}

void GameCarPortBdTag::TapLocked() {
    CarSellPort* port = Port();
    if (!port->spaceGld) {
        // A port the parking-space sheet has no row for is never offered.
        engine::LogWarning(engine::Format("GameCarPortBdTag -> ProcessSelect: 车位{0}没有配置", IndexId));
        return;
    }
    const int need = port->UnlockLevel();
    // Strictly below: with UnlockLevel 5, level 4 gets the toast and level 5 opens the unlock
    // popup.
    if (GameCurPopularityLevel::CarPopularityLevel() < need) {
        JubTipMessage::Show(GameLocalization::Format(LockedToast, need), JubKeys::PopKey, kToastHeight);
        return;
    }
    if (auto* popup = JubDialogManager::CreatePopup<GameSellCarPortLockPopup>(LockPopupPath))
        popup->IndexId = IndexId;
}

// ---- Refresh ---------------------------------------------------------------------------------------------

void GameCarPortBdTag::ShowStateUI(int state) {
    auto* mgr = GameCarsSellManager::Instance.Get();
    if (!SelfUIState && mgr && mgr->Parent3DUI) {
        if (auto* bubble = ComCarSellPortStateUI::Create(mgr->Parent3DUI.Get())) {
            bubble->Index = IndexId;
            SelfUIState.Reset(bubble);
            if (mgr->m_camera) PlaceBubbles(*mgr->m_camera);
        }
    }
    if (SelfUIState) {
        SelfUIState->gameObject()->SetActive(true);
        SelfUIState->InitUI(state);
    }
    StateUIShown = true;
}

void GameCarPortBdTag::SetTimerText(const std::string& text) {
    TimerText = text;
    if (SelfUIState && SelfUIState->TimerTxt) SelfUIState->TimerTxt->SetText(text);
}

void GameCarPortBdTag::PlaceBubbles(const engine::Camera& view) {
    const glm::vec3 at = LotServices::UiPointOf(view, transform()->position());
    if (SelfUIState) SelfUIState->transform()->SetPosition(at);
    if (SelfUITip) SelfUITip->transform()->SetPosition(at);
}

void GameCarPortBdTag::UpdateModel() {
    // The money item is dropped on every refresh; only the Sold case below makes it anew.
    if (RewardItem) engine::Destroy(RewardItem.Get());
    RewardItem.Reset();
    CarSellPort* port = Port();
    if (!port) return;
    const int state = port->State();
    // The bubble has to exist before the switch, which writes prices into its text fields.
    ShowStateUI(state);
    if (!CarPortAnim && CarPortTran) {
        if (auto tpl = engine::Resources::Load<engine::Template>(SellPortAnimPath)) {
            CarPortAnim.Reset(engine::Instantiate(tpl, CarPortTran.Get()));
            CarPortAnim->SetActive(false);
        }
    }
    switch (state) {
        case CarSellPort::Sold:
            // The car drives off as soon as it is sold, while the slot keeps its data until
            // Collect, so price and experience can still be shown.
            CarLeave();
            if (auto tpl = engine::Resources::Load<engine::Template>(MoneyItemPath); tpl && CarPortTran)
                RewardItem.Reset(engine::Instantiate(tpl, CarPortTran.Get()));
            if (auto car = port->SlotCar(); car && SelfUIState) {
                const auto type = TypeOf(*car);
                if (SelfUIState->PriceTxt)
                    SelfUIState->PriceTxt->SetText(JubKeys::GetStringStr(GameData::Instance().CarReallyPrice(*car)));
                if (SelfUIState->ExpTxt) SelfUIState->ExpTxt->SetText("+" + JubKeys::GetStringStr(type ? type->ExpNum : 0));
            }
            break;
        case CarSellPort::OnSale:
            if (auto car = port->SlotCar()) {
                if (SelfUIState && SelfUIState->SellPriceTxt)
                    SelfUIState->SellPriceTxt->SetText(JubKeys::GetStringStr(GameData::Instance().CarReallyPrice(*car)));
                engine::StartRoutine(this, Arrival(car));
            }
            break;
        case CarSellPort::Empty:
            if (CarPortAnim) CarPortAnim->SetActive(true);
            break;
        default:
            break;
    }
    if (state != CarSellPort::Empty && CarPortAnim) CarPortAnim->SetActive(false);
}

// ---- Driving ---------------------------------------------------------------------------------------------

engine::Routine GameCarPortBdTag::Arrival(std::shared_ptr<CarData> car) {
    GameUsedCarItem* item = GameUsedCarItem::Create(nullptr, car, true, CarTexSize);
    if (!item) co_return;
    engine::Ref<engine::GameObject> model(item->gameObject());
    // Taps on a parked car go through to its port.
    SetLayerRecursively(model.Get(), engine::Physics::kIgnoreRaycastLayer);
    // Port 3 waits at y = -60, so models being built for different ports at the same time are kept
    // 20 units apart.
    model->transform()->SetLocalPosition({0.0f, kBuildDepthPerPort * static_cast<float>(IndexId), 0.0f});
    engine::Ref<GameCarHandler> handler(item->GetComponentInChildren<GameCarHandler>());
    while (model && handler && !handler->Inited()) co_await engine::EndOfFrame();
    if (!model || !CarPortTran) co_return;
    // Done a second time to cover child objects added while the model was being built.
    SetLayerRecursively(model.Get(), engine::Physics::kIgnoreRaycastLayer);

    model->transform()->SetParent(CarPortTran.Get(), true);
    model->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
    auto* move = model->AddComponent<GameCarMoveAc>();
    moveAc.Reset(move);
    const glm::vec3 entrance = NodePosition(EntranceGroup);
    model->transform()->SetPosition(entrance);
    move->DestroySelf = false;
    move->CreatePath(entrance, NodePosition(IndexId));

    CarSellPort* port = Port();
    const auto type = TypeOf(*car);
    const double sellSeconds = (type ? type->SellTimer : 0) * 60.0;
    const double left = (port->Timer() - engine::Clock::Now()).TotalSeconds();
    // A car type with SellTimer 10 sells for 600 seconds: with 597 left the car has just been
    // parked and drives in, with 400 left it is put straight on the port.
    if (left > sellSeconds - DriveInWindowSeconds) {
        move->CurCarState = GameCarMoveAc::AboutToStart;
        StateUIShown = false;
        if (SelfUIState) SelfUIState->gameObject()->SetActive(false);
        auto* mgr = GameCarsSellManager::Instance.Get();
        // The wait does not hold the car back, which starts on its next Update; it is how long the
        // bubble stays hidden. A port index beyond CarMoveTimer gives 0.
        const float wait = mgr && static_cast<size_t>(IndexId) < mgr->CarMoveTimer.size()
                               ? mgr->CarMoveTimer[static_cast<size_t>(IndexId)]
                               : 0.0f;
        engine::Ref<GameCarPortBdTag> self(this);
        const int minutes = type ? type->SellTimer : 0;
        engine::Tween::DelayedCall(this, wait, [self, minutes] {
            if (!self) return;
            CarSellPort* p = self->Port();
            const int step = GameData::CurFtueStep.Get();
            // The selling time is restarted here, so the drive-in does not eat into it. Up to step
            // 30001 the timer is left as it was. Step 70000 passes this test too, but the loop
            // below then overwrites the value with two minutes.
            if (step > FtueFirstSaleStep) p->SetTimer(engine::Clock::Now().AddMinutes(minutes));
            for (int s : kTutorialSecondSaleSteps)
                if (step == s) p->SetTimer(engine::Clock::Now().AddMinutes(kTutorialSecondSaleMinutes));
            self->StateUIShown = true;
            if (self->SelfUIState) self->SelfUIState->gameObject()->SetActive(true);
        });
    } else {
        // The model is already under CarPortTran, so zero is the port itself. Its mover stays
        // Standing until CarLeave starts it.
        model->transform()->SetLocalPosition(glm::vec3(0.0f));
    }
    // The sale may have ended while the model was being built. The CarLeave call in UpdateModel
    // found no moveAc then, so it is made up for here.
    if (port->State() == CarSellPort::Sold) CarLeave();
}

// Drives the car from its port node to a random exit, where DestroySelf removes the model. Does
// nothing while no model has arrived.
void GameCarPortBdTag::CarLeave() {
    if (!moveAc) return;
    moveAc->CreatePath(NodePosition(IndexId), RandomExit());
    moveAc->DestroySelf = true;
    moveAc->speed = 0.15f;
    moveAc->CurCarState = GameCarMoveAc::AboutToStart;
}

void GameCarPortBdTag::SellTip() {
    if (!GameData::FtueFinished()) return;
    auto* mgr = GameCarsSellManager::Instance.Get();
    // At most one tip per port: a second call leaves the first tip standing.
    if (!SelfUITip && mgr && mgr->Parent3DUI) {
        if (auto* tip = ComCarSellPortTipUI::Create(mgr->Parent3DUI.Get())) {
            tip->Index = IndexId;
            SelfUITip.Reset(tip);
            if (mgr->m_camera) PlaceBubbles(*mgr->m_camera);
            tip->transform()->SetLocalScale(glm::vec3(0.0f));
            engine::Tween::Scale(tip->transform(), 1.0f, TipPopTime);
        }
    }
    // Runs also when the tip was already there or could not be made, but not before the tutorial
    // is finished.
    GameCarsSellManager::SetMarketButtonAnim(false);
}
