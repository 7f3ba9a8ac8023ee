#pragma once
// The stage list: the campaign's chapters in a vertical list; an open chapter expands to its stages,
// whose buttons take the deposit and enter the buy scene at once.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class GameCurListItem;

class GameCurListPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurListPopup";

    static engine::Event<> ShouCloseAc;
    static engine::Event<GameCurListItem*> StatisticScrollMove;

    engine::Ref<engine::RectTransform> ItemParent;
    std::vector<engine::Ref<GameCurListItem>> GameCurListItems;
    engine::Ref<engine::ScrollRect> StatisticScrollRect;

    void StatisticMoveAnim(GameCurListItem* item);

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;

    static void RegisterTemplate();

private:
    engine::Routine Settle();
    float FristStatisticItemPosY = 0;
    bool subscribed_ = false;
};
