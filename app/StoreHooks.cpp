// The store, the collection book and the settings on the terminal: each pack with its price, what is left
// of it and its button; each car of the book with its state; the settings' switches and profile.
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/GameEditAvatarTool.h"
#include "game/frame/GameInputTextTool.h"
#include "game/frame/GameSettingPopup.h"
#include "game/progression/GamePictorialItem.h"
#include "game/progression/GamePictorialPopup.h"
#include "game/progression/GameStoreCashItem.h"
#include "game/progression/GameStoreGemItem.h"
#include "game/progression/GameStorePopup.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

// The order is the tab index: gift 0, gem 1, gold 2. DescribeStore and the store command both rely
// on it, so a reordering here must be matched by the tab tests there.
const char* kTabNames[] = {"gift", "gem", "gold"};

// An unset text reads as empty, so the lines below can be built without testing each field.
std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

std::string CashLine(const GameStoreCashItem& item) {
    // A visible NextDayBtn outranks the tip text, so a pack that is sold out never shows its
    // ordinary tip.
    const std::string state = Shown(item.NextDayBtn) ? "sold out, back tomorrow" : TextOf(item.TipText);
    return engine::Format("gold pack {0}: {1} gold for {2} gems, {3} (BuyBtn)", item.GldIndex, TextOf(item.RewardTitle),
                          item.CostGem, state);
}

// The cases are tried in order. A visible NextDayBtn means claimed, with the free pack worded as a
// countdown; otherwise a pack with no video limit (MaxRvCount 0 or less) is free now, and the rest
// show their video progress.
std::string GemLine(const GameStoreGemItem& item) {
    std::string state;
    if (Shown(item.NextDayBtn))
        state = item.GldIndex == GameStoreGemItem::FreeIndex ? "claimed, free again in " + TextOf(item.NextDayBtnTxt)
                                                             : "claimed, " + TextOf(item.NextDayBtnTxt);
    else if (item.MaxRvCount <= 0)
        state = "free now (BuyBtn)";
    else
        state = engine::Format("videos {0} (RvBtn)", TextOf(item.RvPrgressText));
    return engine::Format("gem pack {0}: {1} gems, {2}", item.GldIndex, TextOf(item.RewardTitle), state);
}

void DescribeStore(Screen& screen) {
    auto* popup = GameStorePopup::Instance.Get();
    // The instance can exist while its object is hidden, so both are tested; the book and the
    // settings do the same.
    if (!popup || !popup->gameObject()->activeInHierarchy()) return;
    const int tab = GameStorePopup::CurTabIndex;
    // The range test guards the table lookup, and an index outside it prints "none".
    screen.AddShown(engine::Format("store tab: {0} (BtnTabGift, BtnTabGem, BtnTabGold)",
                                   tab >= 0 && tab < GameStorePopup::TabCount ? kTabNames[tab] : "none"),
                    popup->gameObject());
    // Items are gathered only for the gem and gold tabs; the gift tab gets just the heading above.
    if (tab == 1)
        for (auto* item : popup->gameObject()->GetComponentsInChildren<GameStoreGemItem>())
            screen.AddShown(GemLine(*item), item->gameObject());
    if (tab == 2)
        for (auto* item : popup->gameObject()->GetComponentsInChildren<GameStoreCashItem>())
            screen.AddShown(CashLine(*item), item->gameObject());
}

