// Outcome of a renderer operation that can fail on bad data: a value or an error text.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

/// A value, or a one-line error that names the file and key at fault. Loaders return this instead
/// of throwing. `RenderResult<>` carries no value, only success or the error.
template <typename T = std::monostate>
class RenderResult {
public:
    static RenderResult Ok(T value = T{}) {
        RenderResult result;
        result.value_ = std::move(value);
        return result;
    }
    static RenderResult Fail(const std::string& error) {
        RenderResult result;
        result.error_ = error;
        return result;
    }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }
    /// The value; only valid when IsOk().
    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }
    /// Empty when IsOk().
    const std::string& Error() const { return error_; }

private:
    RenderResult() = default;

    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
