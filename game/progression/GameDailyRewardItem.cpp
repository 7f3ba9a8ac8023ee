/*
 * Shows one day of the login cycle as a card with a row per reward. Init rebuilds the rows from
 * the day's data, has FillRow pick icon, scale and text by reward type, and derives the claimed
 * cover and the highlight from CurDay. Build makes the empty card, which shows no rewards until
 * Init has run. The popup reads RewardHandlers by reward index to find where a flying icon starts.
 */
#include "game/frame/framework/JubExtensionTool.h"
#include "game/progression/GameDailyRewardItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComRewardHandler.h"
#include "game/state/DailyRewardGld.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

// Keyed by the day's Id, not by the currency or the amount; days 2 and 3, 4 and 5, and 6 and 7
// share a picture. Entry 1 must stay, because FillRow falls back to it with at(), which throws on
// a missing key.
const std::map<int, std::string> GameDailyRewardItem::IconDic = {
    {1, "ico_money_daily_01"}, {2, "ico_money_daily_02"}, {3, "ico_money_daily_02"}, {4, "ico_money_daily_03"},
    {5, "ico_money_daily_03"}, {6, "ico_money_daily_04"}, {7, "ico_money_daily_04"}};

namespace {
constexpr const char* kMoneyIcon = "Icons/{0}";
constexpr const char* kBoxIcon = "Icons/ico_box_daily";
constexpr const char* kCarIcon = "Icons/reward_ico_car_{0}";
constexpr float kBoxScale = 0.75f;
constexpr float kCarScale = 0.7f;
// Negative, so the stars overlap: five of 26 units take 5 × 26 − 4 × 15 = 70 instead of 130.
constexpr float kStarSpacing = -15.0f;

void SetIcon(ComRewardHandler& row, const std::string& path, float scale) {
    if (!row.IconImage) return;
    row.IconImage->SetSprite(engine::Sprite::Load(path));
    // Takes the size from the sprite, so it has to follow SetSprite. The scale then works on that
    // size: a 200-unit icon at 0.7 shows 140 wide.
    row.IconImage->SetNativeSize();
    row.IconImage->transform()->SetLocalScale(glm::vec3(scale));
}

void SetAmount(ComRewardHandler& row, const std::string& text) {
    if (row.AmountText) row.AmountText->SetText(text);
}
}  // namespace

float GameDailyRewardItem::PartIconScale(const PartData& part) {
    switch (part.Type) {
        case PartType::Cover:
        case PartType::Empennage: return 0.9f;
        case PartType::Color: return 0.5f;
        case PartType::Decal:
        case PartType::WheelHub:
        case PartType::Engine: return 0.7f;
        default: return 1.0f;
    }
}

// Can be called again on the same card, as old rows are removed first. A null day leaves the card
// without rows or stars and returns before the title, cover and highlight are touched.
void GameDailyRewardItem::Init(std::shared_ptr<DailyRewardGld> pGld) {
    SelfGld = std::move(pGld);
    // Hidden before the rows are filled, because FillRow turns the stars on when it meets a car.
    if (StarParent) StarParent->SetActive(false);
    JubExtensionTool::RemoveAllChildren(RewardParent.Get());
    RewardHandlers.clear();
    if (!SelfGld) return;
    if (Daytxt) Daytxt->SetText(engine::Format(GameLocalization::Get("txt_daily_day"), SelfGld->Id));
    auto prefab = engine::Resources::Load<engine::Template>(HandlerPath);
    for (size_t i = 0; i < SelfGld->RewardList.size() && prefab; ++i) {
        auto* row = engine::Instantiate(prefab, RewardParent.Get())->GetComponent<ComRewardHandler>();
        if (!row) continue;
        row->AutoAdjust = false;
        // Stored before FillRow, so a reward with an unknown part or car still holds its place and
        // the following rows keep their index.
        RewardHandlers.emplace_back(row);
        FillRow(*row, static_cast<int>(i));
    }
    // Days already paid in this cycle. With CurDay 9 this is 2: days 1 and 2 are covered and day 3
    // is highlighted. At CurDay 7 it is 0 again, so no card is covered and day 1 is next.
    const int claimed = GameData::CurDay.Get() % 7;
    if (RewardMask) RewardMask->SetActive(claimed >= SelfGld->Id);
    SetAsSelect(claimed + 1 == SelfGld->Id);
}

