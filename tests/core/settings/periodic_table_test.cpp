/*
 * Checks the periodic-table cells, indexed by atomic number. Also checks PeriodicAssignment, which
 * reads each element's setPeriodIS entry as an internal-standard slot, lets slots be changed, and
 * on accept writes the slot names back. The locked elements keep their entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/files/settings_file.h"
#include "core/settings/periodic_table.h"
#include "core/store/data_store.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

TEST(PeriodicTable, ElementsStandWhereTheTableHasThem) {
    const auto& cells = element_cells();
    struct Case {
        int z;
        const char* symbol;
        double left, top;
    };
    // Main-table columns lie 600 apart from 240 and rows 480 apart from 240; for Fe, in column 8
    // of period 4, that gives 240 + 7*600 = 4440 and 240 + 3*480 = 1680. The La and Ac rows start
    // at 1800, so Lu lies at 1800 + 14*600 = 10200.
    for (const Case& c : {Case{1, "H", 240, 240}, Case{2, "He", 10440, 240}, Case{5, "B", 7440, 720},
                          Case{26, "Fe", 4440, 1680}, Case{56, "Ba", 840, 2640}, Case{57, "La", 1800, 3360},
                          Case{71, "Lu", 10200, 3360}, Case{72, "Hf", 2040, 2640}, Case{86, "Rn", 10440, 2640},
                          Case{88, "Ra", 840, 3120}, Case{89, "Ac", 1800, 3840}, Case{96, "Cm", 6000, 3840}}) {
        SCOPED_TRACE(c.symbol);
        EXPECT_STREQ(cells[static_cast<std::size_t>(c.z)].symbol, c.symbol);
        EXPECT_EQ(cells[static_cast<std::size_t>(c.z)].left, c.left);
        EXPECT_EQ(cells[static_cast<std::size_t>(c.z)].top, c.top);
    }
    // Seven of elements 1 to 96 cannot be assigned; the accept test checks that 1, 2, 10, 18, 36,
    // 54 and 86 keep their entries.
    int locked = 0;
    for (int z = 1; z <= 96; ++z) locked += !cells[static_cast<std::size_t>(z)].assignable;
    EXPECT_EQ(locked, 7);
    // Cm (96) has a cell but is not shown; after accept its setPeriodEle still reads Cm.
    EXPECT_FALSE(cells[96].shown);
    EXPECT_TRUE(cells[95].shown);
}

class Assignment : public ::testing::Test {
protected:
    // Each test starts from the start kit's settings, with messages going to a ScriptedUi.
    Assignment() {
        ScriptedUi ui;
        Load_Settings_IS(*store, ui, std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-default-h.set");
    }
    std::unique_ptr<DataStore> store = std::make_unique<DataStore>();
};

TEST_F(Assignment, AcceptStoresTheClickedStandardAndLeavesTheLockedElements) {
    for (int z : {3, 20, 26}) store->setPeriodIS[static_cast<std::size_t>(z)] = Value("Si29");
    store->setPeriodIS[36] = Value("Ca43");  // Kr keeps whatever it held
    const auto before = std::make_unique<Settings>(*store);
    // Names are indexed by slot: 0 is left empty, and 1 to 3 are the three standards.
    PeriodicAssignment assignment(*store, {"", "Ca43", "Si29", "Ca44"});
    EXPECT_EQ(assignment.slot(26), 2);
    EXPECT_EQ(assignment.slot(4), 3);  // matches none: IS 3
    EXPECT_EQ(assignment.slot(1), 0);
    EXPECT_EQ(assignment.slot(36), 1);

    assignment.assign(26, 1);
    assignment.assign(2, 1);  // He cannot be assigned
    // Accept writes the slot name of each assignable element, so Be, left in slot 3, receives
    // Ca44; the He assignment has no effect.
    assignment.accept(*store);
    EXPECT_EQ(store->setPeriodIS[26], Value("Ca43"));
    EXPECT_EQ(store->setPeriodIS[20], Value("Si29"));
    EXPECT_EQ(store->setPeriodIS[4], Value("Ca44"));
    for (int z : {1, 2, 10, 18, 36, 54, 86}) {
        const auto i = static_cast<std::size_t>(z);
        EXPECT_EQ(store->setPeriodIS[i], before->setPeriodIS[i]) << z;
        EXPECT_EQ(store->setPeriodEle[i], before->setPeriodEle[i]) << z;
    }
    EXPECT_EQ(store->setPeriodEle[96], Value("Cm"));
}

TEST_F(Assignment, EqualNamesGoToTheLaterStandardAndEmptyNamesMatchEmptyEntries) {
    store->setPeriodIS[26] = Value("Ca43");
    // Ca43 is both standard 1 and standard 2, and the match goes to 2.
    PeriodicAssignment same(*store, {"", "Ca43", "Ca43", "Ca44"});
    EXPECT_EQ(same.slot(26), 2);

    PeriodicAssignment empty_names(*store, {"", "Ca43", "", ""});
    EXPECT_EQ(empty_names.slot(4), 3);  // the kit's entries are empty
    const auto before = std::make_unique<Settings>(*store);
    empty_names.accept(*store);
    // Settings is the DataStore's base part, compared on its own; empty names over empty entries
    // change nothing.
    EXPECT_TRUE(*before == static_cast<const Settings&>(*store));
}

}  // namespace
}  // namespace tarvik
