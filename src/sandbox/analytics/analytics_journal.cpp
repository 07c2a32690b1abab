/*
 * Writes each reported call as one JSON object and finds such objects again by service and call.
 * Both directions go through the same file, so `Find` sees what the file holds and not a separate
 * list in memory.
 */
#include "sandbox/analytics/analytics_journal.h"

#include "platform/files/data_folder.h"
#include "platform/time/device_clock.h"

AnalyticsJournal::AnalyticsJournal(const Surroundings& around)
    : _clock(around.Clock), _file(around.Data.PathOf(FILE_NAME), MAX_BYTES, around.Data.Writer()) {}

void AnalyticsJournal::Record(std::string_view service, std::string_view call, Details details) {
    if (IsFailing) return;
    Value line = Value::Object();
    line.Add("time", _clock.Now());
    line.Add("service", std::string(service));
    line.Add("call", std::string(call));
    for (const auto& [name, value] : details) line.Add(name, value);
    _file.Append(line);
}

std::vector<Value> AnalyticsJournal::Find(std::string_view service, std::string_view call) const {
    std::vector<Value> lines = _file.Read();
    // Both names must match exactly, and the remaining lines keep their order.
    std::erase_if(lines, [&](const Value& line) {
        return line["service"].AsText() != service || line["call"].AsText() != call;
    });
    return lines;
}
