/*
 * Works out what one operation is worth on a car, offers to skip it for a video and reports the
 * outcome when the popup is destroyed. The opener sets SelfCar, SelfOpe and OnRvSkipAc before
 * ProcessStart, which writes the price and hooks the video button. A successful video sets
 * RvWatched and closes the popup; DestroyPopup later hands that flag to the opener.
 */
#include "game/repair/GameOpeRvSkipPopup.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

// For example, a base score of 40 at condition 50 counts as 20, and an added score of 10 lifts it
// to 30, so the ratio is 1.5. With a car price of 10000, a share of 8 from the table and 20
// preparing points over 10 operations (2 more), the result is 10000 * 50% * 1.5 * 10% = 750.
int GameOpeRvSkipPopup::OpeWorth(const CarData& pCar, const OpeData& pOpe) {
    const GameData& data = GameData::Instance();
    const double r = pCar.ConditionPercent();
    double s = 0, t = 0;
    for (const char* key : JubKeys::CarScoreKeys) {
        const double b = pCar.GetBaseScoreByType(key);
        const double a = pCar.GetAddScoreByType(key);
        // Each base score is rounded down on its own before it is summed; the added score is not
        // scaled by the condition.
        const double c = std::floor(b * r * 0.01);
        s += c;
        t += a + c;
    }
    // Parts can add scores to a car whose base scores are all 0; that car keeps its price.
    const double ratio = (s == t || s == 0) ? 1.0 : t / s;

    const auto config = data.AllCarConfigurationDic.get(pCar.Type);
    if (!config) engine::LogError("GameOpeRvSkipPopup -> OpeWorth: 未找到车辆配置 " + pCar.Type);
    // An unknown car type is logged and priced at 0, which makes the whole result 0 and also rules
    // out the grade lookup below.
    const double p = config ? config->Price : 0;
    double l = 0;
    const auto row = data.AllCarPreparingTypeGLDDic.get(static_cast<int>(pOpe.Type));
    const float* price = row && config ? row->CarLevelPirceDic.find(config->Level) : nullptr;
    if (price) {
        l = *price;
    } else {
        engine::LogError("GameOpeRvSkipPopup -> OpeWorth: 缺少整备价格 " + OpeTypeName(pOpe.Type) + " " +
                         (config ? config->Level : std::string()));
    }
    const int preparing = pCar.carAttrition ? pCar.carAttrition->CarPreparingNum : 0;
    const int opes = static_cast<int>(pCar.AllOpeList.size());
    // The check keeps a car with an empty operation list from dividing by zero.
    const double m = opes > 0 ? preparing / opes : 0;
    return static_cast<int>(std::floor(p * r * 0.01 * ratio * (l + m) * 0.01));
}

void GameOpeRvSkipPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    RvWatched = false;
    // As there is no price to show, the popup stays blank until ProcessShowFinished closes it.
    if (!SelfCar || !SelfOpe) {
        engine::LogError("GameOpeRvSkipPopup -> ProcessStart: 未设置车辆或操作，关闭");
        return;
    }
    if (PriceText) PriceText->SetText(std::to_string(OpeWorth(*SelfCar, *SelfOpe)));
    if (RvBtn) {
        const std::string key = RvKeyPrefix + GameLocalization::Get(SelfOpe->GetNameKey());
        RvBtn->RvKey = key;
        RvBtn->AnalysisKey = key;
        RvBtn->RvPlace = RvPlaceName;
        RvBtn->RvType = RvTypeName;
        engine::Ref<GameOpeRvSkipPopup> self(this);
        // This replaces whatever handler the button had. The reference is tested because the video
        // can end after the popup is gone.
        RvBtn->OnRewardAc = [self](bool pSuccess) {
            if (self) self->OnRvResult(pSuccess);
        };
    }
}

void GameOpeRvSkipPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (!SelfCar || !SelfOpe) ClosePopup();
}

void GameOpeRvSkipPopup::OnRvResult(bool pSuccess) {
    if (!pSuccess) return;
    // Set before closing, because DestroyPopup reads it for the report.
    RvWatched = true;
    ClosePopup();
}

void GameOpeRvSkipPopup::DestroyPopup() {
    // The report hangs on destruction and not on a button, so a popup closed without a video still
    // answers, with false. The flag is raised before the callback runs, so a nested DestroyPopup
    // cannot answer twice.
    if (!reported_) {
        reported_ = true;
        if (OnRvSkipAc) OnRvSkipAc(RvWatched);
    }
    JubPopupBase::DestroyPopup();
}

void GameOpeRvSkipPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameOpeRvSkipPopup", 620, 500);
        auto* popup = parts.root.go()->AddComponent<GameOpeRvSkipPopup>();
        popup->popupKey = "GameOpeRvSkipPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node& c = parts.content;
        c.Add(ui::Text("TitleTxt", GameLocalization::Get("txt_ope_rv_skip_title"), 34).Size(540, 60).Pos(0, 180));
        c.Add(ui::Text("WorthLabel", GameLocalization::Get("txt_ope_rv_skip_worth"), 26).Size(540, 40).Pos(0, 90));
        ui::Node price = ui::Text("PriceText", "", 40).Size(400, 60).Pos(0, 30).Color("#E0A030");
        ui::Node rv = ui::Image("RvBtn").Size(300, 100).Pos(0, -100).Color("#E0A030")
                          .Add(FrameUi::Caption(GameLocalization::Get("txt_btn_ope_rv_skip")));
        // The remaining fields of the button are filled in ProcessStart, where the operation's
        // name is known.
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RvBtn"; });
        c.Add(price).Add(rv);
        c.Add(FrameUi::GameButton("CloseBtn", "X", BaseClosePop).Anchor({1.0f, 1.0f}).Pos(-40, -40).Size(60, 60));
        popup->PriceText.Reset(price.Get<engine::Text>());
        popup->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        return parts.root.go();
    });
}
