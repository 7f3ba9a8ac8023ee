// The dialog sheets, the lottery and task sheets, and the daily-login sheet (read on demand).

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"
#include "game/state/SheetReader.h"

namespace {

// Fills the dialog, customer, reward, lottery, task, achievement and daily-login tables of
// GameData from their sheets. Most tables are emptied and then refilled, so a second call rebuilds
// them instead of adding to them; the daily-login table is built aside and then put in place.
// Plain sheets go through LoadSheet or ReadSheetRows, which take column readers and a callback
// that stores the finished row. The dialog sheets are walked cell by cell, because a row there is
// either a group or a line. Two loaders also depend on saved state: the tutorial key for tasks and
// CurDay for daily rewards.
constexpr const char* kDialogSheets[] = {"循环对话", "故事对话", "问答对话"};
// Has to match its entry in kDialogSheets exactly: InitDialogGld compares the two by text to set
// IsStory, so renaming just one of them would leave the story groups unmarked.
constexpr const char* kStorySheet = "故事对话";
// A row with this word in its type cell describes a group, not a line. It is tested before
// LineType runs, which has no entry for it and would turn the row into a ShowText line.
constexpr const char* kGroupRowType = "归属组名";
// Written by the task controller once the tutorial has shown the task popup.
constexpr const char* kFtueTaskKey = "FtueTaskKey";
// Takes the place of NeedCount, and of that number in the description, for selling tasks loaded
// while the tutorial key is not saved.
constexpr int kTutorialSellCount = 2;

// Maps the type cell by exact word. An unlisted word falls back to ShowText, so a row with a
// misspelt type is kept as a text line; a new type needs an entry here as well as an enumerator.
DialogType LineType(std::string_view text) {
    using D = DialogType;
    return MapName<D>(text,
                      {
                          {"对话", D::ShowText},           {"车辆图片", D::ShowCarTexture},
                          {"车辆3D展示", D::ShowCarModel}, {"指定图片", D::ShowSpeTexture},
                          {"展示选项", D::ShowSelection},  {"改装结果判定", D::RefitResult},
                          {"检测列表", D::CheckList},      {"改装列表", D::RefitList},
                          {"接受", D::EndReceive},         {"拒绝", D::EndRefuse},
                          {"顾客红包", D::RedPack},        {"错误弹窗", D::WrongPop},
                          {"正确弹窗", D::RightPop},       {"回答加分", D::AddScore},
                          {"回答扣分", D::SubScore},       {"检查积分", D::CheckScore},
                          {"错误答案", D::WrongAnswer},    {"正确答案", D::RightAnswer},
                          {"随机文本", D::RandomTxt},
                      },
                      D::ShowText);
}

// Column indexes of a dialog sheet, looked up once.
struct DialogColumns {
    // The order column is used on group rows, where its cell holds the list that becomes
    // CustomerArray. contentKey feeds the RandomTxt field of a line.
    int id, tag, order, type, role, content, contentKey;
    // On a line these are the label, target id and reference text of one answer. On a group row
    // the jump cells of the first two options hold the group's first and last dialog instead.
    struct Option {
        int text, jump, reference;
    };
    // Holds two entries at least, since the constructor adds options 1 and 2 unconditionally.
    // InitDialogGld relies on that when it indexes [0] and [1] without checking the size.
    std::vector<Option> options;

    // The indexes are valid for the sheet passed in and no other, so each sheet needs its own
    // object.
    explicit DialogColumns(const GameGldBase& gld)
        : id(gld.GetStartColumn("对话id")),
          tag(gld.GetStartColumn("组")),
          order(gld.GetStartColumn("顺序")),
          type(gld.GetStartColumn("对话类型")),
          role(gld.GetStartColumn("角色")),
          content(gld.GetStartColumn("对话内容")),
          contentKey(gld.GetStartColumn("内容Key")) {
        options.push_back({gld.GetStartColumn("选项1"), gld.GetStartColumn("选项1跳转id"),
                           gld.GetStartColumn("参考文本1")});
        options.push_back({gld.GetStartColumn("选项2"), gld.GetStartColumn("选项2跳转id"),
                           gld.GetStartColumn("参考文本2")});
        // Older sheets stop at two options.
        if (gld.HasHeader("选项3"))
            options.push_back({gld.GetStartColumn("选项3"), gld.GetStartColumn("选项3跳转id"),
                               gld.GetStartColumn("参考文本3")});
    }
};

}  // namespace

