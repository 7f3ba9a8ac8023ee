#pragma once
// One owned part in the lottery's list: grade picture, icon, name and amount. In the list's selection
// mode its toggle picks it for dissolving many at once; otherwise "DissolveBtn" dissolves some of it
// through the one-part popup and pays SplitNum gems a piece.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class PartData;

class GameLotteryUiItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameLotteryUiItem";
    static constexpr const char* DissolveBtn = "DissolveBtn";
    static constexpr const char* GradePicturePath = "_carlevel/ico_carLevel_{0}_s";
    static constexpr const char* DecalIconPath = "_refit_item/ico_refit_decal_{0:D3}";
    static constexpr const char* ColorIconPath = "_refit_item/ico_refit_color_{0:D3}";

    std::shared_ptr<PartData> SelfData;
    engine::Ref<engine::Image> TextStar;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextAmount;
    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> SelectMaskImage;
    engine::Ref<engine::GameObject> SelectMode;
    bool SelectState = false;
    bool IsSelect = false;
    bool IsDissove = false;

    static GameLotteryUiItem* Create(std::shared_ptr<PartData> pData, engine::Transform* pParent);
    void Init(std::shared_ptr<PartData> pData);
    void SelectChange(bool state);
    void SetSelectState(bool State);
    void UpdateAmount();
    void ClickBtn(const std::string& pName);
    void DissolveSelf();

    // A grade's letter ("E" .. "SSS"); "" for a grade the table does not know.
    static std::string GradeLetter(int star);
    static std::string GradePicture(int star);
    // Decals and paints by their order number, every other part by its own icon.
    static std::string PartIconPath(const PartData& part);
    static void ShowPartIcon(engine::Image* image, const PartData& part);
    static void ShowGradePicture(engine::Image* image, int star);
    // The grade picture "TextStar" with its letter.
    static engine::ui::Node GradeNode(float x, float y);
    // The icons above for every part of the loaded sheet; once a process, before the first load.
    static void RegisterIcons();

    static void RegisterTemplate();

    void Start() override;

private:
    engine::Routine Dissolve();
    bool m_Listening = false;
};
