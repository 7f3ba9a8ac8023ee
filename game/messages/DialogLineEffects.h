#pragma once
// The scripted effects of a fixed set of chat lines, in one table keyed by line id: the blur cover, the
// car a picture line shows, the picture size, the reveal line, text placeholders, after-reveal effects,
// red-packet amounts, automatic choices, the player's choice, option labels and the gold check.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"

class CarData;
class ComDialogLineItem;
class MessageItem;

class DialogLineEffects {
public:
    // The line whose picture "S_Beatles_4_2" uncovers.
    static constexpr const char* BlurLine = "S_Beatles_4_1";
    static constexpr int GoldCheckPrice = 35000;

    struct RedPack {
        float amount = 0;
        bool saved = true;
        // The message car's purchase price becomes this when set.
        std::optional<int> purchasePrice;
    };

    struct Effect {
        bool blur = false;
        int tempCar = -1;
        float pictureBase = 0;
        bool revealOnly = false;
        std::function<std::string(std::string)> text;
        std::function<engine::Routine(ComDialogLineItem&)> afterReveal;
        std::function<RedPack()> redPack;
        // The option index the line takes by itself.
        std::function<size_t()> autoChoice;
        std::function<void()> choice;
        std::function<std::string(std::string)> label;
        bool goldCheck = false;
    };

    // The effect of a line id, or null for a line that behaves as its type says.
    static const Effect* Find(const std::string& pId);

    static bool ShowsBlur(const std::string& pId);
    static std::shared_ptr<CarData> PictureCar(const std::string& pId, const MessageItem& pMessage);
    static float PictureBase(const std::string& pId);
    static bool IsRevealLine(const std::string& pId);
    static std::string ApplyText(const std::string& pId, std::string pText);
    static RedPack RedPackAmount(const std::string& pId);
    static std::optional<size_t> AutoChoice(const std::string& pId);
    static void ApplyChoice(const std::string& pTarget);
    static std::string ApplyLabel(const std::string& pTarget, std::string pLabel);
    // True (and the top-up offer opened) when the player lacks the gold the option asks for.
    static bool BlockedByGold(const std::string& pTarget);

    // The values the table works with, for the message of the running chat.
    static float TypePrice();
    static float CarPrice();
    // What a sell order offers, shows in its red packet and pays: the car's own price times 1.2 (the
    // type's price when the order has no car), a whole number.
    static int64_t SellOrderPay();
    // Whether a random-text variant (by its tag) may be picked for a line: a refit chat asks only for a
    // part the car's refit screen offers.
    static bool AllowsVariant(const std::string& pLineId, const std::string& pTag);
    static float RepairPrice();
    static float RefitCash();
    static std::string AmountText(double pAmount);
};
