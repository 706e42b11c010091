#pragma once

namespace zorbel {

class AdNetwork;
class Analytics;
class AudioOutput;
class Canvas;
class Cipher;
class Clock;
class Device;
class EventQueue;
class Files;
class GameServices;
class InputQueue;
class Links;
class Log;
class PhoneBridge;
struct Screen;
class SystemUi;

/// Everything outside the game. A host fills in every member, and outlives the game.
struct Platform {
    Screen* screen = nullptr;
    Canvas* canvas = nullptr;
    AudioOutput* audio = nullptr;
    InputQueue* input = nullptr;
    Clock* clock = nullptr;
    Files* files = nullptr;
    Cipher* cipher = nullptr;
    Log* log = nullptr;
    EventQueue* events = nullptr;

    Device* device = nullptr;
    Analytics* analytics = nullptr;
    SystemUi* systemUi = nullptr;
    AdNetwork* ads = nullptr;
    GameServices* gameServices = nullptr;
    Links* links = nullptr;
    /// The one member that may stay null: only a phone has it.
    PhoneBridge* phone = nullptr;
};

}  // namespace zorbel
