/*
 * Builds and runs one entry of the collection book. Create() instantiates the template and hands
 * the car type to Init(), which fills the pictures and name from the car sheet and ends in
 * SetBtnState(). The entry keeps no lock or claim state of its own but asks GamePictorialPopup for
 * both whenever it draws itself or is tapped. A tap on the claim button runs through ClickBtn(),
 * which stores the claim, redraws the entry and then pays the gems.
 */
#include "game/progression/GamePictorialItem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/progression/GamePictorialPopup.h"
#include "game/state/GameData.h"

namespace {

constexpr const char* kLevelIcon = "_carlevel/ico_carLevel_{0}_s";
constexpr const char* kTitleBar = "_carlevel/bg_item_titBar_{0}";
constexpr const char* kCarIcon = "cars/ico_{0}";
constexpr const char* kLocked = "txt_pictorial_locked";
constexpr const char* kClaimed = "txt_pictorial_claimed";

// The grades and car types come from the sheets, so their pictures are drawn on first need.
std::shared_ptr<engine::Sprite> Picture(const std::string& path, GameSprites::Shape shape, const char* color) {
    // A path that GameSprites::Paths() doesn't list is drawn as a plain coloured shape, so a new
    // grade or car type in the sheets needs no picture of its own. The drawing has to come before
    // Load(), which looks the picture up by the same path.
    const auto& known = GameSprites::Paths();
    if (std::find(known.begin(), known.end(), path) == known.end()) GameSprites::Icon(path, shape, color);
    return engine::Sprite::Load(path);
}

}  // namespace

// Returns null, after logging, both when the template can't be loaded and when the made object
// carries no GamePictorialItem; the popup then leaves that type out of its list. Init() runs
// before the return, so the caller gets an entry that is already filled.
GamePictorialItem* GamePictorialItem::Create(const std::string& pCarType, engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, pParent) : nullptr;
    auto* item = go ? go->GetComponent<GamePictorialItem>() : nullptr;
    if (!item) {
        engine::LogError("GamePictorialItem -> Create: 没有模板 " + std::string(PrefabPath));
        return nullptr;
    }
    go->SetName(engine::Format("GamePictorialItem_{0}", pCarType));
    item->Init(pCarType);
    return item;
}

// A type without a sheet entry is still shown: its grade is empty and its id serves as the text
// key. m_Level has to be set first, because LevelType() reads it for the title bar.
void GamePictorialItem::Init(const std::string& str) {
    SelfCarType = str;
    const auto config = GameData::Instance().AllCarConfigurationDic.get(str);
    m_Level = config ? config->Level : "";
    if (LevelIcon) {
        // The icon takes the full grade, the bar behind it only the family: for "A+" the paths are
        // "_carlevel/ico_carLevel_A+_s" and "_carlevel/bg_item_titBar_A".
        LevelIcon->SetSprite(Picture(engine::Format(kLevelIcon, m_Level), GameSprites::Shape::Diamond, "#E8A33D"));
        LevelIcon->SetNativeSize();
    }
    if (LevelIconBG) LevelIconBG->SetSprite(TitleBar(LevelType()));
    if (NameText) NameText->SetText(GameLocalization::Get(config ? config->NameKey() : str));
    if (IconImage) {
        IconImage->SetSprite(Picture(engine::Format(kCarIcon, str), GameSprites::Shape::Square, "#4A90D9"));
        IconImage->SetNativeSize();
    }
    SetBtnState();
}

// The plus signs go first so that the comparison sees the bare letters: "SSS+" becomes "SSS" and
// then "S", while "B+" becomes "B". An empty grade stays empty and so matches no filter but the
// one for all families.
std::string GamePictorialItem::LevelType(const std::string& pLevel) {
    std::string family = pLevel;
    family.erase(std::remove(family.begin(), family.end(), '+'), family.end());
    if (family == "SS" || family == "SSS") family = "S";
    return family;
}

std::string GamePictorialItem::LevelType() const { return LevelType(m_Level); }

std::shared_ptr<engine::Sprite> GamePictorialItem::TitleBar(const std::string& pLevelType) {
    return Picture(engine::Format(kTitleBar, pLevelType), GameSprites::Shape::Square, "#6B7A8F");
}

