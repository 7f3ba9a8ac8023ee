#pragma once
// A refit visit entered the way the showroom enters one: an owned car taken into the repair room in refit
// mode, played once the screen's panels have slid in.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/repair/GameRefitUiCategory.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRefitUiItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

namespace refit_test {

using repair_test::RepairApp;
using repair_test::SceneLoaded;

class RefitApp : public RepairApp {
public:
    RefitApp() : RepairApp(repair_test::Android()) {}
    std::shared_ptr<CarData> Owned(const std::string& type = "1008000") { return NewCar(type, {}); }

    bool EnterRefit(const std::shared_ptr<CarData>& car, int refitState = 0) {
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 1;
        GameCarBarnListPopup::RefitState = refitState;
        GameManager::EnterScene(SceneId::Repair);
        return h().StepUntil(
            [] {
                auto* s = GameRefitUiControl::Instance.Get();
                return s && s->UiShowed && !GameManager::InLoading && !s->CameraTurning();
            },
            20.0);
    }

    static GameRefitUiControl* Screen() { return GameRefitUiControl::Instance.Get(); }

    // The tile of a part in the shown group, or null.
    static GameRefitUiItem* Tile(const std::string& id) {
        if (!Screen()) return nullptr;
        for (auto& item : Screen()->AllItemUis)
            if (item && item->SelfData && item->SelfData->Id == id) return item.Get();
        return nullptr;
    }

    // Opens the part's group and previews the part as a tap on its tile does.
    bool Preview(const std::string& id) {
        const auto part = GameData::Instance().PartDataAllDic.get(id);
        if (!part || !Screen()) return false;
        OpenGroup(part->Group);
        GameRefitUiItem* tile = Tile(id);
        if (!tile) return false;
        tile->ClickChildBtn("BtnReview");
        h().Advance(0.1);
        return true;
    }
    void OpenGroup(int group) {
        for (auto& cate : Screen()->AllCateUis)
            if (cate && cate->SelfGroup == group && !cate->IsSelect) {
                cate->OnBtnClickEvent();
                h().Advance(0.7);
            }
    }

    static std::string Installed(const CarData& car, int group) {
        const auto part = car.CurPartDic.get(std::to_string(group));
        return part ? part->Id : std::string();
    }
    static float Gold() { return JubKeys::GetCurrency(JubKeys::GoldKey); }
};

}  // namespace refit_test
