#pragma once
// Stored currencies (floats in the key-value store), their earned and spent totals, icons, the compact
// display form of large amounts, and the shared names that features compare texts against.

#include <span>
#include <string>
#include <string_view>

class JubKeys {
public:
    static constexpr const char* comBgMusic = "_Sounds/BgMusic_001";
    static constexpr const char* comClickAudio = "_Sounds/click_001";
    static constexpr const char* AllCanvas = "AllCanvas";
    static constexpr const char* GoldKey = "Gold";
    static constexpr const char* GemKey = "Gem";
    static constexpr const char* PopKey = "Popularity";
    static constexpr const char* BoxKey = "Box";
    static constexpr const char* RefitKey = "RefitKey";
    static constexpr const char* CarKey = "Car";
    static constexpr const char* OutlookScore = "OutlookScore";
    static constexpr const char* AccelerationScore = "AccelerationScore";
    static constexpr const char* TopspeedScore = "TopspeedScore";
    static constexpr const char* ControlScore = "ControlScore";
    static constexpr const char* OverlandScore = "OverlandScore";
    static constexpr const char* RefitTabOutlook = "外观件";
    static constexpr const char* RefitTabProp = "性能件";
    static constexpr const char* Cost_Cash = "现金";
    static constexpr const char* Cost_Gem = "高级货币";
    static constexpr const char* Cost_Lottery = "抽奖";
    static constexpr const char* Role_Main = "character_main";
    static constexpr const char* DialogSelect_Auto = "自动跳转";
    static constexpr const char* DialogSelect_Btn = "按钮跳转";
    static constexpr const char* DialogSelect_Rv = "RV跳转";
    static constexpr const char* DialogSelect_Cost = "货币跳转";
    static constexpr const char* CarNameTag = "[车名替换]";
    static constexpr const char* CashTag = "[Cash替换]";
    static constexpr const char* StarTag = "[星级替换]";
    static constexpr const char* ExpTag = "[经验替换]";
    static constexpr const char* UiLayer_TopBar = "TopBar";
    static constexpr const char* UiLayer_TopCenter = "TopCenter";
    static constexpr const char* PathStart = "PathStart";

    // The scores car records sum and compare, in this order.
    static constexpr const char* CarScoreKeys[] = {AccelerationScore, TopspeedScore, ControlScore};
    // Dialog roles that stand for the current customer.
    static constexpr const char* Role_Customer[] = {"character_x", "character_x1"};
    static const std::string EnNumArray[52];
    static const std::string CnNumArray[6];
    // The units of the current game language.
    static std::span<const std::string> NumUnit();

    // The amount key; the one-argument form takes the chapter from the stored level.
    static std::string GetCurrencyKey(std::string_view pName);
    static std::string GetCurrencyKey(std::string_view pName, int pChapter);
    static float GetCurrency(std::string_view pName);
    // Writes the amount alone, kept within 0 and the largest float: no bar, total or event follows.
    static void SetCurrency(std::string_view pName, float pAmount);
    // Names of the pseudo-currencies that hold the totals; pass them to GetCurrency and SetCurrency.
    static std::string GetAllEarnCurrencyKey(std::string_view pCurrencyName);
    static std::string GetAllCostCurrencyKey(std::string_view pCurrencyName);
    static std::string GetCurrencyIcon(std::string_view pName, std::string_view pPostFix = "");
    static std::string GetNotEnoughKey(std::string_view pCurrency);

    // 999, 1,234, 12.34K / 1.23万 ...: the display form of an amount in the game language.
    static std::string GetStringStr(double pNum);
    // The same with the unit table chosen by the caller (simplified-Chinese units or letters).
    static std::string CompactNumber(double pNum, bool chineseUnits);
    static std::string GetEnStringStr(std::string_view pNum, int pFirst, int pLast, int pMax,
                                      std::span<const std::string> units);
    static std::string GetEnStringStr(std::string_view pNum, int pFirst, int pLast, int pMax);
    static std::string GetStringStr(std::string_view pNum, int pFirst);
    static float GetValueFromStr(std::string_view pTxt);

    // Replaces the car-name placeholder with the name of the car of the open dialog message.
    static std::string GetDialgTxtReplace(std::string_view pTxt);

private:
    static int ChapterOf(std::string_view pName);
};