void DescribeBook(Screen& screen) {
    auto* popup = GamePictorialPopup::Instance.Get();
    if (!popup || !popup->gameObject()->activeInHierarchy()) return;
    screen.AddShown("book filter: " + popup->CurFamily() + " (BtnAll, BtnD, BtnC, BtnB, BtnA, BtnS)",
                    popup->gameObject());
    for (auto& item : popup->GamePictorialItemList) {
        // Uses the item's own active flag, which leaves out cars that are switched off in the
        // list.
        if (!item || !item->gameObject()->activeSelf()) continue;
        // Remains when neither state object is visible. The second one, a reward to claim, is
        // tried before the first, and each size test keeps its index within the list.
        std::string state = "nothing to show";
        if (item->BtnState.size() > 1 && Shown(item->BtnState[1]))
            state = TextOf(item->RewardTxt) + " gems to claim (" + item->gameObject()->name() + "/GetBtn)";
        else if (!item->BtnState.empty() && Shown(item->BtnState[0]))
            state = TextOf(item->stateTxt);
        // A car scrolled out of the book's page is marked as the player misses it.
        screen.AddShown(engine::Format("book car {0} {1} ({2}): {3}", item->SelfCarType,
                                       TextOf(item->NameText), item->LevelType(), state),
                        item->gameObject());
    }
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

void DescribeSettings(Screen& screen) {
    auto* popup = GameSettingPopup::Instance.Get();
    if (!popup || !popup->gameObject()->activeInHierarchy()) return;
    screen.AddShown(engine::Format("settings: {0} {1}, channel {2}", TextOf(popup->NameText),
                                   TextOf(popup->VersionText), TextOf(popup->ChanelText)),
                    GameObjectOf(popup->VersionText));
    // The switches and the profile as stored, marked by the popup that shows them.
    screen.AddShown(
        engine::Format("switches: music {0} (MusicBtn), sound {1} (SoundBtn), vibration {2} (ShakeBtn)",
                       OnOff(GameData::EnableBgMusic.Get()), OnOff(GameData::EnableEffectMusic.Get()),
                       OnOff(GameData::EnableShake.Get())),
        popup->gameObject());
    // The name comes from the input tool and the avatar from the stored data, not from the popup's
    // labels.
    screen.AddShown(engine::Format("player: {0} (type NameInput NAME), avatar {1} (AvatarBtn)",
                                   GameInputTextTool::ShownName(), GameData::PlayerAvatar.Get()),
                    popup->gameObject());
    for (auto* tool : popup->gameObject()->GetComponentsInChildren<GameEditAvatarTool>()) {
        // The choices are listed only while the avatar panel is open, when they can be picked.
        if (!Shown(tool->AvatarPanel)) continue;
        std::string choices;
        // Builds "Avatar_" plus each entry, with a comma before all but the first.
        for (const char* avatar : GameEditAvatarTool::Avatars) choices += std::string(choices.empty() ? "" : ", ") + "Avatar_" + avatar;
        screen.lines.push_back("avatar choices: " + choices + " (AvatarClose)");
    }
    for (auto& panel : popup->ChildPanels)
        if (Shown(panel)) screen.lines.push_back("settings panel open: " + panel->name() + " (back closes it)");
}

}  // namespace

void InstallStoreHooks() {
    Hooks::AddDescriber(DescribeSettings);
    Hooks::AddDescriber(DescribeStore);
    Hooks::AddDescriber(DescribeBook);
    Hooks::AddDevCommand("store", "store [gift|gem|gold]  -- open the store on a tab as the game's store entry does",
                         [](Session& s, const std::vector<std::string>& a, std::string& error) {
                             // With no word the store opens on tab 0, the gift tab.
                             int tab = 0;
                             if (!a.empty()) {
                                 // -1 marks "no match yet": "gem" turns it into 1, while an
                                 // unknown word leaves it negative and ends in the usage error.
                                 tab = -1;
                                 for (int i = 0; i < GameStorePopup::TabCount; ++i)
                                     if (a[0] == kTabNames[i]) tab = i;
                                 if (tab < 0) {
                                     error = "usage: dev store [gift|gem|gold]";
                                     return false;
                                 }
                             }
                             GameStorePopup::Show(tab);
                             // Show runs first with the chosen tab; the popup is asked for through
                             // GameData only if there is still no instance after it.
                             if (!GameStorePopup::Instance) GameData::Instance().ShowStorePopup();
                             // Steps two frames before returning, where the showroom's commands
                             // step one.
                             s.Frames(2);
                             return true;
                         });
}

}  // namespace brevalto::app
