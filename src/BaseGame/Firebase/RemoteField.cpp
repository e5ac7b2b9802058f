/*
 * Moves numbers between remote values and the typed fields of a configuration: Assign converts
 * first and then applies the limit, and Value goes the other way.
 */
#include "BaseGame/Firebase/RemoteField.h"

#include "BaseGame/Common/Numbers.h"

namespace YmoGames::inline Models {

namespace {

template<typename T>
std::optional<T> Convert(double remote)
{
    // Only 1 after cutting means true: 1.9 does, 2 does not.
    if constexpr (std::same_as<T, bool>)
        return ToRemoteInteger(remote) == 1;
    else if constexpr (std::same_as<T, int32_t>)
        return ToRemoteInteger(remote);
    else
        return std::abs(remote) <= std::numeric_limits<float>::max() ? std::optional(static_cast<float>(remote))
                                                                     : std::nullopt;
}

}

bool RemoteField::Assign(double remote) const
{
    const auto assign = [&]<typename T>(T* target) {
        const std::optional<T> value = Convert<T>(remote);
        // The limit judges the converted value: 0.5 for a Positive int32_t becomes 0 and is
        // refused. NaN and infinity never reach a float field.
        const bool isAllowed =
            value && (limit == Limit::Any || *value > T() || (limit == Limit::NotNegative && *value == T()));
        if (isAllowed)
            *target = *value;
        return isAllowed;
    };
    return std::visit(assign, field);
}

double RemoteField::Value() const
{
    return std::visit([](const auto* target) { return static_cast<double>(*target); }, field);
}

int32_t ToRemoteInteger(double number)
{
    return std::isinf(number) ? std::numeric_limits<int32_t>::min() : Mivora::SaturateReal<int32_t>(number);
}

}
