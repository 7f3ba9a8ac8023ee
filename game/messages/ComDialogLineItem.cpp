#include "game/messages/ComDialogLineItem.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/DialogRecords.h"
#include "game/state/GameData.h"

namespace {
constexpr const char* kAnyFamilyTag = "999";
}

// The first random line of a chat fixes a variant family (its tag); later random lines keep to it.
std::string ComDialogLineItem::GetDialogText(const std::shared_ptr<DialogLine>& pLine) {
    if (!pLine) return {};
    const auto* variants = pLine->RandomTxt.empty() ? nullptr : GameData::Instance().RandomLineDic.find(pLine->RandomTxt);
    if (!variants || variants->empty()) return pLine->DialogTxt;
    if (const int* picked = ComDialogPopup::RandomTxtDic.find(pLine->Id))
        if (*picked >= 0 && static_cast<size_t>(*picked) < variants->size()) return (*variants)[static_cast<size_t>(*picked)]->DialogTxt;
    auto pick = [&](auto keep) {
        std::vector<int> candidates;
        for (size_t i = 0; i < variants->size(); ++i)
            if (keep(*(*variants)[i])) candidates.push_back(static_cast<int>(i));
        return candidates.empty() ? -1 : candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    };
    std::string& family = ComDialogPopup::CurRandomLineTag;
    int index = family.empty() ? -1 : pick([&](const DialogLine& v) { return v.Tag == family; });
    if (index < 0) {
        const bool open = family.empty();
        index = pick([&](const DialogLine& v) { return open || v.Tag.empty() || v.Tag == kAnyFamilyTag; });
        if (index < 0) return pLine->DialogTxt;
        family = (*variants)[static_cast<size_t>(index)]->Tag;
    }
    ComDialogPopup::RandomTxtDic.set(pLine->Id, index);
    return (*variants)[static_cast<size_t>(index)]->DialogTxt;
}
