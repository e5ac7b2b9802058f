/*
 * Converts mails between the game's model and the remote shape with its one-letter keys. A remote
 * list replaces the old one completely, and a mail numbered outside the claimed flags is left out
 * on the way in, while writing filters nothing.
 */
#include "Features/Mailbox/MailboxCfModel.h"

namespace YmoGames::inline Models {

// The mail passes itself as the target, so a field that ToModel does not set keeps its present
// value.
void MailboxItemCfModel::FromJson(const MailboxItemRemoteModel& json)
{
    *this = json.ToModel(*this);
}

MailboxItemRemoteModel MailboxItemCfModel::ToJson() const
{
    MailboxItemRemoteModel json{.i = index,
                                .s = show,
                                .v = version,
                                .t = title,
                                .m = message,
                                .l = link,
                                .d = time,
                                .r = FromRewards(listRwItem)};
    return json;
}

MailboxItemCfModel MailboxItemRemoteModel::ToModel(MailboxItemCfModel target) const
{
    target.index = i;
    target.show = s;
    target.version = v;
    target.message = m;
    target.link = l;
    target.time = d;
    target.listRwItem = ToRewards(r);
    return target;
}

MailboxCfModel MailboxRemoteModel::ToModel() const
{
    MailboxCfModel model;
    model.FromJson(*this);
    return model;
}

MailboxRemoteModel MailboxRemoteModel::FromModel(const MailboxCfModel& model)
{
    return model.ToJson();
}

void MailboxCfModel::FromJson(const MailboxRemoteModel& json)
{
    listMailVersion.clear();
    for (const MailboxItemRemoteModel& mail : json.mv) {
        // With MostMails at 1000, index 999 passes while 1000 and -1 are dropped; the others keep
        // the order in which they came.
        if (IsNumbered(mail.i))
            listMailVersion.push_back(mail.ToModel());
    }
}

MailboxRemoteModel MailboxCfModel::ToJson() const
{
    MailboxRemoteModel json;
    for (const MailboxItemCfModel& mail : listMailVersion)
        json.mv.push_back(mail.ToJson());
    return json;
}

}
