// Colours, refit parts, operation sets, the stage campaign, condition grades and offline earnings.

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/frame/framework/JubKeys.h"
#include "game/showroom/RentSlotData.h"
#include "game/state/GameData.h"
#include "game/state/SheetReader.h"

namespace {

// Loads colours, refit parts, rent slots and events, operation sets, stages, condition grades and
// offline earnings into GameData. Readers turn the cells of a row into fields, and a callback
// stores the row, in several tables under different keys, so that one object is reached by id,
// group or order. InitRentData runs the slot and event loaders before its own sheet. InitCurGLD
// takes its car types from AllCarConfigurationDic, which must be filled first. InitColorGld and
// InitRefitGld both write AllCarColorsDic.
constexpr int kChapterCount = 15;
// Number of mark columns in 整备项搭配. Groups are numbered 0 to 11, and GetOpeListById looks these
// numbers up in OpeGroupDic.
constexpr int kOpeGroupCount = 12;

// Removes each occurrence of drop, wherever it stands, so "85%" becomes "85". It compares single
// bytes, so drop cannot be a multi-byte character.
std::string WithoutChar(std::string_view text, char drop) {
    std::string out;
    for (char c : text)
        if (c != drop) out.push_back(c);
    return out;
}

// "[1,3]" -> {1, 3}; false when a item is not a whole number.
bool ReadRange(const SheetCell& c, const char* header, std::vector<int>& out) {
    std::string text = WithoutChar(WithoutChar(c.Text(), '['), ']');
    // Emptied first, so a list used before does not keep old values. When an item fails, the ones
    // before it stay: "[1,x]" leaves {1} and returns false. The number of items is not checked
    // here.
    out.clear();
    for (const auto& item : SplitList(text)) {
        int v = 0;
        if (!engine::TryParseInt(item, v)) return RequiredFailed(c, header);
        out.push_back(v);
    }
    return true;
}

// Accepts "120%" and "120" alike, both giving 120. Unlike the 利润浮动值 reader, which uses ParseInt,
// it reports a cell that is not a whole number and fails.
bool RequiredPercent(const SheetCell& c, const std::string& header, int& out) {
    if (!engine::TryParseInt(WithoutChar(c.Text(), '%'), out)) return RequiredFailed(c, header);
    return true;
}

}  // namespace

// Gives each car type its own numbered colours and records the colour's name for lookup by colour
// value.
void GameData::InitColorGld() {
    struct ColorRow {
        std::string type, hex, name;
    };
    // AllCarColorsDic is not emptied with it: InitRefitGld adds the names of the colour parts
    // there too, and clearing it here would drop them.
    CarColorDic.clear();
    LoadSheet<ColorRow>("车辆颜色配置表", {"颜色值"},
                        {
                            TextCol("车类型id", &ColorRow::type),
                            TextCol("颜色值", &ColorRow::hex),
                            TextCol("颜色名", &ColorRow::name),
                        },
                        [this](std::shared_ptr<ColorRow> row, int, const std::string&) {
                            auto& colors = CarColorDic[row->type];
                            const engine::Color color = SheetColor(row->hex);
                            // Keys are the texts "1", "2", "3" and so on within one car type, in
                            // sheet order: the size is read before the insert, so the third colour
                            // of a type gets "3". Reordering the sheet therefore changes which key
                            // a colour has.
                            colors.set(std::to_string(colors.size() + 1), color);
                            AllCarColorsDic.set(color, row->name);
                        });
}

