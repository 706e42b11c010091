/*
 * Each target pairs a node with a write, and an animator's states hold such targets with their
 * curves, along with the exits that lead to other states. Once a frame, advance adds time to the
 * current state, writes its tracks through apply and takes at most one exit by way of play. Bools
 * raised by setBool stay up after an exit that tested them, until they are lowered or the node is
 * re-activated.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/world.h"

namespace zorbel {
namespace {

// The Ref is tested at each write, so a target may outlive its node inside a state's tracks.
AnimationTarget targetOn(Ref<Node> node, void (*write)(Node&, float)) {
    return [node, write](float value) {
        if (node) write(*node, value);
    };
}

}  // namespace

AnimationTarget opacityOf(Node& node) {
    return targetOn(node, [](Node& n, float value) { n.opacity = value; });
}

AnimationTarget scaleOf(Node& node) {
    return targetOn(
        node, [](Node& n, float value) { n.transform().localScale.x = n.transform().localScale.y = value; });
}

AnimationTarget scaleXOf(Node& node) {
    return targetOn(node, [](Node& n, float value) { n.transform().localScale.x = value; });
}

AnimationTarget scaleYOf(Node& node) {
    return targetOn(node, [](Node& n, float value) { n.transform().localScale.y = value; });
}

AnimationTarget xOf(Node& node) {
    return targetOn(node, [](Node& n, float value) { n.transform().localPosition.x = value; });
}

AnimationTarget yOf(Node& node) {
    return targetOn(node, [](Node& n, float value) { n.transform().localPosition.y = value; });
}

AnimationTarget rotationOf(Node& node) {
    return targetOn(node, [](Node& n, float value) { n.transform().localRotation = value; });
}

AnimationTarget activityOf(Node& node) {
    return targetOn(node, [](Node& n, float value) { n.setActive(value > 0); });
}

Animator::State& Animator::State::track(AnimationTarget target, Curve curve) {
    tracks_.push_back({std::move(target), std::move(curve)});
    return *this;
}

Animator::State& Animator::State::loop() {
    loops_ = true;
    return *this;
}

Animator::State& Animator::State::then(std::string_view next) {
    // An empty flag is what advance reads as an exit without a condition.
    return thenWhen("", next);
}

Animator::State& Animator::State::when(std::string_view flag, std::string_view next) {
    exits_.push_back({std::string{next}, std::string{flag}, false});
    return *this;
}

Animator::State& Animator::State::thenWhen(std::string_view flag, std::string_view next) {
    exits_.push_back({std::string{next}, std::string{flag}, true});
    return *this;
}

Animator::State& Animator::addState(std::string_view name, float duration) {
    // The deque keeps this reference valid while further states are added at its end; a vector
    // could move them.
    return states_.emplace_back(name, duration);
}

void Animator::play(std::string_view name) {
    const auto state = std::ranges::find(states_, name, &State::name_);
    if (state == states_.end())
        throw std::logic_error(node().name + " has no animator state " + std::string{name});
    current_ = static_cast<std::size_t>(state - states_.begin());
    elapsed_ = 0;
    ++revision_;
}

void Animator::restart() {
    current_ = 0;
    elapsed_ = 0;
    ++revision_;
}

void Animator::setBool(std::string_view flag, bool value) {
    if (value) {
        // Raising a bool that is already up does not count as a change, so the revision stays.
        revision_ += raised_.emplace(flag).second ? 1 : 0;
    } else if (const auto entry = raised_.find(flag); entry != raised_.end()) {
        raised_.erase(entry);
        ++revision_;
    }
}

void Animator::advance() {
    if (states_.empty()) return;
    const State& state = states_[current_];
    elapsed_ += realTime ? world().time.realFrameSeconds() : world().time.frameSeconds();
    const bool ended = elapsed_ >= state.duration_;
    // A state of duration 0 ends in its first frame. A loop keeps the surplus: with a duration of
    // 0.3, 0.35 seconds become 0.05, and ended stays true for this frame so that thenWhen exits
    // can fire between rounds.
    if (ended)
        elapsed_ =
            state.loops_ && state.duration_ > 0 ? std::fmod(elapsed_, state.duration_) : state.duration_;
    apply();

    // One move a frame, so a script that polls the state sees every one.
    const auto exit = std::ranges::find_if(state.exits_, [&](const State::Exit& candidate) {
        // Exits are tried in the order they were added, and the first that passes wins.
        return (ended || !candidate.atEnd) && (candidate.flag.empty() || getBool(candidate.flag));
    });
    if (exit == state.exits_.end()) return;
    play(exit->next);
    // Writes the new state's first values now, so this frame does not show the old state's last
    // ones.
    apply();
}

void Animator::onReactivate() {
    // Restarting keeps the bools, so they are cleared separately.
    restart();
    raised_.clear();
}

void Animator::apply() const {
    for (const State::Track& track : states_[current_].tracks_) track.target(track.curve.at(elapsed_));
}

}  // namespace zorbel
