/*
 * Plays scripts of SDL mouse, touch and window events through the translator and checks both ends
 * of the path. The pointer inputs it returns are compared with a list, then queued on the engine's
 * touch service, where a listening component writes down the finger events that come out. Small
 * builders make the SDL events, and a script gives the frame in which each one arrives. Frames
 * matter because the touch service tells a tap from a longer press by its time.
 */
#include <SDL2/SDL.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlEventTranslator.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace engine {

// So that a failed comparison names the events.
void PrintTo(const PointerInput& input, std::ostream* out) {
    // The phase is used as an index, so the words must stand in the order of PointerPhase's
    // values.
    static constexpr const char* PHASES[] = {"down", "move", "up", "cancel"};
    *out << PHASES[static_cast<int>(input.phase)] << " " << input.fingerId << " at (" << input.position.x
         << ", " << input.position.y << ")";
}

namespace testing {
namespace {

using Heard = std::vector<std::string>;

// Short names keep the expected lists in the table below readable.
constexpr PointerPhase DOWN = PointerPhase::Down;
constexpr PointerPhase MOVE = PointerPhase::Move;
constexpr PointerPhase UP = PointerPhase::Up;
constexpr PointerPhase CANCEL = PointerPhase::Cancel;

// Stands for a real touch screen; it only has to differ from SDL_MOUSE_TOUCHID, which marks
// touches made from the mouse.
constexpr SDL_TouchID SCREEN = 3;
// At 120 frames a second: a tenth of a second, and half a second.
constexpr int QUICK = 12;
// A press of 12 frames still counts as a tap and one of 60 does not, so the two lie on either side
// of the touch service's time limit.
constexpr int SLOW = 60;

// Positions are window points counted down from the top left. The translator aims at the middle of
// the point: in a 540 x 960 window, x 100 becomes 100.5 and y 200 becomes 960 - 200.5 = 759.5.
// With a drawable twice as dense, (10, 20) in 270 x 480 becomes (10.5 * 2, 960 - 20.5 * 2) = (21,
// 919).
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // SDL_Event is a union, so it is zeroed as a whole before the fields of one member are filled
    // in.
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Motion has its own member of the union, with fields laid out differently from a button event, so
// it cannot share the builder above.
SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// The mouse events SDL makes up for a touch.
SDL_Event TwinMouse(Uint32 type, int x, int y) {
    // SDL marks these with SDL_TOUCH_MOUSEID in place of a mouse number. The translator has to
    // drop them, or one touch would press two fingers.
    return Mouse(type, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
}
// A twin that slipped through would be easy to spot: the touch at 0.2578125 of 540 gives
// 139.21875, while its twin at 140 would add a second move to 140.5.
SDL_Event TwinMouseMove(int x, int y) {
    return MouseMove(x, y, SDL_TOUCH_MOUSEID);
}

// Touch positions are fractions of the window from 0 to 1, again counted from the top, and get no
// half-pixel shift. In 540 x 960, (0.25, 0.25) becomes (135, 720); a y of 0 lands on the very top
// edge, 1920 in a 1080 x 1920 drawable.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = SCREEN) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Losing focus must cancel whatever is held, mouse and touches alike. The releases that follow
// belong to fingers already cancelled and deliver nothing more.
SDL_Event FocusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

// Frames in a script must not go down. Play takes an event only when its own frame number equals
// the event's, so one whose frame had already passed would keep it looping for good.
struct TimedEvent {
    int frame;
    SDL_Event event;
};

// One script with what must come of it: the pointer inputs from the translator, then the finger
// events from the touch service. Finger numbers are the lowest free ones, shared by mouse and
// touch: SDL fingers 7 and 9 become 0 and 1, and when 7 lifts, finger 11 takes 0 while 9 keeps 1.
// A mouse hovering beside a held touch 0 therefore moves pointer 1.
struct InputCase {
    const char* name;
    std::vector<TimedEvent> script;
    std::vector<PointerInput> pointers;
    Heard heard;
    // Window size first, then drawable size. Equal sizes mean no scaling, and the cases for dense
    // drawables override this.
    PointerSpace space{{540, 960}, {540, 960}};

    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const InputCase& input, std::ostream* out) { *out << input.name; }
};

// Writes "down 0", "up 0", "tap 0" for the finger events the board hears.
class FingerListener final : public Component {
  public:
    // Keeps a reference to the test's own list, so that the notes can be read after the run.
    explicit FingerListener(Heard& heard) : heard_(heard) {}

  private:
    void Awake() override {
        down_ = engine().touch().OnFingerDown(*this, [this](const Finger& f) { Note("down", f); });
        up_ = engine().touch().OnFingerUp(*this, [this](const Finger& f) { Note("up", f); });
        // A tap is noted after the finger's up. It needs a short press that stays near its start:
        // a move of about 4 pixels still taps, a drag of 60 does not, and a cancelled finger gives
        // an up without a tap even after two frames.
        tap_ = engine().touch().OnFingerTap(*this, [this](const Finger& f) { Note("tap", f); });
    }
    // The finger's number is part of the note, so that the events of two fingers held at once can
    // be told apart.
    void Note(const char* what, const Finger& finger) {
        heard_.push_back(std::string(what) + " " + std::to_string(finger.id));
    }