// Works in four steps: dialog groups and lines, customers, rewards per dialog, and the ids of the
// random dialogs. The three dialog sheets fill the same dictionaries, so a group id or an ordinary
// line id has to be unique across the sheets, not just within one.
void GameData::InitDialogGld() {
    DialogGroupDic.clear();
    DialogLineDic.clear();
    RandomLineDic.clear();
    for (const char* sheet : kDialogSheets) {
        GameGldBase gld;
        gld.Init(GameGldBase::SheetPath(sheet));
        const DialogColumns cols(gld);
        const bool isStory = std::string_view(sheet) == kStorySheet;
        // Row 0 holds the headers, so data starts at row 1.
        for (int r = 1; r < gld.RowCount(); ++r) {
            const std::string& key = gld.Cell(r, cols.id);
            // Rows with no id, or with an id starting with "[", carry no dialog and are passed
            // over. An id starting with "EOF" ends the sheet whatever follows it; the break leaves
            // the row loop alone, so the next sheet is still read.
            if (key.empty() || key.starts_with("[")) continue;
            if (key.starts_with("EOF")) break;
            const std::string& type = gld.Cell(r, cols.type);
            if (type == kGroupRowType) {
                auto group = std::make_shared<DialogGroup>();
                group->Id = key;
                group->Tag = gld.Cell(r, cols.tag);
                // With 101 in 选项1跳转id and 109 in 选项2跳转id, the group starts at dialog 101 and ends
                // at dialog 109.
                group->StartDialog = gld.Cell(r, cols.options[0].jump);
                group->EndDiaglog = gld.Cell(r, cols.options[1].jump);
                group->ContentTxt = gld.Cell(r, cols.content);
                group->CustomerArray = SplitList(gld.Cell(r, cols.order));
                group->IsStory = isStory;
                DialogGroupDic.set(key, std::move(group));
                continue;
            }
            auto line = std::make_shared<DialogLine>();
            line->Id = key;
            line->Type = LineType(type);
            line->Role = gld.Cell(r, cols.role);
            line->RandomTxt = gld.Cell(r, cols.contentKey);
            line->DialogTxt = gld.Cell(r, cols.content);
            line->Tag = gld.Cell(r, cols.tag);
            for (const auto& option : cols.options) {
                const std::string& text = gld.Cell(r, option.text);
                // The label decides whether an option exists: when it is empty, the jump id and
                // reference text beside it are ignored.
                if (text.empty()) continue;
                auto select = std::make_shared<DialogSelect>();
                select->Type = text;
                select->DialogId = key;
                // Position among the filled options, counted from 0, because the size is read
                // before the push. If 选项1 is empty and 选项2 is filled, 选项2 gets Order 0.
                select->Order = static_cast<int>(line->SelectList.size());
                select->Content = gld.Cell(r, option.jump);
                select->SelectTxt = gld.Cell(r, option.reference);
                line->SelectList.push_back(std::move(select));
            }
            // Rows of this type may share an id and are collected in one list in sheet order.
            // Other lines are stored singly, so a lookup by id must know which of the two
            // dictionaries to ask.
            if (line->Type == DialogType::RandomTxt) {
                RandomLineDic[key].push_back(std::move(line));
            } else {
                DialogLineDic.set(key, std::move(line));
            }
        }
    }

    CustomerDataDic.clear();
    LoadSheet<CustomerData>("对话人物表", {"id"},
                            {
                                TextCol("id", &CustomerData::Id),
                                TextCol("名字", &CustomerData::Name),
                                FlagCol("性别", &CustomerData::IsMale, "男"),
                                IntCol("可随机组", &CustomerData::Group),
                                TextCol("简介", &CustomerData::DesTxt),
                            },
                            [this](std::shared_ptr<CustomerData> row, int, const std::string&) {
                                CustomerDataDic.set(row->Id, row);
                            });

    DialogRewardDic.clear();
    {
        // Temporary row type: the readers fill its dictionary, and the callback moves that
        // dictionary into DialogRewardDic and lets the row go.
        struct Rewards {
            OrderedDict<std::string, int> dic;
        };
        auto reward = [](const char* header, const char* name) {
            return Col<Rewards>(header, [name](Rewards& r, const SheetCell& c) {
                int amount = 0;
                // Blank, non-numeric, zero and negative cells add no entry and are no error, since
                // the reader returns true either way. With 现金 at 500 and the other two cells
                // empty, the dictionary holds GoldKey = 500 and nothing else.
                if (engine::TryParseInt(c.Text(), amount) && amount > 0) r.dic.set(name, amount);
                return true;
            });
        };
        LoadSheet<Rewards>("对话总表", {"对话ID"},
                           {
                               reward("现金", JubKeys::GoldKey),
                               reward("等级经验", JubKeys::PopKey),
                               reward("零件宝箱", JubKeys::BoxKey),
                           },
                           [this](std::shared_ptr<Rewards> row, int, const std::string& id) {
                               // A dialog with no reward amounts is stored too, with an empty
                               // dictionary, so finding an id here does not mean that it pays
                               // anything.
                               DialogRewardDic.set(id, std::move(row->dic));
                           });
    }

    RandomDialogList.clear();
    {
        GameGldBase gld;
        gld.Init(GameGldBase::SheetPath("循环对话配置"));
        const int col = gld.GetStartColumn("对话ID");
        for (int r = 1; r < gld.RowCount(); ++r) {
            const std::string& id = gld.Cell(r, col);
            // Ids keep their sheet order, and an id listed twice appears twice in the list.
            if (!id.empty()) RandomDialogList.push_back(id);
        }
    }
}

