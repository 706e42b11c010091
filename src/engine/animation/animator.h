#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace zorbel {

/// Writes an animated value to where it belongs.
using AnimationTarget = std::function<void(float)>;

// The usual targets. Each does nothing once its node is gone.

AnimationTarget opacityOf(Node& node);
/// The local x and y scale together.
AnimationTarget scaleOf(Node& node);
AnimationTarget scaleXOf(Node& node);
AnimationTarget scaleYOf(Node& node);
/// The local position; for an interface element, an offset from where its rectangle puts it.
AnimationTarget xOf(Node& node);
AnimationTarget yOf(Node& node);
/// In degrees.
AnimationTarget rotationOf(Node& node);
/// The node is shown while the value is above 0.
AnimationTarget activityOf(Node& node);

/// A small state machine over keyframed tracks. The first state added is the one it starts in. A disabled
/// animator stands still; re-activating its node resets its state and its bools.
///
///     animator.addState("Open", 0.3f).track(opacityOf(panel), {{0, 0}, {0.3f, 1}}).when("close", "Close");
///     animator.addState("Close", 0.2f).track(opacityOf(panel), {{0, 1}, {0.2f, 0}}).then("Idle");
///     animator.addState("Idle");
class Animator final : public Component {
public:
    /// A state plays its tracks once and then holds their last values, unless told otherwise.
    class State {
    public:
        State(std::string_view name, float duration) : name_(name), duration_(duration) {}

        /// Animates a target by a curve over the seconds spent in this state.
        State& track(AnimationTarget target, Curve curve);
        State& loop();
        /// Moves on when the state has played to its end.
        State& then(std::string_view next);
        /// Moves on as soon as a bool is set.
        State& when(std::string_view flag, std::string_view next);
        /// The same, but only once the state, or one round of its loop, has played to its end.
        State& thenWhen(std::string_view flag, std::string_view next);

    private:
        friend class Animator;
        struct Track {
            AnimationTarget target;
            Curve curve;
        };
        struct Exit {
            std::string next;
            /// Empty for an exit without a condition.
            std::string flag;
            bool atEnd;
        };

        std::string name_;
        float duration_;
        bool loops_ = false;
        std::vector<Track> tracks_;
        std::vector<Exit> exits_;
    };

    Animator() : Component(listOf<Animator>()) {}

    /// It runs on real time, and so also while the game is paused.
    bool realTime = false;

    State& addState(std::string_view name, float duration = 0);

    bool inState(std::string_view name) const { return !states_.empty() && states_[current_].name_ == name; }
    /// Jumps to the start of a state, which must exist.
    void play(std::string_view name);
    /// Jumps to the start of the first state, and leaves the bools as they are.
    void restart();

    bool getBool(std::string_view flag) const { return raised_.contains(flag); }
    void setBool(std::string_view flag, bool value);

    /// Counts the changes of its state and of its bools. Once it has been told to do something else, such as
    /// a panel to leave, what hangs below it is no longer what the player saw, however little it has moved.
    unsigned revision() const { return revision_; }

    /// Lets one frame pass; for the engine.
    void advance();

private:
    void onReactivate() override;
    void apply() const;

    std::deque<State> states_;
    std::set<std::string, std::less<>> raised_;
    std::size_t current_ = 0;
    float elapsed_ = 0;
    unsigned revision_ = 0;
};

}  // namespace zorbel
