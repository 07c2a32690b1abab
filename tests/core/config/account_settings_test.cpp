/*
 * Checks that the account keys come from accounts.json, and that a key stays out of the log even
 * when its file can't be parsed.
 */
#include "core/config/account_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files/resources.h"
#include "platform/files/temporary_folder.h"
#include "support/checked_log.h"

TEST(AccountSettings, ComeFromTheFileAndNeverReachTheLog) {
    CheckedLog log;
    const TemporaryFolder folder;
    const Resources resources(folder.Path());
    EXPECT_EQ(AccountSettings::Load(resources).SessionAnalyticsKey, "");

    std::ofstream(folder.PathOf("accounts.json")) << R"({"SessionAnalyticsKey": "HUSH"})";
    EXPECT_EQ(AccountSettings::Load(resources).SessionAnalyticsKey, "HUSH");

    // The text below lacks its closing quote, so parsing fails within the key itself. The error
    // may name the file but not quote it.
    log.ExpectError("accounts.json is malformed");
    std::ofstream(folder.PathOf("accounts.json")) << R"({"SessionAnalyticsKey": "HUSH)";
    EXPECT_EQ(AccountSettings::Load(resources).SessionAnalyticsKey, "");
    EXPECT_FALSE(log.Contains("HUSH"));
}
