#pragma once

#include <string>

#include "platform/time/date_time.h"

class GameModel;

// The notification text of that number, filled with what the player will find after being away for `span`.
std::string NotificationText(const GameModel& model, int number, TimeSpan span);
