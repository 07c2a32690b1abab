#pragma once

#include <memory>

#include "platform/services/cloud_services.h"
#include "sandbox/support/connection.h"

class DelayedCalls;
class FileWriter;

// Stands in for the cloud's storage with a local folder, which several devices may share. A call is judged
// by who was signed in when it was made. A read touches the folder when it is answered, a write as soon as
// it is made.
class SandboxCloudStorage : public CloudStorage {
public:
    SandboxCloudStorage(const Surroundings& around, const CloudAuth& auth, std::string folder);

    void GetDownloadAddress(std::string_view location, CloudCallback answered) override;
    void GetBytes(std::string_view location, std::size_t maxSize, CloudCallback answered) override;
    void PutBytes(std::string_view location, std::string bytes, std::string_view expected,
                  CloudCallback answered) override;

    // The file that holds an object; nothing for a location that would lead outside the folder.
    std::optional<std::string> PathOf(std::string_view location) const;

    Connection Server;
    bool CancelsCalls = false;

private:
    using Operation = std::function<CloudResult(const std::string& path)>;

    CloudResult refusal(std::string_view location) const;
    void call(std::string_view location, Operation operation, CloudCallback answered);

    struct Write;

    const CloudAuth& _auth;
    std::string _folder;
    DelayedCalls& _later;
    FileWriter& _writer;
};
