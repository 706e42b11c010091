#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorbel {

/// Reaches the classes of an Android phone. Failures are thrown as std::runtime_error.
class PhoneBridge {
public:
    /// A class or an object on the other side; valid for the whole run.
    enum class Handle : int { None };
    using Argument = std::variant<std::string, Handle>;

    virtual ~PhoneBridge() = default;

    virtual Handle findClass(std::string_view name) = 0;
    /// Makes an object of the named class, with no arguments.
    virtual Handle construct(std::string_view className) = 0;
    /// The host's own class, which runs the game on the phone.
    virtual Handle playerClass() = 0;
    /// Each reads a static field of a class.
    virtual Handle staticObject(Handle owner, std::string_view field) = 0;
    virtual std::string staticString(Handle owner, std::string_view field) = 0;
    /// Reads a field of an object.
    virtual float floatField(Handle object, std::string_view field) = 0;
    /// Gives the object that the method returns, if any.
    virtual Handle call(Handle object, std::string_view method, const std::vector<Argument>& arguments) = 0;
};

}  // namespace zorbel
