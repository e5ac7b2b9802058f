#pragma once

#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::inline Models {

struct MailboxItemRemoteModel;

// One mail of the mailbox. Its title, message and link travel with it, but the popups show their own.
struct MailboxItemCfModel {
    // The mail's claimed flag in the saved record.
    int32_t index = 0;
    bool show = true;
    // Placed in the title.
    std::string version;
    std::string title;
    std::string message;
    std::string link;
    // The date, shown as it is written.
    std::string time;
    // Empty for a mail that only tells something.
    RewardList listRwItem;

    bool HasReward() const { return !listRwItem.empty(); }

    void FromJson(const MailboxItemRemoteModel& json);
    MailboxItemRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = MailboxItemCfModel;
        return std::tuple{
            Field{"index", &Self::index},     Field{"show", &Self::show},
            Field{"version", &Self::version}, Field{"title", &Self::title},
            Field{"message", &Self::message}, Field{"link", &Self::link},
            Field{"time", &Self::time},       Field{"listRwItem", &Self::listRwItem},
        };
    }
};

// A mail in the remote value mailbox_config. A missing "s" hides the mail.
struct MailboxItemRemoteModel {
    int32_t i = 0;
    bool s = false;
    std::string v;
    std::string t;
    std::string m;
    std::string l;
    std::string d;
    std::vector<RewardItemRemoteModel> r;

    // The remote shape does not carry the title into the game: a mail keeps the title it had.
    MailboxItemCfModel ToModel(MailboxItemCfModel target = {}) const;
    static MailboxItemRemoteModel FromModel(const MailboxItemCfModel& model) { return model.ToJson(); }

    static constexpr auto Fields()
    {
        using Self = MailboxItemRemoteModel;
        return std::tuple{
            Field{"i", &Self::i}, Field{"s", &Self::s}, Field{"v", &Self::v}, Field{"t", &Self::t},
            Field{"m", &Self::m}, Field{"l", &Self::l}, Field{"d", &Self::d}, Field{"r", &Self::r},
        };
    }
};

struct MailboxCfModel;

// The value of mailbox_config.
struct MailboxRemoteModel {
    std::vector<MailboxItemRemoteModel> mv;

    MailboxCfModel ToModel() const;
    static MailboxRemoteModel FromModel(const MailboxCfModel& model);

    static constexpr auto Fields() { return std::tuple(Field{"mv", &MailboxRemoteModel::mv}); }
};

// The mails that ship with the game: config/mailbox.json. Remote configuration replaces the whole list.
struct MailboxCfModel {
    // The saved record keeps a claimed flag for every index below this. A remote mail numbered outside is dropped.
    static constexpr int32_t MostMails = 1000;

    std::vector<MailboxItemCfModel> listMailVersion;

    static bool IsNumbered(int32_t index) { return index >= 0 && index < MostMails; }

    void FromJson(const MailboxRemoteModel& json);
    MailboxRemoteModel ToJson() const;

    static constexpr auto Fields() { return std::tuple(Field{"listMailVersion", &MailboxCfModel::listMailVersion}); }
};

}
