#pragma once

#include <string_view>

// The social stand-in's access token is this prefix and the account's id, which is how the cloud stand-in
// learns who signs in. It opens nothing but the local test folder.
inline constexpr std::string_view TEST_TOKEN_PREFIX = "test-token:";
