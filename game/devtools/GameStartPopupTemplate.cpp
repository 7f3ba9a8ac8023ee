// The cheat panel's template: rows of an input field with the buttons that read it, the statistics, the
// debug buttons and, in the DebugRoot section, the scene jump with one toggle per operation group.

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/devtools/GameDebugSceneEnter.h"
#include "game/devtools/GameStartPopup.h"
#include "game/devtools/JubCrashButton.h"
#include "game/devtools/JubResetButton.h"
#include "game/devtools/TestScenes.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

namespace ui = engine::ui;

// Sizes are in the panel's own units, measured from its centre. Three cells of 236 with two gaps
// of 8 take 724 of the 750 width, and the row step of 56 leaves 6 between cells that are 50 high.
constexpr float kWidth = 750;
constexpr float kHeight = 1340;
constexpr float kCellWidth = 236;
constexpr float kCellHeight = 50;
constexpr float kTop = 630;
constexpr float kRowStep = 56;
constexpr int kFontSize = 22;

// Column 1 is the middle of the panel: columns 0, 1 and 2 give -244, 0 and 244.
float ColumnX(int column) {
    return (column - 1) * (kCellWidth + 8);
}

// Rows count downwards, so row 0 lies at 630 and row 21 at -546, still above the lower edge at
// -670. The row is a float so that a block can be centred between two rows, as the toggles are at
// 17.5.
float RowY(float row) {
    return kTop - row * kRowStep;
}

ui::Node Field(const std::string& name, const std::string& placeholderKey) {
    ui::Node field = ui::InputField(name, GameLocalization::Get(placeholderKey))
                         .Size(kCellWidth, kCellHeight)
                         .FontSize(kFontSize);
    // The hint is a child text with a font size of its own, so it is set separately from the
    // field's.
    field.Child("Placeholder").FontSize(kFontSize);
    return field;
}

ui::Node Toggle(const std::string& name, const std::string& label) {
    ui::Node toggle = ui::Toggle(name, label, false).Size(kCellWidth, kCellHeight).FontSize(kFontSize);
    // Long operation names shrink to fit beside the box.
    auto* text = toggle.Child("Label").Get<engine::Text>();
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextRange(12, kFontSize);
    // Cuts off what does not fit the cell even at the smallest size, 12, instead of letting it run
    // into the next row.
    text->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    return toggle;
}

// A line of cells at a row: each node goes to the next column.
void PlaceRow(ui::Node& parent, float row, std::initializer_list<ui::Node> cells) {
    int column = 0;
    // A node is a handle: the copy places the same object that the caller's variable names, which
    // is why RegisterTemplate can still fetch components from its own nodes afterwards.
    for (ui::Node cell : cells) {
        cell.Pos(ColumnX(column++), RowY(row));
        parent.Add(cell);
    }
}

// For a cell with free columns before it, which PlaceRow cannot leave because it fills from column
// 0.
void Place(ui::Node& parent, float row, int column, ui::Node cell) {
    cell.Pos(ColumnX(column), RowY(row));
    parent.Add(cell);
}

// The operation names of a group, for its toggle.
std::string GroupLabel(const std::vector<OpeType>& types) {
    std::string label;
    for (OpeType type : types) {
        // The name key is asked of an OpeData, so a temporary one is filled with just the type.
        // Two types read as "A+B", and an empty group gives an empty label.
        OpeData ope;
        ope.Type = type;
        label += (label.empty() ? "" : "+") + GameLocalization::Get(ope.GetNameKey());
    }
    return label;
}

}  // namespace

