#include "game/messages/ComDialogPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GameManager.h"
#include "game/messages/MessageItem.h"
#include "game/state/GameData.h"

std::shared_ptr<MessageItem> ComDialogPopup::CurMessage;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { ComDialogPopup::CurMessage.reset(); });
    return true;
}();

struct TagKind {
    const char* tag;
    PhoneMessageType type;
};
constexpr TagKind kTagKinds[] = {{"[整备]", PhoneMessageType::Repair},  {"[改装]", PhoneMessageType::Refit},
                                 {"[买车]", PhoneMessageType::BuyCar},  {"[找车]", PhoneMessageType::FindCar},
                                 {"[卖车]", PhoneMessageType::SellCar}, {"[问答]", PhoneMessageType::Question},
                                 {"[行情]", PhoneMessageType::PriceOff}};
}  // namespace

void ComDialogPopup::AddMessage(const std::string& group) {
    GameData& data = GameData::Instance();
    const auto dialog = data.DialogGroupDic.get(group);
    if (!dialog) {
        engine::LogError("ComDialogPopup -> AddMessage: 未找到对话组 " + group);
        return;
    }
    auto message = std::make_shared<MessageItem>();
    message->DialogGroup = group;
    message->Type = dialog->IsStory ? PhoneMessageType::Story : PhoneMessageType::Repair;
    for (const auto& k : kTagKinds)
        if (dialog->Tag == k.tag) message->Type = k.type;
    const int index = MessageItem::CurMessageIndex() + 1;
    MessageItem::SetCurMessageIndex(index);
    message->Index = index;
    data.MessageItemList.push_back(message);
    data.SaveMessages();
    engine::Prefs::SetInt(NewMessageKey, 1);
    if (GameManager::Instance && GameManager::Instance->RedPoint_Message)
        GameManager::Instance->RedPoint_Message->SetActive(true);
    GameManager::AddNewMessage = true;
}

engine::Routine ComDialogPopup::ProcessFinishTask() {
    CurMessage.reset();
    co_return;
}
