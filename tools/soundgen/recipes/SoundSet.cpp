// The table of clips and the finishing every clip goes through.
#include "recipes/SoundSet.h"

#include "recipes/RecipeFunctions.h"

#include <array>

namespace soundgen {

namespace {

// Short enough to keep an attack sharp, long enough that the first sample is inaudible.
constexpr double kFadeInSeconds = 0.003;
// At 44.1 kHz this is roughly 660 samples, five times the fade-in, so a tail that is still ringing
// eases out instead of stopping on a step.
constexpr double kFadeOutSeconds = 0.015;

using enum ClipKind;

// The element type and the length are deduced from the rows, so adding a clip takes one more row
// and no count to update. The names are lookup keys, so their spelling is part of the contract,
// odd ones included.
constexpr std::array kRecipes{
    Recipe{"event", OneShot, recipes::Event},
    Recipe{"get_goins", OneShot, recipes::GetGoins},
    Recipe{"BtnDown", OneShot, recipes::BtnDown},
    Recipe{"soundMissionActive", OneShot, recipes::SoundMissionActive},
    Recipe{"Eat2", OneShot, recipes::Eat2},
    Recipe{"drink", OneShot, recipes::Drink},
    Recipe{"swordSwing", OneShot, recipes::SwordSwing},
    Recipe{"owl_attack", OneShot, recipes::OwlAttack},
    Recipe{"owl_hit", OneShot, recipes::OwlHit},
    Recipe{"horse_jump", OneShot, recipes::HorseJump},
    Recipe{"horse_attack", OneShot, recipes::HorseAttack},
    Recipe{"manDying", OneShot, recipes::ManDying},
    Recipe{"small_animal_attack", OneShot, recipes::SmallAnimalAttack},
    Recipe{"smal_animal_die", OneShot, recipes::SmalAnimalDie},
    Recipe{"pig_attack", OneShot, recipes::PigAttack},
    Recipe{"wolf_attack", OneShot, recipes::WolfAttack},
    Recipe{"big_animal_attack", OneShot, recipes::BigAnimalAttack},
    Recipe{"big_animal_dei", OneShot, recipes::BigAnimalDei},
    Recipe{"Goat", OneShot, recipes::Goat},
    Recipe{"eagle_attack", OneShot, recipes::EagleAttack},
    Recipe{"eagle_hit", OneShot, recipes::EagleHit},
    Recipe{"eagle_death", OneShot, recipes::EagleDeath},
    Recipe{"wing_loop", Loop, recipes::WingLoop},
    Recipe{"wind_loop", Loop, recipes::WindLoop},
    Recipe{"ground_loop", Loop, recipes::GroundLoop},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const Recipe> SoundSet() {
    return kRecipes;
}

Samples RenderFinished(const Recipe& recipe) {
    Samples samples = recipe.render();
    // A loop skips the fades because its end plays straight into its start, and a dip to zero
    // there would be heard as a gap on every lap.
    if (recipe.kind == OneShot) FadeEnds(samples, kFadeInSeconds, kFadeOutSeconds);
    // Levelling comes after the fades, since a fade can lower the loudest sample; in this order
    // the finished peak still lands at 10^(-1/20), about 0.891.
    NormalisePeak(samples, kPeakDbfs);
    return samples;
}

}  // namespace soundgen
