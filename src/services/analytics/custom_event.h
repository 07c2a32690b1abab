#pragma once

#include <string>

#include "platform/services/analytics_services.h"

// A named report with its parameters, which goes to four services at once:
// `CustomEvent("LevelUp").AddParam("CurrentLevel", 3).Send()`.
class CustomEvent {
public:
    explicit CustomEvent(std::string name) : _name(std::move(name)) {}

    CustomEvent& AddParam(const std::string& key, std::string value);
    CustomEvent& AddParam(const std::string& key, std::int64_t value);

    void Send() const;

private:
    std::string _name;
    AnalyticsParameters _parameters;
    AnalyticsTextParameters _textParameters;
};
