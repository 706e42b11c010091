// zorbel-drive: the real game without a window. It reads one command a line and answers each with a line of
// JSON.

#include <fmt/core.h>
#include <signal.h>

#include <charconv>
#include <iostream>
#include <utility>

#include "harness/harness.h"
#include "harness/report.h"
#include "host/local/local_services.h"

namespace zorbel {
namespace {

/// What follows a command's name. Every reader throws when it does not find what it expects.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) { skipBlanks(); }

    bool empty() const { return rest_.empty(); }

    std::string_view word() {
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_.remove_prefix(word.size());
        skipBlanks();
        return word;
    }

    template <class T>
    T number(T lowest, T highest) {
        const std::string_view text = word();
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() ||
            !(value >= lowest && value <= highest)) {
            throw std::runtime_error(fmt::format("expected a number from {} to {}", lowest, highest));
        }
        return value;
    }

    Vec2 point() { return {number(-1e6f, 1e6f), number(-1e6f, 1e6f)}; }
    std::string rest() { return std::string{std::exchange(rest_, {})}; }

private:
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size())); }

    std::string_view rest_;
};

/// Reads a command's arguments and gives what it will do, so that a faulty line does nothing at all.
std::function<void()> prepare(Harness& harness, Arguments& arguments, Json& answer) {
    const std::string_view command = arguments.word();
    if (command == "step") {
        const int frames = arguments.number(0, 100'000'000);
        const float seconds = arguments.empty() ? Harness::kFrame : arguments.number(0.0f, 86400.0f);
        return [&harness, frames, seconds] { harness.step(frames, seconds); };
    }
    if (command == "down") return [&, pixel = arguments.point()] { harness.down(pixel); };
    if (command == "move") return [&, pixel = arguments.point()] { harness.move(pixel); };
    if (command == "up") return [&] { harness.up(); };
    if (command == "back") return [&] { harness.back(); };
    if (command == "online")
        return [&, on = arguments.number(0, 1)] { harness.host().services().setOnline(on); };
    if (command == "level") return [&, key = arguments.rest()] { harness.loadLevel(key); };
    if (command == "shot") return [&, file = arguments.rest()] { harness.shot(file); };
    if (command == "state") return [&] { answer.update(reportState(harness)); };
    if (command == "ui") return [&] { answer.update(reportUi(harness)); };
    if (command == "calls") return [&] { answer.update(reportCalls(harness)); };
    if (command == "tap") {
        return [&, name = arguments.rest()] {
            if (!harness.tapItem(name)) throw std::runtime_error("nothing of that name shows");
        };
    }
    throw std::runtime_error("unknown command");
}

Json execute(Harness& harness, std::string_view line) {
    try {
        Json answer{{"ok", true}};
        Arguments arguments{line};
        const std::function<void()> action = prepare(harness, arguments, answer);
        if (!arguments.empty()) throw std::runtime_error("too many arguments");
        action();
        return answer;
    } catch (const std::runtime_error& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

volatile sig_atomic_t interrupted = 0;

/// Lets SIGINT and SIGTERM end the wait for a command, so that the game saves as it does at the end of input.
void quitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = 1; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);
}

void drive(const Options& options) {
    quitOnSignals();
    Harness harness{options, {.echoLog = true}};
    for (std::string line; !interrupted && std::cout && std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        std::cout << execute(harness, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace
}  // namespace zorbel

int main(int argc, char** argv) {
    return zorbel::runWithOptions(zorbel::Program::Driver, argc, argv, zorbel::drive);
}
