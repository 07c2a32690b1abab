#pragma once

#include <functional>
#include <string>
#include <vector>

// What the stand-ins put on screen. Dialogs appear one at a time, in the order asked for, and each answers
// exactly once.
class Dialogs {
public:
    struct Friend {
        std::string Id;
        std::string Name;
        std::string Picture;
    };

    using YesOrNo = std::function<void(bool)>;
    using Picked = std::function<void(std::vector<std::string> ids)>;

    virtual ~Dialogs() = default;

    virtual void ShowAd(bool isSkippable, YesOrNo watched) = 0;
    virtual void ShowPurchase(std::string title, std::string price, YesOrNo confirmed) = 0;
    virtual void ShowSignIn(std::string accountName, YesOrNo confirmed) = 0;

    // Cancelling picks nobody.
    virtual void ShowFriendPicker(std::string message, std::vector<Friend> friends, Picked picked) = 0;
};
