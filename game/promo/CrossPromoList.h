// The publisher's list of promoted apps: its records and the parser of its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One promoted app of the list.
struct CrossGame {
    /// Address of the banner picture.
    std::string img;
    /// The app's Android package identifier.
    std::string bundle;
    /// The app's identifier on the iOS store; empty when the line has no third field. Carried only.
    std::string iosId;

    /// The store's app-details link for `bundle`: "market://details?id=" followed by `bundle`.
    std::string GetUrl() const;

    bool operator==(const CrossGame&) const = default;
};

/// What a list text holds.
struct CrossPromoList {
    /// The usable records, in the order of their lines.
    std::vector<CrossGame> games;
    /// Non-empty lines that gave no record: fewer than two fields, an empty picture address, or an
    /// app identifier that is not a package name (letters, digits, "_" and ".").
    int skippedLines = 0;
};

/// Splits a list text into records. Every CR and every LF ends a line and empty lines are skipped;
/// fields are separated by "," and ";" alike; field 1 is the picture, 2 the package, 3 (optional)
/// the iOS identifier, further fields are ignored. No trimming, quoting or comments. Takes any bytes
/// and never fails; the package is checked because it goes unescaped into the store link.
CrossPromoList ParseCrossPromoList(std::string_view text);

/// Whether `bundle` may stand in a store link as it is: non-empty, only ASCII letters, digits, "_"
/// and ".".
bool IsPackageName(std::string_view bundle);

}  // namespace game
