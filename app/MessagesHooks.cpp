// The phone on the screen: the message button's red point, the two lists with their counts, the refill
// countdown and one line per message with the number of its "ViewBtn"; the open chat's partner and
// rewards; the on-screen console. `dev message GROUP` adds a message as the cheat panel does.
#include <string>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameManager.h"
#include "game/messages/ComBtnHandler.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ComDialogMessageItem.h"
#include "game/messages/ComDialogMessageReward.h"
#include "game/messages/ComDialogQuestionPopup.h"
#include "game/messages/ConDialogSelectItem.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/ComRewardHandler.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/EmojiEffect.h"
#include "game/messages/MessageItem.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

// A null reference reads as an empty string, so the describers can join labels without testing
// each one first; a missing label only leaves its place in the line blank.
std::string TextOf(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : std::string();
}

// "Gold +1,500 Popularity +20": the rows under a parent as they show.
std::string RewardRows(engine::Transform* parent) {
    std::string out;
    // A null parent gives the same empty result as a parent with no visible rows. EntryLine and
    // DescribePhone test for that emptiness to leave the whole reward part out.
    if (!parent) return out;
    for (int i = 0; i < parent->childCount(); ++i) {
        // Looks at direct children only. A child without a ComRewardHandler, or one hidden in the
        // hierarchy, adds nothing.
        auto* row = parent->GetChild(i)->gameObject()->GetComponent<ComRewardHandler>();
        if (!row || !row->gameObject()->activeInHierarchy()) continue;
        // The separator depends on what is already in `out`, not on `i`, so skipped rows leave no
        // stray space: with row 0 hidden and rows 1 and 2 shown, the result still starts directly
        // with row 1's type.
        out += (out.empty() ? "" : " ") + row->RewardType + " " + TextOf(row->AmountText);
    }
    return out;
}

// The number `tap N` takes for the button at this path, or 0.
size_t ButtonNumber(const Screen& s, const std::string& path) {
    // Numbers start at 1, which leaves 0 free for "not listed": the button at index 3 gives 4. If
    // two buttons share a path, the first one wins.
    for (size_t i = 0; i < s.buttons.size(); ++i)
        if (s.buttons[i].path == path) return i + 1;
    return 0;
}

// Needs a non-null SelfMessage, which is dereferenced at once; DescribePhone drops entries without
// one before it calls this.
std::string EntryLine(const Screen& s, const ComDialogMessageItem& item) {
    const MessageItem& m = *item.SelfMessage;
    std::string line = "  " + TextOf(item.NameText) + ": " + TextOf(item.InfoText);
    const std::string rewards = RewardRows(item.RewardRoot.Get());
    if (!rewards.empty()) line += " | " + rewards;
    if (m.IsNew) line += " | new";
    // A button that exists but is not in `s.buttons` is still named, just without a number, so the
    // reader sees that there is one and that `tap N` has no number for it.
    if (item.ViewBtn) {
        const size_t n = ButtonNumber(s, engine::UiQuery::PathOf(item.ViewBtn.Get()));
        line += n ? " | ViewBtn " + std::to_string(n) : " | ViewBtn";
    }
    return line;
}

void DescribeMainButton(Screen& s) {
    // The tests run from the outside in, as each one makes the next dereference possible. The "new
    // message" note is an addition to the red point and is never reported without it.
    if (!GameManager::Instance || !GameManager::Instance->RedPoint_Message) return;
    if (!GameManager::Instance->RedPoint_Message->activeInHierarchy()) return;
    s.AddShown(
        std::string("MessageBtn: red point") + (ComDialogPopup::HaveNewMessage() ? ", new message" : ""),
        GameManager::Instance->RedPoint_Message.Get());
}

