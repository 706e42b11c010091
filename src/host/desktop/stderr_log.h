/*
 * Prints a line to standard error, passing its length since a string_view needs no terminating
 * zero.
 */
#pragma once

#include <cstdio>

#include "platform/log.h"

namespace zorbel {

class StderrLog final : public Log {
public:
    void write(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};

}  // namespace zorbel