    Heard& heard_;
    Subscription down_;
    Subscription up_;
    Subscription tap_;
};

class SdlEventTranslatorTest : public EngineTest, public ::testing::WithParamInterface<InputCase> {
  protected:
    // Translates each event in the frame it arrives in, hands it to the touch service, and steps the engine;
    // one frame more delivers the last.
    std::vector<PointerInput> Play(const InputCase& input) {
        // Set before the first event, because the translator needs both sizes to turn positions
        // into pixels.
        translator.SetSpace(input.space);
        std::vector<PointerInput> delivered;
        int frame = 0;
        // Only the inner loop moves on to the next event, while this one counts frames. Gaps in
        // the script are thus stepped through as empty frames, which gives a press its length.
        for (std::size_t next = 0; next < input.script.size(); ++frame) {
            for (; next < input.script.size() && input.script[next].frame == frame; ++next) {
                // One event can give several inputs or none: losing focus cancels all held
                // fingers, while a right click is ignored.
                for (const PointerInput& pointer : translator.Translate(input.script[next].event)) {
                    delivered.push_back(pointer);
                    engine.touch().QueuePointerEvent(pointer.fingerId, pointer.phase, pointer.position);
                }
            }
            runner.StepFrame();
        }
        runner.StepFrame();
        return delivered;
    }

