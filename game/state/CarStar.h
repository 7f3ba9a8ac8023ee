#pragma once
// A condition grade: a row of the sheet "车况星级", and the copy of it a car carries in the save file.

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/state/OrderedDict.h"

class CarStar {
public:
    // Draw weight of this grade per car type id.
    OrderedDict<std::string, int> levelWeightDic;
    int Weight = 0;
    int Profit = 0;
    int Star = 0;
    std::vector<int> YearsRange;
    std::vector<int> KmRange;
    // Price percentage of this grade per chapter ("1" .. "15").
    OrderedDict<std::string, int> levelProfitDic;
    int Years = 0;
    int Km = 0;
};

template <>
struct engine::json::Members<CarStar> {
    static constexpr auto list = std::make_tuple(
        Member("levelWeightDic", &CarStar::levelWeightDic), Member("Weight", &CarStar::Weight),
        Member("Profit", &CarStar::Profit), Member("Star", &CarStar::Star),
        Member("YearsRange", &CarStar::YearsRange), Member("KmRange", &CarStar::KmRange),
        Member("levelProfitDic", &CarStar::levelProfitDic), Member("Years", &CarStar::Years),
        Member("Km", &CarStar::Km));
};
