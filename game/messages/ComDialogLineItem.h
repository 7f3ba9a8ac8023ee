#pragma once
// One line of a running chat: shows the line the way its type asks for (a bubble, a car picture, a fixed
// picture, a check list, a red packet, a quiz popup or nothing), plays the typing indicator, sizes itself
// for the chat column, offers the line's options and reports the id of the line that comes next.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ComCarCreateRT;
class ComDialogPopup;
class ConDialogSelectItem;
class CustomerData;
class DialogLine;

class ComDialogLineItem : public engine::Component {
public:
    static constexpr const char* MainPath = "_Popup/ComDialogLineItemMain";
    static constexpr const char* CustomerPath = "_Popup/ComDialogLineItemCustomer";
    static constexpr const char* RepairItemPath = "_Popup/ComDialogRepairItem";
    static constexpr const char* PicturePath = "_dialog/";
    static constexpr const char* SendSound = "_Sounds/message_sending";
    static constexpr const char* ReceiveSound = "_Sounds/message_received";
    static constexpr const char* RefitListText = "txt_chat_refit_list";
    static constexpr const char* PlayerNameKey = "txt_chat_player_name";
    static constexpr const char* ImageBtn = "ImageBtn";
    static constexpr float RedPackHeight = 244.0f;
    static constexpr const char* RedPackPaidKey = "txt_phone_redpack_paid";

    engine::Ref<ComDialogPopup> DialogPopup;
    std::shared_ptr<DialogLine> SelfLine;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Transform> ScaleRoot;
    float m_ScaleAnimTime = 0.3f;
    engine::Ref<engine::CanvasGroup> DialogBgCanvas;
    engine::Ref<engine::RectTransform> DialogBgRect;
    engine::Ref<engine::Text> DialogText;
    engine::Ref<engine::RawImage> TextureImage;
    engine::Ref<ComCarCreateRT> CarRt;
    engine::Ref<engine::RawImage> BlurImage;
    engine::Ref<engine::Text> RedPackText;
    engine::Ref<engine::Transform> RewardRoot;
    std::vector<engine::Ref<ConDialogSelectItem>> DialogSelectItemList;
    float LimitBgRectX = 600;
    float m_EndWaitTime = 0.5f;
    float m_SpaceHeight = 20;
    std::shared_ptr<CustomerData> CurCustomer;
    std::string CurSelectLine;
    bool SelectFinished = true;
    float m_AudioVolume = 0.5f;

    void InitUi(ComDialogPopup* pPop, std::shared_ptr<DialogLine> pLine);
    engine::Routine ShowEffect(std::function<void(const std::string&)> pEndAc);
    engine::Routine ShowInputEffect();
    static std::string GetDialogText(const std::shared_ptr<DialogLine>& pLine);
    void SetText(const std::string& pStr);
    void AdjustDialogTxt();
    void AdjustDialogImage();
    void AdjustDialogRepair();
    void SetBgHightAsZero();
    void OnSelectEvent(const std::string& pNextDialog);
    void ClickChildBtn(const std::string& pName);
    std::string GetMessageAudio() const;
    bool IsPlayer() const;
    // What the line shows, for the front end: its text, "[car picture 1001000]", a red packet ...
    std::string Describe() const;

    void OnDestroy() override;

    static void RegisterTemplates();

private:
    std::string m_Shown;
    engine::Routine Reveal();
    engine::Routine ShowTextLine();
    engine::Routine ShowCar(bool pStill);
    engine::Routine ShowFixedPicture();
    engine::Routine ShowCheckList();
    engine::Routine ShowRefitList();
    engine::Routine ShowRedPack();
    engine::Routine ShowQuizPopup(bool pRight);
    engine::Routine OfferOptions(bool pSkipOptions, std::function<void(const std::string&)> pEndAc);
    void ShowSpeakerFrame(bool pShow);
    void SetItemHeight(float pHeight);
    // The target of option `pIndex`, or of the first option when the line has fewer.
    std::string OptionTarget(size_t pIndex) const;
};
