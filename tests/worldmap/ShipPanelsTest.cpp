/*
 * Tests the paper on the map that shows the ship, its cargo and its objectives behind three tabs.
 * The fixture fills a hold by hand, puts the paper into the map's interface and lets it settle for
 * two frames. The tests then switch tabs, run frames so that the paper can follow, and look at
 * which parts are active and what the cargo grid shows.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "ship/rules/parts/ResourceCargo.h"
#include "support/Voyager.h"

namespace Velmora {
namespace {

/// The folded paper with its three tabs, laid over the real map, on a hold of six containers of which two hold goods.
class ShipPaper : public testing::Test, public Voyager {
protected:
    ShipPaper() {
        ResourceCargo& hold = ship.Cargo();
        hold._slot.resize(6);
        // Resizing keeps the slots that were there, so they are emptied before two of them get
        // goods: 12 in slot 1 and 3 in slot 4.
        for (ResourceSlot& slot : hold._slot) slot._cargoSaveData = {};
        hold._slot[1]._cargoSaveData._type = ResourceType::Wheat;
        hold._slot[1]._cargoSaveData._currentAmmount = 12;
        hold._slot[4]._cargoSaveData._type = ResourceType::Iron;
        hold._slot[4]._cargoSaveData._currentAmmount = 3;
        _template = Template::Load("hud/ShipPaper");
        paper = &Instantiate(_template.get(), &Find("MapInterface"));
        Frames(2);
    }

    Toggle& Tab(std::string_view name) { return *paper->Find(name)->Get<Toggle>(); }
    bool Shown(std::string_view name) { return paper->Find(name)->IsActiveInScene(); }
    // Asks for both halves, so a paper that shows the two at once, or neither, does not count as
    // folded.
    bool Folded() { return Shown("Folded") && !Shown("Unfolded"); }

    std::unique_ptr<Template> _template;
    Object* paper = nullptr;
};

TEST_F(ShipPaper, FoldsExactlyWhenNoTabIsOnAndShowsOneViewAtATime) {
    EXPECT_TRUE(Folded());
    Tab("ShipTab").SetOn(true);
    Frames();
    EXPECT_FALSE(Folded());
    EXPECT_TRUE(Shown("ShipOverview"));

    Tab("CargoTab").SetOn(true);
    Frames();
    EXPECT_FALSE(Folded());
    EXPECT_TRUE(Shown("CargoView"));
    EXPECT_FALSE(Shown("ShipOverview")) << "switching one tab on puts the other views away";

    Tab("CargoTab").SetOn(false);
    Frames();
    EXPECT_TRUE(Folded());
    EXPECT_FALSE(Shown("CargoView"));

    Tab("ObjectivesTab").SetOn(true);
    Frames();
    EXPECT_FALSE(Folded());
    // The button must switch the tabs off and not merely hide the paper, or the next tap on a tab
    // would start from a wrong state.
    paper->Find("Fold")->Get<Button>()->onClick.Raise();
    Frames();
    EXPECT_TRUE(Folded());
    for (const char* tab : {"ShipTab", "CargoTab", "ObjectivesTab"}) EXPECT_FALSE(Tab(tab).IsOn()) << tab;
}

TEST_F(ShipPaper, DrawsSixContainersAndTenBlankCellsOnTheGrid) {
    Tab("CargoTab").SetOn(true);
    Frames(2);
    Object& rows = *paper->Find("CargoView/Rows");
    ASSERT_EQ(rows.ChildCount(), 4);
    std::vector<std::string> counts;
    for (Object* row : rows.Children()) {
        EXPECT_EQ(row->ChildCount(), 4);
        for (Object* cell : row->Children()) {
            const bool icon = cell->Find("Icon")->IsActive();
            counts.push_back(icon ? cell->Find("Count")->Get<Label>()->Text() : "");
        }
    }
    // Read row by row, four cells to a row: slot 1 is the second cell of the first row, slot 4 the
    // first cell of the second. Empty containers and blank cells both count as "" here.
    const std::vector<std::string> expected{"", "12", "", "", "3", "", "", "", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(counts, expected);

    // Opened again, the grid is drawn afresh rather than added to.
    ship.Cargo()._slot[1]._cargoSaveData = {};
    Tab("CargoTab").SetOn(false);
    Tab("CargoTab").SetOn(true);
    Frames(2);
    int cells = 0, filled = 0;
    for (Object* row : rows.Children())
        for (Object* cell : row->Children()) {
            ++cells;
            filled += cell->Find("Icon")->IsActive();
        }
    // Adding to the old grid would give 32 cells. With slot 1 emptied, only the iron in slot 4
    // keeps its icon.
    EXPECT_EQ(cells, 16);
    EXPECT_EQ(filled, 1);
}

}  // namespace
}  // namespace Velmora
