// The render function of every clip in the sound set, grouped by the file that holds it.
#pragma once

#include "synth/Signal.h"

namespace soundgen::recipes {

// UiRecipes.cpp
Samples Event();
Samples GetGoins();
Samples BtnDown();
Samples SoundMissionActive();

// ActionRecipes.cpp
Samples Eat2();
Samples Drink();
Samples SwordSwing();

// CreatureRecipes.cpp
Samples OwlAttack();
Samples OwlHit();
Samples HorseJump();
Samples HorseAttack();
Samples ManDying();
Samples SmallAnimalAttack();
Samples SmalAnimalDie();
Samples PigAttack();
Samples WolfAttack();
Samples BigAnimalAttack();
Samples BigAnimalDei();
Samples Goat();
Samples EagleAttack();
Samples EagleHit();
Samples EagleDeath();

// AmbienceRecipes.cpp
Samples WingLoop();
Samples WindLoop();
Samples GroundLoop();

}  // namespace soundgen::recipes
