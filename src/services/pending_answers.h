#pragma once

#include <memory>
#include <utility>

// The answers that somebody expects from an outside service. They go unheard once they have been dropped, or
// when this object has ended, so a callback made here may capture the object's owner.
class PendingAnswers {
public:
    template <class Callback>
    auto Expect(Callback callback) const {
        return [ticket = std::weak_ptr(_ticket), callback = std::move(callback)](const auto&... answer) {
            if (!ticket.expired()) callback(answer...);
        };
    }

    void Drop() { _ticket = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> _ticket = std::make_shared<bool>();
};
