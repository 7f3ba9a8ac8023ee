// Developer aids: set a player up for a test or a look at a later part of the game. Each goes through the
// game's own setters, so bars, totals and stored values follow as they would in play.
#include <cstdint>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

bool OneNumber(const std::vector<std::string>& args, const char* usage, long long& value, std::string& error) {
    if (args.size() != 1 || args[0].empty() ||
        args[0].find_first_not_of("-0123456789") != std::string::npos) {
        error = std::string("usage: dev ") + usage;
        return false;
    }
    value = engine::ParseInt64(args[0]);
    return true;
}

// Sets a currency to an amount: through its bar when the main UI shows one (the bar animates and the
// totals count the change), else straight into the stored amount.
CommandFn SetCurrency(const char* name, const char* usage) {
    return [name, usage](Session& s, const std::vector<std::string>& args, std::string& error) {
        long long value = 0;
        if (!OneNumber(args, usage, value, error)) return false;
        if (value < 0) {
            error = std::string(name) + " cannot be negative";
            return false;
        }
        const float delta = static_cast<float>(value) - JubKeys::GetCurrency(name);
        if (!JubCurrencyBarControl::GetCurrencyBar(name) || !JubCurrencyBarControl::AddCurrency(name, delta))
            JubKeys::SetCurrency(name, static_cast<float>(value));
        s.Frames(1);
        return true;
    };
}

}  // namespace

void InstallDevHooks() {
    Hooks::AddDevCommand("step",
                         "step N  -- set the tutorial step (the first scene is chosen at boot; the next scene "
                         "entered plays the step)",
                         [](Session& s, const std::vector<std::string>& args, std::string& error) {
                             long long value = 0;
                             if (!OneNumber(args, "step N", value, error)) return false;
                             GameData::CurFtueStep.Set(static_cast<int>(value));
                             s.Frames(1);
                             return true;
                         });
    Hooks::AddDevCommand("gold", "gold N  -- set the gold", SetCurrency("Gold", "gold N"));
    Hooks::AddDevCommand("gem", "gem N  -- set the gems", SetCurrency("Gem", "gem N"));
    Hooks::AddDevCommand("popularity", "popularity N  -- set the popularity",
                         SetCurrency("Popularity", "popularity N"));
    Hooks::AddDevCommand("seed", "seed N  -- reseed the game's random numbers",
                         [](Session&, const std::vector<std::string>& args, std::string& error) {
                             long long value = 0;
                             if (!OneNumber(args, "seed N", value, error)) return false;
                             engine::Random::Seed(static_cast<std::uint64_t>(value));
                             return true;
                         });
}

}  // namespace brevalto::app
