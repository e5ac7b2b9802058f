/*
 * Holds the list of mails and a claimed flag for each index, and derives notifyMailbox from the
 * two. The shipped list is checked strictly at construction, while a remote one is filtered as it
 * is read. Once a remote list has been read, the record is repaired before the listeners are
 * called.
 */
#include "Features/Mailbox/MailboxManager.h"

#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Mailbox {

MailboxManager::MailboxManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<MailboxCfModel>(GetRuntime().assets, "mailbox"))
{
    for (const MailboxItemCfModel& mail : configModel.listMailVersion) {
        // One bad index in the shipped file stops construction, whereas a bad remote mail is
        // merely left out.
        if (!MailboxCfModel::IsNumbered(mail.index))
            throw Error("config/mailbox.json numbers a mail {}", mail.index);
    }
    // Set to run ahead of the listeners, so that they read a notifyMailbox that already fits the
    // change.
    _callbackMailbox.beforeInvoke = [this] { UpdateNotifyMailbox(); };
}

void MailboxManager::ResetData()
{
    dataModel.listMailVersionStatus.assign(SlotsFor(configModel.listMailVersion), false);
    Commit(_callbackMailbox);
}

void MailboxManager::ReloadRemoteConfig()
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    if (firebase.GetRemoteConfigString(RemoteConfigKey::mailbox_config).empty())
        return;
    firebase.ReadRemoteText(RemoteConfigKey::mailbox_config, [this](const Json& json) {
        // JSON that does not fit the model leaves configModel as it was, and the false returned
        // below reports that.
        const auto remote = ReadJson<MailboxRemoteModel>(json);
        if (remote)
            configModel.FromJson(*remote);
        return remote.has_value();
    });
    RepairData();
    InvokeCallbackMailbox();
}

void MailboxManager::UpdateNotifyMailbox()
{
    notifyMailbox = std::ranges::any_of(configModel.listMailVersion,
                                        [this](const auto& mail) { return mail.show && !IsClaimed(mail); });
}

bool MailboxManager::ClaimMailbox(int32_t index)
{
    std::vector<bool>& flags = dataModel.listMailVersionStatus;
    // Each refusal comes before the write, so nothing is committed for it. With 3 flags, index 3
    // is refused, and so is index 1 once its flag is set.
    if (index < 0 || index >= std::ssize(flags) || flags[index])
        return false;
    flags[index] = true;
    Commit(_callbackMailbox);
    return true;
}

// Flags are kept for mails that are gone, so that a mail sent again is not claimed twice.
void MailboxManager::Repair()
{
    RepairFlags(dataModel.listMailVersionStatus, SlotsFor(configModel.listMailVersion));
    UpdateNotifyMailbox();
}

}
