#pragma once

#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::inline Models {

struct DailyGiftItemRemoteModel;
struct DailyQuestItemRemoteModel;
struct DailyQuestRewardItemRemoteModel;
struct QuestRemoteModel;

// One gift of the week's cycle.
struct DailyGiftItemCfModel {
    // Its day in the cycle, from 0; also its claimed flag in the saved record.
    int32_t day = 0;
    RewardList listRwItem;

    void FromJson(const DailyGiftItemRemoteModel& json);
    DailyGiftItemRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"day", &DailyGiftItemCfModel::day},
                          Field{"listRwItem", &DailyGiftItemCfModel::listRwItem});
    }
};

// One of the day's quests: something to do `target` times, worth `point` quest points.
struct DailyQuestItemCfModel {
    // Its counter and claimed flag in the saved record.
    int32_t index = 0;
    QuestType type = QuestType::Login;
    int32_t target = 1;
    int32_t point = 0;

    void FromJson(const DailyQuestItemRemoteModel& json);
    DailyQuestItemRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = DailyQuestItemCfModel;
        return std::tuple(Field{"index", &Self::index}, Field{"type", &Self::type}, Field{"target", &Self::target},
                          Field{"point", &Self::point});
    }
};

// A bundle that the day's quest points open once they reach `point`.
struct DailyQuestRewardItemCfModel {
    // Its claimed flag in the saved record.
    int32_t index = 0;
    int32_t point = 0;
    RewardList listRwItem;

    void FromJson(const DailyQuestRewardItemRemoteModel& json);
    DailyQuestRewardItemRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = DailyQuestRewardItemCfModel;
        return std::tuple(Field{"index", &Self::index}, Field{"point", &Self::point},
                          Field{"listRwItem", &Self::listRwItem});
    }
};

// The gifts, quests and milestones of a day: config/quest.json, replaced whole by the remote value quest_config.
struct QuestCfModel {
    // The gift cycle is a week, whatever the configuration lists.
    static constexpr int32_t GiftCycleDays = 7;

    // The picture of a quest point, which flies to the point bar.
    std::string iconQuestPoint = "star";
    std::vector<DailyGiftItemCfModel> listDailyGiftItem;
    std::vector<DailyQuestItemCfModel> listDailyQuestItem;
    std::vector<DailyQuestRewardItemCfModel> listDailyQuestRewardItem;

    // The player's name of a quest, in the chosen language. A Login quest of target 0 reads as a plain visit.
    static std::string GetQuestName(QuestType type, int64_t target);

    // What is wrong with the lists, or nothing. Every index is its place in its list, a gift's day too, and the last
    // milestone needs the most points.
    std::optional<std::string> Complaint() const;
    int32_t GetMaxPoint() const { return listDailyQuestRewardItem.empty() ? 0 : listDailyQuestRewardItem.back().point; }

    void FromJson(const QuestRemoteModel& json);
    QuestRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = QuestCfModel;
        return std::tuple(Field{"iconQuestPoint", &Self::iconQuestPoint},
                          Field{"listDailyGiftItem", &Self::listDailyGiftItem},
                          Field{"listDailyQuestItem", &Self::listDailyQuestItem},
                          Field{"listDailyQuestRewardItem", &Self::listDailyQuestRewardItem});
    }
};

struct DailyGiftItemRemoteModel {
    int32_t d = 0;
    std::vector<RewardItemRemoteModel> r;

    DailyGiftItemCfModel ToModel(DailyGiftItemCfModel target = {}) const;
    static DailyGiftItemRemoteModel FromModel(const DailyGiftItemCfModel& model) { return model.ToJson(); }

    static constexpr auto Fields()
    {
        return std::tuple(Field{"d", &DailyGiftItemRemoteModel::d}, Field{"r", &DailyGiftItemRemoteModel::r});
    }
};

struct DailyQuestItemRemoteModel {
    int32_t i = 0;
    int32_t q = 0;
    int32_t t = 1;
    int32_t p = 0;

    DailyQuestItemCfModel ToModel(DailyQuestItemCfModel target = {}) const;
    static DailyQuestItemRemoteModel FromModel(const DailyQuestItemCfModel& model) { return model.ToJson(); }

    static constexpr auto Fields()
    {
        using Self = DailyQuestItemRemoteModel;
        return std::tuple(Field{"i", &Self::i}, Field{"q", &Self::q}, Field{"t", &Self::t}, Field{"p", &Self::p});
    }
};

struct DailyQuestRewardItemRemoteModel {
    int32_t i = 0;
    int32_t p = 0;
    std::vector<RewardItemRemoteModel> r;

    DailyQuestRewardItemCfModel ToModel(DailyQuestRewardItemCfModel target = {}) const;
    static DailyQuestRewardItemRemoteModel FromModel(const DailyQuestRewardItemCfModel& model)
    {
        return model.ToJson();
    }

    static constexpr auto Fields()
    {
        using Self = DailyQuestRewardItemRemoteModel;
        return std::tuple(Field{"i", &Self::i}, Field{"p", &Self::p}, Field{"r", &Self::r});
    }
};

// The value of quest_config. A missing array leaves its list empty.
struct QuestRemoteModel {
    std::vector<DailyGiftItemRemoteModel> g;
    std::vector<DailyQuestItemRemoteModel> q;
    std::vector<DailyQuestRewardItemRemoteModel> r;

    QuestCfModel ToModel(QuestCfModel target = {}) const;
    static QuestRemoteModel FromModel(const QuestCfModel& model) { return model.ToJson(); }

    static constexpr auto Fields()
    {
        using Self = QuestRemoteModel;
        return std::tuple(Field{"g", &Self::g}, Field{"q", &Self::q}, Field{"r", &Self::r});
    }
};

}
