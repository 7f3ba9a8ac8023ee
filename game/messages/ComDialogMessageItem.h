/*
 * Declares the component that ties a saved message to the widgets of its list entry.
 */
#pragma once
// One entry of the phone's message lists: portrait, customer, summary, rewards, unread marker and the
// button that opens the chat.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ComDialogPopup;
class MessageItem;

class ComDialogMessageItem : public engine::Component {
public:
    // Serves both as the node name in the template and as the name ClickChildBtn compares with, so
    // the two cannot drift apart.
    static constexpr const char* ViewBtnName = "ViewBtn";

    engine::Ref<ComDialogPopup> DialogPopup;
    // Shared with the saved list, so changes made through it reach the next save.
    std::shared_ptr<MessageItem> SelfMessage;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> InfoText;
    std::vector<engine::Ref<engine::Image>> StarImages;
    // Element 1 is the lit colour; with fewer than two elements Init leaves the stars unpainted.
    std::vector<engine::Color> StarColors;
    engine::Ref<engine::RectTransform> RewardRoot;
    engine::Ref<engine::GameObject> ViewBtn;
    engine::Ref<engine::GameObject> GoBtn;
    engine::Ref<engine::GameObject> GainBtn;
    engine::Ref<engine::GameObject> RedPoint;

    void Init(ComDialogPopup* pPopup, std::shared_ptr<MessageItem> pMessage);
    void ClickChildBtn(const std::string& pName);

    static void RegisterTemplate();
};
