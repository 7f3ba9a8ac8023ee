/*
 * A block owns its rows through shared pointers and creates a child item for each, but leaves the
 * selection itself to GameCurViewPopup.
 */
#pragma once
// A chapter of the carousel's index bar: its title, lock and the numbers of its stages.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CurGLD;

class GameCurIndexParentItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurIndexParentItem";

    engine::Ref<engine::Text> CurTitleTxt;
    engine::Ref<engine::RectTransform> ItemParent;
    // By slot: 0 open chapter, 1 open chapter holding the selected stage, 2 locked. TextColors
    // follows the same order, so both must keep three entries.
    std::array<engine::Color, 3> BgColors{engine::Color(0.85f, 0.85f, 0.85f, 1), engine::Color(0.96f, 0.72f, 0.18f, 1),
                                          engine::Color(0.45f, 0.45f, 0.45f, 1)};
    std::array<engine::Color, 3> TextColors{engine::Color(0.2f, 0.2f, 0.2f, 1), engine::Color(1, 1, 1, 1),
                                            engine::Color(0.7f, 0.7f, 0.7f, 1)};
    engine::Ref<engine::Text> LockPriceTxt;
    engine::Ref<engine::Text> LockLevelTxt;
    // Only the first entry is ever switched on, and only for a locked chapter; InitUI switches off
    // the rest.
    std::vector<engine::Ref<engine::GameObject>> LockState;
    // Rows of a single chapter; the first one supplies the chapter number.
    std::vector<std::shared_ptr<CurGLD>> SelfCurGlds;

    static GameCurIndexParentItem* Create(engine::Transform* tParent, const std::vector<std::shared_ptr<CurGLD>>& curGLDs);
    void InitUI(const std::vector<std::shared_ptr<CurGLD>>& rows);
    void ChangeUIState();
    bool CanUnLock() const { return canUnLock; }
    int Chapter() const;

    void OnDestroy() override;
    static void RegisterTemplate();

private:
    // Set by InitUI and not refreshed by ChangeUIState, so CanUnLock answers for the moment the
    // block was filled.
    bool canUnLock = false;
    bool subscribed_ = false;
};
