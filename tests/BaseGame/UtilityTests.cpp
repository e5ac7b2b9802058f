/*
 * Checks helpers that need no running game: the texts for amounts, ranks and durations, calendar
 * limits, hashing, the callback registry, remote number fields and the mapping of locales to
 * languages. Most tests walk a table of inputs with exact results, many of them chosen on both
 * sides of a limit.
 */
#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Firebase/RemoteField.h"
#include "BaseGame/Localization/SystemLanguage.h"

#include <gmock/gmock.h>

#include <cmath>

namespace YmoGames::Tests {

using namespace Mivora;
using namespace Mivora::YmoUtils;
using namespace std::chrono;

TEST(YmoUtils, AmountsAreCutToFourDigits)
{
    // Digits are cut, not rounded, and a comma marks the decimals: 999'999 is 999,9K. A unit stays
    // while four digits suffice, so 1'000'000 is still 1000K but 12'345'678 is 12,34M. Beyond T
    // there is no larger unit.
    const std::pair<int64_t, const char*> cases[] = {
        {-20'000, "-20000"},
        {9'999, "9999"},
        {10'000, "10,00K"},
        {10'050, "10,05K"},
        {123'456, "123,4K"},
        {999'999, "999,9K"},
        {1'000'000, "1000K"},
        {12'345'678, "12,34M"},
        {1'234'567'890, "1234M"},
        {123'456'789'012, "123,4B"},
        {10'000'000'000'000, "10,00T"},
        {INT64_MAX, "9223372T"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatGoldStatus(value), text);
    // The joined text reads x99 and then 100: the x is gone once the value reaches 100.
    EXPECT_EQ(FormatRwItemValue(99) + FormatRwItemValue(100), "x99100");
}

TEST(YmoUtils, TheTeensOfEveryHundredTakeTh)
{
    std::string ranks;
    for (const int rank : {1, 2, 3, 4, 11, 13, 21, 101, 111, 112, 113, -1})
        ranks += FormatNumberRank(rank) + ' ';
    EXPECT_EQ(ranks, "1st 2nd 3rd 4th 11th 13th 21st 101st 111th 112th 113th -1th ");
}

TEST(YmoUtils, DurationsChooseTheirUnitsAndNeverGoBelowZero)
{
    // For -5, 59, 60, 3599, 3600 and 90061 seconds.
    const std::pair<std::string (*)(int64_t), const char*> cases[] = {
        {FormatTimeMinute, "0m 0m 1m 59m 60m 1501m "},
        {FormatTimeHourMinuteSecond, "00h00m00s 00h00m59s 00h01m00s 00h59m59s 01h00m00s 25h01m01s "},
        {FormatTimeDayHourMinuteSecond, "0d00h00m00s 0d00h00m59s 0d00h01m00s 0d00h59m59s 0d01h00m00s 1d01h01m01s "},
        {FormatTimeDayHourOrHourMinuteOrMinuteSecond, "00m00s 00m59s 01m00s 59m59s 1h00m 1d01h "},
        {FormatTimeLeftEvent, "0s 59s 01m00s 59m59s 1h00m 1d01h "},
        {FormatTimePrettyShort, "0s 59s 1m0s 59m59s 1h0m 1d1h "},
        {FormatHeartTimeStatus, "00:00 00:59 01:00 59:59 01:00:00 25:01:01 "},
    };
    for (const auto& [format, expected] : cases) {
        std::string texts;
        // 90'061 seconds are one day, one hour, one minute and one second, so formats without days
        // must show 25 hours or 1501 minutes. The -5 has to read like 0.
        for (const int64_t time : {-5, 59, 60, 3599, 3600, 90'061})
            texts += format(time) + ' ';
        EXPECT_EQ(texts, expected);
    }
}

TEST(YmoUtils, WeeksAndMonthsEndWhereTheCalendarSays)
{
    const auto at = [](year_month_day date) { return local_days(date) + 10h; };
    // 21 June 2026 is a Sunday, so its week ends that same day; 28 December is a Monday, whose
    // week runs into the next year.
    EXPECT_EQ(FormatDateTime(GetEndOfWeekLocal(at(2026y / June / 21))), "2026-06-21 23:59:59");
    EXPECT_EQ(FormatDateTime(GetEndOfWeekLocal(at(2026y / December / 28))), "2027-01-03 23:59:59");
    EXPECT_EQ(FormatDateTime(GetEndOfMonthLocal(at(2028y / February / 1))), "2028-02-29 23:59:59");

    // Weeks start on Monday and belong to the year of their Thursday: 3 January 2027 is still in
    // week 53, while 29 December 2025 is already in week 1.
    EXPECT_EQ(GetIso8601WeekOfYear(at(2027y / January / 3)), 53);
    EXPECT_EQ(GetIso8601WeekOfYear(at(2027y / January / 4)), 1);
    EXPECT_EQ(GetIso8601WeekOfYear(at(2025y / December / 29)), 1);
}

TEST(YmoUtils, HashesWithSha256)
{
    EXPECT_EQ(GenerateHashedString("abc", 20), "ba7816bf8f01cfea4141");
    EXPECT_EQ(GenerateHashedString("abc", 100).size(), 64u);
}

TEST(CallbackRegistry, ListenersMayComeAndGoWhileItInvokes)
{
    CallbackRegistry registry;
    const Tracked owner;
    auto shortLived = std::make_unique<Tracked>();
    std::string calls;
    bool isArmed = false;

    registry.Add(owner, [&] {
        calls += 'a';
        if (!isArmed)
            return;
        // The listener removes itself while it runs, and its captures must stay usable until it
        // returns. It also removes b before b's turn comes.
        registry.Remove(0);
        registry.Remove(1);
        EXPECT_EQ(registry.Add(owner, [&] { calls += 'd'; }), 4);
    });
    registry.Add(owner, [&] { calls += 'b'; });
    registry.Add(owner, {});
    registry.Add(*shortLived, [&] { calls += 'c'; });

    isArmed = true;
    registry.Invoke();
    shortLived.reset();
    registry.Invoke();
    // Add runs a listener at once, which gives abc. The first Invoke runs a, whose Add runs d, and
    // then c; d is not run a second time. By the second Invoke the owner of c is gone, so d alone
    // is left. The empty function is never called but uses up an id, hence the 4 above.
    EXPECT_EQ(calls, "abc"
                     "adc"
                     "d");
}

TEST(RemoteField, NumbersAreReadByTheRuleOfTheirType)
{
    // Fractions are cut towards zero and finite values stop at the limits of the type. Infinity
    // gives INT32_MIN and NAN gives 0.
    const std::pair<double, int32_t> cases[] = {
        {30.9, 30}, {-1.5, -1}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {INFINITY, INT32_MIN}, {NAN, 0}};
    for (const auto& [number, whole] : cases)
        EXPECT_EQ(ToRemoteInteger(number), whole) << number;

    bool flag = false;
    // The flag is set when the whole part is 1. The order makes the expected value flip on every
    // round, so an Assign that did nothing would be noticed.
    for (const double number : {1.9, 2.0, 1.0, -1.0}) {
        RemoteField{{}, &flag}.Assign(number);
        EXPECT_EQ(flag, number > 0 && number < 2);
    }

    float step = 0.125f;
    // 1e-60 is positive as a double but becomes 0 as a float, and 1e60 does not fit a float. A
    // refused number leaves the field as it was.
    for (const double number : {0.0, -1.0, 1e-60, 1e60, double{NAN}})
        EXPECT_FALSE((RemoteField{{}, &step, RemoteField::Limit::Positive}.Assign(number))) << number;
    EXPECT_EQ(step, 0.125f);
}

TEST(SystemLanguage, FollowsTheLocale)
{
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"pt_BR", Portuguese}, {"nb", Norwegian}, {"zh_TW", ChineseTraditional}, {"zh", Chinese}, {"hi_IN", Hindi},
        {"tlh", Unknown},      {"", Unknown}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}