// Files each part both by group and by id. The sheet is opened here instead of through LoadSheet,
// because the callback has to read two more cells of the row.
void GameData::InitRefitGld() {
    PartDataGroupDic.clear();
    PartDataAllDic.clear();
    GameGldBase gld;
    gld.Init(GameGldBase::SheetPath("改装配件配置"));
    // Colour parts carry two more cells: matte or not, and the colour's name.
    const int matteCol = gld.GetStartColumn("是否磨砂");
    const int colorNameCol = gld.GetStartColumn("颜色名");
    auto score = [](const char* header, const char* name) {
        return Col<PartData>(header, [name](PartData& r, const SheetCell& c) {
            // An entry is written whatever the cell holds, so a stored part has all three scores
            // in AllScoreDic.
            r.AllScoreDic.set(name, engine::ParseInt(c.Text()));
            return true;
        });
    };
    ReadSheetRows<PartData>(gld, {"配件id"},
                            {
                                TextCol("配件id", &PartData::Id),
                                Col<PartData>("配件组id",
                                              [](PartData& r, const SheetCell& c) {
                                                  // One cell fills both fields. The group number is
                                                  // cast straight to PartType, so the enumerators'
                                                  // values must agree with the group numbers in the
                                                  // sheet.
                                                  r.Group = engine::ParseInt(c.Text());
                                                  r.Type = static_cast<PartType>(r.Group);
                                                  return true;
                                              }),
                                IntCol("拆解获得", &PartData::SplitNum),
                                TextCol("配件分类", &PartData::PartName),
                                IntCol("配件星级", &PartData::Star),
                                IntCol("排序", &PartData::Order),
                                TextCol("配件类型", &PartData::Tab),
                                TextCol("使用icon", &PartData::Icon),
                                TextCol("配件货币类型", &PartData::CostType),
                                IntCol("配件消耗数量", &PartData::CostValue),
                                score("加速评分", JubKeys::AccelerationScore),
                                score("极速评分", JubKeys::TopspeedScore),
                                score("操控评分", JubKeys::ControlScore),
                            },
                            [&](std::shared_ptr<PartData> part, int sheetRow, const std::string&) {
                                // The readers have filled the part by now, so Type and Icon can be
                                // used. For a colour part, Icon holds a colour text that
                                // SheetColor parses.
                                if (part->Type == PartType::Color) {
                                    part->IsAbrazine = gld.Cell(sheetRow, matteCol) == "是";
                                    AllCarColorsDic.set(SheetColor(part->Icon),
                                                        gld.Cell(sheetRow, colorNameCol));
                                }
                                // Both containers point to the same PartData, so a change made
                                // through one is seen through the other.
                                PartDataGroupDic[part->Group].push_back(part);
                                PartDataAllDic.set(part->Id, part);
                            });
}

// "租车车位": one rent slot per row, keyed by its number.
void GameData::InitRentSlots() {
    AllRentSlotDic.clear();
    // The column 车位数量 is read twice: as text for Id, which is the dictionary key, and as a whole
    // number for Index.
    LoadSheet<RentSlotData>(
        "租车车位", {"车位数量"},
        {
            TextCol("车位数量", &RentSlotData::Id),
            RequiredIntCol("车位数量", &RentSlotData::Index),
            Col<RentSlotData>("解锁要求",
                              [](RentSlotData& r, const SheetCell& c) {
                                  // -1 stands for an unlisted word and keeps it apart from "无",
                                  // which is 0. It does not leave this reader: the check below
                                  // logs the word and stores 0.
                                  r.LockType = MapName<int>(c.Text(), {{"无", 0}, {"广告", 1}, {"知名度", 2}}, -1);
                                  if (r.LockType < 0) {
                                      engine::LogWarning(engine::Format(
                                          "GLD 租车车位 第{0}行的解锁要求\"{1}\"不认识，按不锁处理", c.row, c.Text()));
                                      r.LockType = 0;
                                  }
                                  return true;
                              }),
            IntCol("解锁参数", &RentSlotData::Price),
        },
        [this](std::shared_ptr<RentSlotData> row, int, const std::string&) {
            // add returns false when the key is taken, and the new row is then dropped, so the
            // order of rows in the sheet decides which slot survives.
            if (!AllRentSlotDic.add(row->Id, row))
                engine::LogWarning(engine::Format("GLD 租车车位 的键{0}重复，保留先出现的一行", row->Id));
        });
}

