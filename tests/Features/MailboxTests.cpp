/*
 * Checks where the mailbox gets its mails, how it keeps one flag per mail, and when it asks to be
 * opened. Remote values and saved records are set before Start, which loads them, and the flags
 * are matched to mails by index. ClaimMailbox sets a flag and tells the listeners, while
 * notifyMailbox stays on as long as a visible mail is unflagged. The last test takes the same path
 * by pointer, through the list and the detail popup, and then starts the game again.
 */
#include "Drive/Survey.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class MailboxTest : public GameFixture {
protected:
    static MailboxManager& Mailbox() { return *MailboxManager::Instance(); }
    static const std::vector<bool>& Flags() { return Mailbox().dataModel.listMailVersionStatus; }

    // Counts the runs of the mailbox's listeners from now on.
    int& CountRuns()
    {
        // Zeroing after the registration leaves out any run that registering itself might cause.
        // The result is a reference, so a test sees later runs without asking again.
        Mailbox().AddCallbackMailbox(listener, [this] { ++runs; });
        runs = 0;
        return runs;
    }

    // The names of the listed rows, top first.
    std::vector<std::string> Rows()
    {
        std::vector<Drive::SeenWidget> rows;
        for (const Drive::SeenWidget& seen : Drive::Survey(driver->GetRuntime())) {
            // Rows are told apart by name, with the mail's index at the end, as in btnMail2.
            if (seen.name.starts_with("btnMail"))
                rows.push_back(seen);
        }
        // Sorted by the upper edge on screen, so the result does not depend on the order in which
        // the survey lists widgets.
        std::ranges::sort(rows, {}, [](const auto& row) { return row.pixels.min.y; });
        std::vector<std::string> names;
        names.reserve(rows.size());
        for (const auto& row : rows)
            names.push_back(row.name);
        return names;
    }

    // How many rows show that mark.
    long Marks(std::string_view mark)
    {
        // Several rows carry a mark of the same name, so IsShown could not tell one from two.
        return std::ranges::count(Drive::Survey(driver->GetRuntime()), mark, &Drive::SeenWidget::name);
    }

    void TapAndSettle(std::string_view widget)
    {
        // Long enough for a popup to open or close, but not for rewards to land; a claim needs a
        // longer wait of its own.
        driver->Tap(widget);
        Wait(0.6);
    }

    const Tracked listener;
    int runs = 0;
};

// Mail 1 is hidden, and has its title only from the remote value's "t", which is not taken; the last one has a
// number that no record could keep.
constexpr std::string_view ThreeMails = R"({"mv":[
    {"i":0,"s":true,"v":"1.0","d":"17 June","r":[{"t":0,"v":300},{"t":2,"v":5}]},
    {"i":1,"v":"1.1","t":"Read me","d":"18 June","r":[{"t":0,"v":900}]},
    {"i":2,"s":true,"v":"1.2","d":"19 June"},
    {"i":4000,"s":true,"v":"9.9"}]})";

}

TEST_F(MailboxTest, RemoteMailsReplaceTheShippedOnesAndKeepTheirFlagsByIndex)
{
    Start();
    EXPECT_TRUE(Mailbox().notifyMailbox);
    EXPECT_TRUE(Mailbox().ClaimMailbox(0));
    EXPECT_FALSE(Mailbox().notifyMailbox);

    SetRemote({{"mailbox_config", std::string(ThreeMails)}});
    // Starting again loads the remote mails together with the flag saved for mail 0, which
    // therefore stays claimed although the mail behind it is now another.
    Start();
    const auto& mails = Mailbox().configModel.listMailVersion;
    ASSERT_EQ(mails.size(), 3);
    EXPECT_THAT(Flags(), ElementsAre(true, false, false));
    EXPECT_FALSE(mails[1].show);
    EXPECT_EQ(mails[1].title, "");
    EXPECT_EQ(mails[2].time, "19 June");
    EXPECT_TRUE(mails[2].listRwItem.empty());
    // Mail 2 has no rewards, yet it is visible and unflagged, and that is enough to ask for
    // attention.
    EXPECT_TRUE(Mailbox().notifyMailbox);

    // The hidden mail still has its rewards waiting, but it does not ask to be opened.
    EXPECT_TRUE(Mailbox().ClaimMailbox(2));
    EXPECT_FALSE(Mailbox().notifyMailbox);
    Wait(0.1);
    EXPECT_EQ(ReadRecord("MailboxDbModel")["listMailVersionStatus"].Dump(), "[true,false,true]");
}

TEST_F(MailboxTest, AMailPaysOnceAndOnlyAChangeIsReported)
{
    Start();
    const int& count = CountRuns();
    EXPECT_TRUE(Mailbox().ClaimMailbox(0));
    EXPECT_FALSE(Mailbox().ClaimMailbox(0));
    // The shipped list holds a single mail, so 7 lies beyond its end and -1 before its start; both
    // are refused without a run of the listeners.
    EXPECT_FALSE(Mailbox().ClaimMailbox(7));
    EXPECT_FALSE(Mailbox().ClaimMailbox(-1));
    EXPECT_EQ(count, 1);
}

