/*
 * Checks what the sandbox's analytics and notifications leave on disk and what can be read back
 * from it. Reports go through the device's writer thread, so a test calls Finish before it looks
 * at the files themselves. Journal.Find also returns lines that are still waiting to be written.
 * Several devices in turn on one folder stand for successive runs.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <set>
#include <thread>

#include "platform/files/temporary_folder.h"
#include "sandbox/sandbox_device.h"
#include "support/held_sync.h"

namespace {

TEST(SandboxAnalytics, TheJournalKeepsTheNewestLinesWithinItsSizeAcrossRuns) {
    const TemporaryFolder folder;
    int level = 0;
    for (int run = 0; run < 4; ++run) {
        SandboxDevice device(folder.Path());
        for (int call = 0; call < 1500; ++call) device.Box.GameplayAnalytics.LevelUp(++level);

        EXPECT_LE(device.Data.Read(AnalyticsJournal::FILE_NAME)->size(), AnalyticsJournal::MAX_BYTES);
        const auto lines = device.Box.Journal.Find(SandboxGameplayAnalytics::ROLE, "level_up");
        ASSERT_GT(lines.size(), 1000u);
        EXPECT_EQ(lines.back()["level"].AsInteger(), level);
        // The lines kept must be an unbroken series up to the newest. With 1200 lines left at
        // level 3000, the first has to be 3000 + 1 - 1200 = 1801.
        EXPECT_EQ(lines.front()["level"].AsInteger(), level + 1 - std::ssize(lines));
    }
}

// The journal is shortened on the writer's thread, and what comes meanwhile goes with it.
TEST(SandboxAnalytics, ShorteningTheJournalWaitsForNoDisk) {
    const TemporaryFolder folder;
    // Set up before the device, so that even its first write is held.
    HeldSync held;
    SandboxDevice device(folder.Path());
    int level = 0;
    for (int call = 0; call < 4000; ++call) device.Box.GameplayAnalytics.LevelUp(++level);
    ASSERT_TRUE(held.Reached(1));
    EXPECT_TRUE(device.Data.Writer().Pending(device.Data.PathOf(AnalyticsJournal::FILE_NAME)));

    // The first pass reads while the disk is still held, the second after everything is written.
    // Both must find the same lines.
    for (const bool isWritten : {false, true}) {
        SCOPED_TRACE(isWritten);
        const auto lines = device.Box.Journal.Find(SandboxGameplayAnalytics::ROLE, "level_up");
        ASSERT_GT(lines.size(), 1000u);
        EXPECT_EQ(lines.back()["level"].AsInteger(), level);
        EXPECT_EQ(lines.front()["level"].AsInteger(), level + 1 - std::ssize(lines));
        held.Release();
        device.Data.Writer().Finish();
    }
    // Reads the file itself, not through the data folder, so the limit is checked on what reached
    // the disk.
    EXPECT_LE(ReadFile(device.Data.PathOf(AnalyticsJournal::FILE_NAME))->size(), AnalyticsJournal::MAX_BYTES);
}

// A disk that stops answering must not stop the frame that reports or schedules something, so every line
// goes through the writer's thread.
TEST(SandboxAnalytics, TheJournalsAreWrittenOnTheWritersThread) {
    const TemporaryFolder folder;
    SandboxDevice device(folder.Path());
    const std::thread::id frame = std::this_thread::get_id();
    std::mutex mutex;
    std::multiset<std::string> written;
    // Called on whichever thread does the file work, hence the lock. It only watches: returning
    // false lets the step go ahead.
    const FileFaults watch([&](FileStep, const std::string& path) {
        const std::scoped_lock lock(mutex);
        // A write made on the test's own thread gets a suffix, which makes the comparison below
        // fail and shows which file it was.
        written.insert(path.substr(path.rfind('/') + 1) +
                       (std::this_thread::get_id() == frame ? " on the frame" : ""));
        return false;
    });
    device.Box.GameplayAnalytics.LevelUp(2);
    device.Box.Notifications.SendWithAppIcon({TimeSpan::FromHours(24), "Hello"});
    device.Data.Writer().Finish();
    EXPECT_EQ(written,
              (std::multiset<std::string>{AnalyticsJournal::FILE_NAME.data(), "notifications.jsonl"}));
    EXPECT_EQ(device.Box.Journal.Find(SandboxGameplayAnalytics::ROLE, "level_up").size(), 1u);
    EXPECT_EQ(device.Box.Notifications.Pending().size(), 1u);
}

TEST(SandboxAnalytics, ALineTornByACrashDoesNotSpoilTheNext) {
    const TemporaryFolder folder;
    // Half a line with no line break at its end, as a run that died while writing would leave it.
    // The next report must begin on a line of its own, and reading must pass over the torn one.
    DataFolder(folder.Path()).Write(AnalyticsJournal::FILE_NAME, "{\"time\":\"20");
    SandboxDevice device(folder.Path());
    device.Box.AppMetrics.ReportEvent("Ad", {{"Status", 1}, {"Type", "Rew"}});

    const auto lines = device.Box.Journal.Find(SandboxAppMetrics::ROLE, "event");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["Status"].AsInteger(), 1);
}

TEST(SandboxAnalytics, NoKeyTokenOrReceiptIsWritten) {
    const TemporaryFolder folder;
    SandboxDevice device(folder.Path());
    device.Box.SessionAnalytics.StartSession("SECRET");
    device.Box.GameplayAnalytics.Initialize("SECRET", "SECRET");
    device.Box.AppMetrics.ReportRevenue(1, "USD", {{"SECRET", "SECRET"}});
    device.Box.Attribution.Start({.AppToken = "SECRET"});
    device.Box.Attribution.TrackEvent("SECRET");
    device.Box.Attribution.TrackRevenue("SECRET", 1, "USD");

    device.Data.Writer().Finish();
    const std::string journal = device.Data.Read(AnalyticsJournal::FILE_NAME).value();
    // Six calls must leave six lines. Without this count, a journal that recorded nothing would
    // pass the next check.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 6);
    EXPECT_THAT(journal, testing::Not(testing::HasSubstr("SECRET")));
}

TEST(SandboxNotifications, StayPendingAcrossRunsUntilCancelled) {
    const TemporaryFolder folder;
    for (const char* title : {"Hello", "Привет"})
        SandboxDevice(folder.Path()).Box.Notifications.SendWithAppIcon({TimeSpan::FromHours(24), title});

    SandboxDevice device(folder.Path());
    const auto pending = device.Box.Notifications.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].Title, "Привет");
    // The device's clock starts at 31 January 2030, and 24 hours later is 1 February.
    EXPECT_EQ(pending[1].Due, DateTime::FromCivil(2030, 2, 1));

    device.Box.Notifications.CancelAll();
    EXPECT_TRUE(device.Box.Notifications.Pending().empty());
}

}  // namespace
