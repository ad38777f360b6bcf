// Typed reads from a JSON asset whose failures name the file and the key, for the animation loaders.
#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <utility>

namespace engine {

/// Reads fields of objects inside one asset document. The first failure is kept as
/// "FILE: key.path: why"; every read after a failure still returns false.
class AssetReader {
public:
    explicit AssetReader(std::string source) : source_(std::move(source)) {}

    bool Fail(const std::string& path, const std::string& why);
    bool ExpectObject(const Json& value, const std::string& path);
    bool ExpectArray(const Json& value, const std::string& path);
    /// A member of `object`; missing optional members leave `out` as it was.
    bool Text(const Json& object, const std::string& path, const char* key, std::string& out, bool required);
    bool Number(const Json& object, const std::string& path, const char* key, float& out, bool required);
    bool Flag(const Json& object, const std::string& path, const char* key, bool& out);

    const std::string& source() const { return source_; }
    const std::string& error() const { return error_; }

private:
    const Json* Member(const Json& object, const std::string& path, const char* key, bool required);

    std::string source_;
    std::string error_;
};

/// "path.key", or "key" at the top of the document.
std::string JoinKey(const std::string& path, const std::string& key);
/// "path[index]".
std::string IndexKey(const std::string& path, size_t index);

}  // namespace engine
