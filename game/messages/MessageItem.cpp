#include "game/messages/MessageItem.h"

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
    return GameData::Instance().DialogGroupDic.get(DialogGroup);
}
