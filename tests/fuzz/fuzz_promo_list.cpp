// The publisher's list of promoted apps from arbitrary bytes: records whose package can go into a store
// link as it is, and every other non-empty line counted as skipped.
#include "tests/fuzz/FuzzSupport.h"

#include "game/promo/CrossPromoList.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::CrossPromoList list = game::ParseCrossPromoList(text);
    for (const game::CrossGame& game : list.games) {
        quenfuzz::Check(game::IsPackageName(game.bundle), "a record's package is a package name");
        quenfuzz::Check(!game.img.empty(), "a record has a picture address");
        quenfuzz::Check(game.GetUrl() == "market://details?id=" + game.bundle,
                        "the store link is the package's");
    }
    quenfuzz::Check(list.skippedLines >= 0 && list.games.size() <= size, "no more records than bytes");
    return 0;
}
