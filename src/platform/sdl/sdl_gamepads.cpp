/*
 * Turns SDL game-controller events into the program's PadEvents. OpenSdlGamepads sets SDL hints,
 * starts the controller subsystem and hands back an SdlGamepads. Each Poll drains SDL's whole
 * event queue and returns the resulting events in the order they arrived; event types not handled
 * here are dropped. pads_ maps each joystick instance id to its open controller and last
 * left-stick position, and only pads in that map produce button or stick events. The destructor
 * closes every controller still open before quitting the subsystem.
 */
#include "platform/sdl/sdl_gamepads.h"

#include <SDL2/SDL.h>

#include <map>

namespace {

// Any SDL button without a case here gives None, which Poll then skips.
PadButton ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return PadButton::None;
    }
}

class SdlGamepads final : public Gamepads {
public:
    ~SdlGamepads() override {
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    std::vector<PadEvent> Poll() override {
        std::vector<PadEvent> events;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            switch (event.type) {
                case SDL_CONTROLLERDEVICEADDED: {
                    // "which" is the device index here, an instance id in every other event.
                    SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
                    // A pad that cannot be opened produces no Connected event, so its later events
                    // are ignored too.
                    if (controller == nullptr) break;
                    // Pads are keyed by instance id because the removal, button and axis events
                    // name the pad by that id.
                    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                    if (pads_.count(id) != 0) {   // announced twice: opened at start and added
                        SDL_GameControllerClose(controller);
                        break;
                    }
                    // The stick position starts at (0, 0) until the pad's first left-stick motion
                    // arrives.
                    pads_[id] = Pad{controller, 0, 0};
                    events.push_back({PadEvent::Kind::Connected, id, PadButton::None, 0, 0});
                    break;
                }
                case SDL_CONTROLLERDEVICEREMOVED: {
                    // Here "which" is the instance id, so it matches the key stored when the pad
                    // was added.
                    const auto found = pads_.find(event.cdevice.which);
                    if (found == pads_.end()) break;
                    SDL_GameControllerClose(found->second.controller);
                    pads_.erase(found);
                    events.push_back({PadEvent::Kind::Disconnected, event.cdevice.which, PadButton::None, 0, 0});
                    break;
                }
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP: {
                    const PadButton button = ButtonOf(event.cbutton.button);
                    // Presses of unmapped buttons and events from pads that are not in the map are
                    // dropped.
                    if (button == PadButton::None || pads_.count(event.cbutton.which) == 0) break;
                    events.push_back({event.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::Kind::Pressed
                                                                             : PadEvent::Kind::Released,
                                      event.cbutton.which, button, 0, 0});
                    break;
                }
                case SDL_CONTROLLERAXISMOTION: {
                    const auto found = pads_.find(event.caxis.which);
                    if (found == pads_.end()) break;
                    Pad& pad = found->second;
                    // Only the left stick is tracked; the event carries both coordinates, the
                    // changed one plus the last known other. For example, LEFTX 12000 after LEFTY
                    // -500 reports (12000, -500). Other axes produce no event.
                    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.x = event.caxis.value;
                    else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.y = event.caxis.value;
                    else break;
                    events.push_back({PadEvent::Kind::StickMoved, event.caxis.which, PadButton::None, pad.x, pad.y});
                    break;
                }
                default: break;
            }
        }
        return events;
    }

private:
    struct Pad {
        SDL_GameController* controller;
        int x, y;
    };
    // Ordered by instance id; the destructor walks it to close each open controller.
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace

std::unique_ptr<Gamepads> OpenSdlGamepads() {
    // The game has no SDL window: pads are read whichever window is active, and the game
    // decides itself what a press means when it is not in front. SDL leaves the signals alone.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // When the subsystem cannot start, the caller gets null and no message is shown.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    return std::make_unique<SdlGamepads>();
}
