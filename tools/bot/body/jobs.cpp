/*
 * Runs tasks in forked processes, keeping up to a given number alive, and collects the output of
 * each in a temporary file. Whenever one ends, its status is stored, and the outputs are printed
 * as far as the keys are done without a gap. An output may therefore wait for an earlier key.
 */
#include "body/jobs.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace zorbel::bot {
namespace {

struct Child {
    std::string key;
    /// A nameless file that takes its standard output.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{std::tmpfile(), std::fclose};
    /// While it runs.
    pid_t id = 0;
    /// Once it has ended.
    std::optional<int> status;
};

Child launch(const Task& task, const std::string& key) {
    Child child{.key = key};
    // Text still in the buffer would be copied by the fork and printed a second time by the child.
    std::fflush(stdout);
    if (!child.output || (child.id = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child.id > 0) return child;

    dup2(fileno(child.output.get()), STDOUT_FILENO);
    // Leaves the child here, so that it never returns into the parent's loop, and flushes its
    // output to the file.
    std::exit(task(key) ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Prints what a child that has ended printed, and tells whether it succeeded.
bool passOn(Child& child) {
    // The child shares the file's position with its parent, so it stands at the end of what was
    // written.
    std::rewind(child.output.get());
    for (int letter; (letter = std::fgetc(child.output.get())) != EOF;) std::putchar(letter);
    child.output.reset();
    if (WIFSIGNALED(*child.status))
        fmt::print("{}  crashed: {}\n", child.key, strsignal(WTERMSIG(*child.status)));
    return child.status == 0;
}

}  // namespace

int runSideBySide(std::span<const std::string> keys, int jobs, const Task& task) {
    std::vector<Child> children;
    int running = 0, failures = 0;
    for (std::size_t passed = 0; passed < keys.size();) {
        for (; running < jobs && children.size() < keys.size(); ++running)
            children.push_back(launch(task, keys[children.size()]));

        int status = 0;
        // There must be a child to wait for, so jobs has to be at least 1.
        const pid_t ended = wait(&status);
        if (ended < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a process");
        const auto child = std::ranges::find(children, ended, &Child::id);
        if (child == children.end()) continue;
        // The system may give the same id to a later child, and the search would then find this
        // one first.
        child->id = 0;
        child->status = status;
        --running;

        // If the third of three ends first, nothing is printed yet. The end of the first prints
        // that one, and the end of the second prints the second and the third.
        for (; passed < children.size() && children[passed].status; ++passed)
            failures += !passOn(children[passed]);
    }
    return failures;
}

}  // namespace zorbel::bot
