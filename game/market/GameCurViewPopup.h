#pragma once
// The stage campaign: one card per stage on a strip moved a card at a time by swipes or the arrows, a
// last coming-soon card, and an index bar of the chapters with their stage numbers.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventData.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class GameCurIndexParentItem;
class GameCurViewItem;
class GameOperationControl;

class GameCurViewPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurViewPopup";
    static constexpr float CarDeposit = 0.1f;
    static constexpr float CardStep = 520.0f;

    static engine::Event<> ShouCloseAc;
    static engine::Event<> ChangeIndexUIStateAc;
    static engine::Event<> SelectIndexViewAc;

    // The selected card position; the same stored entry as the market map's level.
    static int lastSelectLevel();
    static void SetlastSelectLevel(int value);

    engine::Ref<engine::RectTransform> CurViewParent;
    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::RectTransform> CurIndexparent;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::ScrollRect> IndexScrollRect;
    engine::Ref<GameOperationControl> OpePanel;
    std::vector<engine::Ref<GameCurViewItem>> gameCurViewItems;
    std::vector<engine::Ref<GameCurIndexParentItem>> curIndexParentItems;
    // Start at the first open stage that is still new.
    bool ScrollAtStart = true;

    void SelectIndex(int value);
    void InitUI(float AnimTime);
    void SelectedIndexView() { InitUI(0.3f); }
    void CurViewImageResousce();
    void SetNowIndexCur();
    bool IsMoving() const { return IsMove; }
    GameCurViewItem* CurrentCard() const { return CurViewItem.Get(); }

    void ProcessStart() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void OnPressEvent(bool pDown, const engine::PointerEventData& data);
    void OnDragEvent(int pIndex, const engine::PointerEventData& data);

    static void RegisterTemplate();

private:
    engine::Routine StartUp();
    void MoveIndexBar(float AnimTime);
    void Unsubscribe();

    bool m_Draged = false;
    glm::vec2 m_StartPoint{0.0f};
    glm::vec2 m_LastPoint{0.0f};
    bool IsMove = false;
    bool subscribed_ = false;
    engine::Ref<GameCurViewItem> CurViewItem;
    engine::Ref<GameCurIndexParentItem> CurIndexParentItem;
};