// Reports one of two views: the open chat's partner and rewards, or the two lists. The chat's own
// lines come from DescribeChatLines.
void DescribePhone(Screen& s) {
    ComDialogPopup* phone = ComDialogPopup::Instance.Get();
    if (!phone || !phone->gameObject()->activeInHierarchy()) return;
    if (phone->m_DisableBackEvent == 1) return;  // hidden while the order's work runs
    // The return in this branch keeps the lists out while a chat is open.
    if (phone->DialogOpen()) {
        s.AddShown("chat with " + TextOf(phone->NameText), GameObjectOf(phone->NameText));
        const std::string rewards = RewardRows(phone->TopRewardParent.Get());
        if (!rewards.empty()) s.AddShown("  rewards: " + rewards, GameObjectOf(phone->TopRewardParent));
        return;
    }
    s.AddShown("pinned " + TextOf(phone->AmountText_Story), GameObjectOf(phone->AmountText_Story));
    // Built here but added only after the pinned entries, so that each count stands directly above
    // the entries it belongs to.
    std::string orders = "orders " + TextOf(phone->AmountText_Normal);
    // The countdown is read only while its label is visible; a hidden label may still hold text,
    // which would be reported as a running countdown.
    if (phone->RefreshText_Normal && phone->RefreshText_Normal->gameObject()->activeInHierarchy())
        orders += ", next refill " + TextOf(phone->RefreshText_Normal);
    // Borrowed pointers into MessageItemList, good for this call only; do not store them.
    std::vector<const ComDialogMessageItem*> pinned, normal;
    for (const auto& item : phone->MessageItemList) {
        // EntryLine dereferences both the item and its SelfMessage, so entries lacking either must
        // be dropped here.
        if (!item || !item->SelfMessage) continue;
        // The list an entry belongs to is read from its parent transform, not from the message.
        // Without a LayoutGroup_Story, every entry counts as an order.
        const bool inStory = phone->LayoutGroup_Story && item->transform()->parent() == phone->LayoutGroup_Story->transform();
        (inStory ? pinned : normal).push_back(item.Get());
    }
    // An entry scrolled out of its list is marked as the player misses it.
    auto push = [&s](const std::vector<const ComDialogMessageItem*>& entries) {
        for (const auto* item : entries) s.AddShown(EntryLine(s, *item), item->gameObject());
    };
    // Reports the entries PendingEntries counts beyond those listed: `true` asks for the pinned
    // list, `false` for the orders. Zero adds no line.
    auto more = [&s](size_t n) {
        if (n) s.lines.push_back("  ... and " + std::to_string(n) + " more");
    };
    // The order of these calls is the layout of the output: pinned entries and their remainder,
    // then the orders heading, its entries and their remainder.
    push(pinned);
    more(phone->PendingEntries(true));
    s.AddShown(orders, GameObjectOf(phone->AmountText_Normal));
    push(normal);
    more(phone->PendingEntries(false));
}

// Texts written through the emoji service show their emoji, not the blanks under the pictures.
void DescribeEmoji(Screen& s) {
    for (auto* effect : engine::FindObjectsOfType<EmojiEffect>()) {
        // An effect with no source text must be skipped, or the loop below would replace a good
        // text with an empty one.
        if (!effect->thisText || effect->sourceText.empty() || !effect->gameObject()->activeInHierarchy()) continue;
        const std::string& shown = effect->thisText->text();
        // Matches by content, not by object: every entry of `s.texts` equal to the label's text is
        // replaced, even when it came from another label. Entries of `s.lines` are not touched.
        for (auto& text : s.texts)
            if (text == shown) text = effect->sourceText;
    }
}

void DescribeConsole(Screen& s) {
    for (const auto& label : engine::ImmediateGui::Get().labels()) s.lines.push_back("console: " + label.text);
}

// ---- The chat ----

std::string WithoutTags(const std::string& text) {
    // Drops everything from '<' to the next '>' and turns line breaks outside tags into spaces:
    // "<b>Get</b>", a line break and "more" become "Get more". A '<' that is never closed swallows
    // the rest of the text, and a lone '>' is dropped too.
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out += c == '\n' ? ' ' : c;
    }
    return out;
}

// Marks the button at this object's path as one that plays a video first.
void MarkVideo(Screen& s, engine::GameObject* go) {
    // A null or hidden object is a no-op, so callers only have to check the button reference
    // itself.
    if (!go || !go->activeInHierarchy()) return;
    // The path ties the object to its entry in `s.buttons`. The search for "(video)" in the label
    // keeps a button from being marked twice on the same screen.
    const std::string path = engine::UiQuery::PathOf(go);
    for (auto& b : s.buttons)
        if (b.path == path && b.label.find("(video)") == std::string::npos) b.label += " (video)";
}

