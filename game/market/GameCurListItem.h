/*
 * Declares the chapter row, which is built through Create and afterwards driven by its expand
 * button; the stage container's active state tells whether it is unfolded.
 */
#pragma once
// A chapter of the stage list: its name and number, and its stages behind an expand control while the
// chapter is open.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class CurGLD;

class GameCurListItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurListItem";

    engine::Ref<engine::Text> CurNameTxt;
    engine::Ref<engine::Text> CurTitleTxt;
    engine::Ref<engine::Text> CurProgressTxt;
    // The arrow: turned 180 degrees while folded, 0 while unfolded. Its parent is taken as the
    // expand button.
    engine::Ref<engine::Transform> SelectImage;
    engine::Ref<engine::Transform> CurItemParent;
    engine::Ref<engine::Image> BGImage;
    // Background tints, indexed by lock state: 0 for an open chapter, 1 for a locked one.
    std::array<engine::Color, 2> BgSprites{engine::Color(0.95f, 0.93f, 0.88f, 1), engine::Color(0.55f, 0.55f, 0.55f, 1)};

    static GameCurListItem* Create(engine::Transform* tParent, const std::vector<std::shared_ptr<CurGLD>>& curGLDs);
    void InitUI(const std::vector<std::shared_ptr<CurGLD>>& curGLDs);
    // Answers only the expand button's name, and ignores it while the chapter is locked.
    void ClickChildBtn(const std::string& pName);
    bool IsLocked() const { return IsLock; }
    bool IsExpanded() const;

    static void RegisterTemplate();

private:
    engine::Routine Resize();
    void RestartResize();
    std::vector<std::shared_ptr<CurGLD>> SelfCurGlds;
    bool IsLock = false;
    engine::RoutineHandle RefreshContentSizeFitter;
};
