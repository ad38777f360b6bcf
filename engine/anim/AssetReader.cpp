// Typed JSON reads with error lines naming the file and the key.
#include "engine/anim/AssetReader.h"

namespace engine {

// Reads typed values out of JSON objects and keeps the first error with its full key path. Text,
// Number and Flag look a key up through Member, check its type and write the result only on
// success. Failures go through Fail, which returns false so that callers can pass it straight on,
// and once an error is stored those three reads refuse to go on.
std::string JoinKey(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string IndexKey(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Later failures do not replace the first. An empty path means the document itself, giving "FILE:
// top level: must be an object".
bool AssetReader::Fail(const std::string& path, const std::string& why) {
    if (error_.empty())
        error_ = source_ + ": " + (path.empty() ? std::string("top level") : path) + ": " + why;
    return false;
}

bool AssetReader::ExpectObject(const Json& value, const std::string& path) {
    return value.is_object() || Fail(path, "must be an object");
}

bool AssetReader::ExpectArray(const Json& value, const std::string& path) {
    return value.is_array() || Fail(path, "must be an array");
}

// Points into `object`, so use it only while that lives. Null alone does not mean failure; only a
// missing required key records an error.
const Json* AssetReader::Member(const Json& object, const std::string& path, const char* key, bool required) {
    const auto found = object.find(key);
    if (found != object.end()) return &*found;
    if (required) Fail(JoinKey(path, key), "is missing");
    return nullptr;
}

bool AssetReader::Text(const Json& object, const std::string& path, const char* key, std::string& out,
                       bool required) {
    if (!error_.empty()) return false;
    const Json* value = Member(object, path, key, required);
    // A missing optional key is a success and keeps the caller's default; a missing required one
    // has been reported by Member.
    if (!value) return !required;
    // A key written with null is present, so it fails here even when optional.
    if (!value->is_string()) return Fail(JoinKey(path, key), "must be a string");
    out = value->get<std::string>();
    return true;
}

bool AssetReader::Number(const Json& object, const std::string& path, const char* key, float& out,
                         bool required) {
    if (!error_.empty()) return false;
    const Json* value = Member(object, path, key, required);
    if (!value) return !required;
    // Whole numbers pass too: 2 is read as 2.0.
    if (!value->is_number()) return Fail(JoinKey(path, key), "must be a number");
    out = value->get<float>();
    return true;
}

bool AssetReader::Flag(const Json& object, const std::string& path, const char* key, bool& out) {
    if (!error_.empty()) return false;
    const Json* value = Member(object, path, key, false);
    if (!value) return true;
    if (!value->is_boolean()) return Fail(JoinKey(path, key), "must be true or false");
    out = value->get<bool>();
    return true;
}

}  // namespace engine
