#pragma once
// The sell list: every owned car in two groups (up to four stars, and the five-star cars that can be
// refitted), from which the player puts one car on the port the list was opened for.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Transform;
}
class GameSellCarListItem;

class GameSellCarListPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellCarListPopup";

    static engine::Ref<GameSellCarListPopup> Instance;
    // A car went onto a port, or the player left for the stage campaign: the open list closes.
    static engine::Event<> UpDateCarPortAc;

    engine::Ref<engine::Transform> ItemParent;
    std::vector<engine::Ref<GameSellCarListItem>> AllListItems;
    // Set once a placement went through: the list takes no second one while it closes.
    bool Placed = false;

    void ProcessAwake() override;
    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    static void RegisterTemplate();

private:
    void BuildGroup(bool refittable);
    bool listening_ = false;
};
