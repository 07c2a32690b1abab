#pragma once

#include <string>

#include "platform/formats/value.h"

class Appraisal;
class Driver;
class GameModel;

// The pacing of a spell of play: when each slot was filled, each prestige made and the tutorial ended, and
// how long the player was kept waiting. Times are seconds from the start of the spell.
class PlayReport {
public:
    explicit PlayReport(const GameModel& model);

    void Observe(double time, const Appraisal& appraisal);
    void AddTo(Value& answer) const;

private:
    // The longest time for which something did not happen.
    struct Gap {
        void Observe(double time, bool hasHappened);

        double Last = 0;
        double Longest = 0;
    };

    void note(double time, std::string name);
    void addFigures(Value& object) const;

    const GameModel& _model;
    int _slots;
    int _prestiges;
    bool _isTutorialPassed;
    long _possessions;
    Gap _drought;  // nothing worth buying was affordable
    Gap _saving;   // nothing was bought
    Value _milestones = Value::Array();
};

// Lets an autoplayer play for that long, and to the end of its last move.
PlayReport Autoplay(Driver& game, double seconds);