// Registers a builder under PrefabPath, the key JubDebugBtn opens the panel with. The builder adds
// the component first, so that the buttons can capture it, then lays out the rows and hands the
// inputs, texts and toggles to the component's fields. A new field has to be assigned here too, or
// its Ref stays empty.
void GameStartPopup::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameStartPopup", kWidth, kHeight);
        auto* popup = parts.root.go()->AddComponent<GameStartPopup>();
        popup->popupKey = "GameStartPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node& content = parts.content;

        auto button = [popup](const char* name, const char* labelKey) {
            ui::Node b = FrameUi::LabelledButton(name, labelKey).Size(kCellWidth, kCellHeight);
            const std::string clicked = name;
            // The click passes on the node's own name, so that name is the command ClickChildBtn
            // receives, and a button renamed here has to be renamed there as well.
            b.Get<JubCommButtonView>()->WireClick(popup, [popup, clicked] { popup->ClickChildBtn(clicked); });
            return b;
        };
        auto text = [](const char* name, float height) {
            ui::Node t = ui::Text(name, "", kFontSize).Size(kCellWidth, height).Color("#222222");
            // These texts only display something, so they stay out of pointer hit tests.
            t.Get<engine::Text>()->raycastTarget = false;
            return t;
        };

        ui::Node title = ui::Text("Title", GameLocalization::Get("txt_cheat_title"), 30)
                             .Size(kCellWidth, kCellHeight)
                             .Color("#222222");
        Place(content, 0, 0, title);
        Place(content, 0, 2, button("OkBtn", "txt_btn_cheat_ok"));
        ui::Node gold = Field("AddGoldText", "txt_cheat_gold");
        ui::Node popularity = Field("AddPopularityText", "txt_cheat_popularity");
        ui::Node refit = Field("AddRefitText", "txt_cheat_refit");
        PlaceRow(content, 1, {gold, button("AddCoin", "txt_btn_cheat_addcoin")});
        PlaceRow(content, 2, {popularity, button("AddPopularity", "txt_btn_cheat_addpopularity")});
        PlaceRow(content, 3, {refit, button("AddRefit", "txt_btn_cheat_addrefit")});
        ui::Node addDialog = Field("AddDialogText", "txt_cheat_dialog");
        ui::Node rmDialog = Field("RmDialogText", "txt_cheat_dialog");
        PlaceRow(content, 4,
                 {addDialog, button("AddMessage", "txt_btn_cheat_addmessage"),
                  button("AddAllMessage", "txt_btn_cheat_addallmessage")});
        PlaceRow(content, 5,
                 {rmDialog, button("RmMessage", "txt_btn_cheat_rmmessage"),
                  button("CleanMessage", "txt_btn_cheat_cleanmessage")});
        ui::Node ftue = Field("ChangeFtueText", "txt_cheat_ftue");
        ui::Node ftueToggle = Toggle("FtueToggle", GameLocalization::Get("txt_cheat_ftue_toggle"));
        PlaceRow(content, 6, {ftue, button("ChangeFtue", "txt_btn_cheat_changeftue"), ftueToggle});
        ui::Node abtest = Field("AbtestText", "txt_cheat_abtest");
        PlaceRow(content, 7, {abtest, button("AbtestChange", "txt_btn_cheat_abtest")});
        ui::Node carSpace = Field("CarSpaceTxt", "txt_cheat_carspace");
        // The grade input ends up in the field called ChangeCarSpaceTxt, while carSpace goes to
        // CarSpaceTxt; the two are easy to swap.
        ui::Node carGrade = Field("ChangeCarSpaceTxt", "txt_cheat_cargrade");
        PlaceRow(content, 8, {carSpace, carGrade, button("CarSpace1", "txt_btn_cheat_carspace")});
        ui::Node earn = text("TotalEarnText", kCellHeight);
        ui::Node cost = text("TotalCostText", kCellHeight);
        PlaceRow(content, 9, {earn, button("ClearEarnBtn", "txt_btn_cheat_clearearn")});
        PlaceRow(content, 10, {cost, button("ClearCostBtn", "txt_btn_cheat_clearcost")});
        ui::Node sum = text("AddSumText", 3 * kRowStep);
        ui::Node time = text("GameTimeText", 3 * kRowStep);
        // Widens the sum to two columns, 472; it is then centred between columns 0 and 1 at x
        // -122. It ends at 114, clear of the time text that starts at 126. Both are three rows
        // high around row 12 and so fill rows 11 to 13.
        sum.Size(2 * kCellWidth, 3 * kRowStep);
        Place(content, 12, 2, time);
        content.Add(sum.Pos((ColumnX(0) + ColumnX(1)) / 2, RowY(12)));
        // These two handle their clicks themselves and do not go through ClickChildBtn. The third
        // cell stays free because the crash button shows its countdown there, 244 to its right.
        PlaceRow(content, 14, {JubResetButton::Build("ResetBtn"), JubCrashButton::Build("CrashBtn")});

        // The scene jump needs a loaded gameplay scene to come back to.
        ui::Node debugRoot = ui::Panel("DebugRoot").Size(kWidth, kHeight);
        content.Add(debugRoot);
        ui::Node carId = Field("CarIdText", "txt_cheat_carid");
        PlaceRow(debugRoot, 15,
                 {carId, button("GoRepairBtn", "txt_btn_cheat_gorepair"),
                  button("GoRefitBtn", "txt_btn_cheat_gorefit")});
        // Four rows centred on 17.5 cover rows 16 to 19, which gives room for twelve toggles; a
        // thirteenth would land on row 20 among the scene buttons.
        ui::Node opeToggles = ui::Panel("OpeToggles").Size(kWidth, 4 * kRowStep).Pos(0, RowY(17.5f));
        debugRoot.Add(opeToggles);
        int index = 0;
        for (const auto& [group, types] : GameData::OpeGroupDic) {
            ui::Node toggle = Toggle("OpeToggle" + std::to_string(group), GroupLabel(types));
            // Relative to the toggle panel, with the integer division picking the row: index 4
            // gives column 1 and 0.5 * 56 = 28 above the centre, which is row 17 of the whole
            // panel.
            toggle.Pos(ColumnX(index % 3), (1.5f - static_cast<float>(index / 3)) * kRowStep);
            opeToggles.Add(toggle);
            // The list follows the iteration order of the dictionary, not the group numbers:
            // groups 1 and 3 alone would be entries 0 and 1. Code that reads it by position has to
            // walk OpeGroupDic the same way.
            popup->OpeToggles.emplace_back(toggle.Get<engine::Toggle>());
            ++index;
        }
        PlaceRow(
            debugRoot, 20,
            {GameDebugSceneEnter::Build("GoCarShowBtn", "txt_btn_debug_carshow", SceneId::CarsShow),
             GameDebugSceneEnter::Build("GoPaintTestBtn", "txt_btn_debug_painttest", TestScenes::PaintScene),
             GameDebugSceneEnter::Build("GoEmojiTestBtn", "txt_btn_debug_emojitest",
                                        TestScenes::EmojiScene)});
        PlaceRow(debugRoot, 21,
                 {GameDebugSceneEnter::Build("GoLotBtn", "txt_btn_debug_lot", SceneId::CarsSell),
                  GameDebugSceneEnter::Build("GoBrushTestBtn", "txt_btn_debug_brushtest",
                                             TestScenes::BrushScene)});

        popup->DebugRoot.Reset(debugRoot.go());
        popup->AddRefitText.Reset(refit.Get<engine::InputField>());
        popup->AddGoldText.Reset(gold.Get<engine::InputField>());
        popup->AddPopularityText.Reset(popularity.Get<engine::InputField>());
        popup->ChangeCarSpaceTxt.Reset(carGrade.Get<engine::InputField>());
        popup->CarSpaceTxt.Reset(carSpace.Get<engine::InputField>());
        popup->FtueToggle.Reset(ftueToggle.Get<engine::Toggle>());
        popup->AddDialogText.Reset(addDialog.Get<engine::InputField>());
        popup->RmDialogText.Reset(rmDialog.Get<engine::InputField>());
        popup->ChangeFtueText.Reset(ftue.Get<engine::InputField>());
        popup->AbtestText.Reset(abtest.Get<engine::InputField>());
        popup->CarIdText.Reset(carId.Get<engine::InputField>());
        popup->TotalEarnText.Reset(earn.Get<engine::Text>());
        popup->TotalCostText.Reset(cost.Get<engine::Text>());
        popup->GameTimeText.Reset(time.Get<engine::Text>());
        popup->AddSumText.Reset(sum.Get<engine::Text>());
        return parts.root.go();
    });
}
