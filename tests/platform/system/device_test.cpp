/*
 * Checks which links the device hands on to the host and how its identifiers depend on the data
 * folder.
 */
#include "platform/system/device.h"

#include "support/host_test.h"

using DeviceTest = HostTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
    Device& device = Host.Platform().Device;
    const std::vector<std::string> safe{"https://example.org/a?b=$(c);d", "http://example.org",
                                        "mailto:a@example.org"};
    for (const std::string& link : safe) EXPECT_TRUE(device.OpenLink(link)) << link;
    for (const char* link :
         {"", "file:///etc/passwd", "--help", " https://example.org", "https://example.org\nx"}) {
        EXPECT_FALSE(device.OpenLink(link)) << link;
    }
    // The host must have received exactly the accepted links, unchanged and in order.
    EXPECT_EQ(Host.OpenedLinks(), safe);
}

TEST_F(DeviceTest, IdentifiersBelongToTheDataFolder) {
    Device& device = Host.Platform().Device;
    const std::string identifier = device.Identifier();
    EXPECT_NE(device.AdvertisingIdentifier(), identifier);
    // A second device on the same folder has to find the stored identifier again.
    EXPECT_EQ(Device(Host.Platform().Data, {}).Identifier(), identifier);

    DataFolder elsewhere(Folder.PathOf("elsewhere"));
    // An unusable stored identifier gives way to a different one of the usual length.
    elsewhere.Write("device.id", "damaged");
    const std::string other = Device(elsewhere, {}).Identifier();
    EXPECT_NE(other, identifier);
    EXPECT_EQ(other.size(), identifier.size());
}
