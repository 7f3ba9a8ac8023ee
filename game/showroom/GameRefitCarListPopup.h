#pragma once
// "_Popup/GameRefitCarListPopup": the cars that can go on the selected show port. Five-star cars come
// first and can be picked; the others are listed and refused. Cars already on display are left out.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Transform;
}

class GameRefitCarListItem;

class GameRefitCarListPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitCarListPopup";

    // A pick raises it; every open car list closes.
    static engine::Event<> UpDateCarPortAc;

    engine::Ref<engine::Transform> ItemParent;
    std::vector<engine::Ref<GameRefitCarListItem>> AllItemList;

    void ProcessStart() override;
    void ClosePopup() override;

    static void RegisterTemplate();

private:
    // state 1: five-star cars, 0: the others.
    void CreateGroup(int state);
    bool subscribed_ = false;
};
