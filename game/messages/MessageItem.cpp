/*
 * Resolves a message's stored ids to rows of the GameData tables on each call, and keeps the
 * message counter in Prefs, shared by all messages.
 */
#include "game/messages/MessageItem.h"

#include "engine/core/Format.h"
#include "engine/storage/Prefs.h"
#include "game/messages/DialogRecords.h"
#include "game/state/GameData.h"

int MessageItem::CurMessageIndex() {
    return engine::Prefs::GetInt(MessageIndexKey, 0);
}

void MessageItem::SetCurMessageIndex(int value) {
    engine::Prefs::SetInt(MessageIndexKey, value);
}

std::shared_ptr<::DialogGroup> MessageItem::CurGroup() const {
    // The member DialogGroup hides the class of that name, hence the `::` in the return type.
    return GameData::Instance().DialogGroupDic.get(DialogGroup);
}

std::shared_ptr<CustomerData> MessageItem::CurCustomer() const {
    return GameData::Instance().CustomerDataDic.get(CustomerId);
}

std::shared_ptr<CurGLD> MessageItem::GetCurGLD() const {
    return GameData::Instance().CurCarTypeGldDic.get(CarType);
}

std::string MessageItem::Id() const {
    return engine::Format("Message_{0}", Index);
}

bool MessageItem::IsStoryGroup() const {
    // A group missing from the table counts as no story.
    auto group = CurGroup();
    return group && group->IsStory;
}
