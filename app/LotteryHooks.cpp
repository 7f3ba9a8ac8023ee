// The parts shop on the terminal: the boxes with their price or video, the tab and categories, the owned
// parts with their amounts (and picks in selection mode), the parts a box drew, and the dissolve popups
// with the slider's value, the count, the gems and the slider's track ends for `drag`; and `dev part`, which
// sets the owned amount of a part.
#include <cmath>
#include <string>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Parse.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameLocalization.h"
#include "game/progression/GameDissolveAllTipsPopup.h"
#include "game/progression/GameDissolveTipsPopup.h"
#include "game/progression/GameLotteryBoxItem.h"
#include "game/progression/GameLotteryPopup.h"
#include "game/progression/GameLotteryRefitUiCategory.h"
#include "game/progression/GameLotteryRewardPopup.h"
#include "game/progression/GameLotteryUiItem.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"
#include "game/state/ProgressionRows.h"

namespace brevalto::app {
namespace {

// A popup counts as open when its reference is set and its object is active in the hierarchy. One
// that is hidden, by itself or through a parent, is therefore left out of the description although
// its instance still exists.
template <class T>
bool Open(const engine::Ref<T>& popup) {
    return popup && popup->gameObject()->activeInHierarchy();
}

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }

// The header without its colour tags and double spaces (a script's `expect` reads single spaces).
std::string Plain(std::string text) {
    // Tags go first, since removing one can bring two spaces together: "a <b> c" becomes "a  c"
    // here and "a c" in the next loop. The search goes on from the same position because the erase
    // moves the following text there. A '<' with no '>' after it ends the loop and stays in the
    // text.
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    // One space is erased and the search repeats at the same index, so a run of three or more also
    // shrinks to a single space.
    for (size_t two = text.find("  "); two != std::string::npos; two = text.find("  ", two)) text.erase(two, 1);
    return text;
}

// The localized name is looked up under "id_" plus the part's id, so id 12 reads the key "id_12".
// The raw id leads the text, which keeps parts with equal names apart.
std::string PartName(const PartData& part) {
    return engine::Format("{0} {1} ({2})", part.Id, GameLocalization::Get("id_" + part.Id),
                          GameLotteryUiItem::GradeLetter(part.Star));
}

void DescribeBoxes(Screen& s, GameLotteryPopup& popup) {
    s.AddShown("lottery: " + Plain(TextOf(popup.TextStar)) + ", level " + TextOf(popup.PoplarityTxt),
               GameObjectOf(popup.TextStar));
    for (GameLotteryBoxItem* box : popup.BoxItems()) {
        // A box without its row has no id, type or reward count to print, and the lines below
        // dereference the row.
        if (!box->SelfType) continue;
        // Only TypeGem boxes show a price, taken from the label on screen; every other type is
        // reported as a video box. The name in brackets tells which button belongs to that kind.
        const bool gem = box->SelfType->type == GameLotteryBoxItem::TypeGem;
        s.AddShown(
            engine::Format("lottery box {0} {1}: {2} parts, {3}", box->SelfType->Id, TextOf(box->TitileTxt),
                           box->SelfType->RewardCount,
                           gem ? TextOf(box->SpendNum) + " Gem (LotteryBtn)" : std::string("video (BtnRv)")),
            box->gameObject());
    }
}

void DescribeList(Screen& s, GameLotteryPopup& popup) {
    std::string cates;
    LineMarks cateMarks;
    for (const auto& cate : popup.gameRefitUis) {
        if (!cate) continue;
        // The category for all parts is recognised by its group, so its part type is not consulted
        // for the name.
        const std::string name = cate->SelfGroup == GameLotteryRefitUiCategory::AllGroup ? "ALL" : PartTypeName(cate->SelfType);
        cateMarks.Add(s, name, cate->gameObject());
        // The selected category stands in square brackets, for example "ALL | [X] | Y". The
        // separator is added in front of every entry but the first.
        cates += (cates.empty() ? "" : " | ") + (cate->IsSelect ? "[" + name + "]" : name);
    }
    // The size test has to come before the index, because the list of button states may hold fewer
    // than two entries. The second entry being active is what counts as selection mode.
    const bool selecting = popup.BtnsState.size() > 1 && popup.BtnsState[1] && popup.BtnsState[1]->activeSelf();
    s.AddLine(engine::Format("lottery tab {0}{1}, categories: {2}{3}",
                             popup.CurTab == 1 ? "performance" : "appearance",
                             selecting ? ", selection mode" : "", cates, cateMarks.Suffix()),
              cateMarks.seen());
    std::string parts;
    LineMarks partMarks;
    for (const auto& item : popup.GameLotteryUiItems) {
        if (!item || !item->SelfData) continue;
        std::string entry = PartName(*item->SelfData) + " " + TextOf(item->TextAmount);
        // The pick mark depends on the item's own SelectState, so outside selection mode an entry
        // ends with its amount. Within it, "[ ]" tells an unpicked part from a picked one.
        if (item->SelectState) entry += item->IsSelect ? " [picked]" : " [ ]";
        partMarks.Add(s, item->SelfData->Id, item->gameObject());
        parts += (parts.empty() ? "" : " | ") + entry;
    }
    // An empty list still produces a line, "lottery parts: none", which tells an open shop without
    // parts from a closed one.
    s.AddLine("lottery parts: " + (parts.empty() ? std::string("none") : parts) + partMarks.Suffix(),
              partMarks.seen());
}

void DescribeLottery(Screen& s) {
    GameLotteryPopup* popup = GameLotteryPopup::Instance.Get();
    // The pointer fetched above may be null; it is dereferenced only after this test has passed.
    if (!Open(GameLotteryPopup::Instance)) return;
    DescribeBoxes(s, *popup);
    DescribeList(s, *popup);
}

void DescribeReward(Screen& s) {
    if (!Open(GameLotteryRewardPopup::Instance)) return;
    std::string drawn;
    // Null entries are skipped, and if nothing is left the line reads "lottery drawn: nothing".
    for (const auto& part : GameLotteryRewardPopup::Instance->RewardDatas)
        if (part) drawn += (drawn.empty() ? "" : " | ") + PartName(*part);
    s.AddShown("lottery drawn: " + (drawn.empty() ? std::string("nothing") : drawn),
               GameLotteryRewardPopup::Instance->gameObject());
}

void DescribeSlider(Screen& s, const engine::Slider& slider) {
    const auto rect = engine::UiQuery::ScreenRect(slider.gameObject());
    if (!rect) return;
    // Both track ends share the vertical middle of the slider's rectangle. With x 100, y 400,
    // width 300 and height 20 the line reads "track 100 410 to 400 410".
    const int y = static_cast<int>(std::lround(rect->y + rect->height * 0.5f));
    s.AddShown(
        engine::Format("dissolve slider {0}, track {1} {2} to {3} {4}",
                       engine::Format("{0:F2}", slider.value()), static_cast<int>(std::lround(rect->x)), y,
                       static_cast<int>(std::lround(rect->x + rect->width)), y),
        slider.gameObject());
}

void DescribeDissolve(Screen& s) {
    // The two popups are tested independently, so if both are open both are described.
    if (Open(GameDissolveTipsPopup::Instance)) {
        GameDissolveTipsPopup& popup = *GameDissolveTipsPopup::Instance;
        if (popup.SelfData)
            s.AddShown(engine::Format("dissolve {0} {1}: count {2}, gems {3}", PartName(*popup.SelfData),
                                      TextOf(popup.TextAmount), TextOf(popup.DissolveCountTxt),
                                      TextOf(popup.GetNumTxt)),
                       GameObjectOf(popup.GetNumTxt));
        // The slider does not depend on SelfData: it is described even when the part line above is
        // left out.
        if (popup.CountSlider) DescribeSlider(s, *popup.CountSlider);
    }
    if (Open(GameDissolveAllTipsPopup::Instance)) {
        GameDissolveAllTipsPopup& popup = *GameDissolveAllTipsPopup::Instance;
        // The toggle on screen decides when there is one; the popup's State flag stands in only
        // when the toggle is missing.
        const bool keep = popup.UseToggle ? popup.UseToggle->isOn() : popup.State;
        s.AddShown(engine::Format("dissolve all: {0} parts, keep one {1} (UseToggle), {2} pieces, gems {3}",
                                  popup.PartDatas.size(), keep ? "on" : "off", popup.allDissolveCount,
                                  TextOf(popup.GetNumTxt)),
                   GameObjectOf(popup.GetNumTxt));
    }
}

constexpr const char* kPartUsage = "part ID N  -- set the owned amount of refit part ID";

// The owned amount as every feature that gives or takes parts stores it; the shop shows it at its next rebuild.
bool SetPart(Session& s, const std::vector<std::string>& args, std::string& error) {
    int amount = 0;
    // The argument count is tested first, so args[1] is read only when it exists. Zero is a valid
    // amount; text that is no integer and negative numbers get the usage line.
    if (args.size() != 2 || !engine::TryParseInt(args[1], amount) || amount < 0) {
        error = std::string("usage: dev ") + kPartUsage;
        return false;
    }
    // The id is checked before anything is stored, so a mistyped one leaves the amounts as they
    // were.
    if (!GameData::Instance().PartDataAllDic.contains(args[0])) {
        error = "no refit part " + args[0];
        return false;
    }
    GameData::SetPartAmount(args[0], amount);
    s.Frames(1);
    return true;
}

}  // namespace

void InstallLotteryHooks() {
    // The usage constant serves both the registration and the error in SetPart, so the two texts
    // cannot drift apart.
    Hooks::AddDevCommand("part", kPartUsage, SetPart);
    // The describers can stay registered for good: each tests its own popups and adds no line
    // while they are closed.
    Hooks::AddDescriber(DescribeLottery);
    Hooks::AddDescriber(DescribeReward);
    Hooks::AddDescriber(DescribeDissolve);
}

}  // namespace brevalto::app
