/*
 * Builds the store keys for currency amounts, reads and writes them, and turns large amounts into
 * short text with a unit and back. GetCurrency and SetCurrency take their key from GetCurrencyKey,
 * where ChapterOf decides between one amount for the whole game and one per level. CompactNumber
 * formats an amount as digits and hands them to GetEnStringStr, which places the point and adds
 * the unit.
 */
#include "game/frame/framework/JubKeys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GameLocalization.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/state/GameData.h"

// Entry i stands for 1000 to the power i + 1, so the order carries the value: K, M and B, the
// remaining single letters with A last, then AA to AZ.
const std::string JubKeys::EnNumArray[52] = {
    "K",  "M",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "L",  "N",
    "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "A",
    "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK", "AL", "AM",
    "AN", "AO", "AP", "AQ", "AR", "AS", "AT", "AU", "AV", "AW", "AX", "AY", "AZ",
};

// Each entry is 10,000 times the one before, starting at 10,000, which is why CompactNumber groups
// by four digits for this table.
const std::string JubKeys::CnNumArray[6] = {"万", "亿", "万亿", "亿亿", "万亿亿", "亿亿亿"};

namespace {

constexpr const char* kCurrencyAmountKey = "ComCurrencyAm_{0}_{1}";

struct CurrencyIcon {
    const char* currency;
    const char* path;
};
constexpr CurrencyIcon kIcons[] = {
    {JubKeys::GoldKey, "Icons/icon_dollar{0}"},
    {JubKeys::GemKey, "Icons/ico_parts{0}"},
    {JubKeys::PopKey, "Icons/ico_fame{0}"},
    {JubKeys::BoxKey, "Icons/ico_box_daily{0}"},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The bytes of the first character of a UTF-8 text.
std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) return text;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    // The lead byte gives the length: 万 starts with 0xE4, so 3 bytes are taken. The min below
    // guards a text cut short.
    const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, std::min(len, text.size()));
}

bool ChineseUnits() {
    return GameLocalization::gameLanguage == GameLanguage::ChineseSimplified;
}

// The localised name of the open dialog's car: the message's own car, else its car type. A type
// without a text shows its name key, as the localisation does for any missing text.
std::string DialogCarName() {
    const auto& message = ComDialogPopup::CurMessage;
    if (!message) return "";
    const std::string type = message->SelfCar ? message->SelfCar->Type : message->CarType;
    return GameLocalization::Get(CarConfiguration::NameKeyFor(type));
}

}  // namespace

std::span<const std::string> JubKeys::NumUnit() {
    if (ChineseUnits()) return CnNumArray;
    return EnNumArray;
}

// Gold, gem and popularity use chapter 1 at any level, so they carry over; another name gets an
// amount per level. At level 3 the keys are ComCurrencyAm_Gold_1 and ComCurrencyAm_Box_3.
int JubKeys::ChapterOf(std::string_view pName) {
    if (pName == GoldKey || pName == GemKey || pName == PopKey) return 1;
    return GameData::CurLevel.Get();
}

std::string JubKeys::GetCurrencyKey(std::string_view pName) {
    return GetCurrencyKey(pName, ChapterOf(pName));
}

std::string JubKeys::GetCurrencyKey(std::string_view pName, int pChapter) {
    return engine::Format(kCurrencyAmountKey, pName, pChapter);
}

float JubKeys::GetCurrency(std::string_view pName) {
    return engine::Prefs::GetFloat(GetCurrencyKey(pName), 0);
}

void JubKeys::SetCurrency(std::string_view pName, float pAmount) {
    // std::clamp would let NaN through, since its comparisons are false for NaN; infinity is cut
    // to the largest float.
    if (std::isnan(pAmount)) pAmount = 0;
    engine::Prefs::SetFloat(GetCurrencyKey(pName),
                            std::clamp(pAmount, 0.0f, std::numeric_limits<float>::max()));
}

std::string JubKeys::GetAllEarnCurrencyKey(std::string_view pCurrencyName) {
    return engine::Format("AllEarn_{0}_{1}", pCurrencyName, ChapterOf(pCurrencyName));
}

std::string JubKeys::GetAllCostCurrencyKey(std::string_view pCurrencyName) {
    return engine::Format("AllCost_{0}_{1}", pCurrencyName, ChapterOf(pCurrencyName));
}

std::string JubKeys::GetCurrencyIcon(std::string_view pName, std::string_view pPostFix) {
    const std::string suffix = pPostFix.empty() ? std::string() : "_" + std::string(pPostFix);
    for (const auto& icon : kIcons)
        if (pName == icon.currency) return engine::Format(icon.path, suffix);
    return std::string(pName);
}

