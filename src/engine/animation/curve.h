#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace zorbel {

/// How a value travels from one key to the next.
enum class Ease {
    Linear,
    /// Starts slowly.
    In,
    /// Ends slowly.
    Out,
    InOut,
    /// Overshoots a little and settles.
    Back,
    /// Holds the earlier value, then jumps.
    Step,
};

/// A number that changes over time. It holds its first value before its first key, and its last after its
/// last.
class Curve {
public:
    struct Key {
        float time;
        float value;
        /// The way into this key.
        Ease ease = Ease::Linear;
    };

    /// A constant.
    Curve(float value) : keys_{{0, value}} {}
    /// At least one key, in order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float at(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace zorbel
