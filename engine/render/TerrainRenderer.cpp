// Reflection and registration of terrain renderers.
#include "engine/render/TerrainRenderer.h"

#include "engine/physics/Terrain.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// Enlists the renderer with RenderRegistry on enable and takes it off again on disable, and offers
// its settings in two forms. Palette copies the colouring fields into the TerrainPalette that
// chunk building uses, while Reflect publishes the same fields by name, together with chunkCells.
void TerrainRenderer::OnEnable() {
    RenderRegistry::Enlist(*this);
}
void TerrainRenderer::OnDisable() {
    RenderRegistry::Delist(*this);
}

// Looked up on each call instead of being stored, so no pointer to the Terrain is kept here;
// callers must handle nullptr.
Terrain* TerrainRenderer::terrain() const {
    return GetComponent<Terrain>();
}

// A field missed here would silently keep TerrainPalette's own default, which can differ:
// variation is 0.05 there and 0.07 in this class.
TerrainPalette TerrainRenderer::Palette() const {
    TerrainPalette palette;
    palette.grass = grass;
    palette.forestFloor = forestFloor;
    palette.rock = rock;
    palette.snow = snow;
    palette.sand = sand;
    palette.forestHeight = forestHeight;
    palette.rockHeight = rockHeight;
    palette.snowHeight = snowHeight;
    palette.sandHeight = sandHeight;
    palette.rockSlope = rockSlope;
    palette.snowSlope = snowSlope;
    palette.variation = variation;
    palette.meadow = meadow;
    palette.patchSize = patchSize;
    palette.edgeJitter = edgeJitter;
    return palette;
}

// Names are paired with members by hand, so a new setting needs an entry here and, if it affects
// colour, a line in Palette too.
void TerrainRenderer::Reflect(TypeBuilder<TerrainRenderer>& t) {
    t.Field("chunkCells", &TerrainRenderer::chunkCells);
    t.Field("grass", &TerrainRenderer::grass).Field("forestFloor", &TerrainRenderer::forestFloor);
    t.Field("rock", &TerrainRenderer::rock)
        .Field("snow", &TerrainRenderer::snow)
        .Field("sand", &TerrainRenderer::sand);
    t.Field("forestHeight", &TerrainRenderer::forestHeight).Field("rockHeight", &TerrainRenderer::rockHeight);
    t.Field("snowHeight", &TerrainRenderer::snowHeight).Field("sandHeight", &TerrainRenderer::sandHeight);
    t.Field("rockSlope", &TerrainRenderer::rockSlope).Field("snowSlope", &TerrainRenderer::snowSlope);
    t.Field("variation", &TerrainRenderer::variation).Field("meadow", &TerrainRenderer::meadow);
    t.Field("patchSize", &TerrainRenderer::patchSize).Field("edgeJitter", &TerrainRenderer::edgeJitter);
}

QUEN_REGISTER(TerrainRenderer, Behaviour);

}  // namespace engine