TEST_F(MailboxTest, AnEmptyRemoteValueChangesNothingAndABrokenOneIsOnlyReported)
{
    const std::pair<std::string, int> values[] = {{"", 0}, {"not json", 1}, {R"({"mv":5})", 1}};
    for (const auto& [value, expectedRuns] : values) {
        SetRemote({{"mailbox_config", value}});
        Start();
        // Start has already read the value once; counting from here leaves just the runs caused by
        // the reload.
        const int& count = CountRuns();
        Mailbox().ReloadRemoteConfig();
        EXPECT_EQ(count, expectedRuns) << value;
        // A refused value leaves the shipped mail in place, even where the listeners are told.
        ASSERT_EQ(Mailbox().configModel.listMailVersion.size(), 1) << value;
        EXPECT_EQ(Mailbox().configModel.listMailVersion[0].version, "1.0");
    }
}

TEST_F(MailboxTest, AMailRestoredWithFewerFlagsIsPaddedOnTheNextStart)
{
    SetRemote({{"mailbox_config", std::string(ThreeMails)}});
    WriteRecord("MailboxDbModel", R"({"listMailVersionStatus":[true]})");
    Start();
    EXPECT_THAT(Flags(), ElementsAre(true, false, false));
    // The padded list is also written back during the start, before any mail is opened.
    EXPECT_EQ(ReadRecord("MailboxDbModel")["listMailVersionStatus"].Dump(), "[true,false,false]");
}

// By pointer from the map tab: new mails first, newest first; a mail without rewards is done with once read.
TEST_F(MailboxTest, MailsAreOpenedAndClaimedByPointerAndTheBadgeGoesOut)
{
    SetRemote({{"mailbox_config", R"({"mv":[
        {"i":0,"s":true,"v":"1.0","r":[{"t":0,"v":300},{"t":2,"v":5}]},
        {"i":1,"s":true,"v":"1.1","r":[{"t":0,"v":900}]},
        {"i":2,"s":true,"v":"1.2"},
        {"i":3,"v":"1.3","r":[{"t":0,"v":5000}]}]})"}});
    // Mail 1 is done with from the outset, leaving 0 and 2 as new. Mail 3 has no "s" and stays
    // hidden, so its 5000 gold must appear neither in the list nor in the wallet.
    WriteRecord("MailboxDbModel", R"({"listMailVersionStatus":[false,true,false,false]})");
    StartAtHomeAfterAd(4);
    const int64_t gold = Wallet().dataModel.gold;
    const int32_t tickets = Wallet().dataModel.ticket;

    TapAndSettle("iconMailbox");
    EXPECT_THAT(Popups(), ElementsAre("PopupMailboxCtrl"));
    EXPECT_THAT(Rows(), ElementsAre("btnMail2", "btnMail0", "btnMail1"));
    EXPECT_EQ(TextOf("txtMailTitle"), "Version 1.2 is here!");
    EXPECT_EQ(Marks("iconNewMail"), 2);
    EXPECT_EQ(Marks("iconReadMail"), 1);
    EXPECT_TRUE(IsShown("imgMailboxFull"));

    TapAndSettle("btnMail2");
    EXPECT_THAT(Popups(), ElementsAre("PopupMailboxDetailCtrl"));
    EXPECT_FALSE(IsShown("btnClaim"));
    // Without rewards there is nothing to claim, so opening the mail is what sets its flag.
    EXPECT_TRUE(Flags()[2]);
    TapAndSettle("btnClose");
    EXPECT_THAT(Popups(), ElementsAre("PopupMailboxCtrl"));
    // Mail 2 has moved from the new group to the read one, where it stands above mail 1 because it
    // is newer.
    EXPECT_THAT(Rows(), ElementsAre("btnMail0", "btnMail2", "btnMail1"));

    TapAndSettle("btnMail0");
    EXPECT_EQ(Marks("rwItem"), 2);
    EXPECT_TRUE(IsShown("btnClaim"));
    driver->Tap("btnClaim");
    // The button gives way to the claimed mark at once; the gold and tickets are checked only
    // after the longer wait below.
    Wait(0.1);
    EXPECT_FALSE(IsShown("btnClaim"));
    EXPECT_TRUE(IsShown("objClaimed"));
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.gold, gold + 300);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 5);
    // Mail 3 is still unflagged here, but being hidden it does not keep the badge on.
    EXPECT_FALSE(Mailbox().notifyMailbox);

    TapAndSettle("btnClose");
    EXPECT_EQ(Marks("iconNewMail"), 0);
    EXPECT_FALSE(IsShown("imgMailboxFull"));
    EXPECT_TRUE(IsShown("imgMailboxEmpty"));
    TapAndSettle("btnClose");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(IsShown("iconMailbox"));

    // A fresh start shows that the payout and flags were saved, and that loading them neither pays
    // again nor brings the icon back.
    Start();
    EXPECT_EQ(Wallet().dataModel.gold, gold + 300);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 5);
    EXPECT_THAT(Flags(), ElementsAre(true, true, true, false));
    EXPECT_FALSE(IsShown("iconMailbox"));
}

}
