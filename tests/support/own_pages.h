#pragma once

#include "core/config/account_settings.h"

// The accounts of a release whose maker has set up its store page, social page and the rest. The shipped
// file sets up none of them.
inline AccountSettings WithOwnPages() {
    AccountSettings accounts;
    accounts.ApplicationId = "org.zummerby.game";
    accounts.StoreLink = "https://store.example/app";
    accounts.SocialPageLink = "https://social.example/zummerby";
    accounts.PrivacyPolicyLink = "https://zummerby.example/privacy";
    accounts.TermsOfServiceLink = "https://zummerby.example/terms";
    accounts.SupportEmail = "help@zummerby.example";
    return accounts;
}
