/*
 * Checks the number formatting, the stored currency amounts and the name lookups. The formatting
 * and lookup tests call plain functions and need no harness; the storage test creates one and
 * reads some values back through Prefs, which pins the exact key and type in the store.
 */
#include "game/frame/framework/JubKeys.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"

namespace {

TEST(JubKeysTest, CompactNumbers) {
    struct Case {
        double amount;
        const char* letters;
        const char* chinese;
    };
    // Amounts below 10,000 stay whole, and larger ones are cut, not rounded: 12345 is 12.345
    // thousand and gives 12.34K. Letter units step by 1,000 and Chinese ones by 10,000, so
    // 12345678 is 12.34M but 1234.5万, where one decimal is left. A whole multiple such as 100000
    // drops its decimals, while 12300 keeps 12.30K. The negative amount gets neither a comma nor a
    // unit.
    const Case cases[] = {
        {999.4, "999", "999"},          {1234, "1,234", "1,234"},       {9999, "9,999", "9,999"},
        {10000, "10K", "1万"},          {12300, "12.30K", "1.23万"},    {12345, "12.34K", "1.23万"},
        {100000, "100K", "10万"},       {123456, "123.45K", "12.34万"}, {1000000, "1M", "100万"},
        {1234567, "1.23M", "123.45万"}, {10000000, "10M", "1000.0万"},  {12345678, "12.34M", "1234.5万"},
        {100000000, "100M", "1亿"},     {1000000000, "1B", "10亿"},     {2147483648.0, "2.14B", "21.47亿"},
        {-5000, "-5000", "-5000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JubKeys::CompactNumber(c.amount, false), c.letters) << c.amount;
        EXPECT_EQ(JubKeys::CompactNumber(c.amount, true), c.chinese) << c.amount;
    }
    // Past the last unit the last one stays.
    EXPECT_EQ(JubKeys::GetEnStringStr(std::string(40, '9'), 4, 2, 5, JubKeys::CnNumArray), "9999.9亿亿亿");
    EXPECT_EQ(JubKeys::GetStringStr(1234567.0), "1.23M");
}

TEST(JubKeysTest, CurrencyKeysAndClamping) {
    engine::testing::Harness app;
    EXPECT_EQ(JubKeys::GetCurrencyKey("Gold"), "ComCurrencyAm_Gold_1");
    EXPECT_EQ(JubKeys::GetCurrencyKey("Ticket"), "ComCurrencyAm_Ticket_1");
    EXPECT_EQ(JubKeys::GetCurrencyKey("Gem", 3), "ComCurrencyAm_Gem_3");
    // The totals are pseudo-currencies of their own, so their key carries the chapter twice.
    EXPECT_EQ(JubKeys::GetCurrencyKey(JubKeys::GetAllEarnCurrencyKey("Gold")),
              "ComCurrencyAm_AllEarn_Gold_1_1");
    // This is the bare pseudo-currency name; GetCurrencyKey adds the prefix and the second chapter
    // number.
    EXPECT_EQ(JubKeys::GetAllCostCurrencyKey("Popularity"), "AllCost_Popularity_1");

    EXPECT_EQ(JubKeys::GetCurrency("Gold"), 0);
    JubKeys::SetCurrency("Gold", 1500.5f);
    EXPECT_EQ(engine::Prefs::GetFloat("ComCurrencyAm_Gold_1"), 1500.5f);
    JubKeys::SetCurrency("Gold", -20);
    // A negative amount is stored as 0 and replaces the earlier 1500.5.
    EXPECT_EQ(JubKeys::GetCurrency("Gold"), 0);
    // Infinity is held at the largest finite float, while NaN, which no comparison could clamp,
    // becomes 0.
    JubKeys::SetCurrency("Gem", std::numeric_limits<float>::infinity());
    EXPECT_EQ(JubKeys::GetCurrency("Gem"), std::numeric_limits<float>::max());
    JubKeys::SetCurrency("Gem", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(JubKeys::GetCurrency("Gem"), 0);
}

TEST(JubKeysTest, IconsAndNames) {
    EXPECT_EQ(JubKeys::GetCurrencyIcon("Gold"), "Icons/icon_dollar");
    EXPECT_EQ(JubKeys::GetCurrencyIcon("Gem", "s"), "Icons/ico_parts_s");
    EXPECT_EQ(JubKeys::GetCurrencyIcon("Popularity", "XL"), "Icons/ico_fame_XL");
    EXPECT_EQ(JubKeys::GetCurrencyIcon("Box"), "Icons/ico_box_daily");
    // A name that is not a known currency comes back unchanged, so a full icon path can be passed
    // in.
    EXPECT_EQ(JubKeys::GetCurrencyIcon("Icons/custom"), "Icons/custom");
    EXPECT_EQ(JubKeys::GetNotEnoughKey("Gold"), "txt_tip_notenough_gold");
    EXPECT_EQ(JubKeys::GetDialgTxtReplace("没有占位符"), "没有占位符");
    // The suffix multiplies the number, in upper or lower case: 1.5K is 1.5 times 1,000 and 2m is
    // 2 times 1,000,000.
    EXPECT_EQ(JubKeys::GetValueFromStr("1.5K"), 1500);
    EXPECT_EQ(JubKeys::GetValueFromStr("2m"), 2000000);
    EXPECT_EQ(JubKeys::GetValueFromStr("250"), 250);
    EXPECT_EQ(JubKeys::GetStringStr("1,234", 0), "1,234");
    // Text that already has commas is shortened by whole groups: 789 is dropped for a K, while
    // 1,234 above is short enough to stay.
    EXPECT_EQ(JubKeys::GetStringStr("123,456,789", 0), "123,456K");
}

}  // namespace
