// Reflection and fill clamping of UI images.
#include "engine/ui/UiImage.h"

namespace engine {

// Clamps the fill fraction on each path that sets it, since the reflected property goes through
// the same setter as code does, and registers the type and its enum names.
void UiImage::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

void UiImage::Reflect(TypeBuilder<UiImage>& t) {
    t.Field("sprite", &UiImage::sprite).Field("imageType", &UiImage::imageType);
    t.Field("fillMethod", &UiImage::fillMethod).Field("fillOrigin", &UiImage::fillOrigin);
    t.Field("fillClockwise", &UiImage::fillClockwise);
    t.Property<float>(
        "fillAmount", [](const UiImage& i) { return i.fillAmount(); },
        [](UiImage& i, const float& v) { i.SetFillAmount(v); });
}

QUEN_REGISTER(UiImage, Graphic);

namespace {
// The initialiser runs for its side effect; the numbers must match the enum declarations.
const bool kImageEnumNames = [] {
    TypeRegistry::Get().AddEnum(typeid(ImageType), {{"Simple", 0}, {"Filled", 1}});
    TypeRegistry::Get().AddEnum(typeid(FillMethod), {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
    return true;
}();
}  // namespace

}  // namespace engine
