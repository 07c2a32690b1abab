#pragma once

// How a stand-in gets the player's consent: through its dialog or, for a test, without showing one.
enum class PlayerChoice { Ask, Accept, Cancel };
