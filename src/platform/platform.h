#pragma once

class AudioDevice;
class DataFolder;
class Device;
class DeviceClock;
class Random;
class Rasterizer;
class Renderer;
class Resources;
class Settings;
class UptimeClock;

// Everything the engine and the game take from the machine they run on. A host (the window, or the
// headless one of the test driver) owns the parts and outlives the engine.
struct Platform {
    ::Renderer& Renderer;
    ::Rasterizer& Rasterizer;
    ::AudioDevice& Audio;
    ::Resources& Resources;
    ::DataFolder& Data;
    ::Settings& Settings;
    ::Device& Device;
    ::DeviceClock& Clock;
    ::UptimeClock& Uptime;
    ::Random& Random;
};
