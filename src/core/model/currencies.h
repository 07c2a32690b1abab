#pragma once

// What the player can gain and spend: coins, hearts, crystals, card packages and experience.
enum class Currencies { Soft, Reset, Hard, Packages, Experience };
