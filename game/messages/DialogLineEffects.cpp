/*
 * Keeps the scripted behaviour of single chat lines in one table, built on the first lookup and
 * not changed afterwards. Each query finds the entry by id and falls back to a default when the
 * entry or the field is unset. The stored callbacks read the running chat from ComDialogPopup's
 * static fields when they are called, and several write back to them. A choice or a label can thus
 * set TotalScore or RefitType for a later line's text, red packet or automatic choice, so the
 * order in which the chat calls them matters.
 */
#include "game/messages/DialogLineEffects.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/ComReducingAnim.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/DialogOrderServices.h"
#include "game/messages/MessageItem.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/state/CarConfiguration.h"
#include "game/state/EconomyRows.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"
#include "game/state/PartData.h"

namespace {

using Effect = DialogLineEffects::Effect;
using RedPack = DialogLineEffects::RedPack;

// Replaces every occurrence. The search resumes behind the inserted value, so a value that
// contains the tag is not expanded again. The tag must not be empty, because an empty one would
// match forever.
std::string Replace(std::string text, const std::string& tag, const std::string& value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

// Takes a function instead of a number because the table is built once while the message changes:
// the amount is worked out each time the text is made.
std::function<std::string(std::string)> Cash(std::function<double()> amount) {
    return [amount](std::string t) { return Replace(std::move(t), JubKeys::CashTag, DialogLineEffects::AmountText(amount())); };
}

// A missing message, car or star record counts as 0 stars.
int CarStarOf(const MessageItem* m) {
    return m && m->SelfCar && m->SelfCar->CarStar ? m->SelfCar->CarStar->Star : 0;
}

std::string CashAndStar(std::string t) {
    t = Replace(std::move(t), JubKeys::CashTag, DialogLineEffects::AmountText(DialogLineEffects::CarPrice()));
    return Replace(std::move(t), JubKeys::StarTag, std::to_string(CarStarOf(ComDialogPopup::CurMessage.get())));
}

int Reward(const char* kind) {
    return ComDialogPopup::CurMessage ? ComDialogPopup::CurMessage->RewardDic.get(kind, 0) : 0;
}

// A null id changes only the part type and leaves the earlier RefitId in place.
void SetRefit(PartType type, const char* id) {
    ComDialogPopup::RefitType = type;
    if (id) ComDialogPopup::RefitId = id;
}

// "R_Modify_car_1_1": the part a random refit chat asks for comes from the chat's variant family.
constexpr const char* kRefitAskLine = "R_Modify_car_1_1";
// Shared by the text effect and AllowsVariant, so the parts that are filtered and the parts that
// are asked for follow the same tags.
const std::map<std::string, PartType>& RefitTags() {
    static const std::map<std::string, PartType> kByTag = {
        {"1", PartType::Color},    {"2", PartType::Decal},    {"3", PartType::FrontBumper},
        {"4", PartType::Empennage}, {"5", PartType::Cover},    {"6", PartType::WheelHub},
        {"7", PartType::Suspension}, {"8", PartType::Engine}, {"9", PartType::ExhaustPipe},
    };
    return kByTag;
}

// The text passes through unchanged; the point is the side effect on RefitType. CurRandomLineTag
// must already hold the picked variant's tag: "4" selects Empennage, while an unknown tag keeps
// the previous type.
std::string RefitFromTag(std::string text) {
    const std::string& tag = ComDialogPopup::CurRandomLineTag;
    if (auto it = RefitTags().find(tag); it != RefitTags().end()) ComDialogPopup::RefitType = it->second;
    engine::LogError("改装对话分类 " + tag + "  " + PartTypeName(ComDialogPopup::RefitType));
    return text;
}

// Whether the refit screen of the order's car has a category for a part (an electric car has no engine).
bool RefitScreenOffers(PartType pType) {
    // The order's own car decides the type, and the message's CarType stands in when there is no
    // car. A type without a configuration is looked up as category 0, and a category with no
    // disable list offers every part.
    const auto& m = ComDialogPopup::CurMessage;
    const std::string type = m && m->SelfCar ? m->SelfCar->Type : (m ? m->CarType : std::string());
    const auto config = GameData::Instance().AllCarConfigurationDic.get(type);
    const auto disabled = GameRefitUiControl::CarCateDisableDic.find(config ? config->CarType : 0);
    if (disabled == GameRefitUiControl::CarCateDisableDic.end()) return true;
    return std::find(disabled->second.begin(), disabled->second.end(), pType) == disabled->second.end();
}

// Falls back to the row's own transform when the text, its parent or the "DialogCenter" child is
// missing.
engine::Transform* DialogCenter(ComDialogLineItem& item) {
    engine::Transform* parent = item.DialogText ? item.DialogText->transform()->parent() : nullptr;
    engine::Transform* center = parent ? parent->Find("DialogCenter") : nullptr;
    return center ? center : item.transform();
}

// Pays popularity as score times the level's RewardExp times the refit factor: a score of 10,
// RewardExp 5 and factor 2 give 100. Without a level row the pay is 0.
engine::Routine PayRefitPopularity(ComDialogLineItem& item) {
    engine::Ref<ComDialogLineItem> self(&item);
    co_await engine::Seconds(1.0);
    auto level = GameData::LevelGld();
    const float pay = static_cast<float>(ComDialogPopup::TotalScore) * (level ? level->RewardExp : 0) *
                      ComDialogPopup::RefitExpFactor;
    // The row may be destroyed during a wait, so the Ref is tested after each one before the row
    // is used again. If the row is gone, the routine ends without adding the currency.
    if (!self) co_return;
    engine::Transform* center = DialogCenter(*self);
    engine::Transform* root = ComDialogPopup::Instance ? ComDialogPopup::Instance->transform()->root() : nullptr;
    if (auto* anim = ComReducingAnim::Create(root, ComReducingAnim::ExpPrefab)) {
        anim->transform()->SetPosition(center->position());
        if (anim->PriceTxt) anim->PriceTxt->SetText("+" + DialogLineEffects::AmountText(pay));
    }
    co_await engine::Seconds(1.0);
    if (!self) co_return;
    // Exactly one branch adds the pay: through the currency bar when there is one, otherwise
    // straight to the stored currency. Doing both would pay twice.
    if (auto* bar = JubCurrencyBarControl::GetCurrencyBar(JubKeys::PopKey)) {
        bar->AddValue(pay, true, GameData::Instance().ComFlyTime);
        if (bar->IconTrans)
            ComFlyIconTool::FlyIcon(JubKeys::GetCurrencyIcon(JubKeys::PopKey), DialogCenter(*self)->position(),
                                    bar->IconTrans->position(), false);
    } else {
        JubKeys::SetCurrency(JubKeys::PopKey, JubKeys::GetCurrency(JubKeys::PopKey) + pay);
    }
}

// The two-second wait runs even when there is no current message, so the routine takes the same
// time either way.
engine::Routine ShowSaleButton(ComDialogLineItem& item) {
    if (ComDialogPopup::CurMessage)
        DialogOrderServices::CreateSaleBtn(*ComDialogPopup::CurMessage, item.transform()->root(), item.transform()->position());
    co_await engine::Seconds(2.0);
}

// Has nothing to wait for; co_return makes it a routine so that it fits the afterReveal signature.
engine::Routine RemoveSaleButton(ComDialogLineItem&) {
    DialogOrderServices::DestroySaleBtn();
    co_return;
}

RedPack Pack(float amount, bool saved = true) {
    return RedPack{amount, saved, std::nullopt};
}

// Expects a negative amount and records its rounded opposite as the purchase price: -23000 gives a
// purchase price of 23000.
RedPack PaidCar(float amount) {
    return RedPack{amount, true, static_cast<int>(std::lround(-amount))};
}

// Indexing with t[id] creates an entry on first use and returns the same one later, so the
// sections below add to each other's entries. Stored callbacks must capture by value, since the
// local helpers are gone once this function returns; capturing by reference is fine only in the
// setters that run at once.
std::map<std::string, Effect> BuildTable() {
    std::map<std::string, Effect> t;
    auto each = [&t](std::initializer_list<const char*> ids, const std::function<void(Effect&)>& set) {
        for (const char* id : ids) set(t[id]);
    };
    using L = DialogLineEffects;
    // Both helpers return a function, so the price is read when the line is shown. With a type
    // price of 200000, type(0.1) yields 20000.
    auto type = [](double f) { return [f] { return L::TypePrice() * f; }; };
    auto car = [](double f) { return [f] { return L::CarPrice() * f; }; };

    // 1-4: pictures.
    t["S_Beatles_4_1"].blur = true;
    // tempCar is an index into the message's TempCars, so 0 is a real car and -1 means none.
    each({"S_R8_1_3", "S_Benz_S680_1_4"}, [](Effect& e) { e.tempCar = 0; });
    t["S_Benz_S680_1_7"].tempCar = 1;
    t["S_Benz_S680_1_10"].tempCar = 2;
    each({"S_911_1_9", "S_911_1_14"}, [](Effect& e) { e.pictureBase = 256; });
    t["S_Beatles_4_2"].revealOnly = true;

    // 5: text placeholders.
    t["S_911_1_10"].text = [](std::string s) { SetRefit(PartType::Color, "30005"); return s; };
    t["S_911_1_17"].text = [](std::string s) { SetRefit(PartType::Color, "30007"); return s; };
    t["S_Modify_86_2_8"].text = [](std::string s) { SetRefit(PartType::Suspension, nullptr); return s; };
    t[kRefitAskLine].text = RefitFromTag;
    t["S_911_1_22"].text = Cash([] { return ComDialogPopup::TotalScore; });
    // Besides filling in the price, this stores it in TotalScore, cut to a whole number. The red
    // packet of "S_Mini_1_25" pays TotalScore, unless the choice "S_Mini_1_23" has since set it to
    // 30000.
    t["S_Mini_1_22"].text = [](std::string s) {
        const float price = L::RepairPrice();
        ComDialogPopup::TotalScore = static_cast<int>(price);
        return Replace(std::move(s), JubKeys::CashTag, L::AmountText(price));
    };
    each({"S_TuoHai_Civic_3_2", "R_Car_order_2_1", "S_Huge_Fit_3_2", "S_Huracan_1_6"},
         [&](Effect& e) { e.text = Cash(type(0.1)); e.label = Cash(type(0.1)); });
    t["S_Dont_chat_2_1"].text = t["S_Dont_chat_2_1"].label = Cash(type(0.8));
    each({"S_R8_1_13", "S_Beatles_6_5", "R_Car_sell2_3_4", "S_Golf_R_3_2", "R_Car_sell2_5_1"},
         [&](Effect& e) { e.text = Cash(car(1)); });
    each({"S_Beatles_6_5", "R_Car_sell2_3_4", "S_Golf_R_3_2", "R_Car_sell2_5_1"}, [&](Effect& e) { e.label = Cash(car(1)); });
    t["S_Beatles_6_4"].text = Cash(car(1.2));
    // Uses the same whole number as the red packet of "R_Car_order2_4_1", so the offer and the
    // packet agree.
    t["R_Car_order2_3_2"].text = Cash([] { return static_cast<double>(L::SellOrderPay()); });
    t["S_Beatles_6_4"].label = Cash(car(1.2));
    each({"S_Mustang_5_1", "R_Car_order_4_1"}, [](Effect& e) { e.text = CashAndStar; });
    t["R_Car_order_4_1"].label = [](std::string s) {
        engine::LogError("WWWWWW R_Car_order_4_1");
        return CashAndStar(std::move(s));
    };
    each({"R_Car_Discount_2_3", "R_Car_Discount_1_4"}, [](Effect& e) {
        e.text = [](std::string s) {
            s = Replace(std::move(s), JubKeys::CashTag, L::AmountText(Reward(JubKeys::GoldKey)));
            return Replace(std::move(s), JubKeys::ExpTag, L::AmountText(Reward(JubKeys::PopKey)));
        };
    });
    // These fixed prices appear again as the PaidCar amounts of "S_TuoHai_AE86_3_7" and
    // "S_TuoHai_AE86_3_6", and 35000 also as GoldCheckPrice. Change them together.
    t["S_TuoHai_AE86_3_5"].text = t["S_TuoHai_AE86_3_5"].label = Cash([] { return 23000.0; });
    t["S_TuoHai_AE86_3_4"].text = t["S_TuoHai_AE86_3_4"].label = Cash([] { return 35000.0; });
    t["S_TuoHai_AE86_3_4"].goldCheck = true;
    // The label stores the refit cash and the line's text only reads it back, so the option has to
    // be labelled before the line is shown. The red packet of "S_911_1_24" then pays the same
    // score.
    t["S_911_1_22"].label = [](std::string s) {
        ComDialogPopup::TotalScore = static_cast<int>(L::RefitCash());
        return Replace(std::move(s), JubKeys::CashTag, L::AmountText(ComDialogPopup::TotalScore));
    };
    t["S_Mini_1_22"].label = Cash([] { return L::RepairPrice(); });

    // 6: after the reveal.
    t["R_Modify_car_1_12"].afterReveal = PayRefitPopularity;
    t["R_Car_Discount_1_4"].afterReveal = ShowSaleButton;
    each({"R_Car_Discount_2_5", "R_Car_Discount_2_6", "R_Car_Discount_3_1"}, [](Effect& e) { e.afterReveal = RemoveSaleButton; });

    // 7: red packets.
    auto pack = [&t](std::initializer_list<const char*> ids, std::function<RedPack()> f) {
        for (const char* id : ids) t[id].redPack = f;
    };
    pack({"S_Mustang_4_5"}, [] { return Pack(L::TypePrice() * 0.2f); });
    pack({"S_Supra_Gaoqiao_3_3"}, [] { return Pack(L::TypePrice() * 0.3f); });
    pack({"S_TuoHai_Civic_4_4"}, [] { return Pack(L::TypePrice()); });
    pack({"S_Dont_chat_2_4"}, [] { return Pack(-(L::TypePrice() * 0.8f)); });
    pack({"S_GTR_4_3"}, [] { return Pack(L::RefitCash()); });
    pack({"S_Audi_A6_4_6", "S_86_3_4", "S_911_1_24", "S_Crash_4S_6_3", "S_Mini_1_25"},
         [] { return Pack(static_cast<float>(ComDialogPopup::TotalScore)); });
    pack({"S_Fix_Jesko_3_4"}, [] { return Pack(100000); });
    pack({"S_Benz_S680_1_20"}, [] { return Pack(10000); });
    pack({"S_R8_1_10"}, [] { return Pack(-540000); });
    pack({"S_Mustang_5_5", "S_Beatles_6_7", "R_Car_order_5_1", "S_Benz_S680_1_23"}, [] { return Pack(L::CarPrice()); });
    pack({"S_Beatles_6_6"}, [] { return Pack(L::CarPrice() * 1.2f); });
    pack({"S_Supra_Gaoqiao_4_2"}, [] { return Pack(L::CarPrice() * 0.8f); });
    pack({"R_Car_order2_4_1"}, [] { return Pack(static_cast<float>(L::SellOrderPay()), false); });
    pack({"S_Civic_Wash_3_4", "S_Fat_Fix_brz86_2_7", "S_Qiumingshan_god_4_2"}, [] { return Pack(L::RepairPrice()); });
    // The car's price goes in negated, so a price of 150000 gives an amount of -150000 and a
    // purchase price of 150000.
    pack({"R_Car_sell2_6_2", "S_Golf_R_4_1", "R_Car_sell2_5_3"}, [] { return PaidCar(-L::CarPrice()); });
    pack({"S_TuoHai_AE86_3_7"}, [] { return PaidCar(-23000); });
    pack({"S_TuoHai_AE86_3_6"}, [] { return PaidCar(-35000); });

    // 8: automatic choices.
    t["S_GTR_3_3"].autoChoice = [] { return ComDialogPopup::RefitType == PartType::Engine ? size_t{0} : size_t{1}; };
    t["R_Modify_car_2_1"].autoChoice = [] { return ComDialogPopup::TotalScore > 1 ? size_t{0} : size_t{1}; };

    // 9: the player's choice.
    auto score = [&t](const char* id, int value) { t[id].choice = [value] { ComDialogPopup::TotalScore = value; }; };
    score("S_86_2_5", 10000);
    score("S_86_2_4", 20000);
    score("S_Crash_4S_5_2", 10000);
    score("S_Crash_4S_5_1", 5000);
    score("S_Mini_1_23", 30000);
    score("S_Audi_A6_3_2", 30000);
    score("S_Audi_A6_3_1", 50000);
    score("R_Car_sell_1_2", 2);
    score("R_Car_sell_2_1", 1);
    // Doubles the popularity that PayRefitPopularity pays after "R_Modify_car_1_12".
    t["R_Modify_car_1_8"].choice = [] { ComDialogPopup::RefitExpFactor = 2; };
    t["S_GTR_2_3"].choice = [] { ComDialogPopup::RefitType = PartType::Engine; };
    t["S_GTR_2_4"].choice = [] { ComDialogPopup::RefitType = PartType::WheelHub; };
    return t;
}

}  // namespace

// The table lives until the program ends and is not modified, so callers may keep the returned
// pointer.
const DialogLineEffects::Effect* DialogLineEffects::Find(const std::string& pId) {
    static const std::map<std::string, Effect> table = BuildTable();
    auto it = table.find(pId);
    return it == table.end() ? nullptr : &it->second;
}

bool DialogLineEffects::ShowsBlur(const std::string& pId) {
    const Effect* e = Find(pId);
    return e && e->blur;
}

// An index beyond the message's temporary cars is logged and falls back to the order's own car.
std::shared_ptr<CarData> DialogLineEffects::PictureCar(const std::string& pId, const MessageItem& pMessage) {
    const Effect* e = Find(pId);
    if (e && e->tempCar >= 0) {
        if (static_cast<size_t>(e->tempCar) < pMessage.TempCars.size()) return pMessage.TempCars[static_cast<size_t>(e->tempCar)];
        engine::LogError(engine::Format("ComDialogLineItem -> {0} 缺少临时车辆 {1}", pId, e->tempCar));
    }
    return pMessage.SelfCar;
}

// A stored 0 means unset and gives the usual 512; the two lines with 256 get half of that.
float DialogLineEffects::PictureBase(const std::string& pId) {
    const Effect* e = Find(pId);
    return e && e->pictureBase > 0 ? e->pictureBase : 512.0f;
}

bool DialogLineEffects::IsRevealLine(const std::string& pId) {
    const Effect* e = Find(pId);
    return e && e->revealOnly;
}

// Not a pure query: some callbacks set RefitType or TotalScore, and calling again repeats those
// writes.
std::string DialogLineEffects::ApplyText(const std::string& pId, std::string pText) {
    const Effect* e = Find(pId);
    return e && e->text ? e->text(std::move(pText)) : pText;
}

// A line without its own entry gets a tenth of the type price, so a type price of 200000 gives
// 20000.
DialogLineEffects::RedPack DialogLineEffects::RedPackAmount(const std::string& pId) {
    const Effect* e = Find(pId);
    return e && e->redPack ? e->redPack() : Pack(TypePrice() * 0.1f);
}

// An empty result means the line has no automatic choice, which is different from choosing option
// 0.
std::optional<size_t> DialogLineEffects::AutoChoice(const std::string& pId) {
    const Effect* e = Find(pId);
    if (!e || !e->autoChoice) return std::nullopt;
    return e->autoChoice();
}

void DialogLineEffects::ApplyChoice(const std::string& pTarget) {
    if (const Effect* e = Find(pTarget); e && e->choice) e->choice();
}

std::string DialogLineEffects::ApplyLabel(const std::string& pTarget, std::string pLabel) {
    const Effect* e = Find(pTarget);
    return e && e->label ? e->label(std::move(pLabel)) : pLabel;
}

// Only compares and takes no gold. Exactly 35000 passes, while 34999 opens the offer and blocks
// the option.
bool DialogLineEffects::BlockedByGold(const std::string& pTarget) {
    const Effect* e = Find(pTarget);
    if (!e || !e->goldCheck) return false;
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    if (gold >= static_cast<float>(GoldCheckPrice)) return false;
    GameCurrencyNotEnoughPopup::ShowLevelGold(gold, static_cast<float>(GoldCheckPrice), JubKeys::GoldKey);
    return true;
}

// Needs only the message's car type, so it works for an order without a car; CarPrice gives 0
// there.
float DialogLineEffects::TypePrice() {
    const auto& m = ComDialogPopup::CurMessage;
    return m ? static_cast<float>(GameData::Instance().CarReallyPrice(m->CarType)) : 0.0f;
}

float DialogLineEffects::CarPrice() {
    const auto& m = ComDialogPopup::CurMessage;
    return m && m->SelfCar ? static_cast<float>(GameData::Instance().CarReallyPrice(*m->SelfCar)) : 0.0f;
}

// Only the refit question is filtered, and tags outside the table pass. Tag "8" is refused when
// the car's category disables Engine.
bool DialogLineEffects::AllowsVariant(const std::string& pLineId, const std::string& pTag) {
    if (pLineId != kRefitAskLine) return true;
    const auto it = RefitTags().find(pTag);
    return it == RefitTags().end() || RefitScreenOffers(it->second);
}

// The cast drops the fraction: a price of 100001 gives 120001.2 and so 120001.
int64_t DialogLineEffects::SellOrderPay() {
    const auto& m = ComDialogPopup::CurMessage;
    const float price = m && m->SelfCar ? CarPrice() : TypePrice();
    return static_cast<int64_t>(price * 1.2f);
}

// Adds up the price of each operation on the car at the car's level, leaving out ignition.
// Operations costing 300 and 500 give 800; a missing row or level price adds nothing.
float DialogLineEffects::RepairPrice() {
    const auto& m = ComDialogPopup::CurMessage;
    if (!m || !m->SelfCar) return 0;
    GameData& data = GameData::Instance();
    auto config = data.AllCarConfigurationDic.get(m->SelfCar->Type);
    const std::string level = config ? config->Level : std::string();
    float sum = 0;
    for (const auto& ope : m->SelfCar->AllOpeList) {
        if (!ope || ope->Type == OpeType::Ignition) continue;
        if (auto row = data.AllCarPreparingTypeGLDDic.get(static_cast<int>(ope->Type))) sum += row->CarLevelPirceDic.get(level, 0.0f);
    }
    return sum;
}

// Counts each changed part at twice its cost, but only parts priced in cash or gold: costs of 1500
// and 2500 give 8000.
float DialogLineEffects::RefitCash() {
    float sum = 0;
    for (const auto& [key, part] : GameRefitUiControl::PartChangeDic)
        if (part && (part->CostType == JubKeys::Cost_Cash || part->CostType == JubKeys::GoldKey)) sum += 2.0f * part->CostValue;
    return sum;
}

std::string DialogLineEffects::AmountText(double pAmount) {
    return JubKeys::GetStringStr(pAmount);
}
