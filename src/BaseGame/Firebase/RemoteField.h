#pragma once

#include "BaseGame/Firebase/RemoteConfigKey.h"

#include <variant>

namespace YmoGames::inline Models {

// A field of a configuration that a remote number may overwrite. A configuration lists these once, and its in-app
// defaults, the exported template and the reading of remote values all follow that list.
struct RemoteField {
    // A remote value outside the limit leaves the field as it was.
    enum class Limit { Any, NotNegative, Positive };

    // Sets the field by the rule of its type. Says whether the value was within the limit.
    bool Assign(double remote) const;
    double Value() const;

    Mivora::RemoteConfigKey key;
    std::variant<int32_t*, bool*, float*> field;
    Limit limit = Limit::Any;
};

using RemoteFields = std::vector<RemoteField>;

// The rule for whole numbers: cut towards zero and stopped at the ends, except that infinity is the lowest number.
int32_t ToRemoteInteger(double number);

}
