/*
 * Answers the bridge's calls without a phone, and records constructions and method calls as text
 * for a test to compare. A handle is a position in a list of names, counted from 1, so an object
 * is no more than its name, and fields get names built from their owner's.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "platform/phone_bridge.h"

namespace zorbel {

/// Writes down each call as a line of code.
class FakePhone final : public PhoneBridge {
public:
    std::vector<std::string> calls;
    /// The fields that hold numbers, such as "made.width".
    std::map<std::string, float> numbers;
    // Makes each request for a handle throw; a construction or a call is still written down first.
    bool broken = false;

    Handle findClass(std::string_view name) override { return handle(std::string{name}); }
    Handle construct(std::string_view name) override {
        calls.push_back(fmt::format("made = new {}", name));
        return handle("made");
    }
    Handle playerClass() override { return handle("Player"); }
    Handle staticObject(Handle owner, std::string_view field) override {
        return handle(staticString(owner, field));
    }
    std::string staticString(Handle owner, std::string_view field) override {
        return fmt::format("{}.{}", nameOf(owner), field);
    }
    float floatField(Handle object, std::string_view field) override {
        // Throws if the test has set no number under that name.
        return numbers.at(staticString(object, field));
    }
    // Calling "show" with the text "x" on "Player" records "Player.show x" and returns a handle
    // named "show()".
    Handle call(Handle object, std::string_view method, const std::vector<Argument>& arguments) override {
        std::string line = staticString(object, method);
        for (const Argument& argument : arguments)
            line += " " + std::visit([this](const auto& value) { return nameOf(value); }, argument);
        calls.push_back(line);
        return handle(std::string{method} + "()");
    }

private:
    Handle handle(std::string name) {
        if (broken) throw std::runtime_error("the bridge is down");
        names_.push_back(std::move(name));
        return static_cast<Handle>(names_.size());
    }
    std::string nameOf(Handle object) const { return names_.at(static_cast<std::size_t>(object) - 1); }
    std::string nameOf(const std::string& text) const { return text; }

    std::vector<std::string> names_;
};

}  // namespace zorbel