// Whether the newest line shows: inside the chat's clipped view and on the screen, with nothing over it.
bool NewestLineInView(Screen& s, ComDialogPopup& phone) {
    // Uses `phone.DialogRoot` unchecked; DescribeChatLines returns earlier when it is null. The
    // loop has no break, so the last child with a non-empty description wins, and child order
    // stands for age.
    ComDialogLineItem* newest = nullptr;
    for (int i = 0; i < phone.DialogRoot->childCount(); ++i)
        if (auto* item = phone.DialogRoot->GetChild(i)->gameObject()->GetComponent<ComDialogLineItem>(); item && !item->Describe().empty())
            newest = item;
    // With no line to miss, the chat counts as in view.
    if (!newest) return true;
    // One visible text anywhere under the newest item is enough, be it the speaker's name or the
    // message.
    const auto shown = s.Sight().Texts();
    for (const auto& t : shown)
        if (t.gameObject && t.gameObject->transform()->IsChildOf(newest->transform())) return true;
    // A picture has no text of its own: its button must take a tap at its centre.
    if (!newest->TextureImage || !newest->TextureImage->transform()->parent()) return false;
    // The tap is checked on the picture's parent, since that is the object whose path is looked
    // up, not the image itself.
    const engine::GameObject* frame = newest->TextureImage->transform()->parent()->gameObject();
    return frame->activeInHierarchy() && engine::UiQuery::CheckTap(engine::UiQuery::PathOf(frame)).ok;
}

void DescribeChatLines(Screen& s, ComDialogPopup& phone) {
    if (!phone.DialogRoot) return;
    // A chat without children gets no status line at all, neither in view nor out of view.
    if (phone.DialogRoot->childCount() > 0)
        s.lines.push_back(NewestLineInView(s, phone) ? "  newest line in view" : "  newest line out of view");
    for (int i = 0; i < phone.DialogRoot->childCount(); ++i) {
        auto* item = phone.DialogRoot->GetChild(i)->gameObject()->GetComponent<ComDialogLineItem>();
        if (!item || item->Describe().empty()) continue;
        const std::string speaker = TextOf(item->NameText);
        const std::string shown = item->Describe();
        // Position of the first line break, or npos for a one-line text; in that case the substr
        // below takes the whole text and the loop after it does not run.
        const size_t cut = shown.find('\n');
        // A line scrolled out of the chat's mask or under a popup is listed, marked as a player misses it.
        engine::GameObject* said = item->DialogText && item->DialogText->gameObject()->activeInHierarchy()
                                       ? item->DialogText->gameObject()
                                       : item->NameText ? item->NameText->gameObject() : nullptr;
        s.AddShown("  " + speaker + ": " + shown.substr(0, cut), said);
        // `start` sits on a line break in every round. For "Hi", "there" and "ok" joined by
        // breaks, `cut` is 2 and the next break is 8, so 8 - 2 - 1 = 5 characters give "there";
        // then no break is left, the rest gives "ok" and the loop ends. These lines go straight to
        // `s.lines`, so only the first one carries a visibility mark.
        for (size_t start = cut; start != std::string::npos;) {
            const size_t end = shown.find('\n', start + 1);
            s.lines.push_back("  " + shown.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1));
            start = end;
        }
    }
    if (!phone.SelectRoot) return;
    for (int i = 0; i < phone.SelectRoot->childCount(); ++i) {
        engine::GameObject* child = phone.SelectRoot->GetChild(i)->gameObject();
        if (auto* option = child->GetComponent<ConDialogSelectItem>(); option && option->RvBtn) MarkVideo(s, option->RvBtn->gameObject());
        // The x scale decides whether an end button counts: one shrunk to zero is skipped even if
        // its object is active.
        if (auto* end = child->GetComponent<ComBtnHandler>(); end && end->NormalText && end->ScaleRoot &&
                                                              end->ScaleRoot->transform()->localScale().x > 0)
            s.AddShown("  end button: " + TextOf(end->NormalText), end->gameObject());
    }
}

