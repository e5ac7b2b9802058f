/*
 * Converts the quest configuration between its working form and the short-keyed remote form,
 * checks its lists, and builds the names of quests. Reading goes from the outer FromJson through
 * each entry's ToModel, and writing goes back through each entry's ToJson. The conversions check
 * nothing themselves; Complaint does that separately, and reports the first problem it finds.
 */
#include "Features/Quest/QuestCfModel.h"

#include "BaseGame/Localization/LocalizationManager.h"

#include <fmt/format.h>

namespace YmoGames::inline Models {

namespace {

// Each entry must stand at the place that its number gives.
std::optional<std::string> NumberingComplaint(std::string_view list, const auto& items, auto numberOf)
{
    // Gaps, duplicates and a wrong order all show up as a mismatch, and the first one ends the
    // search: gift days 0, 1, 3 give "the gifts has 3 at place 2". An empty list passes.
    for (size_t place = 0; place < items.size(); ++place) {
        if (numberOf(items[place]) != static_cast<int32_t>(place))
            return fmt::format("{} has {} at place {}", list, numberOf(items[place]), place);
    }
    return std::nullopt;
}

}

// The old value is moved into ToModel as its target, has both fields overwritten there and is
// assigned back.
void DailyGiftItemCfModel::FromJson(const DailyGiftItemRemoteModel& json)
{
    *this = json.ToModel(std::move(*this));
}

DailyGiftItemRemoteModel DailyGiftItemCfModel::ToJson() const
{
    return {.d = day, .r = FromRewards(listRwItem)};
}

DailyGiftItemCfModel DailyGiftItemRemoteModel::ToModel(DailyGiftItemCfModel target) const
{
    target.day = d;
    target.listRwItem = ToRewards(r);
    return target;
}

void DailyQuestItemCfModel::FromJson(const DailyQuestItemRemoteModel& json)
{
    *this = json.ToModel(*this);
}

DailyQuestItemRemoteModel DailyQuestItemCfModel::ToJson() const
{
    // The type travels as its number and is cast back in ToModel, so renumbering QuestType would
    // change the meaning of stored configurations.
    return {.i = index, .q = static_cast<int32_t>(type), .t = target, .p = point};
}

DailyQuestItemCfModel DailyQuestItemRemoteModel::ToModel(DailyQuestItemCfModel target) const
{
    target.index = i;
    target.type = static_cast<QuestType>(q);
    target.target = t;
    target.point = p;
    return target;
}

void DailyQuestRewardItemCfModel::FromJson(const DailyQuestRewardItemRemoteModel& json)
{
    *this = json.ToModel(std::move(*this));
}

DailyQuestRewardItemRemoteModel DailyQuestRewardItemCfModel::ToJson() const
{
    return {.i = index, .p = point, .r = FromRewards(listRwItem)};
}

DailyQuestRewardItemCfModel DailyQuestRewardItemRemoteModel::ToModel(DailyQuestRewardItemCfModel target) const
{
    target.index = i;
    target.point = p;
    target.listRwItem = ToRewards(r);
    return target;
}

// What the remote form does not carry keeps the target's value: iconQuestPoint stays as the caller
// passed it, or "star" with the default target.
QuestCfModel QuestRemoteModel::ToModel(QuestCfModel target) const
{
    target.FromJson(*this);
    return target;
}

std::string QuestCfModel::GetQuestName(QuestType type, int64_t target)
{
    using Mivora::LocalizationManager, Mivora::TextKey;
    const auto value = static_cast<int32_t>(type);
    // Numbers outside the known types are answered here, before they could be turned into a text
    // key.
    if (value < 0 || value > static_cast<int32_t>(QuestType::UseBoosterPreJump))
        return "Unknown";
    const LocalizationManager& texts = *LocalizationManager::Instance();
    // Login has two texts of its own, one without a number and one with the target, and so stays
    // out of the key arithmetic below.
    if (type == QuestType::Login && target < 1)
        return texts.GetTextByLanguage(TextKey::HP_QuestName_Login);
    if (type == QuestType::Login)
        return texts.GetTextByLanguage(TextKey::HP_QuestName_LoginX, {std::to_string(target)});
    // Type 1 gives HP_QuestName_WatchAd itself, type 2 the key after it, and so on. The text keys
    // must therefore follow QuestType in the same order and without gaps; a type added to one
    // needs its key at the same place in the other.
    const auto key = static_cast<TextKey>(static_cast<int32_t>(TextKey::HP_QuestName_WatchAd) + value - 1);
    return texts.GetTextByLanguage(key, {std::to_string(target)});
}

std::optional<std::string> QuestCfModel::Complaint() const
{
    if (auto complaint = NumberingComplaint("the gifts", listDailyGiftItem, [](const auto& gift) { return gift.day; }))
        return complaint;
    // Fewer than seven gifts pass; an eighth does not.
    if (std::ssize(listDailyGiftItem) > GiftCycleDays)
        return fmt::format("{} gifts are more than a week's", listDailyGiftItem.size());
    if (auto complaint =
            NumberingComplaint("the quests", listDailyQuestItem, [](const auto& quest) { return quest.index; }))
        return complaint;
    if (auto complaint = NumberingComplaint("the milestones", listDailyQuestRewardItem,
                                            [](const auto& milestone) { return milestone.index; }))
        return complaint;
    // From here on a last milestone exists, so GetMaxPoint below reads a real entry and not its
    // fallback of 0.
    if (listDailyQuestRewardItem.empty())
        return "there is no milestone";
    for (const DailyQuestRewardItemCfModel& milestone : listDailyQuestRewardItem) {
        // Each milestone is held against the last one, not against its neighbour. Points of 20,
        // 120, 100 fail with "milestone 1 needs 120 of 100 points", while 50, 20, 100 pass.
        if (milestone.point < 1 || milestone.point > GetMaxPoint())
            return fmt::format("milestone {} needs {} of {} points", milestone.index, milestone.point, GetMaxPoint());
    }
    for (const DailyQuestItemCfModel& quest : listDailyQuestItem) {
        // A quest may be worth 0 points, but its target must be at least 1.
        if (quest.target < 1 || quest.point < 0)
            return fmt::format("quest {} has the target {} and {} points", quest.index, quest.target, quest.point);
    }
    return std::nullopt;
}

void QuestCfModel::FromJson(const QuestRemoteModel& json)
{
    // Each list is emptied before it is filled, so the new entries replace the old ones instead of
    // joining them.
    listDailyGiftItem.clear();
    for (const DailyGiftItemRemoteModel& gift : json.g)
        listDailyGiftItem.push_back(gift.ToModel());
    listDailyQuestItem.clear();
    for (const DailyQuestItemRemoteModel& quest : json.q)
        listDailyQuestItem.push_back(quest.ToModel());
    listDailyQuestRewardItem.clear();
    for (const DailyQuestRewardItemRemoteModel& milestone : json.r)
        listDailyQuestRewardItem.push_back(milestone.ToModel());
}

QuestRemoteModel QuestCfModel::ToJson() const
{
    // iconQuestPoint has no field here, so a trip through this form and back keeps it only if
    // ToModel is given a target that holds it.
    QuestRemoteModel json;
    for (const DailyGiftItemCfModel& gift : listDailyGiftItem)
        json.g.push_back(gift.ToJson());
    for (const DailyQuestItemCfModel& quest : listDailyQuestItem)
        json.q.push_back(quest.ToJson());
    for (const DailyQuestRewardItemCfModel& milestone : listDailyQuestRewardItem)
        json.r.push_back(milestone.ToJson());
    return json;
}

}
