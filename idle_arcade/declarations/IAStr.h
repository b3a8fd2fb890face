#pragma once

#include <string_view>

namespace OrvelSDK::Modules::IdleArcade {

// The module's fixed texts: state, pop-up and window ids, a placement name and resource types. A
// value is exactly what is compared, shown or sent.
struct IAStr {
    static constexpr std::string_view MiniGame = "MiniGame";
    static constexpr std::string_view NoMoney = "NoMoney";
    static constexpr std::string_view Max = "Max";
    static constexpr std::string_view Enough = "Enough";
    static constexpr std::string_view RvGet = "RvGet";
    static constexpr std::string_view MoneySuitcase = "MoneySuitcase";
    static constexpr std::string_view EarnAmount = "EarnAmount";
    static constexpr std::string_view WaitToPay = "WaitToPay";
    static constexpr std::string_view Emoji = "Emoji";
    static constexpr std::string_view Res_GraduallyPaying = "GraduallyPaying";
    static constexpr std::string_view Res_MoneyStorage = "MoneyStorage";
    static constexpr std::string_view Res_RoomOpeningSpot = "RoomOpeningSpot";
};

} // namespace OrvelSDK::Modules::IdleArcade
