/*
 * Maps the properties of a buyer order to entries in the preferences store, each under a key made
 * from the property's format and the slot ID. The setters are const because they change the store
 * and not the handle. The order's terms are kept as one JSON text, which the static helpers
 * convert to and from a list of pairs, and a small table links term types to their names.
 */
#include "game/lot/CarOrder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace {

// These texts name saved data, so changing one cuts existing saves off from their values. For ID 2
// this one becomes "CarOrderBuyerTakeMoneyKey_2".
constexpr const char* kTakeMoneyKey = "CarOrderBuyerTakeMoneyKey_{0}";
constexpr const char* kUserIdKey = "CarOrderBuyerIdKey_{0}";
constexpr const char* kCarTypeKey = "SellCarBuyerCarTypeKey_{0}";
constexpr const char* kCarTypeIdKey = "SellCarBuyerCarTypeIDKey_{0}";
constexpr const char* kStateKey = "SellCarBuyerStateKey_{0}";
// These two keys have no underscore before the ID.
constexpr const char* kStarLevelKey = "SellCarBuyerOrderStarLevelKey{0}";
constexpr const char* kTermsKey = "carOrderTERMSTypeIndexList{0}";

constexpr int kDefaultUserId = 1;

struct TermNameRow {
    CarTERMSTyp type;
    const char* name;
};
// One table serves both TermName and TermFromName, so a new term needs a single row here to work
// in both directions.
constexpr TermNameRow kTermNames[] = {{CarTERMSTyp::CarLevel, "CarLevel"}, {CarTERMSTyp::Car, "Car"},
                                      {CarTERMSTyp::Color, "Color"},       {CarTERMSTyp::Property, "Property"},
                                      {CarTERMSTyp::Score, "Score"},       {CarTERMSTyp::Refit, "Refit"}};

std::string Key(const char* format, int id) { return engine::Format(format, id); }

}  // namespace

int CarOrder::TakeMoney() const { return engine::Prefs::GetInt(Key(kTakeMoneyKey, ID), 0); }
void CarOrder::SetTakeMoney(int value) const { engine::Prefs::SetInt(Key(kTakeMoneyKey, ID), value); }

int CarOrder::userId() const { return engine::Prefs::GetInt(Key(kUserIdKey, ID), kDefaultUserId); }
void CarOrder::SetuserId(int value) const { engine::Prefs::SetInt(Key(kUserIdKey, ID), value); }

CarTERMSTyp CarOrder::CarType() const {
    // The enum is stored as its number, so renumbering CarTERMSTyp would change the meaning of
    // saved orders. A slot never written reads as Car.
    return static_cast<CarTERMSTyp>(engine::Prefs::GetInt(Key(kCarTypeKey, ID), static_cast<int>(CarTERMSTyp::Car)));
}
void CarOrder::SetCarType(CarTERMSTyp value) const {
    engine::Prefs::SetInt(Key(kCarTypeKey, ID), static_cast<int>(value));
}

std::string CarOrder::CarTypeID() const { return engine::Prefs::GetString(Key(kCarTypeIdKey, ID), ""); }
void CarOrder::SetCarTypeID(const std::string& value) const { engine::Prefs::SetString(Key(kCarTypeIdKey, ID), value); }

// A slot never written reads as Open, not Closed.
int CarOrder::State() const { return engine::Prefs::GetInt(Key(kStateKey, ID), Open); }
void CarOrder::SetState(int value) const { engine::Prefs::SetInt(Key(kStateKey, ID), value); }

int CarOrder::OrderStarLevel() const { return engine::Prefs::GetInt(Key(kStarLevelKey, ID), 0); }
void CarOrder::SetOrderStarLevel(int value) const { engine::Prefs::SetInt(Key(kStarLevelKey, ID), value); }

std::string CarOrder::carOrderTERMSTypes() const {
    std::string text = engine::Prefs::GetString(Key(kTermsKey, ID), "");
    engine::LogError(text);
    return text;
}
void CarOrder::SetcarOrderTERMSTypes(const std::string& value) const {
    engine::Prefs::SetString(Key(kTermsKey, ID), value);
}

// Parsed anew on each call. Changes to the returned list reach the store only through TermsToJson
// and SetcarOrderTERMSTypes.
CarOrder::Terms CarOrder::carOrderTERMSTypeIndexList() const { return TermsFromJson(carOrderTERMSTypes()); }

std::string CarOrder::TermsToJson(const Terms& terms) {
    // The ordered type keeps insertion order, where plain nlohmann::json would sort the names. A
    // repeated name keeps its first place and takes the last value; an empty list gives "{}".
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : terms) object[name] = value;
    return object.dump();
}

CarOrder::Terms CarOrder::TermsFromJson(const std::string& text) {
    Terms terms;
    if (text.empty()) return terms;
    // The false turns exceptions off: broken text yields a discarded value, which is no object and
    // so ends in the branch below, as an array or a bare number does.
    const auto object = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!object.is_object()) {
        engine::LogError("CarOrder -> carOrderTERMSTypeIndexList: 订单条件不是JSON对象 " + text);
        return terms;
    }
    for (const auto& [name, value] : object.items())
        terms.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    return terms;
}

const char* CarOrder::TermName(CarTERMSTyp type) {
    for (const auto& row : kTermNames)
        if (row.type == type) return row.name;
    return "";
}

// The match is exact and case-sensitive, and out keeps its old value when the result is false.
bool CarOrder::TermFromName(const std::string& name, CarTERMSTyp& out) {
    for (const auto& row : kTermNames)
        if (name == row.name) {
            out = row.type;
            return true;
        }
    return false;
}
