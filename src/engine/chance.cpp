/*
 * Forwards random draws to two separate sources: the platform's for the game, and the engine's
 * own, used by `Jitter`, for effects.
 */
#include "engine/chance.h"

#include "engine/engine.h"
#include "platform/system/random.h"

int RandomInt(int from, int to) {
    return Engine::Get().Host().Random.Int(from, to);
}

float RandomFloat(float from, float to) {
    return Engine::Get().Host().Random.Float(from, to);
}

bool Chance(double probability) {
    return RandomFloat() < probability;
}

float Jitter(float from, float to) {
    return Engine::Get().EffectsRandom().Float(from, to);
}
