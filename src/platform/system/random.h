#pragma once

#include <cstdint>

// A seeded source of random numbers (SplitMix64) that gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    // In [from, to); `from` when the range is empty.
    int Int(int from, int to) {
        if (to <= from) return from;
        const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
        return static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
    }

    // In [from, to], both ends included.
    float Float(float from = 0, float to = 1) {
        constexpr float LARGEST = (1 << 24) - 1;
        return from + (to - from) * (static_cast<float>(Next() >> 40) / LARGEST);
    }

private:
    std::uint64_t _state;
};