std::string JubKeys::GetNotEnoughKey(std::string_view pCurrency) {
    return Lower(engine::Format("txt_tip_notenough_{0}", pCurrency));
}

// ---------------------------------------------------------------------------------------------------------
// Compact numbers

std::string JubKeys::GetStringStr(double pNum) {
    return CompactNumber(pNum, ChineseUnits());
}

std::string JubKeys::CompactNumber(double pNum, bool chineseUnits) {
    // Negative amounts also leave here, so a minus sign does not reach the digit counting below.
    if (pNum < 1000) return engine::Format("{0:F0}", pNum);
    if (pNum < 10000) return engine::Format("{0:N0}", pNum);
    const std::span<const std::string> units =
        chineseUnits ? std::span<const std::string>(CnNumArray) : std::span<const std::string>(EnNumArray);
    std::string text = GetEnStringStr(engine::Format("{0:F0}", pNum), chineseUnits ? 4 : 3, 2, 5, units);
    // Whole values lose their empty decimals: 12000 becomes 12.00K, then 12K, while 12500 stays
    // 12.50K.
    for (size_t at = text.find(".00"); at != std::string::npos; at = text.find(".00", at)) text.erase(at, 3);
    return text;
}

std::string JubKeys::GetEnStringStr(std::string_view pNum, int pFirst, int pLast, int pMax) {
    return GetEnStringStr(pNum, pFirst, pLast, pMax, NumUnit());
}

// Cuts the digits without rounding. With pFirst 3, pLast 2 and pMax 5, 12345 has a = 4 / 3 = 1 and
// head = 2, keeps 4 digits and gives 12.34K. pNum must be bare digits, because its length decides
// the unit.
std::string JubKeys::GetEnStringStr(std::string_view pNum, int pFirst, int pLast, int pMax,
                                    std::span<const std::string> units) {
    const int length = static_cast<int>(pNum.size());
    if (pFirst <= 0 || units.empty()) return std::string(pNum);
    const int a = (length - 1) / pFirst;
    if (a < 1) return std::string(pNum);
    int head = length % pFirst;
    // A full leading group has remainder 0: 123456 needs head 3 to give 123.45K.
    if (head == 0) head = pFirst;
    // pMax limits the digits in all: in groups of four, 12345678 has head 4 and keeps 5, giving
    // 1234.5万.
    const int keep = std::clamp(head + pLast, 0, std::min(length, pMax));
    std::string text(pNum.substr(0, static_cast<size_t>(keep)));
    // The cut keeps whole digits only; the point goes after the head.
    if (head <= keep) text.insert(static_cast<size_t>(head), ".");
    const size_t unit = std::min(static_cast<size_t>(a - 1), units.size() - 1);
    return text + units[unit];
}

// Takes text already grouped by commas and keeps the first two groups: 12,345,678 has 3 groups, so
// unit 0, and gives 12,345K with the letter table. Text under 8 characters, such as 999,999, is
// returned unchanged.
std::string JubKeys::GetStringStr(std::string_view pNum, int /*pFirst*/) {
    if (pNum.size() < 8) return std::string(pNum);
    const size_t comma = pNum.find(',');
    if (comma == std::string_view::npos) return std::string(pNum);
    const int groups = static_cast<int>(std::count(pNum.begin(), pNum.end(), ',')) + 1;
    const auto units = NumUnit();
    const int unit = std::clamp(groups - 3, 0, static_cast<int>(units.size()) - 1);
    return std::string(pNum.substr(0, std::min(pNum.size(), comma + 4))) + units[static_cast<size_t>(unit)];
}

float JubKeys::GetValueFromStr(std::string_view pTxt) {
    const std::string text = Lower(pTxt);
    const auto units = NumUnit();
    for (size_t i = 0; i < units.size(); ++i) {
        const std::string unit = Lower(units[i]);
        if (text.find(unit) == std::string::npos) continue;
        const size_t cut = text.find(FirstCharacter(unit));
        float value = engine::ParseFloat(std::string_view(text).substr(0, cut));
        // Unit i means i + 1 factors of 1000: 1.5M matches at i = 1 and gives 1,500,000.
        for (size_t k = 0; k <= i; ++k) value *= 1000;
        return value;
    }
    return engine::ParseFloat(text);
}

std::string JubKeys::GetDialgTxtReplace(std::string_view pTxt) {
    std::string text(pTxt);
    const size_t first = text.find(CarNameTag);
    if (first == std::string::npos) return text;
    const std::string name = DialogCarName();
    const std::string tag = CarNameTag;
    // The search resumes after the inserted name, so a name that contained the tag could not cause
    // an endless loop.
    for (size_t at = first; at != std::string::npos; at = text.find(tag, at + name.size()))
        text.replace(at, tag.size(), name);
    return text;
}