// "租车事件": the random events; "参数配置" is the amount, or "partId|amount" for a part.
void GameData::InitRentEvents() {
    AllRentEventDic.clear();
    LoadSheet<RentEventData>(
        "租车事件", {"id"},
        {
            RequiredIntCol("id", &RentEventData::Id),
            FlagCol("按钮2是广告按钮", &RentEventData::IsRv, "是"),
            Col<RentEventData>("奖励/惩罚类型",
                               [](RentEventData& r, const SheetCell& c) {
                                   // An unlisted word counts as "奖励", without a warning.
                                   r.RewardType = MapName<int>(c.Text(), {{"奖励", 1}, {"惩罚", 2}}, 1);
                                   return true;
                               }),
            Col<RentEventData>("奖励/惩罚",
                               [](RentEventData& r, const SheetCell& c) {
                                   r.RewardKey = MapName<const char*>(c.Text(),
                                                                      {{"现金", JubKeys::GoldKey},
                                                                       {"高级货币", JubKeys::GemKey},
                                                                       {"知名度", JubKeys::PopKey},
                                                                       {"配件", "RefitKey"}},
                                                                      "");
                                   // A blank cell and an unknown word both leave RewardKey empty;
                                   // the second test limits the warning to the unknown word.
                                   if (r.RewardKey.empty() && !c.Text().empty())
                                       engine::LogWarning(engine::Format(
                                           "GLD 租车事件 第{0}行的奖励/惩罚\"{1}\"不认识，不显示数额", c.row, c.Text()));
                                   return true;
                               }),
            Col<RentEventData>("参数配置",
                               [](RentEventData& r, const SheetCell& c) {
                                   const std::string& text = c.Text();
                                   const size_t bar = text.find('|');
                                   // "500" has no bar and gives RewardVale 500, leaving RewardName
                                   // untouched. "1203|2" gives RewardName "1203" and RewardVale 2.
                                   // The split is at the first bar.
                                   if (bar == std::string::npos) {
                                       r.RewardVale = engine::ParseInt(text);
                                   } else {
                                       r.RewardName = text.substr(0, bar);
                                       r.RewardVale = engine::ParseInt(text.substr(bar + 1));
                                   }
                                   return true;
                               }),
        },
        [this](std::shared_ptr<RentEventData> row, int, const std::string&) {
            if (row->Id < 1) {
                engine::LogWarning(engine::Format("GLD 租车事件 的id{0}小于1，跳过", row->Id));
                // Leaves the callback for this row alone; the load goes on with the next row.
                return;
            }
            if (!AllRentEventDic.add(row->Id, row))
                engine::LogWarning(engine::Format("GLD 租车事件 的键{0}重复，保留先出现的一行", row->Id));
        });
}

// Loads the slots and events, then the operation sets. A set is stored as a list of group numbers,
// which GetOpeListById later expands into operations.
void GameData::InitRentData() {
    InitRentSlots();
    InitRentEvents();
    OpeGldDic.clear();
    GameGldBase gld;
    gld.Init(GameGldBase::SheetPath("整备项搭配"));
    const int keyCol = gld.GetStartColumn("Type");
    // Two header rows; the marks sit in the columns 1 to 12 whatever their headers say.
    for (int r = 2; r < gld.RowCount(); ++r) {
        const std::string& id = gld.Cell(r, keyCol);
        if (id.empty()) continue;
        // The raw row is needed because the marks are addressed by position and the row's own
        // length has to be known.
        const CsvRow& cells = gld.All[static_cast<size_t>(r)];
        std::vector<int> groups;
        for (int g = 0; g < kOpeGroupCount; ++g) {
            const size_t col = static_cast<size_t>(g + 1);
            // Column g + 1 belongs to group g, so marks in columns 1 and 4 give {0, 3}. Any
            // non-empty text is a mark. A row may end early, and the size test treats its missing
            // cells as unmarked.
            if (col < cells.size() && !cells[col].empty()) groups.push_back(g);
        }
        // An id without marks is stored with an empty list, for which GetOpeListById returns no
        // operations, just as it does for an unknown id.
        OpeGldDic.set(id, std::move(groups));
    }
}

