#pragma once

class DataFolder;
class DelayedCalls;
class Device;
class DeviceClock;
class Dialogs;

// What every stand-in works with. All of it outlives them.
struct Surroundings {
    DelayedCalls& Later;
    ::Dialogs& Dialogs;
    ::Device& Device;
    DataFolder& Data;
    DeviceClock& Clock;
};
