// MapScript: the world-to-map scale and the marker's place.
#include "game/ui/MapScript.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Places a marker on a map picture from a world position. Start derives the scale from the
// picture's size once, and each frame SetHandlerPlace divides the player's offset from the map
// centre by it.
void MapScript::Start() {
    if (!borders) return;
    const engine::Vector2 size = borders->size();
    devider = {map_size.x / size.x, map_size.y / size.y};
}

void MapScript::SetHandlerPlace() {
    if (!player || !handler) return;
    const engine::Vector3 p = player->position();
    // World z becomes map y. If 1000 world units span a picture 200 wide, devider.x is 5, and an
    // offset of 85 lands at 85 / (5 * 1.7) = 10.
    tmpVect2 = {(p.x - map_centre.x) / (devider.x * magic_number.x),
                (p.z - map_centre.y) / (devider.y * magic_number.y)};
    handler->anchoredPosition = tmpVect2;
}

void MapScript::Reflect(engine::TypeBuilder<MapScript>& t) {
    t.Field("borders", &MapScript::borders)
        .Field("handler", &MapScript::handler)
        .Field("player", &MapScript::player);
    t.Field("map_centre", &MapScript::map_centre).Field("map_size", &MapScript::map_size);
    t.Field("magic_number", &MapScript::magic_number).Field("devider", &MapScript::devider);
    t.Field("tmpVect2", &MapScript::tmpVect2);
    t.Method("SetHandlerPlace", &MapScript::SetHandlerPlace);
}

QUEN_REGISTER(MapScript, engine::Behaviour);

}  // namespace game
