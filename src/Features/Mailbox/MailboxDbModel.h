#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// Which mails have been claimed, or read when they carry nothing, by the mails' index.
struct MailboxDbModel : SavedRecord<MailboxDbModel> {
    std::vector<bool> listMailVersionStatus;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"listMailVersionStatus", "mvs", &Self::listMailVersionStatus});
    }
};

using MailboxCloudModel = CloudModel<MailboxDbModel>;

}