// Type and amount are stored on the row first, so they are set even when a part or car is not
// found and the function returns without icon or text.
void GameDailyRewardItem::FillRow(ComRewardHandler& row, int index) {
    const RewardData& reward = *SelfGld->RewardList[static_cast<size_t>(index)];
    const std::string& type = reward.AssetType;
    row.RewardType = type;
    row.RewardValue = reward.AssetAmount;
    if (type == JubKeys::GoldKey || type == JubKeys::GemKey) {
        const auto icon = IconDic.find(SelfGld->Id);
        SetIcon(row, engine::Format(kMoneyIcon, icon != IconDic.end() ? icon->second : IconDic.at(1)), 1.0f);
        SetAmount(row, JubKeys::GetStringStr(reward.AssetAmount));
    } else if (type == JubKeys::RefitKey) {
        auto part = GameData::Instance().PartDataAllDic.get(SelfGld->GetRefitName(index));
        if (!part) return;
        SetIcon(row, part->GetIcon(), PartIconScale(*part));
        SetAmount(row, engine::Format("{0} x{1}", GameLocalization::Get(part->GetNameKey()), reward.AssetAmount));
    } else if (type == JubKeys::BoxKey) {
        SetIcon(row, kBoxIcon, kBoxScale);
        SetAmount(row, engine::Format("X{0}", reward.AssetAmount));
    } else if (type == JubKeys::CarKey) {
        const std::string car = SelfGld->GetRefitName(index);
        if (!GameData::Instance().AllCarConfigurationDic.get(car)) return;
        SetIcon(row, engine::Format(kCarIcon, car), kCarScale);
        // A car shows no amount; the text is emptied and the card's star strip is shown in its
        // place.
        SetAmount(row, "");
        if (StarParent) {
            StarParent->SetActive(true);
            if (auto* layout = StarParent->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) layout->spacing = kStarSpacing;
        }
    }
}

// Index 0 of each list is the normal look and 1 the selected one. The size checks let a list stay
// short or empty: Build fills the two colour lists but not BgSprite, so on such a card the
// highlight is a change of colour alone.
void GameDailyRewardItem::SetAsSelect(bool pSelect) {
    IsSelect = pSelect;
    const size_t k = pSelect ? 1 : 0;
    if (BgImage) {
        if (k < BgSprite.size()) BgImage->SetSprite(BgSprite[k]);
        if (k < BgColors.size()) BgImage->SetColor(BgColors[k]);
    }
    if (Daytxt && k < DayTxtColors.size()) Daytxt->SetColor(DayTxtColors[k]);
}

engine::GameObject* GameDailyRewardItem::Build(int index) {
    namespace ui = engine::ui;
    ui::Node root = ui::Image("GameDailyRewardItem_" + std::to_string(index + 1)).Size(170, 250);
    auto* item = root.go()->AddComponent<GameDailyRewardItem>();
    ui::Node day = ui::Text("Daytxt", "", 26).Size(160, 34).Pos(0, 100);
    ui::Node rewards = ui::Column("RewardParent").Size(160, 150).Pos(0, 0).Spacing(4);
    ui::Node stars = ui::Row("StarParent").Size(160, 30).Pos(0, -100).Active(false);
    for (int i = 0; i < 5; ++i) stars.Add(ui::Image("Star").Size(26, 26).Color("#F5B82E").RaycastTarget(false));
    // Starts hidden and takes no touches; Init shows it for past days, and the popup shows it once
    // a payment has run.
    ui::Node mask = ui::Image("RewardMask").Stretch().Color(engine::Color(0, 0, 0, 0.55f)).RaycastTarget(false).Active(false)
                        .Add(ui::Text("MaskTxt", GameLocalization::Get("txt_task_claimed"), 26).Size(160, 40));
    root.Add(day).Add(rewards).Add(stars).Add(mask);
    item->BgImage.Reset(root.Get<engine::Image>());
    item->Daytxt.Reset(day.Get<engine::Text>());
    item->RewardParent.Reset(rewards.rect());
    item->StarParent.Reset(stars.go());
    item->RewardMask.Reset(mask.go());
    item->BgColors = {engine::Color(0.93f, 0.92f, 0.88f, 1.0f), engine::Color(1.0f, 0.86f, 0.55f, 1.0f)};
    item->DayTxtColors = {engine::Color(0.3f, 0.3f, 0.3f, 1.0f), engine::Color(0.8f, 0.35f, 0.1f, 1.0f)};
    return root.go();
}
