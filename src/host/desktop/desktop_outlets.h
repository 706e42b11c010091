#pragma once

#include "host/local/local_links.h"

namespace zorbel {

/// The desktop's link handler and its clipboard.
Outlets desktopOutlets();

}  // namespace zorbel
