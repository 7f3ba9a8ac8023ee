// The car and economy sheets, read first at start: car types, wear grades, unlocks, parking places,
// economy parameters, buyers, barn levels, repair prices, market levels, popularity levels and the
// buyer-order conditions.

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"
#include "game/state/SheetReader.h"

namespace {

// Base name of the popularity-level sheet. A group suffix may be appended before loading, so a
// column renamed or added in the base sheet must be changed the same way in the "B" and "C"
// sheets, because one column list reads all three.
constexpr const char* kLevelSheet = "知名度等级";
// Header of the first operation-combination column. The columns to its right are read by position
// and not by header, so this is the one name of that run that has to match the sheet.
constexpr const char* kOpeListStart = "整备项组合1";

// Grade letters and the header of their repair-price column.
constexpr std::pair<const char*, const char*> kGradePriceColumns[] = {
    {"D", "D级车整备价格"},     {"C", "C级车整备价格"},   {"B", "B级车整备价格"},
    {"A", "A级车整备价格"},     {"A+", "A+级车整备价格"}, {"S", "S级车整备价格"},
    {"S+", "S+级车整备价格"},   {"SS", "SS级车整备价格"}, {"SS+", "SS+级车整备价格"},
    {"SSS", "SSS级车整备价格"},
};

// Turns one word of the 维度类型 cell into a condition kind. Text outside the four pairs falls back to
// Color, so a misspelt word in the sheet becomes a colour condition. Car and CarLevel cannot come
// from here; they are chosen from the 车辆类别 column of the order star sheet.
CarTERMSTyp TermsType(std::string_view item) {
    return MapName<CarTERMSTyp>(item,
                                {{"颜色", CarTERMSTyp::Color},
                                 {"性能损耗", CarTERMSTyp::Property},
                                 {"评分", CarTERMSTyp::Score},
                                 {"改装位", CarTERMSTyp::Refit}},
                                CarTERMSTyp::Color);
}

// Stores a row under a key that must not repeat. The sheet name serves the warning text alone. The
// key is passed apart from the row, so the caller has to take it out of the row before handing the
// row over.
template <class Dict, class Row>
void AddUnique(Dict& dict, const typename Dict::key_type& key, std::shared_ptr<Row> row,
               std::string_view sheet) {
    // add reports false when the key is already taken. The earlier row then stays in place, the
    // new one is dropped, and the load goes on after the warning.
    if (!dict.add(key, std::move(row)))
        engine::LogWarning(engine::Format("GLD {0} 的键{1}重复，保留先出现的一行", sheet, key));
}

// A rental bonus column: the amount of one currency paid when a bonus is collected.
SheetColumn<CarPopularityLevelGLD> RentReward(const char* header, const char* currency) {
    // The lambda outlives this call inside the column list, so it captures the currency pointer by
    // value; the text it points to must live at least as long as the column. The parsed amount is
    // stored without a check for zero, so an entry in RentRewardDic does not by itself mean that
    // something is paid.
    return Col<CarPopularityLevelGLD>(header, [currency](CarPopularityLevelGLD& r, const SheetCell& c) {
        r.RentRewardDic.set(currency, engine::ParseInt(c.Text()));
        return true;
    });
}

}  // namespace

