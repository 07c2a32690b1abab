#pragma once

#include <gtest/gtest.h>

#include "platform/files/temporary_folder.h"
#include "platform/host/headless_host.h"
#include "support/checked_log.h"

// A headless platform on a data folder of its own, with no engine.
class HostTest : public testing::Test {
protected:
    static constexpr PixelSize SCREEN{1024, 576};  // half a pixel to each canvas unit

    CheckedLog Logged;
    TemporaryFolder Folder;
    HeadlessHost Host{{.DataDir = Folder.Path(), .Size = SCREEN}, DateTime::FromCivil(2030, 1, 15, 12)};
};
