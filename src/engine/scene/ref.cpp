/*
 * Reports the type of an empty handle on stderr and aborts.
 */
#include "engine/scene/ref.h"

#include <cstdio>
#include <cstdlib>

namespace zorbel {

void failEmptyRef(const char* type) {
    std::fprintf(stderr, "An empty handle of type %s was followed\n", type);
    std::abort();
}

}  // namespace zorbel
