/*
 * Creates a titled group of car items and keeps its height in step with what the grid shows.
 * Create instantiates the template, stores tag and cars, and calls Init, which starts a routine
 * that makes the items and then waits for the first relayout. Folding the grid or filtering by
 * grade changes the content, so both restart the relayout. RefreshContentSizeFitter is the shared
 * state: it is set while a relayout runs and empty otherwise, which is what Relayouting reports.
 */
#include "game/showroom/GameAllCarsGroup.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/showroom/GameAllCarsItem.h"
#include "game/showroom/GameAllCarsPopup.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/CarData.h"

namespace {

// Registered as icons in RegisterTemplate and loaded again by the same names in the builder, so
// both places have to use these constants.
constexpr const char* kIconRefit = "_allcars/ico_state_refit";
constexpr const char* kIconRepair = "_allcars/ico_state_repair";
constexpr const char* kNameRepair = "GameAllCarsGroup_repair";
constexpr const char* kNameRefit = "GameAllCarsGroup_refit";

using FitMode = engine::ContentSizeFitter::FitMode;

}  // namespace

// Gives null, after logging, when the template or its component can't be had. Any tag other than
// NeedRefitTag is treated as the repair group, here and in Init.
GameAllCarsGroup* GameAllCarsGroup::Create(const std::string& pTag, std::vector<std::shared_ptr<CarData>> pAllCars,
                                           engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, pParent) : nullptr;
    auto* group = go ? go->GetComponent<GameAllCarsGroup>() : nullptr;
    if (!group) {
        engine::LogError("GameAllCarsGroup -> Create: 没有模板 " + std::string(PrefabPath));
        return nullptr;
    }
    go->SetName(pTag == GameAllCarsPopup::NeedRefitTag ? kNameRefit : kNameRepair);
    // Tag and cars have to be in place before Init, which picks icon and title by the tag and
    // starts creating items from the cars.
    group->SelfTag = pTag;
    group->AllCarDatas = std::move(pAllCars);
    group->Init();
    return group;
}

void GameAllCarsGroup::Init() {
    const size_t icon = SelfTag == GameAllCarsPopup::NeedRefitTag ? 1 : 2;
    // The size check leaves the icon unchanged when IconSprites hasn't been filled.
    if (StateIcon && icon < IconSprites.size()) StateIcon->SetSprite(IconSprites[icon]);
    if (GroupNameText) GroupNameText->SetText(GameAllCarsPopup::TagText(SelfTag));
    engine::StartRoutine(this, CreateItems());
}

// A car whose item can't be created is skipped, so AllCarItems can be shorter than AllCarDatas and
// the same position in both need not mean the same car.
engine::Routine GameAllCarsGroup::CreateItems() {
    AllCarItems.clear();
    for (const auto& car : AllCarDatas)
        if (auto* item = GameAllCarsItem::Create(car, ItemParent.Get())) AllCarItems.emplace_back(item);
    RefreshContentSizeFitter = engine::StartRoutine(this, WaitContentSizeFitter());
    // Tests the member and not the handle started above, so when RestartRelayout replaces the
    // routine, the wait goes on until the new one has ended.
    auto relaid = [this] { return !RefreshContentSizeFitter; };
    co_await engine::Until(relaid);
}

// Switches the vertical fit off, on for one full frame, and off again. The fitter is fetched anew
// after each suspension, since a pointer kept across frames could outlive the component. The
// handle is cleared last, because an empty handle tells the waiting code that the layout is done.
engine::Routine GameAllCarsGroup::WaitContentSizeFitter() {
    engine::ContentSizeFitter* fitter = Fitter();
    if (fitter) fitter->verticalFit = FitMode::Unconstrained;
    co_await engine::EndOfFrame();
    if ((fitter = Fitter())) fitter->verticalFit = FitMode::PreferredSize;
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    if ((fitter = Fitter())) fitter->verticalFit = FitMode::Unconstrained;
    RefreshContentSizeFitter = {};
}