void DescribeRewardPopup(Screen& s) {
    for (auto* reward : engine::FindObjectsOfType<ComDialogMessageReward>()) {
        // Both tests are needed: an active reward whose ShouldWait is not set is left out as well.
        if (!reward->ShouldWait || !reward->gameObject()->activeInHierarchy()) continue;
        s.AddShown("order reward: " + RewardRows(reward->RewardRoot.Get()), GameObjectOf(reward->RewardRoot));
        if (reward->RvBtn) MarkVideo(s, reward->RvBtn->gameObject());
    }
}

void DescribeQuizAndTopUp(Screen& s) {
    for (auto* quiz : engine::FindObjectsOfType<ComDialogQuestionPopup>()) {
        // Hidden popups are skipped before their labels are read, so text left in them does not
        // show up as a current question.
        if (!quiz->gameObject()->activeInHierarchy()) continue;
        s.AddShown("quiz: " + TextOf(quiz->TitleText) + " " + TextOf(quiz->DesText) + " [" +
                       TextOf(quiz->RvText) + "]",
                   GameObjectOf(quiz->DesText));
        if (quiz->RvBtn) MarkVideo(s, quiz->RvBtn->gameObject());
    }
    for (auto* offer : engine::FindObjectsOfType<GameCurrencyNotEnoughPopup>()) {
        if (!offer->gameObject()->activeInHierarchy()) continue;
        std::string line = "gold top-up: " + TextOf(offer->NumText) + " " + offer->CurrencyKey;
        // Only variant 1 adds its description, passed through WithoutTags so that markup and line
        // breaks do not split the report line.
        if (offer->ShownVariant() == 1) line += " | " + WithoutTags(TextOf(offer->DesText));
        s.AddShown(line, GameObjectOf(offer->NumText));
        if (offer->RvBtn) MarkVideo(s, offer->RvBtn->gameObject());
    }
}

void DescribeChat(Screen& s) {
    ComDialogPopup* phone = ComDialogPopup::Instance.Get();
    // The same m_DisableBackEvent test as in DescribePhone, so the chat lines disappear together
    // with the rest of the phone.
    if (phone && phone->gameObject()->activeInHierarchy() && phone->DialogPanel && phone->DialogPanel->activeInHierarchy() &&
        phone->m_DisableBackEvent != 1)
        DescribeChatLines(s, *phone);
    // These two run outside the phone test on purpose of order alone: they find their popups by
    // type and report them whether or not the chat is showing.
    DescribeRewardPopup(s);
    DescribeQuizAndTopUp(s);
}

}  // namespace

void InstallMessagesHooks() {
    Hooks::AddDescriber(DescribeMainButton);
    Hooks::AddDescriber(DescribePhone);
    Hooks::AddDescriber(DescribeChat);
    Hooks::AddDescriber(DescribeEmoji);
    Hooks::AddDescriber(DescribeConsole);
    Hooks::AddDevCommand("message", "message GROUP  -- a customer message of a dialog group (R_Fix_wash, S_Old_Jatta ...)",
                         [](Session& s, const std::vector<std::string>& args, std::string& error) {
                             if (args.size() != 1) {
                                 error = "usage: dev message GROUP";
                                 return false;
                             }
                             // An unknown group is refused here, before AddMessage is called,
                             // which keeps a mistyped name apart from a group that adds nothing.
                             if (!GameData::Instance().DialogGroupDic.contains(args[0])) {
                                 error = "no dialog group " + args[0];
                                 return false;
                             }
                             // AddMessage's outcome is judged by the size of the list: 4 before
                             // and 5 after the frame is a success, 4 and 4 is reported as an
                             // error.
                             const size_t before = GameData::Instance().MessageItemList.size();
                             ComDialogPopup::AddMessage(args[0]);
                             s.Frames(1);
                             if (GameData::Instance().MessageItemList.size() == before) {
                                 error = "the group " + args[0] + " adds no message now (see `log`)";
                                 return false;
                             }
                             return true;
                         });
}

}  // namespace brevalto::app
