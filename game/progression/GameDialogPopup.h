#pragma once
// The tutorial narrator: the guide slides in and says its lines one by one, each typed out; a tap
// finishes a line or goes on. A caller can hold it after a line and show a pointing hand in a spotlight
// meanwhile; after the last line it slides out and closes by itself.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Material;
class Text;
class Transform;
}  // namespace engine
class TextWriterTool;

class GameDialogPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameDialogPopup";
    static constexpr const char* RolePathFormat = "role/{0}";
    static constexpr const char* BgBtn = "BgBtn";
    static constexpr const char* HandBtn = "HandBtn";
    static constexpr const char* CarNameMark = "XXX";
    static constexpr const char* IdleParam = "IsIdle";
    static constexpr float SlideTime = 0.15f;
    static constexpr float FadeTime = 0.1f;
    static constexpr float CharTime = 0.03f;
    static constexpr float SpotShrinkTime = 0.3f;
    static constexpr float SpotStartRadius = 1000.0f;
    static constexpr int RevealAll = 999;

    engine::Ref<engine::Transform> BottomRoot;
    engine::Ref<engine::Transform> RoleRoot;
    engine::Ref<engine::Image> RoleImage;
    engine::Ref<engine::Animator> RoleAnim;
    engine::Ref<engine::Text> DialogText;
    engine::Ref<engine::CanvasGroup> TipCanvas;
    engine::Ref<engine::Image> SpotLight;
    std::shared_ptr<engine::Material> SpotMat;
    engine::Ref<engine::Transform> TipRoot;
    engine::Ref<engine::Transform> HandRoot;
    float RoleShowPosX = -230;
    float RoleHidePosX = -650;
    bool UseAnim2D = true;

    std::shared_ptr<std::vector<std::string>> DialogContents = std::make_shared<std::vector<std::string>>();
    std::string DialogPlace;
    bool UseMultiLanguage = true;
    std::string CarId;

    int CurState = -1;
    int CurDialog = 0;
    int WaitDialog = -1;
    bool HandClicked = false;
    engine::Ref<TextWriterTool> WriteTool;

    void SetConfig(const std::string& pRole, const std::string& pPlace,
                   std::shared_ptr<std::vector<std::string>> pContents, bool pUseMultiLang);
    engine::Routine ShowHandTip(glm::vec3 pTipPos, glm::vec3 pHandOffset, float pRadius);
    // The part of the current line typed out so far.
    std::string VisibleLine() const;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    bool ProcessBackKeyEvent() override { return true; }
    static void RegisterTemplate();

private:
    engine::Routine ShowDialog();
    void StartLine();
    void SetIdle(bool idle);
    std::string shownLine_;
};
