/*
 * Runs the collection book and answers, also while it is closed, which car types are unlocked and
 * how far each one's reward is. ProcessStart() reads the unlocked list, makes one
 * GamePictorialItem per configured car type and marks the filter for all families. A filter tap
 * goes through ClickChildBtn() to SelectGameCarList(), which recolours the buttons and lets each
 * item decide whether it shows. The items call back into the static state methods here, so
 * Instance and the unlocked list have to be ready before the first item is made.
 */
#include "game/progression/GamePictorialPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/progression/GamePictorialItem.h"
#include "game/state/GameData.h"

engine::Ref<GamePictorialPopup> GamePictorialPopup::Instance;

namespace {
// The variable exists only so that its initializer runs at static initialization and registers the
// callback that clears Instance.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GamePictorialPopup::Instance.Reset(); });
    return true;
}();

// Ties a button's name, as it arrives in ClickChildBtn(), to the grade family it selects.
struct Filter {
    const char* button;
    const char* family;
};
// In the order of `Btns`.
constexpr Filter kFilters[] = {{"BtnAll", GamePictorialPopup::AllFamily}, {"BtnD", "D"}, {"BtnC", "C"},
                               {"BtnB", "B"},  {"BtnA", "A"},  {"BtnS", "S"}};
}  // namespace

// ---- Stored state and unlocked types ------------------------------------------------------------

int GamePictorialPopup::GetPictorialCarState(const std::string& Key) {
    // A type that was never stored reads as 0, the same as not seen.
    return engine::Prefs::GetInt(engine::Format(StateKey, Key), 0);
}

// Writes the state as given, with no range check and no rule against going back; the order 0, 1, 2
// is kept by GamePictorialItem.
void GamePictorialPopup::SetPictorialCarState(const std::string& type, int state) {
    engine::Prefs::SetInt(engine::Format(StateKey, type), state);
}

std::vector<std::string> GamePictorialPopup::CarTypeList() { return GameCarSellSystemPopup::CarTypeList(); }

bool GamePictorialPopup::IsUnlocked(const std::string& pCarType) {
    // The open book read the list once when it opened; each read of it logs.
    const GamePictorialPopup* book = Instance.Get();
    // The flag, not the size of the list, tells whether the book has read it, because a player
    // with nothing unlocked has a valid empty list. A type unlocked while the book is open counts
    // only after the book is opened again.
    const auto types = book && book->m_UnlockedRead ? book->m_Unlocked : CarTypeList();
    return std::find(types.begin(), types.end(), pCarType) != types.end();
}

// ---- Popup ----------------------------------------------------------------------------------------

void GamePictorialPopup::ProcessStart() {
    Instance.Reset(this);
    // Has to precede the item loop: Create() ends in SetBtnState(), which asks IsUnlocked() for
    // its type. With the flag still down, every item would read the list anew.
    m_Unlocked = CarTypeList();
    m_UnlockedRead = true;
    JubPopupBase::ProcessStart();
    for (const auto& [type, config] : GameData::Instance().AllCarConfigurationDic)
        if (auto* item = GamePictorialItem::Create(type, ItemParent.Get())) GamePictorialItemList.emplace_back(item);
    // Counts from 5 down to 0; testing before the decrement keeps the unsigned index from wrapping
    // below zero. With fewer buttons than filters, the extra families get no entry in BtnsDic.
    for (size_t i = std::size(kFilters); i-- > 0;)
        if (i < Btns.size()) BtnsDic[kFilters[i].family] = Btns[i];
    SetCarLevelBtnColor(AllFamily);
}

void GamePictorialPopup::ClosePopup() { JubPopupBase::ClosePopup(); }

void GamePictorialPopup::DestroyPopup() {
    JubPopupBase::DestroyPopup();
    // Clears the reference only while it still names this book, so a newer one that has put itself
    // there in ProcessStart() keeps its place.
    if (Instance.Identity() == this) Instance.Reset();
}

// Filter names are handled here and end the call; other names, the close button's among them, go
// on to the base popup.
void GamePictorialPopup::ClickChildBtn(const std::string& pName) {
    for (const auto& f : kFilters)
        if (pName == f.button) return SelectGameCarList(f.family);
    JubPopupBase::ClickChildBtn(pName);
}

// The family is remembered even when there are too few colours to paint with. All buttons take the
// unselected colour first and the chosen one is painted last; a family without a button leaves
// them all unselected.
void GamePictorialPopup::SetCarLevelBtnColor(const std::string& level) {
    m_Family = level;
    if (SelectColors.size() < 2) return;
    for (auto& btn : Btns)
        if (btn) btn->SetColor(SelectColors[1]);
    if (auto it = BtnsDic.find(level); it != BtnsDic.end() && it->second) it->second->SetColor(SelectColors[0]);
}

void GamePictorialPopup::SelectGameCarList(const std::string& Type) {
    SetCarLevelBtnColor(Type);
    for (auto& item : GamePictorialItemList)
        if (item) item->ShowType(Type);
}

// ---- Template -------------------------------------------------------------------------------------

void GamePictorialPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // The item template is registered along with the popup's, since ProcessStart() needs it as
    // soon as the book opens.
    GamePictorialItem::RegisterTemplate();
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GamePictorialPopup", 760, 1180);
        auto* popup = parts.root.go()->AddComponent<GamePictorialPopup>();
        popup->popupKey = "GamePictorialPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // A scroll view measured at scale 0 would lose its content.
        popup->useScale = false;
        // Index 0 is the colour of the chosen filter, 1 that of the others.
        popup->SelectColors = {engine::Color(0.22f, 0.42f, 0.72f), engine::Color(0.6f, 0.64f, 0.68f)};
        parts.content.Add(ui::Text("TitleTxt", GameLocalization::Get("txt_book_title"), 40).Size(600, 60).Pos(0, 545));
        for (size_t i = 0; i < std::size(kFilters); ++i) {
            const char* name = kFilters[i].button;
            // Only the first button has a text key; the others show their family letter as it is.
            // The six are 110 wide and 120 apart, from x = -300 to x = 300.
            ui::Node btn = i == 0 ? FrameUi::LabelledButton(name, "txt_btn_book_all") : FrameUi::GameButton(name, kFilters[i].family);
            btn.Size(110, 70).Pos(-300.0f + 120.0f * static_cast<float>(i), 460);
            // The captured name points into kFilters, which has static storage, so it stays valid
            // for as long as the button exists.
            btn.Get<JubCommButtonView>()->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
            parts.content.Add(btn);
            popup->Btns.emplace_back(btn.Get<engine::Image>());
        }
        // Two columns of 340 and the gap of 16 take 696, which fits the scroll view's width of
        // 720.
        ui::Node grid = ui::Grid("ItemParent", {340, 220}, {16, 16}).Fit(false, true).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f});
        grid.With<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
            g.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            g.constraintCount = 2;
            g.childAlignment = engine::TextAnchor::UpperCenter;
        });
        ui::Node scroll = ui::Scroll("ItemScroll", grid).Size(720, 820).Pos(0, -20);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_task_close", BaseClosePop).Size(220, 80).Pos(0, -520);
        parts.content.Add(scroll).Add(close);
        popup->ItemParent.Reset(grid.rect());
        return parts.root.go();
    });
}
