/*
 * Decides from its text alone whether an address counts as a web or store link; nothing is opened
 * or looked up here.
 */
#include "platform/links.h"

#include <algorithm>
#include <cctype>

namespace zorbel {
namespace {

/// `url` with a scheme, whose letters may be of either case, and something after it.
bool hasScheme(std::string_view url, std::string_view scheme) {
    // tolower is undefined for negative values, which a plain char can hold, hence the casts.
    const auto sameLetter = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    const bool controls = std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; });
    return !controls && url.size() > scheme.size() &&
           std::ranges::equal(url.substr(0, scheme.size()), scheme, sameLetter);
}

}  // namespace

bool isWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (hasScheme(url, scheme) &&
            std::string_view{"/?#"}.find(url[scheme.size()]) == std::string_view::npos)
            return true;
    }
    return false;
}

bool isStoreAddress(std::string_view url) {
    return hasScheme(url, "market://");
}

}  // namespace zorbel
