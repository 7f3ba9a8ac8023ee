/*
 * Turns a watched video into one more barn level. Create makes an instance from the template that
 * RegisterTemplate registers under PrefabPath, and Awake hands the button its video settings and
 * two callbacks. A rewarded result goes to OnRvResult, which stores the higher level and then
 * raises the static event of the barn lists so that they recount.
 */
#include "game/showroom/GameCarBarnListRVItem.h"

#include "engine/core/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/GameData.h"

GameCarBarnListRVItem* GameCarBarnListRVItem::Create(engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    return engine::Instantiate(prefab, pParent)->GetComponent<GameCarBarnListRVItem>();
}

void GameCarBarnListRVItem::Awake() {
    if (!BtnRv) BtnRv.Reset(gameObject()->GetComponentInChildren<JubAdsBtnRv>(true));
    if (!BtnRv) return;
    BtnRv->RvKey = GameCarsPortManager::RvKey;
    BtnRv->AnalysisKey = GameCarsPortManager::RvKey;
    BtnRv->RvPlace = GameCarsPortManager::RvPlace;
    BtnRv->RvType = GameCarsPortManager::RvType;
    // The callbacks hold a Ref and test it, so a result that arrives after the row is gone is
    // dropped.
    engine::Ref<GameCarBarnListRVItem> self(this);
    BtnRv->OnRewardAc = [self](bool watched) {
        if (self) self->OnRvResult(watched);
    };
    BtnRv->OnClickAc = [self] {
        if (self) self->OnClickRVBtn();
    };
}

void GameCarBarnListRVItem::OnRvResult(bool obj) {
    if (!obj) return;
    // The level is stored before the event is raised, so a list that recounts in its handler reads
    // the new value, for example 4 after 3.
    GameData::CarBarnLevel.Set(GameData::CarBarnLevel.Get() + 1);
    GameCarBarnListPopup::UpdateUIAc.Raise();
}

void GameCarBarnListRVItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node rv = ui::Image("BtnRv").Size(260, 70).Color("#C2862E").Add(
            FrameUi::Caption(GameLocalization::Get(ShowroomUi::UpgradeKey)));
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "BtnRv"; });
        ui::Node root = ui::Image("GameCarBarnListRVItem").Size(580, 100).Add(rv);
        root.With<GameCarBarnListRVItem>([&](GameCarBarnListRVItem& item) { item.BtnRv.Reset(rv.Get<JubAdsBtnRv>()); });
        return root.go();
    });
}
