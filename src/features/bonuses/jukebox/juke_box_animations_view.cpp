/*
 * Starts the jukebox's animation states; a spitting or sneezing tap also silences the idle notes
 * while a burst plays in their stead.
 */
#include "features/bonuses/jukebox/juke_box_animations_view.h"

#include <string>

#include "engine/chance.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "shell/audio/audio_manager.h"

namespace {

constexpr int TRICKS = 4;
constexpr int SPIT = 2;
constexpr int SNEEZE = 3;
constexpr double NOTES_PAUSE = 2;

}  // namespace

void JukeBoxAnimationsView::Dance(std::string_view state) {
    if (IsEnabled()) Motion->Play(state);
}

void JukeBoxAnimationsView::PlayTapAnimation() {
    // Zero before the first tap, so any trick may come first.
    const int previous = _lastN;
    while (_lastN == previous) _lastN = RandomInt(1, TRICKS + 1);
    Motion->Play("Tap" + std::to_string(_lastN));

    if (_lastN != SPIT && _lastN != SNEEZE) return PlaySoundEffect(Sounds::JUKEBOX_JUMPING);
    PlaySoundEffect(_lastN == SPIT ? Sounds::JUKEBOX_SPITTING : Sounds::JUKEBOX_SNEEZING);
    // Otherwise a pause left over from an earlier tap would end in the middle of the new one and
    // bring the notes back too soon.
    StopAllRoutines();
    StartRoutine(interruptNotes(_lastN == SPIT ? SpitParticles : SneezeParticles));
}

Routine JukeBoxAnimationsView::interruptNotes(ParticleSystem* burst) {
    IdleParticles->Stop();
    burst->Play();
    co_await Seconds(NOTES_PAUSE);
    IdleParticles->Play();
}
