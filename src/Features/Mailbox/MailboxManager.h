#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Features/Mailbox/MailboxCfModel.h"
#include "Features/Mailbox/MailboxDbModel.h"

namespace YmoGames::Mivora::inline Mailbox {

// Owns the mails that the game's operators send, and which of them the player has claimed.
class MailboxManager final : public FeatureManager<MailboxManager, MailboxDbModel> {
public:
    explicit MailboxManager(Object& object);

    MailboxCfModel configModel;
    // Some listed mail waits to be opened.
    bool notifyMailbox = false;

    void ResetData() override;
    void ReloadRemoteConfig();

    void UpdateNotifyMailbox();
    // A popup may hold a mail that the configuration has dropped meanwhile.
    bool IsClaimed(const MailboxItemCfModel& mail) const
    {
        const std::vector<bool>& flags = dataModel.listMailVersionStatus;
        return mail.index >= 0 && mail.index < std::ssize(flags) && flags[mail.index];
    }

    // Says whether the mail was claimed just now; a mail pays only once.
    bool ClaimMailbox(int32_t index);

    REGISTRY(Mailbox)

private:
    void Repair() override;
};

}
