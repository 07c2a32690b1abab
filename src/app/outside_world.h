#pragma once

#include <string>

class Sandbox;

// Gives the game its outside services, and makes the managers that front them for the whole run. This is
// where a real SDK would take a stand-in's place.
Sandbox& ConnectOutsideServices(const std::string& cloudFolder);
