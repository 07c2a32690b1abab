/*
 * Finds clips by name in two lists, ambient and effects, and plays them on channels that are child
 * objects of the manager. Music goes to a single channel whose volume is the level it was asked
 * for times a temporary dip, or zero while muted or switched off. Effects that ask for it start
 * the dip, and the update eases the music down and back up. The settings live in the model, so a
 * change there takes effect on playing sounds through `applyVolumes`.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/audio/audio_source.h"
#include "engine/chance.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace {

constexpr float MIN_RANDOM_PITCH = 0.7F;
constexpr float MAX_RANDOM_PITCH = 1.3F;
constexpr float CROSS_FADE_DURATION = 0.4F;
constexpr float CROSS_FADE_VOLUME = 0.7F;
constexpr float PAUSE_AFTER_START_SOUND = 0.2F;

// These hear a change of volume at once; the others with their next sound.
constexpr std::size_t LIVE_EFFECT_CHANNELS = 3;

// The result points into the vector itself. It stays valid because both lists are filled once, in
// `OnCreate`, and not changed afterwards.
const AudioClip* findClip(const std::vector<AudioClip>& clips, std::string_view name) {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [name](const auto& clip) { return clip.Name == name; });
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace

void AudioManager::OnCreate() {
    _ambientSounds = Engine::Get().Sounds().Clips("ambient");
    _soundEffects = Engine::Get().Sounds().Clips("effects");
    _ambientChannel = &Object().AddChild().Add<AudioSource>();
    for (AudioSource*& channel : _effectChannels) channel = &Object().AddChild().Add<AudioSource>();
    for (AudioSource*& channel : _specialChannels) channel = &Object().AddChild().Add<AudioSource>();
    // Listening comes last because `applyVolumes` uses the channels without null checks.
    Listen(GameEvents::MODEL_DATA_LOADED, &AudioManager::applyVolumes);
}

void AudioManager::OnUpdate(float deltaTime) {
    _dipTimeLeft = std::max(_dipTimeLeft - deltaTime, 0.F);
    const float wanted = _dipTimeLeft > 0 ? CROSS_FADE_VOLUME : 1;
    if (_dip == wanted) return;
    // The full drop of 0.3 takes 0.4 seconds, so a frame of 0.1 seconds moves the volume by 0.075,
    // from 1 to 0.925. The clamp below stops exactly on the wanted value, which lets the
    // comparison above end the work.
    const float reach = (1 - CROSS_FADE_VOLUME) * deltaTime / CROSS_FADE_DURATION;
    _dip = std::clamp(wanted, _dip - reach, _dip + reach);
    _ambientChannel->SetVolume(ambientVolume());
}

void AudioManager::PlaySoundEffect(const SoundEffect& effect) {
    AudioSource* channel = effect.Special ? &specialChannel() : idleEffectChannel();
    const AudioClip* clip = findClip(_soundEffects, effect.Name);
    if (!channel || !clip) return;
    channel->Play(*clip, effectsVolume(),
                  effect.RandomPitch ? Jitter(MIN_RANDOM_PITCH, MAX_RANDOM_PITCH) : 1);
    // The longer time wins, so a one-second effect does not shorten a dip with three seconds left.
    // With effects switched off there is nothing to make room for, and the music keeps its level.
    if (effect.FadesAmbient && IsSoundEffectsOn()) _dipTimeLeft = std::max(_dipTimeLeft, clip->Length);
}

void AudioManager::PlaySound(std::string_view name, bool loop, float volume, float pitch) {
    // The ambient list is searched first, so a name found in both lists would play as music.
    if (const AudioClip* music = findClip(_ambientSounds, name)) {
        // Music that waits for a start sound to end must not cut off what was asked for since.
        if (_pendingMusic) _pendingMusic->Stop();
        // Kept apart from the channel's volume, because each dip, mute or change of setting works
        // the volume out again from it.
        _ambientLevel = volume;
        _ambientChannel->Play(*music, ambientVolume(), pitch, loop);
        return;
    }
    AudioSource* channel = idleEffectChannel();
    const AudioClip* clip = findClip(_soundEffects, name);
    if (channel && clip) channel->Play(*clip, volume * effectsVolume(), pitch, loop);
}

void AudioManager::PlayAmbientSound(std::string_view name) {
    if (findClip(_ambientSounds, name)) PlaySound(name, true, 1, 1);
}

void AudioManager::PlayStartSound(std::string_view soundName1, std::string_view soundName2) {
    _pendingMusic = StartRoutine(startSound(std::string(soundName1), std::string(soundName2)));
}

// The names are taken as strings by value, since the routine goes on after its caller has returned
// and a view could dangle across the wait.
Routine AudioManager::startSound(std::string first, std::string music) {
    PlaySound(first, false, 1, 1);
    if (const AudioClip* clip = findClip(_ambientSounds, music)) Engine::Get().Sounds().LoadAhead(*clip);
    // A first clip of 3 seconds gives a wait of 3.2. An unknown name has length 0, so the music
    // then starts after 0.2 seconds.
    co_await Seconds(GetClipDuration(first) + PAUSE_AFTER_START_SOUND);
    PlayAmbientSound(music);
}

float AudioManager::GetClipDuration(std::string_view name) const {
    const AudioClip* clip = findClip(_ambientSounds, name);
    if (!clip) clip = findClip(_soundEffects, name);
    return clip ? clip->Length : 0;
}

std::string_view AudioManager::CurrentAmbientSound() const {
    const AudioClip* clip = _ambientChannel->Clip();
    return clip ? clip->Name : std::string_view();
}

bool AudioManager::IsAmbientSoundsOn() const {
    return Model().IsEmbientSoundOn;
}

bool AudioManager::IsSoundEffectsOn() const {
    return Model().IsAudioEffectsOn;
}

void AudioManager::SetAmbientSoundsOn(bool on) {
    // The model is written first, because `SetMuted` leads to `applyVolumes`, which reads the
    // setting back from it.
    Model().IsEmbientSoundOn = on;
    SetMuted(false);
}

void AudioManager::SetSoundEffectsOn(bool on) {
    Model().IsAudioEffectsOn = on;
    SetMuted(false);
}

void AudioManager::SetMuted(bool muted) {
    _isMuted = muted;
    applyVolumes();
}

// Null when all ten channels are busy; the callers then drop the new sound.
AudioSource* AudioManager::idleEffectChannel() const {
    for (AudioSource* channel : _effectChannels) {
        if (!channel->IsPlaying()) return channel;
    }
    return nullptr;
}

// Searches from the last channel to the first, and falls back on the first when all are busy.
// Unlike an ordinary effect, a special one therefore always gets a channel.
AudioSource& AudioManager::specialChannel() const {
    for (auto channel = _specialChannels.rbegin(); channel != _specialChannels.rend(); ++channel) {
        if (!(*channel)->IsPlaying()) return **channel;
    }
    return *_specialChannels.front();
}

float AudioManager::ambientVolume() const {
    return IsAmbientSoundsOn() && !_isMuted ? _ambientLevel * _dip : 0;
}

void AudioManager::applyVolumes() {
    _ambientChannel->SetVolume(ambientVolume());
    for (std::size_t i = 0; i < LIVE_EFFECT_CHANNELS; ++i)
        _effectChannels[i]->SetVolume(_isMuted ? 0 : effectsVolume());
}
