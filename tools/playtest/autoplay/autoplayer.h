#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/autoplay/finger.h"
#include "shop/screen/shop_tabs.h"

class Appraisal;
class GameModel;
class GameView;

// Plays the running game by touch, as a keen player would who spends no money: it follows the tutorial's
// hand, collects, buys what pays back soonest, watches ads, claims rewards and calls the limousine when that
// pays. Each move answers whatever is on screen, so it can take over, and be stopped, at any moment. It lasts
// no longer than one launch of the game.
class Autoplayer {
public:
    explicit Autoplayer(Driver& game);

    // One touch, swipe or short wait.
    void Move();

    // What it makes of the game as it stands.
    Appraisal Appraise() const;

private:
    // A card of the shop that is to be tapped.
    struct Wish {
        ShopTabs Tab;
        std::string Card;
    };

    // Each of these is true if it made a move.
    bool act();
    bool followHand();
    bool isHandExpected() const;

    // Popups
    bool answerPopup(const std::string& popup);
    std::string answerTo(const std::string& popup) const;
    std::string bestAnimal() const;
    bool turnCard();

    // The room
    bool playInRoom();
    bool collect();
    bool charge(const Appraisal& appraisal);
    bool runErrand(const Appraisal& appraisal);
    bool visit(std::string_view button, double secondsBetweenVisits);
    bool wantsMoreMusic() const;

    // Edit mode and the shop
    bool buyUnits();
    bool shop();
    std::optional<Wish> nextWish(const Appraisal& appraisal) const;
    bool tapCard(const std::string& name);

    double now() const;

    Driver& _game;
    const GameModel& _model;
    const GameView& _view;
    Finger _finger;
    std::map<std::string_view, double> _nextVisits;  // by button
    double _nextCollection = 0;
};