// Both objects are switched off before one is switched on, so at most one shows however often this
// runs. A locked type returns before its stored state is read, which leaves that state untouched
// until the type is unlocked.
void GamePictorialItem::SetBtnState() {
    for (auto& state : BtnState)
        if (state) state->SetActive(false);
    auto show = [this](size_t index) {
        if (index < BtnState.size() && BtnState[index]) BtnState[index]->SetActive(true);
    };
    if (!GamePictorialPopup::IsUnlocked(SelfCarType)) {
        if (stateTxt) stateTxt->SetText(GameLocalization::Get(kLocked));
        show(0);
        return;
    }
    switch (GamePictorialPopup::GetPictorialCarState(SelfCarType)) {
        // Showing an unlocked type for the first time is what moves it from 0 to 1; the fall
        // through then draws the claim button in the same call.
        case 0:
            GamePictorialPopup::SetPictorialCarState(SelfCarType, 1);
            [[fallthrough]];
        case 1:
            if (RewardTxt) RewardTxt->SetText(std::to_string(RewardGem));
            show(1);
            break;
        case 2:
            if (stateTxt) stateTxt->SetText(GameLocalization::Get(kClaimed));
            show(0);
            break;
        // A stored value outside 0 to 2 leaves both the label and the button hidden.
        default:
            break;
    }
}

// The lock and the stored state are checked again here instead of relying on the button being
// hidden, since the method is public and can be called by name.
void GamePictorialItem::ClickBtn(const std::string& pName) {
    if (pName != GetBtn || !GamePictorialPopup::IsUnlocked(SelfCarType) ||
        GamePictorialPopup::GetPictorialCarState(SelfCarType) == 2)
        return;
    // State 2 is stored before the gems are paid, so a further tap stops at the check above and
    // the reward is paid once per type.
    GamePictorialPopup::SetPictorialCarState(SelfCarType, 2);
    SetBtnState();
    GetReward();
}

// Pays without any check of its own; ClickBtn() is the path that guards it.
void GamePictorialItem::GetReward() {
    JubCurrencyBarControl::AddCurrency(JubKeys::GemKey, static_cast<float>(RewardGem), true, 0);
}

// Compares families, not grades: the "S" filter keeps "S", "SS+" and "SSS" entries visible.
// Filtered entries are only deactivated, so a later filter can bring them back.
void GamePictorialItem::ShowType(const std::string& Type) {
    gameObject()->SetActive(Type == GamePictorialPopup::AllFamily || LevelType() == Type);
}

// ---- Template -------------------------------------------------------------------------------------

void GamePictorialItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node bar = ui::Image("LevelIconBG").Size(330, 50).Pos(0, 85).RaycastTarget(false);
        ui::Node level = ui::Image("LevelIcon").Size(40, 40).Pos(-135, 85).RaycastTarget(false);
        ui::Node name = ui::Text("NameText", "", 24).Size(250, 44).Pos(25, 85).Color("#FFFFFF");
        ui::Node icon = ui::Image("IconImage").Size(64, 64).Pos(-80, -5).RaycastTarget(false);
        ui::Node stateText = ui::Text("stateTxt", "", 26).Stretch().Color("#FFFFFF");
        ui::Node label = ui::Image("StateLabel").Size(150, 60).Pos(75, -60).Color("#8A8A8A").RaycastTarget(false).Add(stateText);
        ui::Node gem = ui::Image("GemIcon", JubKeys::GetCurrencyIcon(JubKeys::GemKey, "s")).Size(34, 34).Pos(-40, 0).RaycastTarget(false);
        ui::Node reward = ui::Text("RewardTxt", "", 26).Size(70, 50).Pos(25, 0).Color("#FFFFFF").RaycastTarget(false);
        ui::Node get = FrameUi::GameButton(GetBtn).Size(150, 60).Pos(75, -60).Color("#2EA043").Add(gem).Add(reward);
        ui::Node root = ui::Image("GamePictorialItem").Size(340, 220).Color("#FFFFFF")
                            .Add(bar).Add(level).Add(name).Add(icon).Add(label).Add(get);
        auto* item = root.go()->AddComponent<GamePictorialItem>();
        // The order is what SetBtnState() indexes: 0 the label, 1 the button. Both sit at the same
        // place with the same size, so they must not be active together.
        item->BtnState = {engine::Ref<engine::GameObject>(label.go()), engine::Ref<engine::GameObject>(get.go())};
        item->RewardTxt.Reset(reward.Get<engine::Text>());
        item->stateTxt.Reset(stateText.Get<engine::Text>());
        item->NameText.Reset(name.Get<engine::Text>());
        item->IconImage.Reset(icon.Get<engine::Image>());
        item->LevelIcon.Reset(level.Get<engine::Image>());
        item->LevelIconBG.Reset(bar.Get<engine::Image>());
        get.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickBtn(GetBtn); });
        return root.go();
    });
}
