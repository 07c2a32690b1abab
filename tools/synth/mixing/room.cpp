#include "synth/mixing/room.h"

#include <array>
#include <cmath>

namespace Synth {
namespace {

constexpr double ECHO_SECONDS = 1.1;
// The share of an echo's treble that survives a wall.
constexpr double WALL_BRIGHTNESS = 0.5;
constexpr double DIFFUSION = 0.6;

class Delay {
public:
    explicit Delay(std::size_t length) : _line(length) {}

    double Length() const { return static_cast<double>(_line.size()); }
    double Oldest() const { return _line[_position]; }

    void Push(double sample) {
        _line[_position] = sample;
        if (++_position == _line.size()) _position = 0;
    }

private:
    std::vector<double> _line;
    std::size_t _position = 0;
};

// A way across the room and back, on which the sound grows quieter and duller.
struct EchoPath {
    Delay Line;
    double Loss = std::pow(DecayFactor(ECHO_SECONDS), Line.Length());
    double Echo = 0;
};

// A feedback delay network: each path feeds all the others. The lengths are primes, so that echoes do not
// pile up into a ringing note.
class Room {
public:
    double Echo(double sample) {
        const double diffused = diffuse(sample);
        double sum = 0;
        for (EchoPath& path : _paths) {
            path.Echo += (path.Line.Oldest() * path.Loss - path.Echo) * WALL_BRIGHTNESS;
            sum += path.Echo;
        }
        const double shared = 2 * sum / static_cast<double>(_paths.size());
        for (EchoPath& path : _paths) path.Line.Push(diffused + path.Echo - shared);
        return shared;
    }

private:
    // Smears an attack, which would otherwise come back as a flutter.
    double diffuse(double sample) {
        for (Delay& diffuser : _diffusers) {
            const double fed = sample + DIFFUSION * diffuser.Oldest();
            sample = diffuser.Oldest() - DIFFUSION * fed;
            diffuser.Push(fed);
        }
        return sample;
    }

    std::array<Delay, 3> _diffusers{Delay(131), Delay(293), Delay(467)};
    std::array<EchoPath, 6> _paths{
        {{Delay(887)}, {Delay(1153)}, {Delay(1459)}, {Delay(1787)}, {Delay(2129)}, {Delay(2543)}}};
};

}  // namespace

void AddRoom(Samples& samples, double amount) {
    samples.resize(samples.size() + SampleCount(ECHO_SECONDS));
    Room room;
    for (float& sample : samples) sample += static_cast<float>(amount * room.Echo(sample));
}

}  // namespace Synth
