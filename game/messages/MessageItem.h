#pragma once
// One phone message. The list of them is the message save file "mesrecf.rec".

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/messages/PhoneMessageType.h"
#include "game/state/CarData.h"
#include "game/state/OrderedDict.h"

class CurGLD;
class CustomerData;
class DialogGroup;

class MessageItem {
public:
    static constexpr const char* MessageIndexKey = "ComMessageIndex";
    // The running number of messages, kept in the key-value store.
    static int CurMessageIndex();
    static void SetCurMessageIndex(int value);

    int Index = 0;
    int Star = 0;
    bool IsNew = true;
    PhoneMessageType Type{};
    // The dialog group id of the message.
    std::string DialogGroup;
    std::string CustomerId;
    // Placeholder role to character id.
    OrderedDict<std::string, std::string> CustomerDic;
    std::string CarType;
    std::string CarBuyNum;
    std::shared_ptr<CarData> SelfCar;
    int BgIndex = 1;
    std::vector<std::shared_ptr<CarData>> TempCars;
    OrderedDict<std::string, int> RewardDic;
    // The red-packet lines of this message already paid out: a chat played again shows them paid.
    std::vector<std::string> PaidRedPacks;

    // The message's dialog group from the game state's tables, or null.
    std::shared_ptr<::DialogGroup> CurGroup() const;
    // The customer from the character table, or null.
    std::shared_ptr<CustomerData> CurCustomer() const;
    // The stage row of the order's car type, or null.
    std::shared_ptr<CurGLD> GetCurGLD() const;
    std::string Id() const;
    // Story messages and the two pinned order groups sit above the ordinary orders.
    bool IsStoryGroup() const;
};

// What a new message leaves unset (its texts, the customer map, the car) is written as null.
template <>
struct engine::json::Members<MessageItem> {
    static constexpr auto list = std::make_tuple(
        Static("CurMessageIndex", &MessageItem::CurMessageIndex, &MessageItem::SetCurMessageIndex),
        Member("Index", &MessageItem::Index), Member("Star", &MessageItem::Star),
        Member("IsNew", &MessageItem::IsNew), Member("Type", &MessageItem::Type),
        NullWhenEmpty("DialogGroup", &MessageItem::DialogGroup),
        NullWhenEmpty("CustomerId", &MessageItem::CustomerId),
        NullWhenEmpty("CustomerDic", &MessageItem::CustomerDic), NullWhenEmpty("CarType", &MessageItem::CarType),
        NullWhenEmpty("CarBuyNum", &MessageItem::CarBuyNum), Member("SelfCar", &MessageItem::SelfCar),
        Member("BgIndex", &MessageItem::BgIndex), Member("TempCars", &MessageItem::TempCars),
        Member("RewardDic", &MessageItem::RewardDic), Member("PaidRedPacks", &MessageItem::PaidRedPacks));
};
