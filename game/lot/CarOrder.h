#pragma once
// One buyer order of the buyer-orders screen: a handle on the five order slots kept in the key-value
// store. Only the slot ID lives in the handle; every property reads the store on each access and writes
// it at once, so two handles of one ID are the same order.
//
//   CarOrder order(2);
//   if (order.State() == CarOrder::Open) order.SetTakeMoney(12000);

#include <string>
#include <utility>
#include <vector>

#include "game/state/SheetEnums.h"

class CarOrder {
public:
    static constexpr int Open = 0;
    static constexpr int Closed = -1;

    // The order's terms: term member name ("Car", "Color" ...) to its value text, in the order they were set.
    using Terms = std::vector<std::pair<std::string, std::string>>;

    explicit CarOrder(int id) : ID(id) {}

    int ID = 0;

    int TakeMoney() const;
    void SetTakeMoney(int value) const;
    // An id of the buyer table ("买车人物对话").
    int userId() const;
    void SetuserId(int value) const;
    // Whether the buyer wants a grade (`CarLevel`) or one car type (`Car`).
    CarTERMSTyp CarType() const;
    void SetCarType(CarTERMSTyp value) const;
    // The grade name or the car type id the buyer wants.
    std::string CarTypeID() const;
    void SetCarTypeID(const std::string& value) const;
    // Open 0, Closed -1 (refused, given up or dealt: the slot waits for a new buyer).
    int State() const;
    void SetState(int value) const;
    int OrderStarLevel() const;
    void SetOrderStarLevel(int value) const;
    // The terms as stored: one JSON object of strings. Reading logs the stored text.
    std::string carOrderTERMSTypes() const;
    void SetcarOrderTERMSTypes(const std::string& value) const;
    // The stored terms parsed, in their stored order; none for a text that is no JSON object of strings.
    Terms carOrderTERMSTypeIndexList() const;

    static std::string TermsToJson(const Terms& terms);
    static Terms TermsFromJson(const std::string& text);
    static const char* TermName(CarTERMSTyp type);
    // False for a name that is no term.
    static bool TermFromName(const std::string& name, CarTERMSTyp& out);
};
