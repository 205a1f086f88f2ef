/*
 * Pairs the level rows of each kind of part with the sprites or templates that show it. A part
 * uses its level as the index into both lists.
 */
#pragma once

#include "foundation/base/BuildScriptTemplate.h"
#include "ship/rules/parts/PartData.h"

namespace Velmora::Engine {
class Sprite;
class Template;
}  // namespace Velmora::Engine

// Each part's figures and looks, level 0 first.
namespace Velmora {

// The number of rows is the part's number of levels. Saves keep the index, so inserting a row in
// the middle would move saved parts to another row.
template <class Row>
struct LevelTable {
    VELMORA_FIELDS(levels)
    std::vector<Row> levels;
};

using SailsBalance = LevelTable<SailData>;
using HullsBalance = LevelTable<HullData>;
using CannonsBalance = LevelTable<CannonData>;
using CrowsBalance = LevelTable<CrowNestData>;
using HoldsBalance = LevelTable<HoldData>;

// The list of looks may be shorter than the table: the part then gives null for the levels beyond
// its end.
struct SO_Sails final : BuildScriptTemplate<SailsBalance> {
    VELMORA_FIELDS_WITH(BuildScriptTemplate, sailVisuals)
    std::vector<const Sprite*> sailVisuals;
};

struct SO_Hull final : BuildScriptTemplate<HullsBalance> {
    VELMORA_FIELDS_WITH(BuildScriptTemplate, hullVisuals)
    std::vector<const Template*> hullVisuals;
};

struct SO_Cannons final : BuildScriptTemplate<CannonsBalance> {
    VELMORA_FIELDS_WITH(BuildScriptTemplate, cannonVisuals)
    std::vector<const Template*> cannonVisuals;
};

struct SO_CrowNest final : BuildScriptTemplate<CrowsBalance> {
    VELMORA_FIELDS_WITH(BuildScriptTemplate, crowNestVisuals)
    std::vector<const Template*> crowNestVisuals;
};

struct SO_Hold final : BuildScriptTemplate<HoldsBalance> {
    VELMORA_FIELDS_WITH(BuildScriptTemplate, holdVisual)
    std::vector<const Template*> holdVisual;
};

}  // namespace Velmora
