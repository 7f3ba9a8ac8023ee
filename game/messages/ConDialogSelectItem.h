#pragma once
// One answer option of a chat line: a plain button, or one that first plays a rewarded video. It reports
// the id of the line it leads to.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace engine

class DialogLine;
class DialogSelect;
class JubAdsBtnRv;

class ConDialogSelectItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/ConDialogSelectItem";
    static constexpr const char* OkBtn = "OkBtn";
    static constexpr const char* InnerRvEvent = "Phone_message_inner_RV";

    std::shared_ptr<DialogSelect> SelfSelect;
    std::function<void(const std::string&)> SelectResAc;
    engine::Ref<engine::Image> NormalBtnImage;
    std::vector<std::shared_ptr<engine::Sprite>> NormalBtnSprites;
    engine::Ref<JubAdsBtnRv> RvBtn;
    engine::Ref<engine::GameObject> ScaleRoot;
    std::vector<engine::Ref<engine::Text>> SelectText;
    bool IsSelect = false;
    std::shared_ptr<engine::Material> GrayMat;
    std::shared_ptr<DialogLine> TargetLine;

    void Init(std::shared_ptr<DialogSelect> pSelect);
    void ClickChildBtn(const std::string& pName);
    void OnRvResultEvent(bool pSuccess);
    void HideUi();
    void SetAsSelect() { HideUi(); }
    void SetAsHide() { HideUi(); }

    // Scripted label effects and the gold check of some target lines.
    static std::string ApplyLabelEffects(const std::string& pTargetId, std::string pLabel);
    static bool BlockedByGoldCheck(const std::string& pTargetId);

    static void RegisterTemplate();
};