    SdlEventTranslator translator;
    Heard heard;
};

TEST_P(SdlEventTranslatorTest, DeliversWhatThePlayerDid) {
    const InputCase& input = GetParam();
    // The listener has to exist before the script runs, or it would miss the first finger going
    // down.
    Create("Listener").AddComponent<FingerListener>(heard);
    // Play has to come before the check of what was heard, since it is what fills that list.
    EXPECT_EQ(Play(input), input.pointers);
    EXPECT_EQ(heard, input.heard);
}

// A window point is scaled to pixels and turned upside down; (100, 200) in a 540 x 960 window is the pixel
// whose middle is at (100.5, 759.5).
INSTANTIATE_TEST_SUITE_P(
    Sequences, SdlEventTranslatorTest,
    ::testing::Values(
        InputCase{"quick click",
                  {{0, Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)}, {QUICK, Mouse(SDL_MOUSEBUTTONUP, 100, 200)}},
                  {{0, DOWN, {100.5f, 759.5f}}, {0, UP, {100.5f, 759.5f}}},
                  {"down 0", "up 0", "tap 0"}},
        InputCase{"slow press",
                  {{0, Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)}, {SLOW, Mouse(SDL_MOUSEBUTTONUP, 100, 200)}},
                  {{0, DOWN, {100.5f, 759.5f}}, {0, UP, {100.5f, 759.5f}}},
                  {"down 0", "up 0"}},
        InputCase{"drag",
                  {{0, Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)},
                   {2, MouseMove(130, 200)},
                   {4, MouseMove(160, 200)},
                   {6, Mouse(SDL_MOUSEBUTTONUP, 160, 200)}},
                  {{0, DOWN, {100.5f, 759.5f}},
                   {0, MOVE, {130.5f, 759.5f}},
                   {0, MOVE, {160.5f, 759.5f}},
                   {0, UP, {160.5f, 759.5f}}},
                  {"down 0", "up 0"}},
        InputCase{
            "touch with its mouse twin",
            {{0, Touch(SDL_FINGERDOWN, 41, 0.25f, 0.5f)},
             {0, TwinMouse(SDL_MOUSEBUTTONDOWN, 135, 480)},
             {3, Touch(SDL_FINGERMOTION, 41, 0.2578125f, 0.5f)},
             {3, TwinMouseMove(140, 480)},
             {QUICK, Touch(SDL_FINGERUP, 41, 0.2578125f, 0.5f)},
             {QUICK, TwinMouse(SDL_MOUSEBUTTONUP, 140, 480)}},
            {{0, DOWN, {135.0f, 480.0f}}, {0, MOVE, {139.21875f, 480.0f}}, {0, UP, {139.21875f, 480.0f}}},
            {"down 0", "up 0", "tap 0"}},
        InputCase{"two fingers",
                  {{0, Touch(SDL_FINGERDOWN, 7, 0.25f, 0.25f)},
                   {1, Touch(SDL_FINGERDOWN, 9, 0.75f, 0.75f)},
                   {QUICK, Touch(SDL_FINGERUP, 7, 0.25f, 0.25f)},
                   {QUICK, Touch(SDL_FINGERUP, 9, 0.75f, 0.75f)}},
                  {{0, DOWN, {135.0f, 720.0f}},
                   {1, DOWN, {405.0f, 240.0f}},
                   {0, UP, {135.0f, 720.0f}},
                   {1, UP, {405.0f, 240.0f}}},
                  {"down 0", "down 1", "up 0", "tap 0", "up 1", "tap 1"}},
        InputCase{"a freed finger number is taken again",
                  {{0, Touch(SDL_FINGERDOWN, 7, 0.25f, 0.25f)},
                   {1, Touch(SDL_FINGERDOWN, 9, 0.75f, 0.75f)},
                   {2, Touch(SDL_FINGERUP, 7, 0.25f, 0.25f)},
                   {3, Touch(SDL_FINGERDOWN, 11, 0.5f, 0.5f)},
                   {4, Touch(SDL_FINGERUP, 9, 0.75f, 0.75f)},
                   {5, Touch(SDL_FINGERUP, 11, 0.5f, 0.5f)}},
                  {{0, DOWN, {135.0f, 720.0f}},
                   {1, DOWN, {405.0f, 240.0f}},
                   {0, UP, {135.0f, 720.0f}},
                   {0, DOWN, {270.0f, 480.0f}},
                   {1, UP, {405.0f, 240.0f}},
                   {0, UP, {270.0f, 480.0f}}},
                  {"down 0", "down 1", "up 0", "tap 0", "down 0", "up 1", "tap 1", "up 0", "tap 0"}},
        InputCase{"mouse and touch at once",
                  {{0, Mouse(SDL_MOUSEBUTTONDOWN, 10, 10)},
                   {1, Touch(SDL_FINGERDOWN, 5, 0.5f, 0.5f)},
                   {2, Mouse(SDL_MOUSEBUTTONUP, 10, 10)},
                   {3, Touch(SDL_FINGERUP, 5, 0.5f, 0.5f)}},
                  {{0, DOWN, {10.5f, 949.5f}},
                   {1, DOWN, {270.0f, 480.0f}},
                   {0, UP, {10.5f, 949.5f}},
                   {1, UP, {270.0f, 480.0f}}},
                  {"down 0", "down 1", "up 0", "tap 0", "up 1", "tap 1"}},
        InputCase{"window points scaled to a dense drawable",
                  {{0, Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)}, {QUICK, Mouse(SDL_MOUSEBUTTONUP, 10, 20)}},
                  {{0, DOWN, {21.0f, 919.0f}}, {0, UP, {21.0f, 919.0f}}},
                  {"down 0", "up 0", "tap 0"},
                  {{270, 480}, {540, 960}}},
        InputCase{"touches scaled to a dense drawable",
                  {{0, Touch(SDL_FINGERDOWN, 1, 0.1f, 0.0f)}, {QUICK, Touch(SDL_FINGERUP, 1, 0.1f, 0.0f)}},
                  {{0, DOWN, {108.0f, 1920.0f}}, {0, UP, {108.0f, 1920.0f}}},
                  {"down 0", "up 0", "tap 0"},
                  {{540, 960}, {1080, 1920}}},
        InputCase{"hovering only moves the pointer",
                  {{0, MouseMove(50, 60)}, {1, MouseMove(80, 60)}},
                  {{0, MOVE, {50.5f, 899.5f}}, {0, MOVE, {80.5f, 899.5f}}},
                  {}},
        InputCase{"hovering beside a held touch does not move it",
                  {{0, Touch(SDL_FINGERDOWN, 2, 0.5f, 0.5f)},
                   {1, MouseMove(50, 60)},
                   {QUICK, Touch(SDL_FINGERUP, 2, 0.5f, 0.5f)}},
                  {{0, DOWN, {270.0f, 480.0f}}, {1, MOVE, {50.5f, 899.5f}}, {0, UP, {270.0f, 480.0f}}},
                  {"down 0", "up 0", "tap 0"}},
        InputCase{"other mouse buttons are not fingers",
                  {{0, Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT)},
                   {QUICK, Mouse(SDL_MOUSEBUTTONUP, 100, 200, SDL_BUTTON_RIGHT)}},
                  {},
                  {}},
        InputCase{"touches made up from the mouse are dropped",
                  {{0, Touch(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
                   {QUICK, Touch(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}},
                  {},
                  {}},
        InputCase{"losing focus cancels what is held",
                  {{0, Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)},
                   {0, Touch(SDL_FINGERDOWN, 4, 0.5f, 0.5f)},
                   {2, FocusLost()},
                   {4, Mouse(SDL_MOUSEBUTTONUP, 100, 200)},
                   {4, Touch(SDL_FINGERUP, 4, 0.5f, 0.5f)}},
                  {{0, DOWN, {100.5f, 759.5f}},
                   {1, DOWN, {270.0f, 480.0f}},
                   {0, CANCEL, {100.5f, 759.5f}},
                   {1, CANCEL, {270.0f, 480.0f}}},
                  {"down 0", "down 1", "up 0", "up 1"}}),
    ByCaseName{});

}  // namespace
}  // namespace testing
}  // namespace engine
