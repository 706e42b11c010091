/*
 * Chains each background write to the one before it, so that they reach the disk one at a time and
 * in order.
 */
#include "host/desktop/background_files.h"

#include "platform/log.h"

namespace zorbel {

void BackgroundFiles::write(std::string_view name, std::string_view bytes) {
    if (!writesSucceed_) {
        settled().write(name, bytes);
        writesSucceed_ = true;
        return;
    }

    // The strings are copied because the caller's views may be gone when the thread runs.
    auto task = [this, earlier = std::move(lastWrite_), name = std::string{name},
                 bytes = std::string{bytes}]() mutable {
        if (earlier.valid()) earlier.get();
        try {
            disk_.write(name, bytes);
        } catch (const std::exception& failure) {
            writesSucceed_ = false;
            log_.line("{} could not be written: {}", name, failure.what());
        }
    };
    lastWrite_ = std::async(std::launch::async, std::move(task));
}

Files& BackgroundFiles::settled() const {
    if (lastWrite_.valid()) lastWrite_.wait();
    return disk_;
}

}  // namespace zorbel
