#pragma once

#include <string_view>

namespace zorbel {

/// An address of the web: "http://" or "https://", a host, and no control characters.
bool isWebAddress(std::string_view url);
/// A page of the phone's app store: "market://" and more, with no control characters.
bool isStoreAddress(std::string_view url);

/// Ways out of the game. What goes wrong is logged and never reaches the caller.
class Links {
public:
    virtual ~Links() = default;

    /// Opens an address with the platform's default handler.
    virtual void open(std::string_view url) = 0;
    /// Shares a text on a platform that has no phone bridge.
    virtual void share(std::string_view text) = 0;
};

}  // namespace zorbel
