// Reflection of UI texts.
#include "engine/ui/UiText.h"

namespace engine {

// Makes the text's own fields and the names of its anchors known to the type registry, with
// nothing computed here.
void UiText::Reflect(TypeBuilder<UiText>& t) {
    t.Field("text", &UiText::text).Field("fontSize", &UiText::fontSize);
    t.Field("alignment", &UiText::alignment).Field("bestFit", &UiText::bestFit);
}

QUEN_REGISTER(UiText, Graphic);

namespace {
// Initialising this constant performs the registration. Each number must equal its TextAnchor
// value; they run row by row, so MiddleRight is 1 * 3 + 2 = 5.
const bool kTextAnchorNames = [] {
    TypeRegistry::Get().AddEnum(typeid(TextAnchor), {{"UpperLeft", 0},
                                                     {"UpperCenter", 1},
                                                     {"UpperRight", 2},
                                                     {"MiddleLeft", 3},
                                                     {"MiddleCenter", 4},
                                                     {"MiddleRight", 5},
                                                     {"LowerLeft", 6},
                                                     {"LowerCenter", 7},
                                                     {"LowerRight", 8}});
    return true;
}();
}  // namespace

}  // namespace engine