engine::ContentSizeFitter* GameAllCarsGroup::Fitter() const {
    return gameObject()->GetComponent<engine::ContentSizeFitter>();
}

// The running routine is stopped first, or two of them would write verticalFit in turn. A stopped
// routine never reaches its own clearing line, so the handle is emptied here. An inactive group
// starts nothing and so doesn't count as relayouting.
void GameAllCarsGroup::RestartRelayout() {
    if (RefreshContentSizeFitter) engine::StopRoutine(RefreshContentSizeFitter);
    RefreshContentSizeFitter = {};
    if (gameObject()->activeInHierarchy()) RefreshContentSizeFitter = engine::StartRoutine(this, WaitContentSizeFitter());
}

// Toggles the grid's own active flag; the title bar is a sibling of the grid and stays visible, so
// the same button unfolds it again.
void GameAllCarsGroup::OnClickBtn(const std::string& pName) {
    if (pName != SelectBtn || !ItemParent) return;
    engine::GameObject* grid = ItemParent->gameObject();
    grid->SetActive(!grid->activeSelf());
    RestartRelayout();
}

// Hidden items stay in AllCarItems, so a later call with another grade can show them again.
void GameAllCarsGroup::ShowCarTypeCar(const std::string& Type) {
    for (auto& item : AllCarItems)
        if (item) item->ShowType(Type);
    RestartRelayout();
}

// Changes the row spacing and each item's look but starts no relayout; the horizontal spacing is
// kept.
void GameAllCarsGroup::SetLayoutType(bool pShow) {
    if (ItemParent)
        if (auto* grid = ItemParent->GetComponent<engine::GridLayoutGroup>())
            grid->spacing = {grid->spacing.x, pShow ? FullSpacingY : TabSpacingY};
    for (auto& item : AllCarItems)
        if (item) item->SetLayoutType(pShow);
}

void GameAllCarsGroup::RegisterTemplate() {
    namespace ui = engine::ui;
    // The icons are registered before the template, whose builder loads them by name.
    GameSprites::Icon(kIconRefit, GameSprites::Shape::Star, "#1565C0", 48);
    GameSprites::Icon(kIconRepair, GameSprites::Shape::Triangle, "#C62828", 48);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Column("GameAllCarsGroup").Size(740, 400).Spacing(10).Fit(false, true);
        auto* group = root.go()->AddComponent<GameAllCarsGroup>();
        // Position 0 is an unused filler, so that Init's indices 1 and 2 meet the refit and repair
        // icons.
        group->IconSprites = {nullptr, engine::Sprite::Load(kIconRefit), engine::Sprite::Load(kIconRepair)};
        ui::Node icon = ui::Image("StateIcon").Size(44, 44).Pos(-320, 0).RaycastTarget(false);
        ui::Node name = ui::Text("GroupNameText", "", 30).Size(400, 50).Pos(-60, 0).Align(engine::TextAnchor::MiddleLeft).Color(engine::Color::white());
        ui::Node fold = ShowroomUi::WiredButton(SelectBtn, GameAllCarsPopup::FoldKey, group,
                                                [group] { group->OnClickBtn(SelectBtn); })
                            .Size(120, 56)
                            .Pos(290, 0);
        ui::Node title = ui::Image("TitleUiRoot").Size(740, 70).Color("#3C4A5C").Add(icon).Add(name).Add(fold);
        ui::Node grid = ui::Grid("ItemParent", {230, 300}, {12, FullSpacingY}).Size(740, 300).Fit(false, true);
        grid.With<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
            g.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            // Three cells of 230 with two gaps of 12 take 714, which fits the grid's width of 740.
            g.constraintCount = 3;
            g.childAlignment = engine::TextAnchor::UpperCenter;
        });
        root.Add(title).Add(grid);
        group->TitleUiRoot.Reset(title.go());
        group->GroupNameText.Reset(name.Get<engine::Text>());
        group->StateIcon.Reset(icon.Get<engine::Image>());
        group->ItemParent.Reset(grid.go()->transform());
        return root.go();
    });
}
