#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/audio/sound_bank.h"
#include "shell/audio/sounds.h"

class AudioSource;

// Plays every sound of the game by clip name: the music on one channel, effects on ten, and those that must
// not be crowded out on five more. A name that no clip bears plays nothing. The player's two sound settings
// are kept in the model, so that they are saved with it.
class AudioManager : public Singleton<AudioManager, ElementBase<Game>> {
public:
    void PlaySoundEffect(const SoundEffect& effect);

    // A clip of either list.
    void PlaySound(std::string_view name, bool loop, float volume, float pitch);

    // Replaces the music, looping.
    void PlayAmbientSound(std::string_view name);

    // Plays the first once, and then the second as the music.
    void PlayStartSound(std::string_view soundName1, std::string_view soundName2);

    float GetClipDuration(std::string_view name) const;

    // The name of the music that is playing, if any.
    std::string_view CurrentAmbientSound() const;

    bool IsAmbientSoundsOn() const;
    bool IsSoundEffectsOn() const;
    bool IsMuted() const { return _isMuted; }
    void SetAmbientSoundsOn(bool on);
    void SetSoundEffectsOn(bool on);

    // Silences the game for the length of an ad. Changing a setting ends it.
    void SetMuted(bool muted);

protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    Routine startSound(std::string first, std::string music);
    AudioSource* idleEffectChannel() const;
    AudioSource& specialChannel() const;
    float ambientVolume() const;
    float effectsVolume() const { return IsSoundEffectsOn() ? 1 : 0; }
    void applyVolumes();

    std::vector<AudioClip> _ambientSounds;
    std::vector<AudioClip> _soundEffects;
    AudioSource* _ambientChannel = nullptr;
    std::array<AudioSource*, 10> _effectChannels{};
    std::array<AudioSource*, 5> _specialChannels{};
    Handle<RunningRoutine> _pendingMusic;
    float _ambientLevel = 1;  // as the current music was asked for
    float _dip = 1;
    float _dipTimeLeft = 0;
    bool _isMuted = false;
};

inline void PlaySoundEffect(const SoundEffect& effect) {
    AudioManager::Instance().PlaySoundEffect(effect);
}
