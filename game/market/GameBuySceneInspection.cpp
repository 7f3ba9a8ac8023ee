// The buy scene's inspection: a laser scan of the selected car, then its report with the faults, the
// price cut fault by fault, the stars, a five-star celebration or the broken-car notice.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Projector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/ComReducingAnim.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCarMsgItem.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/GameData.h"

namespace {
// Seconds per fault, used for a row's grow-in, the gap between cuts and the wait in ECDCarContine.
// Those three have to share it, or the stars would start before the last cut has landed.
constexpr float kCutStep = 0.5f;
constexpr float kPop = 0.2f;
// Floor for the fault list's height, so a car with few or no faults still gets a full-sized panel.
constexpr float kMinListHeight = 560.0f;
// The shadow ignores the default layer and the laser's.
constexpr int kShadowIgnoredLayers = 0x20001;
const std::vector<std::string> kBuyUi = {"BuyUiParent"};

// Does nothing on a null reference, so optional scene objects can be switched without a check at
// each call.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The scale is zeroed first so that the tween has something to grow from. The caller must pass a
// non-null transform.
void PopIn(engine::Transform* t, float time) {
    t->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(t, 1.0f, time);
}

// Gives null when the parent, the named child or its Text component is absent, so callers test
// just the result.
engine::Text* TextAt(engine::Transform* parent, const char* name) {
    engine::Transform* t = parent ? parent->Find(name) : nullptr;
    return t ? t->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

// Loaded on first use and kept. A failed load leaves the member null, so the next call tries
// again.
std::shared_ptr<engine::Template> GameBuySceneManager::RepairItem() {
    if (!m_RepairItem) m_RepairItem = engine::Resources::Load<engine::Template>(RepairItemPath);
    return m_RepairItem;
}

std::shared_ptr<engine::Template> GameBuySceneManager::RepairTitleItem() {
    if (!m_RepairTitleItem) m_RepairTitleItem = engine::Resources::Load<engine::Template>(RepairTitlePath);
    return m_RepairTitleItem;
}

// Fault total of the selected car, or 0 when nothing is selected, which leaves the price
// unreduced.
float GameBuySceneManager::AllOpeCost() const {
    auto car = SelectedCar();
    return car ? AllOpeCost(*car) : 0.0f;
}

// Runs when the video ends. Without a reward the car stays uninspected and no event goes out.
void GameBuySceneManager::OnRvResult(bool rewarded) {
    if (!rewarded) return;
    StartECD(true);
    JubAnalysisManager::SendEvent("Check_the_car_RV");
}

// Entry to every scan, whether from the free button, the video or the tutorial. The SelectedCar
// check also guarantees that the selected slot holds a model, which ECDCarContine uses without
// testing.
void GameBuySceneManager::StartECD(bool pIsRv) {
    if (ECDIng || !SelectedCar()) return;
    // Set before the routine starts, so a second press during the scan is dropped. ECDCarContine
    // clears it at both of its ends, and FtueInspect polls it to know when the report is finished.
    ECDIng = true;
    if (UIParent) UIParent->gameObject()->SetActive(false);
    JubEvents::SetListCanvasAlphaAc.Raise(kBuyUi, false, 0.0f, 0.0f);
    engine::StartRoutine(this, ECDCarContine(pIsRv));
}

// Moves a node and its whole subtree to the named layer, recursing child by child. An unknown name
// or a null node is logged and changes nothing.
void GameBuySceneManager::ChangeLayer(engine::Transform* node, const std::string& name) {
    const int layer = engine::GameObject::NameToLayer(name);
    if (layer < 0 || !node) {
        engine::LogError("Layer中不存在,请手动添加" + name);
        return;
    }
    node->gameObject()->SetLayer(layer);
    for (engine::Transform* child : node->children()) {
        ChangeLayer(child, name);
        engine::Log(child->gameObject()->name() + "子对象Layer更改成功！");
    }
}

// Rebuilds the list from nothing: title row first, then one row per entry of Faults, in that
// order. ScheduleCuts relies on it to find fault k at child k + 1.
void GameBuySceneManager::FillFaultList(bool withCanvasGroups) {
    if (!ECDListItemParent) return;
    engine::Transform* list = ECDListItemParent.Get();
    // Counts down because each detached child shortens the list, which would make an ascending
    // index skip rows.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = list->GetChild(i)->gameObject();
        // Detached before being destroyed, so the old rows leave the child count and the height
        // sum at once, even if the destruction itself comes later.
        child->transform()->SetParent(nullptr, false);
        engine::Destroy(child);
    }
    if (auto title = RepairTitleItem()) engine::Instantiate(title, list);
    auto car = SelectedCar();
    auto row = RepairItem();
    if (!car || !row) return;
    for (const auto& ope : Faults(*car)) {
        engine::GameObject* item = engine::Instantiate(row, list);
        if (!item) continue;
        InitItem(item, *ope);
        // Transparent until ScheduleCuts raises the alpha. InitECDUIState passes false, since its
        // rows are shown straight away.
        if (withCanvasGroups) item->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    }
}

// Fills one row from the fault's cost, name and icon. The labels are looked up under the row's
// first child, and any label that is absent is skipped.
void GameBuySceneManager::InitItem(engine::GameObject* row, const OpeData& ope) {
    auto car = SelectedCar();
    engine::Transform* first = row->transform()->childCount() > 0 ? row->transform()->GetChild(0) : nullptr;
    if (!first || !car) return;
    if (auto* price = TextAt(first, "PriceText"))
        price->SetText(engine::Format("-{0}", JubKeys::GetStringStr(OpeCost(*car, ope))));
    if (auto* name = TextAt(first, "NameText")) name->SetText(GameLocalization::Get(ope.GetNameKey()));
    if (engine::Transform* t = first->Find("ImageIcon"))
        if (auto* icon = t->GetComponent<engine::Image>()) {
            icon->SetSprite(engine::Sprite::Load(ope.GetIcon(false)));
            icon->SetNativeSize();
        }
}

// Sums the heights of the rows and the layout's top and bottom padding. Rows of 80, 100 and 100
// with padding 10 + 10 give 300, which is raised to 560; a sum of 700 stays 700. It must run after
// FillFaultList, whose rows it measures.
void GameBuySceneManager::SetRepairListHeight() {
    auto* rect = ECDListItemParent ? dynamic_cast<engine::RectTransform*>(ECDListItemParent.Get()) : nullptr;
    if (!rect) return;
    float height = 0.0f;
    for (engine::Transform* child : rect->children())
        if (auto* r = dynamic_cast<engine::RectTransform*>(child)) height += r->sizeDelta().y;
    if (auto* layout = rect->GetComponent<engine::LayoutGroup>())
        height += static_cast<float>(layout->padding.top + layout->padding.bottom);
    rect->SetSizeDelta({rect->sizeDelta().x, std::max(height, kMinListHeight)});
}

// Sets the report to its end state without animation, for the selected car: either the broken-car
// notice or faults, stars and prices.
void GameBuySceneManager::InitECDUIState() {
    auto car = SelectedCar();
    if (!car) return;
    // A broken car has no price or stars to show, so the notice replaces the report and the
    // buttons are hidden.
    if (car->IsBroken) {
        SetActive(ECDState[0], false);
        SetActive(ECDState[1], true);
        SetActive(BtnParent, false);
        if (BrokenCarDes) BrokenCarDes->SetText(GameLocalization::Format("txt_broken_car_is", GameLocalization::Get(car->BrokenName)));
        return;
    }
    SetActive(BtnParent, true);
    SetActive(LookNextBtn, true);
    SetActive(ECDState[0], true);
    SetActive(ECDState[1], false);
    FillFaultList(false);
    SetRepairListHeight();
    const int star = car->CarStar ? car->CarStar->Star : 0;
    // Stars below the car's count get the first colour, the rest the second: with 3 stars, images
    // 0 to 2 are lit.
    for (size_t s = 0; s < StarImage.size(); ++s)
        if (StarImage[s]) StarImage[s]->SetColor(static_cast<int>(s) < star ? StarColors[0] : StarColors[1]);
    for (auto& mark : PriceState) SetActive(mark, false);
    // All marks were just cleared; the first one comes back from three stars upwards.
    if (!PriceState.empty()) SetActive(PriceState[0], star > 2);
    if (PriceTxt) PriceTxt->SetText(JubKeys::GetStringStr(car->BuyPrice));
    // The price after faults: 10800 with faults of 300 and 200 shows 10300. Order discounts and
    // the deposit are not in it; SelectCarContine applies those.
    if (FinalPriceTxt) FinalPriceTxt->SetText(JubKeys::GetStringStr(static_cast<float>(car->BuyPrice) - AllOpeCost()));
    SetActive(Knife, false);
    auto config = GameData::Instance().AllCarConfigurationDic.get(car->Type);
    if (carIconImage && config) carIconImage->SetSprite(engine::Sprite::Load(engine::Format(CarLevelIcon, config->Level)));
    if (carKmYearTxt) carKmYearTxt->SetText(KmYearText(*car));
}

// Runs the whole inspection in sequence: scan, camera move, report, cuts, stars, celebration, then
// the interface returns. The car's record is held by shared pointer across the waits, while scene
// objects that may vanish meanwhile are held by Ref and tested again.
engine::Routine GameBuySceneManager::ECDCarContine(bool pIsRv) {
    engine::Ref<GameUsedCarItem> model = GameUsedCarItems[static_cast<size_t>(SelectIndex)];
    std::shared_ptr<CarData> car = SelectedCar();
    JubSoundManager* sound = JubSoundManager::Instance();
    if (sound) sound->PlayOnTarget(gameObject(), "_Sounds/scan", SoundLayer::Main, false, 1.0f);
    if (!m_ScannerRes) m_ScannerRes = engine::Resources::Load<engine::Template>(ScannerPath);
    // Parented to the car, so it follows the model; destroyed below once the scan is over.
    engine::Ref<engine::GameObject> scanner(m_ScannerRes ? engine::Instantiate(m_ScannerRes, model->transform()) : nullptr);
    engine::Ref<engine::Transform> laserNode;
    if (auto* handler = model->GetComponentInChildren<GameCarHandler>()) {
        if (handler->CarShadow)
            if (auto* projector = handler->CarShadow->GetComponent<engine::Projector>()) projector->ignoreLayers = kShadowIgnoredLayers;
        if (handler->ModBumperInside && handler->ModBumperInside->transform()->parent()) {
            // The bumper's parent is taken, so everything beneath that node goes to the laser's
            // layer. It is remembered because the same subtree has to be put back after the scan.
            laserNode.Reset(handler->ModBumperInside->transform()->parent());
            ChangeLayer(laserNode.Get(), "Laser");
        }
    }
    TweenRig(model->transform()->position() + CamECDPos, CamRotatiomECDPos);
    if (CarSpaceFullMsg) CarSpaceFullMsg->gameObject()->SetActive(false);
    co_await engine::Seconds(2.0);

    // From here the purchase counts as inspected: SelectCarContine takes the fault costs off, or
    // turns a broken car away without payment. UseRvECD later picks the purchase's analytics
    // label.
    car->IsECD = true;
    car->UseRvECD = pIsRv;
    auto config = GameData::Instance().AllCarConfigurationDic.get(car->Type);
    if (carIconImage && config) carIconImage->SetSprite(engine::Sprite::Load(engine::Format(CarLevelIcon, config->Level)));
    if (carKmYearTxt) {
        carKmYearTxt->SetText(KmYearText(*car));
        // Hidden by scale until the cuts are done, when it grows back.
        carKmYearTxt->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    MoveCam();
    co_await engine::Seconds(0.4);

    if (scanner) engine::Destroy(scanner.Get());
    // Undoes the layer change made for the scan, on the same subtree.
    if (laserNode) ChangeLayer(laserNode.Get(), "Default");
    if (sound) sound->StopOnTarget(gameObject());

    // One list serves the cuts and the waits below, so their counts agree.
    const auto faults = Faults(*car);
    if (!car->IsBroken) {
        // Clears what an earlier report left behind, because the same widgets are reused for each
        // car.
        for (auto& image : StarImage)
            if (image) image->SetColor(StarColors[1]);
        for (auto& mark : PriceState) SetActive(mark, false);
        SetActive(Knife, false);
        if (PriceTxt) PriceTxt->SetText("");
        if (FinalPriceTxt) FinalPriceTxt->SetText("");
        SetActive(ECDUI, true);
        if (ECDUI) PopIn(ECDUI->transform(), kPop);
        SetActive(LookNextBtn, false);
        SetActive(ECDState[0], true);
        SetActive(ECDState[1], false);
        // The rows start transparent here, and ScheduleCuts reveals them one at a time.
        FillFaultList(true);
        SetRepairListHeight();
        co_await engine::Seconds(kPop);

        // Both labels open at the full price; the cuts then lower the final one step by step.
        const std::string price = JubKeys::GetStringStr(car->BuyPrice);
        if (PriceTxt) {
            PriceTxt->SetText(price);
            PopIn(PriceTxt->transform(), kPop);
        }
        if (FinalPriceTxt) {
            FinalPriceTxt->SetText(price);
            PopIn(FinalPriceTxt->transform(), kPop);
        }
        co_await engine::Seconds(kPop);
        ScheduleCuts(*car, faults);
        // Waits out the scheduled cuts, half a second each: three faults take 1.5 s. With no
        // faults it does not wait at all.
        for (size_t k = 0; k < faults.size(); ++k) co_await engine::Seconds(kCutStep);
        if (carKmYearTxt) engine::Tween::Scale(carKmYearTxt->transform(), 1.0f, kPop);
        // Leaves time for the last price step, which falls 0.09 s after the last cut. For two
        // faults this waits 0.3 s, to 1.3 s in all, while that step comes at 1.09 s.
        co_await engine::Seconds(kPop + 0.05 * static_cast<double>(faults.size()));

        if (sound) sound->StopOnTarget(gameObject());
        SetActive(Knife, false);
        // Writes the end price once more from the full fault total, so the result does not depend
        // on each delayed step having run.
        if (FinalPriceTxt) FinalPriceTxt->SetText(JubKeys::GetStringStr(static_cast<float>(car->BuyPrice) - AllOpeCost()));
        const int star = car->CarStar ? car->CarStar->Star : 0;
        // Bounded by the number of star images, so a higher rating cannot index past them.
        for (int s = 0; s < std::min(static_cast<int>(StarImage.size()), star); ++s) {
            // Held by Ref because the image is used again after a wait, when it may be gone.
            engine::Ref<engine::Image> image = StarImage[static_cast<size_t>(s)];
            if (sound) sound->PlaySound("_Sounds/effect_pop", SoundLayer::Main);
            if (image) engine::Tween::Scale(image->transform(), 2.0f, 0.1f).SetEase(engine::Ease::OutQuad);
            co_await engine::Seconds(0.1);
            if (image) {
                image->SetColor(StarColors[0]);
                engine::Tween::Scale(image->transform(), 1.0f, 0.1f).SetEase(engine::Ease::OutQuad);
            }
            co_await engine::Seconds(0.1);
        }
        if (star == 5) {
            engine::GameObject* tip = JubDialogManager::CreateNewDialog(FiveStarPopupPath);
            // The reference turns null when the popup is destroyed, which ends the wait below. If
            // the popup could not be created, it is null from the start and nothing waits.
            engine::Ref<JubPopupBase> popup(tip ? tip->GetComponent<JubPopupBase>() : nullptr);
            while (popup) co_await engine::NextFrame();
        }
        if (star > 2 && !PriceState.empty() && PriceState[0]) {
            PriceState[0]->SetActive(true);
            // Starts at three times its size and drops to normal; OutBack overshoots slightly,
            // giving a stamped look.
            PriceState[0]->transform()->SetLocalScale(glm::vec3(3.0f));
            engine::Tween::Scale(PriceState[0]->transform(), 1.0f, kPop).SetEase(engine::Ease::OutBack);
            co_await engine::Seconds(kPop);
        }
    }

    UpdateUIState();
    // Fades in the purchase interface that StartECD had hidden.
    JubEvents::SetListCanvasAlphaAc.Raise(kBuyUi, true, 1.0f, 0.1f);
    if (!car->IsBroken) {
        ECDIng = false;
        co_return;
    }
    JubAnalysisManager::SendEvent("Crashed_car_show");
    co_await engine::Seconds(0.3);
    // Looks for the notice's image below the first child; if any part is absent, the pulse is
    // skipped.
    engine::Transform* notice = ECDState[1] && ECDState[1]->transform()->childCount() > 0
                                    ? ECDState[1]->transform()->GetChild(0)->Find("Image")
                                    : nullptr;
    engine::Ref<engine::GameObject> pulse(notice ? notice->gameObject() : nullptr);
    // Two pulses of 0.34 s each. The reference is tested again after each wait, since the notice
    // can disappear meanwhile.
    for (int i = 0; i < 2 && pulse; ++i) {
        engine::Tween::Scale(pulse->transform(), 1.5f, 0.17f);
        co_await engine::Seconds(0.17);
        if (pulse) engine::Tween::Scale(pulse->transform(), 1.0f, 0.17f);
        co_await engine::Seconds(0.17);
    }
    // Released only after the pulses, so no new scan can start over the notice.
    ECDIng = false;
}

// Row k grows in after t*k; its cut lands at t*(k+1) and the price steps down 0.09 s later.
void GameBuySceneManager::ScheduleCuts(const CarData& car, const std::vector<std::shared_ptr<OpeData>>& faults) {
    if (!ECDListItemParent) return;
    engine::Transform* list = ECDListItemParent.Get();
    // The knife is active but at scale zero until Cut shows it.
    if (Knife) {
        Knife->SetActive(true);
        Knife->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    for (auto& k : Knifes) SetActive(k, false);
    SetActive(Knifes[1], true);
    cutCounter_ = 0;
    // The delayed calls can fire after the scene is gone, so they go through a Ref and test it.
    engine::Ref<GameBuySceneManager> self(this);
    float sum = 0.0f;
    for (size_t k = 0; k < faults.size(); ++k) {
        const float cost = OpeCost(car, *faults[k]);
        // The running total is captured by value in each price step: for 10800 with faults of 300
        // and 200, the steps show 10500 and then 10300.
        sum += cost;
        // For k = 1 this is 0.5 s: the row grows from 0.5 to 1.0, the cut lands at 1.0 and the
        // price changes at 1.09.
        const float t = kCutStep * static_cast<float>(k);
        // Row 0 is the title row.
        if (k + 1 < static_cast<size_t>(list->childCount())) {
            engine::Ref<engine::GameObject> row(list->GetChild(static_cast<int>(k + 1))->gameObject());
            row->transform()->SetLocalScale(glm::vec3(0.0f));
            // Made opaque only after the scale is zero, so the row appears by growing and does not
            // flash at full size.
            if (auto* group = row->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
            engine::Tween::Scale(row->transform(), 1.0f, kCutStep).SetEase(engine::Ease::InOutCubic).SetDelay(t);
        }
        engine::Tween::DelayedCall(this, t + kCutStep, [self, cost] {
            if (self) self->Cut(cost);
        });
        engine::Tween::DelayedCall(this, t + kCutStep + 0.09f, [self, sum] {
            if (!self || !self->FinalPriceTxt) return;
            self->FinalPriceTxt->transform()->SetLocalScale(glm::vec3(0.0f));
            // Counts price steps; Cut uses its parity to choose the next knife image.
            ++self->cutCounter_;
            auto selected = self->SelectedCar();
            self->FinalPriceTxt->SetText(
                JubKeys::GetStringStr(static_cast<float>(selected ? selected->BuyPrice : 0) - sum));
            engine::Tween::Scale(self->FinalPriceTxt->transform(), 1.0f, kPop);
        });
    }
}

// One cut: the knife appears at full size, the cost rises beside the price, and the knife shrinks
// away.
void GameBuySceneManager::Cut(float cost) {
    if (Knife) Knife->transform()->SetLocalScale(glm::vec3(1.0f));
    if (JubSoundManager* sound = JubSoundManager::Instance())
        sound->PlayOnTarget(gameObject(), "_Sounds/knife_02", SoundLayer::Main, false, 1.0f);
    ++cuts_;
    if (FinalPriceTxt) ReducingLabel(FinalPriceTxt->transform(), "-" + JubKeys::GetStringStr(cost));
    if (!Knife) return;
    engine::Ref<GameBuySceneManager> self(this);
    // The shrink ends 0.2 s after the cut, later than the price step at 0.09 s, so cutCounter_
    // already includes this cut. After the first cut it is 1 and Knifes[1] is chosen; after the
    // second, Knifes[0].
    engine::Tween::Scale(Knife->transform(), 0.0f, kPop).OnComplete([self] {
        if (!self) return;
        for (auto& k : self->Knifes) SetActive(k, false);
        SetActive(self->Knifes[static_cast<size_t>(self->cutCounter_ % 2)], true);
    });
}

// The rising "-cost" next to the price.
void GameBuySceneManager::ReducingLabel(engine::Transform* at, const std::string& text) {
    // Created under the price label's own parent, so that label's local position can be copied as
    // it is. The label must therefore have a parent.
    ComReducingAnim* label = ComReducingAnim::Create(at->parent(), ComReducingAnim::MoneyPrefab);
    if (!label) return;
    label->transform()->SetLocalPosition(at->localPosition());
    if (label->PriceTxt) label->PriceTxt->SetText(text);
}
