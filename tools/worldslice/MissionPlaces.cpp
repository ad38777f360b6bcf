// The mission zones of the fifteen levels, laid out on the world's places.
#include "tools/worldslice/MissionPlaces.h"

namespace worldslice {

const std::array<MissionPlace, 16>& MissionPlaces() {
    static const std::array<MissionPlace, 16> places = {{
        {{0, 0}, 0, "WheatField"},      // survival: no zone
        {{130, -60}, 60, "RAT"},        // a mouse in the forest east of the meadow
        {{-40, 60}, 70, "RABBIT"},      // a rabbit in the forest north of the meadow
        {{220, 520}, 70, "Flower"},     // the magic flower in the Northern Village
        {{-160, -330}, 70, "Snake"},    // a snake in the scrub between the meadow and the lake
        {{120, -640}, 100, "CHICKEN"},  // a chicken at the Southern Village
        {{520, 330}, 120, "Eagle"},     // an eagle over the eastern slopes
        {{60, 220}, 80, "RABBIT"},      // three rabbits in the northern forest
        {{320, -300}, 90, "Wolf"},      // a wolf in the south-eastern forest
        {{-620, -600}, 120, "Fish"},    // the big fish in the Lake
        {{-420, 60}, 80, "Fox"},        // a fox in the forest west of the river
        {{595, 45}, 100, "Bear"},       // the Giant Bear where the Eastern Mountains rise over the village
        {{150, 800},
         300,
         "Eagle"},  // a flock of eagles over the northern mountains, scattering as they fight
        {{220, 550}, 100, "Snake"},   // the Giant Snake where the Northern Mountains rise
        {{-350, -800}, 110, "Bear"},  // a pack of bears on the Lake's eastern shore
        {{-600, 300}, 110, "Wolf"},   // the Giant Wolf deep in the western forest
    }};
    return places;
}

}  // namespace worldslice
