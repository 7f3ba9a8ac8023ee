/*
 * Derives a car type's language keys from its id and mirrors its three scores into a dictionary,
 * so they can be read by name.
 */
#include "game/state/CarConfiguration.h"

#include "engine/core/Format.h"
#include "game/frame/framework/JubKeys.h"

std::string CarConfiguration::NameKeyFor(std::string_view type) {
    return engine::Format("txt_name_CarConfiguration_id_{0}", type);
}

std::string CarConfiguration::DesKey() const {
    return engine::Format("txt_name_CarConfiguration_des_{0}", Type);
}

// Copies the values, so it must run again after a score field changes.
void CarConfiguration::BuildPropertyDic() {
    CarPropertyTypeDic.clear();
    CarPropertyTypeDic.set(JubKeys::AccelerationScore, AccelerationScore);
    CarPropertyTypeDic.set(JubKeys::TopspeedScore, TopspeedScore);
    CarPropertyTypeDic.set(JubKeys::ControlScore, ControlScore);
}
