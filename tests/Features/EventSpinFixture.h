#pragma once

#include "Features/EventSpin/EventSpinManager.h"
#include "GameUI/GameUIController.h"
#include "Support/GameFixture.h"

#include <ctime>

namespace YmoGames::Tests {

inline constexpr int64_t Hour = 60 * 60;
inline constexpr int64_t Day = 24 * Hour;
// The packs of the shipped shop: the ad pack and the day's, the week's and the season's gifts.
inline constexpr int AdPack = 0;
inline constexpr int DayPack = 1;
inline constexpr int WeekPack = 2;
inline constexpr int SeasonPack = 3;

// Seconds since the epoch of a local time, "YYYY-MM-DD HH:MM:SS", in the process's time zone.
inline int64_t LocalTime(const char* local)
{
    std::tm parts{};
    strptime(local, "%Y-%m-%d %H:%M:%S", &parts);
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

// The whole game, with short ways to the event wheel's record, its popup and the local calendar.
class EventSpinTest : public GameFixture {
protected:
    static EventSpinManager& Wheel() { return *EventSpinManager::Instance(); }
    static const EventSpinDbModel& Record() { return Wheel().dataModel; }
    static const EventSpinCfModel& Config() { return Wheel().configModel; }
    static int32_t Taken(int pack) { return Record().listShopPackCounter[pack]; }

    // A player for whom the wheel is open, on the home screen at that moment.
    void StartAt(const char* local)
    {
        settings.now = LocalTime(local);
        StartAtHomeAfterAd(45);
    }

    void MoveClockTo(const char* local) { driver->MoveClock(static_cast<double>(LocalTime(local) - driver->Now())); }

    // Takes each pack once, as its button would.
    static void TakeEveryPack()
    {
        for (const EventShopPackCfModel& pack : Config().listShopPack)
            ASSERT_TRUE(Wheel().BuyShopPack(pack.index));
    }

    void OpenWheel()
    {
        driver->Open("PopupEventSpinCtrl");
        Wait(0.6);
        ASSERT_THAT(Popups(), ElementsAre("PopupEventSpinCtrl"));
    }

    static Object& Part(std::string_view name) { return *GameUIController::Instance()->GetObject().Find(name); }

    // The slot whose cell stands nearest to the pointer's tip.
    static int32_t SlotUnderPointer()
    {
        const Vec3 tip = Part("wheelPointer").WorldPosition();
        int32_t nearest = 0;
        for (int32_t slot = 1; slot < std::ssize(Config().listSpinItem); ++slot) {
            const auto distance = [&](int32_t which) {
                return glm::distance(Part(fmt::format("slot{}", which)).WorldPosition(), tip);
            };
            if (distance(slot) < distance(nearest))
                nearest = slot;
        }
        return nearest;
    }

    // What the player holds of the kind of a prize.
    static int64_t Holding(ItemType type)
    {
        const CurrencyDbModel& wallet = Wallet().dataModel;
        switch (type) {
        case ItemType::Gold: return wallet.gold;
        case ItemType::Ticket: return wallet.ticket;
        case ItemType::HeartTime: return wallet.heartEndlessTime;
        case ItemType::BoosterTime:
        case ItemType::BoosterJump:
        case ItemType::BoosterArea: return wallet.listBooster[IndexOf(type) - IndexOf(ItemType::BoosterTime)];
        default: return 0;
        }
    }
};

}
