#pragma once
// The records of the chat dialogs, filled from the dialog sheets ("循环对话", "故事对话", "问答对话",
// "对话人物表"). Plain data; the chat popup gives them their meaning.

#include <memory>
#include <string>
#include <vector>

#include "game/state/OrderedDict.h"

enum class DialogType {
    CreateCar = 10,
    ShowText = 20,
    ShowCarTexture = 30,
    ShowCarModel = 31,
    ShowSpeTexture = 32,
    ShowSelection = 40,
    RefitResult = 41,
    CheckList = 51,
    RefitList = 52,
    CostCurrency = 60,
    EndReceive = 70,
    EndRefuse = 80,
    RedPack = 81,
    WrongPop = 91,
    RightPop = 92,
    AddScore = 100,
    SubScore = 101,
    CheckScore = 102,
    WrongAnswer = 110,
    RightAnswer = 111,
    RandomTxt = 1000,
};

// ---------------------------------------------------------------------------------------------------------
// One option of a dialog line.
class DialogSelect {
public:
    // The option kind: "按钮跳转", "RV跳转", "自动跳转".
    std::string Type;
    // The line the option belongs to.
    std::string DialogId;
    int Order = 0;
    // The line it jumps to.
    std::string Content;
    std::string SelectTxt;

    // "{DialogId}_{Order}": the option's analytics id.
    std::string Id() const;
};

class CustomerData;

// ---------------------------------------------------------------------------------------------------------
// One line of a chat.
class DialogLine {
public:
    std::string Id;
    DialogType Type = DialogType::ShowText;
    std::string Role;
    std::string RandomTxt;
    std::string DialogTxt;
    std::string Tag;
    std::vector<std::shared_ptr<DialogSelect>> SelectList;

    // The speaker: a placeholder role resolves through the message's customer map.
    std::shared_ptr<CustomerData> GetRoleData(const OrderedDict<std::string, std::string>& pDic) const;
    std::string GetDialogKey() const;
};

// ---------------------------------------------------------------------------------------------------------
// A dialog group: one whole chat, its kind given by its tag ("[整备]", "[改装]" ...).
class DialogGroup {
public:
    std::string Id;
    std::string Tag;
    std::string StartDialog;
    std::string EndDiaglog;
    std::string ContentTxt;
    // Roles of the chat; the first is the customer.
    std::vector<std::string> CustomerArray;
    bool IsStory = false;

    static constexpr const char* AppearedCountKey = "dialog_group_finish_{0}";
    // How many messages of the group were added, kept in the key-value store.
    int AppearedCount() const;
    void SetAppearedCount(int value) const;
};

// ---------------------------------------------------------------------------------------------------------
// A chat character.
class CustomerData {
public:
    std::string Id;
    std::string Name;
    bool IsMale = false;
    // 1 when the character may be drawn for a placeholder role.
    int Group = 0;
    std::string DesTxt;

    static constexpr const char* AvatarPath = "role/{0}";
    std::string GetAvatar() const;
};