// Loads two independent tables: the packs, in sheet order, and the weighted part types, grouped by
// 道具组id.
void GameData::InitGameLotteryGLD() {
    AllGameLotteryTypeList.clear();
    LoadSheet<GameLotteryType>("配件包", {"id"},
                               {
                                   RequiredIntCol("id", &GameLotteryType::Id),
                                   Col<GameLotteryType>("配件包花费类型",
                                                        [](GameLotteryType& r, const SheetCell& c) {
                                                            // One word selects cash; any other text makes the
                                                            // pack cost GemKey, without a warning here.
                                                            r.type = c.Text() == JubKeys::Cost_Cash
                                                                         ? JubKeys::GoldKey
                                                                         : JubKeys::GemKey;
                                                            return true;
                                                        }),
                                   IntCol("配件包花费", &GameLotteryType::Num),
                                   IntCol("奖励数量", &GameLotteryType::RewardCount),
                               },
                               [this](std::shared_ptr<GameLotteryType> row, int, const std::string&) {
                                   AllGameLotteryTypeList.push_back(std::move(row));
                               });

    AllGameLotteryWeughtDic.clear();
    LoadSheet<GameLotteryWeight>("配件包道具组", {"道具组id"},
                                 {
                                     RequiredIntCol("道具组id", &GameLotteryWeight::Id),
                                     IntCol("配件类型", &GameLotteryWeight::TypeId),
                                     IntCol("权重", &GameLotteryWeight::Weight),
                                 },
                                 [this](std::shared_ptr<GameLotteryWeight> row, int, const std::string&) {
                                     // Reading row->Id and moving row in one statement works
                                     // because std::move is just a cast: the pointer is taken
                                     // inside push_back, after the list has been picked. Rows with
                                     // the same group id end up in one list.
                                     AllGameLotteryWeughtDic[row->Id].push_back(std::move(row));
                                 });
}

// The result depends on the saved tutorial key as well as on the sheet. Tasks loaded before the
// key is written keep their rewritten count until this method runs again.
void GameData::InitGameTaskGLD() {
    AllGameTaskList.clear();
    const bool tutorialCount = !engine::Prefs::HasKey(kFtueTaskKey);
    LoadSheet<GameTaskGLD>("Daily_tasks", {"任务id"},
                           {
                               RequiredIntCol("任务id", &GameTaskGLD::Id),
                               TextCol("任务描述", &GameTaskGLD::Des),
                               IntCol("任务完成数量", &GameTaskGLD::NeedCount),
                               IntCol("奖励知名度经验", &GameTaskGLD::RewardPopNum),
                               IntCol("奖励钱数量", &GameTaskGLD::RewardGemNum),
                               Col<GameTaskGLD>("任务条件",
                                                [](GameTaskGLD& r, const SheetCell& c) {
                                                    // GetTaskType gives BuyCarCount for a word it does
                                                    // not know; Name keeps the sheet's own word, which
                                                    // still tells the two cases apart.
                                                    r.Type = GetTaskType(c.Text());
                                                    r.Name = c.Text();
                                                    return true;
                                                }),
                           },
                           [this, tutorialCount](std::shared_ptr<GameTaskGLD> row, int, const std::string&) {
                               // Until the tutorial has shown the tasks, selling two cars completes the
                               // selling task.
                               if (tutorialCount && row->Type == GameTaskType::SellCarCount) {
                                   // Taken before NeedCount is overwritten below, because the
                                   // search needs the number the sheet gave.
                                   const std::string count = std::to_string(row->NeedCount);
                                   const std::string forced = std::to_string(kTutorialSellCount);
                                   // Swaps the number wherever it occurs: with NeedCount 5,
                                   // "卖出5辆车" becomes "卖出2辆车". The search resumes after the
                                   // inserted text; if NeedCount were already 2, resuming at the
                                   // same position would find the same "2" forever.
                                   for (size_t at = row->Des.find(count); at != std::string::npos;
                                        at = row->Des.find(count, at + forced.size()))
                                       row->Des.replace(at, count.size(), forced);
                                   row->NeedCount = kTutorialSellCount;
                               }
                               AllGameTaskList.push_back(std::move(row));
                           });

    AllGameAchievementGLDList.clear();
    LoadSheet<GameAchievementGLD>(
        "Achievements", {"id"},
        {
            RequiredIntCol("id", &GameAchievementGLD::Id),
            IntCol("组id", &GameAchievementGLD::GroupID),
            TextCol("成就名", &GameAchievementGLD::Name),
            TextCol("icon", &GameAchievementGLD::IconPath),
            TextCol("成就描述", &GameAchievementGLD::Des),
            Col<GameAchievementGLD>("成就完成条件",
                                    [](GameAchievementGLD& r, const SheetCell& c) {
                                        // As with the tasks, an unknown word gets a fallback, here
                                        // CollectCoinCount, while TypeName keeps the text of the
                                        // cell.
                                        r.Type = GetAchievementType(c.Text());
                                        r.TypeName = c.Text();
                                        return true;
                                    }),
            IntCol("成就完成条件参数", &GameAchievementGLD::NeedCount),
            IntCol("成就顺序", &GameAchievementGLD::Oder),
            Col<GameAchievementGLD>("成就奖励类型",
                                    [](GameAchievementGLD& r, const SheetCell& c) {
                                        // Anything other than "钱" is paid as GemKey.
                                        r.RewardType = c.Text() == "钱" ? JubKeys::GoldKey : JubKeys::GemKey;
                                        return true;
                                    }),
            IntCol("成就奖励数值", &GameAchievementGLD::RewardNum),
        },
        [this](std::shared_ptr<GameAchievementGLD> row, int, const std::string&) {
            AllGameAchievementGLDList.push_back(std::move(row));
        });
}

