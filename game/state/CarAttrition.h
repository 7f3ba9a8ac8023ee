#pragma once
// A wear grade: a row of the sheet "性能损耗", and the copy of it a car carries in the save file.

#include <string>

#include "engine/core/Format.h"
#include "engine/json/Record.h"

class CarAttrition {
public:
    std::string DesKey() const { return engine::Format("txt_des_CarAttrition_attrition_{0}", attrition); }

    int attrition = 0;
    int weight = 0;
    int years = 0;
    int mileage = 0;
    // Set per car by the features that price it; not read from the sheet.
    std::string SellCarPriceRange;
    int CarPreparingNum = 0;
    int ReallyAttrition = 0;
    int DealRate = 0;
};

template <>
struct engine::json::Members<CarAttrition> {
    static constexpr auto list = std::make_tuple(
        Property("DesKey", &CarAttrition::DesKey), Member("attrition", &CarAttrition::attrition),
        Member("weight", &CarAttrition::weight), Member("years", &CarAttrition::years),
        Member("mileage", &CarAttrition::mileage),
        Member("SellCarPriceRange", &CarAttrition::SellCarPriceRange),
        Member("CarPreparingNum", &CarAttrition::CarPreparingNum),
        Member("ReallyAttrition", &CarAttrition::ReallyAttrition),
        Member("DealRate", &CarAttrition::DealRate));
};