// Fills the tables one after another. Each is cleared before its sheet is loaded, so a second call
// replaces the rows; without that, the tables filled with push_back would hold every row twice.
// Rows are shared pointers, so code still holding a row from an earlier load keeps that old object
// and does not see the new values. No lambda here reads a table filled by another section.
void GameData::InitCarConfigurationGLD() {
    AllCarConfigurationDic.clear();
    LoadSheet<CarConfiguration>("车辆基础配置", {"车辆基础id"},
                                {
                                    TextCol("车辆基础id", &CarConfiguration::Type),
                                    TextCol("车辆级别", &CarConfiguration::Level),
                                    FloatCol("基础卖出价格", &CarConfiguration::Price),
                                    FloatCol("基础扳手获得", &CarConfiguration::Gem),
                                    Needed(Col<CarConfiguration>("车辆类型",
                                                                 [](CarConfiguration& r, const SheetCell& c) {
                                                                     // CarType and the other name-mapping functions used
                                                                     // by these columns are static members of GameData,
                                                                     // which is why such lambdas need no captured object.
                                                                     r.CarType = CarType(c.Text());
                                                                     return true;
                                                                 })),
                                    TextCol("磨砂贴图名", &CarConfiguration::MetalTex),
                                    IntCol("单车经验", &CarConfiguration::ExpNum),
                                    IntCol("分钟收益", &CarConfiguration::Earnings),
                                    TextCol("轮胎编号", &CarConfiguration::DefaultWheel),
                                    IntCol("等待时间", &CarConfiguration::SellTimer),
                                    TextCol("发动机", &CarConfiguration::DefaultEngine),
                                    IntCol("卖车RV额外奖励", &CarConfiguration::SellRVAddPrice),
                                },
                                [this](std::shared_ptr<CarConfiguration> row, int, const std::string&) {
                                    // Runs in the row callback because it needs the finished row:
                                    // by then the column handlers have filled the fields,
                                    // including Type, which serves as the key on the next line.
                                    row->BuildPropertyDic();
                                    // The row is passed as a copy of the pointer, not moved,
                                    // because the key is read through the same pointer in this
                                    // call. The order in which arguments are evaluated is not
                                    // fixed, so a move could leave row null before row->Type is
                                    // read.
                                    AllCarConfigurationDic.set(row->Type, row);
                                });

    // The wear grades have no key here. They stay a list in the order they arrive, so two rows
    // with the same 性能损耗 value are both kept, each with its own weight.
    AllCarAttritionList.clear();
    LoadSheet<CarAttrition>("性能损耗", {"性能损耗"},
                            {
                                RequiredIntCol("性能损耗", &CarAttrition::attrition),
                                IntCol("权重", &CarAttrition::weight),
                                IntCol("年限", &CarAttrition::years),
                                IntCol("公里数", &CarAttrition::mileage),
                                IntCol("成交率调整", &CarAttrition::DealRate),
                            },
                            [this](std::shared_ptr<CarAttrition> row, int, const std::string&) {
                                AllCarAttritionList.push_back(std::move(row));
                            });

    AllCarPopularityList.clear();
    LoadSheet<CarPopularity>("知名度解锁车辆配置", {"知名度"},
                             {
                                 RequiredIntCol("知名度", &CarPopularity::Popularity),
                                 ListCol("车辆解锁内容", &CarPopularity::lockType),
                             },
                             [this](std::shared_ptr<CarPopularity> row, int, const std::string&) {
                                 AllCarPopularityList.set(row->Popularity, row);
                             });

    // Parking places are also kept as a list, so Index is a plain field of the row and need not
    // equal the row's position in the vector. Search by Index instead of using it as a subscript.
    AllCarSpaceGldList.clear();
    LoadSheet<CarSpaceGld>("车位配置表", {"车库车位"},
                           {
                               RequiredIntCol("车库车位", &CarSpaceGld::Index),
                               FlagCol("是否解锁", &CarSpaceGld::UnLock, "是"),
                               IntCol("解锁等级", &CarSpaceGld::Popularity),
                               IntCol("现金条件", &CarSpaceGld::Money),
                               Col<CarSpaceGld>("车位类型",
                                                [](CarSpaceGld& r, const SheetCell& c) {
                                                    r.carSpaceType = SpaceType(c.Text());
                                                    return true;
                                                }),
                           },
                           [this](std::shared_ptr<CarSpaceGld> row, int, const std::string&) {
                               AllCarSpaceGldList.push_back(std::move(row));
                           });

    AllCommonParamDic.clear();
    LoadSheet<CommonConfigGld>("杂项配置表", {"功能名称"},
                               {
                                   FloatCol("配置项1", &CommonConfigGld::minValue),
                                   FloatCol("配置项2", &CommonConfigGld::maxValue),
                               },
                               [this](std::shared_ptr<CommonConfigGld> row, int, const std::string& name) {
                                   // No column stores the function name, so it comes from the
                                   // callback's last argument and is turned into the enum key. The
                                   // key does not depend on row, so the row can be moved in the
                                   // same call.
                                   AllCommonParamDic.set(ParamType(name), std::move(row));
                               });

    AllCarDealerDic.clear();
    LoadSheet<CarDealer>("买车人物对话", {"id"},
                         {
                             RequiredIntCol("id", &CarDealer::Id),
                             TextCol("立绘资源", &CarDealer::IconPath),
                             // Looked up like the others, though no field takes it.
                             Col<CarDealer>("对话", [](CarDealer&, const SheetCell&) { return true; }),
                         },
                         [this](std::shared_ptr<CarDealer> row, int, const std::string&) {
                             // Copied out first because the next line moves row. Reading row->Id
                             // inside that call could dereference a pointer that has already been
                             // emptied.
                             const int id = row->Id;
                             AddUnique(AllCarDealerDic, id, std::move(row), "买车人物对话");
                         });

    AllCarBarnGldDic.clear();
    LoadSheet<CarBarnGld>("车库升级", {"车库容量"},
                          {
                              RequiredIntCol("车库容量", &CarBarnGld::Seat),
                              RequiredIntCol("知名度要求", &CarBarnGld::Popularity),
                              RequiredIntCol("现金要求", &CarBarnGld::NeedMoney),
                          },
                          [this](std::shared_ptr<CarBarnGld> row, int sheetRow, const std::string&) {
                              // The barn level is the row's number in the sheet, gaps included.
                              AllCarBarnGldDic.set(sheetRow, std::move(row));
                          });

    AllCarPreparingTypeGLDDic.clear();
    {
        // The column list is built at run time, since the ten price columns differ just in grade
        // and header. A new grade needs one more pair in kGradePriceColumns and no change here.
        std::vector<SheetColumn<CarPreparingTypeGLD>> columns = {
            RequiredIntCol("ID", &CarPreparingTypeGLD::CarOpeType)};
        // Both names point to string literals, so the copies captured below remain valid after the
        // loop ends. Capturing structured bindings in a lambda is standard from C++20 on.
        for (const auto& [grade, header] : kGradePriceColumns) {
            columns.push_back(
                Col<CarPreparingTypeGLD>(header, [grade, header](CarPreparingTypeGLD& r, const SheetCell& c) {
                    float price = 0;
                    // The price is stored after a successful parse and not before, so an
                    // unreadable cell cannot enter the dictionary as a price of 0. The header is
                    // passed along to identify the column that failed.
                    if (!engine::TryParseFloat(c.Text(), price)) return RequiredFailed(c, header);
                    r.CarLevelPirceDic.set(grade, price);
                    return true;
                }));
        }
        LoadSheet<CarPreparingTypeGLD>(
            "整备内容配置表", {"ID", 1, "0"}, columns,
            [this](std::shared_ptr<CarPreparingTypeGLD> row, int, const std::string&) {
                AllCarPreparingTypeGLDDic.set(row->CarOpeType, row);
            });
    }

    AllCarMarketGLDDic.clear();
    LoadSheet<CarMarketGLD>("车市解锁", {"车市id"},
                            {
                                RequiredIntCol("车市id", &CarMarketGLD::ID),
                                ListCol("车辆级别", &CarMarketGLD::carLevels),
                                RequiredIntCol("消耗现金", &CarMarketGLD::LockMoney),
                                RequiredIntCol("解锁知名度", &CarMarketGLD::LockPopularityLevel),
                                TextCol("车市名称", &CarMarketGLD::MarketName),
                            },
                            [this](std::shared_ptr<CarMarketGLD> row, int, const std::string&) {
                                AllCarMarketGLDDic.set(row->ID, row);
                            });

    // Both containers receive the same rows below, so they are cleared together; clearing one
    // alone would leave them describing different loads.
    AllCarPopularityLevelGLDList.clear();
    AllPopularityLvDic.clear();
    {
        // The group selects the sheet at load time: group 2 reads 知名度等级C, group 1 reads 知名度等级B,
        // and any other value, such as 0 while the switch is off, reads 知名度等级. A group changed
        // later has no effect on these tables until this method runs again.
        const int group = ABTestGroup();
        const char* suffix = group == 2 ? "C" : group == 1 ? "B" : "";
        engine::LogError(engine::Format("KestraSDK set gld {0}  {1}", group, suffix));
        LoadSheet<CarPopularityLevelGLD>(
            std::string(kLevelSheet) + suffix, {"展示等级文字"},
            {
                RequiredIntCol("展示等级文字", &CarPopularityLevelGLD::Level),
                RequiredIntCol("知名度数", &CarPopularityLevelGLD::CarPopularity),
                IntCol("升级所需经验", &CarPopularityLevelGLD::Delta),
                IntCol("升级现金奖励", &CarPopularityLevelGLD::RewardCoin),
                IntCol("门票均价", &CarPopularityLevelGLD::MoreGold),
                TextCol("解锁改装件", &CarPopularityLevelGLD::RefitType),
                IntCol("解锁车库车位个数", &CarPopularityLevelGLD::BarnPort),
                IntCol("解锁卖车车位个数", &CarPopularityLevelGLD::SellPort),
                IntCol("解锁展出车位", &CarPopularityLevelGLD::RefitPort),
                IntCol("报废率", &CarPopularityLevelGLD::BrokenRate),
                IntCol("单改装件经验", &CarPopularityLevelGLD::RewardExp),
                IntCol("悬挂调整价格", &CarPopularityLevelGLD::SuspensionCost),
                IntCol("循环订单经验", &CarPopularityLevelGLD::DialogExp),
                IntCol("大佬送钱", &CarPopularityLevelGLD::GiveCash),
                IntCol("行情奖钱", &CarPopularityLevelGLD::PriceOffCash),
                IntCol("行情经验", &CarPopularityLevelGLD::PriceOffExp),
                IntCol("租车事件最短分钟", &CarPopularityLevelGLD::RentTimeMin),
                IntCol("租车事件最长分钟", &CarPopularityLevelGLD::RentTimeMax),
                RentReward("租车奖励现金", JubKeys::GoldKey),
                RentReward("租车奖励高级货币", JubKeys::GemKey),
                RentReward("租车奖励知名度", JubKeys::PopKey),
                // The combination ids run from this column rightwards up to the first empty cell.
                Col<CarPopularityLevelGLD>(kOpeListStart,
                                           [](CarPopularityLevelGLD& r, const SheetCell& c) {
                                               // A negative index means there is no such column to
                                               // start from. Leaving here keeps it from being cast
                                               // to size_t, where it would become a huge number;
                                               // OpeList then stays empty.
                                               if (c.col < 0) {
                                                   (void)c.Text();
                                                   return true;
                                               }
                                               const CsvRow& cells = c.gld.All[static_cast<size_t>(c.row)];
                                               // Takes cells until the first empty one or the end
                                               // of the row. With "3", "5", "", "8" from the start
                                               // column, OpeList becomes 3, 5 and the 8 is not
                                               // read. A column with other content placed directly
                                               // after the run would be taken as further ids, so
                                               // leave an empty column between them.
                                               for (size_t i = static_cast<size_t>(c.col);
                                                    i < cells.size() && !cells[i].empty(); ++i)
                                                   r.OpeList.push_back(cells[i]);
                                               return true;
                                           }),
            },
            [this](std::shared_ptr<CarPopularityLevelGLD> row, int, const std::string&) {
                // The list and the dictionary share one object per row, so a change made through
                // either is seen through both. The list keeps the loading order, while the
                // dictionary finds a row by its level.
                AllCarPopularityLevelGLDList.push_back(row);
                AllPopularityLvDic.set(row->Level, row);
            });
    }

    AllCarOrderTERMSDic.clear();
    LoadSheet<CarOrderTERMS>(
        "订单条件", {"车辆维度"},
        {
            Col<CarOrderTERMS>(
                "车辆维度",
                [](CarOrderTERMS& r, const SheetCell& c) {
                    // The result is 0 or 1, with 0 for unknown text, and it is also the dictionary
                    // key below. The table therefore holds at most two entries, however many rows
                    // the sheet has.
                    r.dimension = MapName<int>(c.Text(), {{"普通维度", 0}, {"特殊维度", 1}}, 0);
                    return true;
                }),
            Col<CarOrderTERMS>("维度类型",
                               [](CarOrderTERMS& r, const SheetCell& c) {
                                   // One cell can name several kinds. They are appended in cell
                                   // order and repeats are not removed, so a kind listed twice
                                   // appears twice.
                                   for (const auto& item : SplitList(c.Text()))
                                       r.carOrderTERMSTypes.push_back(TermsType(item));
                                   return true;
                               }),
        },
        [this](std::shared_ptr<CarOrderTERMS> row, int, const std::string&) {
            AllCarOrderTERMSDic.set(row->dimension, row);
        });

    AllCarOrderTERMStarLevelSDic.clear();
    LoadSheet<CarOrderTERMSStarLevel>(
        "订单星级配置表", {"订单星级"},
        {
            RequiredIntCol("订单星级", &CarOrderTERMSStarLevel::StarLevel),
            Col<CarOrderTERMSStarLevel>("车辆类别",
                                        [](CarOrderTERMSStarLevel& r, const SheetCell& c) {
                                            // The exact text 等级 gives CarLevel. Everything else,
                                            // an empty cell included, gives Car.
                                            r.type =
                                                c.Text() == "等级" ? CarTERMSTyp::CarLevel : CarTERMSTyp::Car;
                                            return true;
                                        }),
            IntCol("车辆类别比重", &CarOrderTERMSStarLevel::typePCT),
            IntCol("知名度经验", &CarOrderTERMSStarLevel::PopularityCount),
            IntCol("高级货币", &CarOrderTERMSStarLevel::GemCount),
            IntCol("零件宝箱", &CarOrderTERMSStarLevel::RefitBoxCount),
            IntCol("车辆宝箱", &CarOrderTERMSStarLevel::CarBoxCount),
            IntCol("普通维度需求数量", &CarOrderTERMSStarLevel::TERMSCount1),
            IntCol("普通维度比中", &CarOrderTERMSStarLevel::TERMSCount1PCT),
            IntCol("特殊维度需求数量", &CarOrderTERMSStarLevel::TERMSCount2),
            IntCol("特殊维度比重", &CarOrderTERMSStarLevel::TERMSCount2PCT),
        },
        [this](std::shared_ptr<CarOrderTERMSStarLevel> row, int, const std::string&) {
            // Gathers the four reward counts, already filled by the columns above, into one
            // dictionary by reward kind.
            const std::pair<CarOrderRewardType, int> rewards[] = {
                {CarOrderRewardType::Poplarity, row->PopularityCount},
                {CarOrderRewardType::Gem, row->GemCount},
                {CarOrderRewardType::CarBox, row->CarBoxCount},
                {CarOrderRewardType::RefitBox, row->RefitBoxCount},
            };
            // Zero and negative counts are left out. With popularity 20, gems 0, car boxes 1 and
            // part boxes 0, the dictionary holds Poplarity 20 and CarBox 1. Code reading it must
            // expect that a kind may have no entry.
            for (const auto& [type, count] : rewards)
                if (count > 0) row->CarOrderRewardType.set(type, count);
            AllCarOrderTERMStarLevelSDic.set(row->StarLevel, row);
        });

    // This table is fixed in code and not read from a sheet. It lists the condition kinds for
    // slots 0 to 3: slots 0 and 3 offer two kinds, slots 1 and 2 one each. Slot 0 holds the two
    // kinds the star sheet can give, and the other slots hold the four that TermsType can return,
    // so a new kind needs a place here as well.
    AllCarTetmsSlot.clear();
    AllCarTetmsSlot.set(0, {CarTERMSTyp::Car, CarTERMSTyp::CarLevel});
    AllCarTetmsSlot.set(1, {CarTERMSTyp::Color});
    AllCarTetmsSlot.set(2, {CarTERMSTyp::Property});
    AllCarTetmsSlot.set(3, {CarTERMSTyp::Score, CarTERMSTyp::Refit});
}
