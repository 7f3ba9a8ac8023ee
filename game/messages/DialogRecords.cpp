/*
 * Builds the ids, text keys and avatar paths of the dialog records, finds a line's speaker and
 * keeps each group's count in the preferences.
 */
#include "game/messages/DialogRecords.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"

std::string DialogSelect::Id() const {
    return engine::Format("{0}_{1}", DialogId, Order);
}

std::shared_ptr<CustomerData> DialogLine::GetRoleData(const OrderedDict<std::string, std::string>& pDic) const {
    const auto& roles = JubKeys::Role_Customer;
    // A role listed in Role_Customer is swapped for the id this message assigned to it; any other
    // role already is a character id.
    const bool placeholder = std::find(std::begin(roles), std::end(roles), Role) != std::end(roles);
    const std::string id = placeholder ? pDic.get(Role) : Role;
    return GameData::Instance().CustomerDataDic.get(id);
}

std::string DialogLine::GetDialogKey() const {
    return engine::Format("txt_dialog_{0}", Id);
}

// A group that was never counted reads as 0. Reader and writer must format the same key.
int DialogGroup::AppearedCount() const {
    return engine::Prefs::GetInt(engine::Format(AppearedCountKey, Id), 0);
}

void DialogGroup::SetAppearedCount(int value) const {
    engine::Prefs::SetInt(engine::Format(AppearedCountKey, Id), value);
}

std::string CustomerData::GetAvatar() const {
    return engine::Format(AvatarPath, Id);
}
