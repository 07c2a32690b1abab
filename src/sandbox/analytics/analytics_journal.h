#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "sandbox/support/json_lines.h"
#include "sandbox/support/surroundings.h"

// Where the analytics stand-ins report to: a line in the data folder for each call, such as
// {"time":"...","service":"game_analytics","call":"level_up","level":3}. Keys, tokens and receipts are
// never written.
class AnalyticsJournal {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr std::size_t MAX_BYTES = 256 * 1024;

    using Details = std::initializer_list<std::pair<const char*, Value>>;

    explicit AnalyticsJournal(const Surroundings& around);

    void Record(std::string_view service, std::string_view call, Details details = {});

    // The lines of one service's calls of one kind, oldest first.
    std::vector<Value> Find(std::string_view service, std::string_view call) const;

    // While set, reports are lost.
    bool IsFailing = false;

private:
    DeviceClock& _clock;
    JsonLines _file;
};