// Reads three sheets. CarReallyPrice joins the first two: the car type leads to a stage, and the
// stage's CurGroupID picks the profit within the grade row.
void GameData::InitCurGLD() {
    AllCurGLDDic.clear();
    AllCurGLDOder.clear();
    CurCarTypeGldDic.clear();
    int running = 0;
    LoadSheet<CurGLD>("关卡配置表", {"小关卡"},
                      {
                          IntCol("小关卡", &CurGLD::CurID),
                          Needed(IntCol("大关卡", &CurGLD::CurGroupID)),
                          IntCol("关卡价格", &CurGLD::CurPrice),
                          TextCol("大关名称", &CurGLD::CurGroupName),
                          TextCol("小关名称", &CurGLD::CurName),
                          TextCol("车型id", &CurGLD::CarTypeID),
                          Col<CurGLD>("解锁方式",
                                      [](CurGLD& r, const SheetCell& c) {
                                          // Just the exact text "RV解锁" gives 1; any other text
                                          // gives 0.
                                          r.LockType = c.Text() == "RV解锁" ? 1 : 0;
                                          return true;
                                      }),
                      },
                      [&](std::shared_ptr<CurGLD> stage, int, const std::string&) {
                          // Counts from 1 across all groups in the order rows are stored,
                          // independent of 小关卡: the third stored stage gets index 3. AllCurGLDOder
                          // uses it as key, so it must be set before the line that stores it
                          // there.
                          stage->index = ++running;
                          AllCurGLDDic[stage->CurGroupID].push_back(stage);
                          AllCurGLDOder.set(stage->index, stage);
                          CurCarTypeGldDic.set(stage->CarTypeID, stage);
                      });

    AllCarStarGldDic.clear();
    {
        GameGldBase gld;
        gld.Init(GameGldBase::SheetPath("车况星级"));
        // The column of chapter n sits at position n - 1, which the reader below relies on. The
        // headers are looked up here once, not again for each row.
        std::vector<int> chapterCols;
        for (int n = 1; n <= kChapterCount; ++n)
            chapterCols.push_back(gld.GetStartColumn(engine::Format("Lv{0}", n)));
        // These type ids are the headers searched for in the grade sheet. If
        // AllCarConfigurationDic is still empty here, levelWeightDic stays empty in each grade.
        std::vector<std::string> carTypes = AllCarConfigurationDic.keys();
        ReadSheetRows<CarStar>(
            gld, {"车况星级"},
            {
                IntCol("车况星级", &CarStar::Star),
                Col<CarStar>("利润浮动值",
                             [](CarStar& r, const SheetCell& c) {
                                 r.Profit = engine::ParseInt(WithoutChar(c.Text(), '%'));
                                 return true;
                             }),
                IntCol("概率权重", &CarStar::Weight),
                Col<CarStar>(nullptr,
                             [&carTypes](CarStar& r, const SheetCell& c) {
                                 // This reader has no column of its own and uses the cell it is
                                 // given for the sheet and the row number.
                                 for (const auto& type : carTypes) {
                                     const int col = c.gld.GetStartColumn(type);
                                     // A car type without a column is skipped and gets no weight.
                                     // Once the column exists, its cell must hold a whole number,
                                     // or the reader fails.
                                     if (col < 0) continue;
                                     int weight = 0;
                                     if (!engine::TryParseInt(c.gld.Cell(c.row, col), weight))
                                         return RequiredFailed(SheetCell{c.gld, c.row, col}, type);
                                     r.levelWeightDic.set(type, weight);
                                 }
                                 return true;
                             }),
                Col<CarStar>(
                    nullptr,
                    [&chapterCols](CarStar& r, const SheetCell& c) {
                        // The first of the fifteen cells that is not a whole percentage ends the
                        // reader with false. The keys "1" to "15" are the same text CarReallyPrice
                        // makes from CurGroupID, so both places must build them alike: "120%"
                        // under Lv3 is found as "3" with the value 120.
                        for (int n = 1; n <= kChapterCount; ++n) {
                            const SheetCell cell{c.gld, c.row, chapterCols[static_cast<size_t>(n - 1)]};
                            int profit = 0;
                            if (!RequiredPercent(cell, engine::Format("Lv{0}", n), profit)) return false;
                            r.levelProfitDic.set(std::to_string(n), profit);
                        }
                        return true;
                    }),
                Col<CarStar>("年限", [](CarStar& r,
                                        const SheetCell& c) { return ReadRange(c, "年限", r.YearsRange); }),
                Col<CarStar>("公里数", [](CarStar& r,
                                          const SheetCell& c) { return ReadRange(c, "公里数", r.KmRange); }),
            },
            [this](std::shared_ptr<CarStar> row, int, const std::string&) {
                // Keyed by the star number, which CarReallyPrice takes from a car's CarStar.
                AllCarStarGldDic.set(row->Star, row);
            });
    }

    AllCarOfflineGldDic.clear();
    // The level has to be a valid number because it is the key of the dictionary.
    LoadSheet<OfflineGld>("离线收益", {"等级"},
                          {
                              RequiredIntCol("等级", &OfflineGld::Level),
                              IntCol("离线分钟收益", &OfflineGld::EarnNum),
                          },
                          [this](std::shared_ptr<OfflineGld> row, int, const std::string&) {
                              AllCarOfflineGldDic.set(row->Level, row);
                          });
}
