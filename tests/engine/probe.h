#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/component.h"

// What happened, as words in order.
class Trace {
public:
    void Note(const std::string& word) { _words += (_words.empty() ? "" : " ") + word; }

    // The words since the last time it was asked.
    std::string Take() { return std::exchange(_words, {}); }

private:
    std::string _words;
};

// A component whose behaviour a test hands it.
class Probe : public Component {
public:
    std::function<void()> Enabled = [] {};
    std::function<void()> Updated = [] {};
    std::function<void()> Destroyed = [] {};

protected:
    void OnEnable() override { Enabled(); }
    void OnUpdate(float) override { Updated(); }
    void OnDestroy() override { Destroyed(); }
};
