/*
 * Runs a spell of autoplay and records its pacing. After every move the model is compared with the
 * values kept from the last observation; differences become milestones, and two gaps track the
 * longest waits. Each milestone carries the figures as they stood then, while AddTo() reads the
 * model anew for the closing ones, so the model must outlive the report.
 */
#include "playtest/autoplay/play_report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/model/game_model.h"
#include "playtest/autoplay/appraisal.h"
#include "playtest/autoplay/autoplayer.h"
#include "playtest/driver.h"

namespace {

// Every purchase for coins raises this count.
long CountPossessions(const GameModel& model) {
    long count = std::ssize(model.UsedShopBonusItems);
    for (const SlotModel& slot : model.Slots) count += slot.Active ? slot.NumUnits : 0;
    return count;
}

}  // namespace

PlayReport::PlayReport(const GameModel& model)
    : _model(model),
      _slots(model.CountActiveSlots()),
      _prestiges(model.CurrentResetNumber),
      _isTutorialPassed(model.IsTutorialPassed),
      _possessions(CountPossessions(model)) {}

void PlayReport::Observe(double time, const Appraisal& appraisal) {
    const long possessions = CountPossessions(_model);
    // Any change in the count, a fall included, ends the saving gap.
    const bool hasBought = std::exchange(_possessions, possessions) != possessions;
    _drought.Observe(time, appraisal.IsAnythingWorthBuying());
    _saving.Observe(time, hasBought);

    const int slots = _model.CountActiveSlots();
    // The stored count follows a fall too, so slots filled again after a prestige are noted again.
    if (std::exchange(_slots, slots) < slots) note(time, "slot " + std::to_string(slots));
    // Goes up by one for each observation, so of two prestiges made at once the second is noted
    // next time.
    if (_prestiges < _model.CurrentResetNumber) note(time, "prestige " + std::to_string(++_prestiges));
    if (!std::exchange(_isTutorialPassed, _model.IsTutorialPassed) && _isTutorialPassed)
        note(time, "tutorial");
}

void PlayReport::AddTo(Value& answer) const {
    addFigures(answer);
    answer.Add("milestones", _milestones);
}

void PlayReport::note(double time, std::string name) {
    Value milestone = Value::Object();
    milestone.Add("name", std::move(name));
    milestone.Add("at", std::lround(time));
    addFigures(milestone);
    _milestones.Append(std::move(milestone));
}

void PlayReport::addFigures(Value& object) const {
    object.Add("heartsFactor", (1 + 0.01 * _model.TotalResetBonusPercent()).Round(2).ToDouble());
    object.Add("longestDrought", std::lround(_drought.Longest));
    object.Add("longestSaving", std::lround(_saving.Longest));
}

void PlayReport::Gap::Observe(double time, bool hasHappened) {
    // Measured before `Last` moves, so a gap still open counts as well. With events at 10 and 25
    // and a last look at 45, the longest is 20.
    Longest = std::max(Longest, time - Last);
    if (hasHappened) Last = time;
}

PlayReport Autoplay(Driver& game, double seconds) {
    game.Ready();
    Autoplayer player(game);
    PlayReport report(game.Model());
    const double start = game.Engine().Time();
    for (double played = 0; played < seconds;) {
        player.Move();
        // Measured on the game's clock, which the gestures advance, so the last move may run past
        // the limit.
        played = game.Engine().Time() - start;
        report.Observe(played, player.Appraise());
    }
    return report;
}