// The new table replaces the old one only after reading has finished, so code still holding the
// earlier pointer keeps a complete earlier table.
void GameData::InitDailyRewardGld() {
    auto table = std::make_shared<RowDic<int, DailyRewardGld>>();
    GameGldBase gld;
    gld.Init(GameGldBase::SheetPath("每日登陆"));
    std::vector<SheetColumn<DailyRewardGld>> columns = {RequiredIntCol("天数", &DailyRewardGld::Id)};
    constexpr std::pair<const char*, const char*> kRewardColumns[] = {
        {"奖励类型1", "奖励数值1"}, {"奖励类型2", "奖励数值2"}, {"奖励类型3", "奖励数值3"}};
    for (const auto& [typeHeader, amountHeader] : kRewardColumns) {
        // The amount is read only for a reward that has a type.
        const int amountCol = gld.GetStartColumn(amountHeader);
        // amountCol is captured by value because the reader runs inside ReadSheetRows, after this
        // loop iteration has ended.
        columns.push_back(
            Col<DailyRewardGld>(typeHeader, [amountCol, amountHeader](DailyRewardGld& r, const SheetCell& c) {
                const std::string& type = c.Text();
                if (type.empty()) return true;
                // The reader is handed the type cell, so the amount is addressed as another cell
                // of the same row. A failure is then reported against the amount's cell and
                // header, not the type's.
                const SheetCell amountCell{c.gld, c.row, amountCol};
                auto reward = std::make_shared<RewardData>();
                if (!engine::TryParseInt(amountCell.Text(), reward->AssetAmount))
                    return RequiredFailed(amountCell, amountHeader);
                // Counts the rewards kept so far, from 0: if 奖励类型1 is empty and the other two are
                // filled, those get Order 0 and 1.
                reward->Order = static_cast<int>(r.RewardList.size());
                reward->AssetType = DailyRewardGld::GetCurrency(type);
                r.RewardList.push_back(std::move(reward));
                return true;
            }));
    }
    ReadSheetRows(gld, {"天数"}, columns,
                  [&table](std::shared_ptr<DailyRewardGld> row, int sheetRow, const std::string&) {
                      // The key is the sheet row, not the day number, which is found in Id.
                      table->set(sheetRow, std::move(row));
                  });
    // Has to come before RefreshDailyReward, which walks AllDailyRewardDic and would otherwise
    // work on the previous table or on none.
    AllDailyRewardDic = std::move(table);
    // A negative CurDay is raised to 0 and the rewards are drawn at once. With CurDay at 0 or more
    // nothing is drawn here, and RefreshDailyReward has to be called separately for that.
    if (CurDay.Get() < 0) {
        CurDay.Set(0);
        RefreshDailyReward();
    }
}

// Runs RandomReward on each loaded day. The pointer is null until InitDailyRewardGld has run, and
// the call then does nothing.
void GameData::RefreshDailyReward() {
    if (!AllDailyRewardDic) return;
    for (const auto& [id, day] : *AllDailyRewardDic) day->RandomReward();
}
