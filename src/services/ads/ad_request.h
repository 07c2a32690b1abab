#pragma once

#include <functional>
#include <memory>

enum class AdResult;

// The callbacks of one request for an ad. Copies share them, and only the first answer reaches any of them.
class AdRequest {
public:
    using Action = std::function<void()>;

    // Any may be empty.
    struct Callbacks {
        Action Watched;
        Action Failed;
        Action Skipped;
    };

    explicit AdRequest(Callbacks callbacks = {});

    void Answer(AdResult result) const;

private:
    std::shared_ptr<Callbacks> _callbacks;
};
