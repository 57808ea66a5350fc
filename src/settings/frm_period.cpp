/*
 * Lets the user assign one of three internal standards to each element of a periodic table of
 * labels. Form_Load captions the three name labels from the store, builds a PeriodicAssignment
 * from the store and the names, colours every element by its slot and chooses standard 1. Clicking
 * a name label selects its standard and shows its highlight frame as a margin; clicking an enabled
 * element assigns it the chosen standard and recolours it. Accept hands the assignment to the
 * store and closes the form. assignment_ is created only in Form_Load, and element clicks and
 * Accept use it.
 */
#include "settings/frm_period.h"

#include <array>

#include "core/store/data_store.h"

namespace tarvik {
namespace {

// The colours of IS 1..3; elements that take no standard stay white.
constexpr std::array<Rgb, 4> kSlotColours = {{{255, 255, 255}, {255, 128, 0}, {128, 255, 128}, {255, 0, 255}}};

// Frames 1740 wide at a pitch of 1860 leave a 120 gap, with lefts at 120, 1980 and 3840 inside
// fraStandards.
constexpr double kHighlightWidth = 1740, kHighlightHeight = 660, kHighlightPitch = 1860;

TwipRect highlight(int k) { return {120 + (k - 1) * kHighlightPitch, 300, kHighlightWidth, kHighlightHeight}; }
TwipRect name_label(int k) {
    const TwipRect h = highlight(k);
    // Insets the name 150 on each side and 180 top and bottom; for k = 1 this gives left 270, top
    // 480, width 1440, height 300. The uncovered border of the highlight frame is the "wide
    // margin" that marks the chosen standard.
    return {h.left + 150, h.top + 180, h.width - 300, h.height - 360};
}

}  // namespace

frm_Period::frm_Period(Program& program)
    : Form(program),
      lblTitle(*this, "Assign internal standard to elements", {1560, 240, 5760, 300}),
      fraStandards(*this, "Internal standards", {1560, 600, 5760, 1080}),
      Frame1(fraStandards, "", highlight(1)),
      Frame2(fraStandards, "", highlight(2)),
      Frame3(fraStandards, "", highlight(3)),
      Label1(fraStandards, "", name_label(1)),
      Label2(fraStandards, "", name_label(2)),
      Label3(fraStandards, "", name_label(3)),
      lblHowTo(*this, "Select one IS by mouse click (gets wide margin) and click an element to assign.",
               {240, 4500, 7800, 255}),
      lblSaveHint(*this, "to save this assignment into a setting file, press [Save As] in the next window",
                  {240, 4860, 7800, 255}),
      cmdOK(*this, "Accept", {8400, 5640, 1200, 450}),
      cmsClose(*this, "Close", {9840, 5640, 1200, 450}) {
    set_caption("Tarvik - Assignment of Internal Standards to elements");
    set_client_size(11295, 6375);
    lblTitle.set_font_bold(true);
    fraStandards.set_back_colour({255, 255, 255});
    // Slot 0 is null so that k = 1..3 indexes the arrays directly; the loop never reads slot 0.
    const std::array<Label*, 4> highlights = {nullptr, &Frame1, &Frame2, &Frame3};
    const std::array<Label*, 4> names = {nullptr, &Label1, &Label2, &Label3};
    for (int k = 1; k <= 3; ++k) {
        highlights[static_cast<std::size_t>(k)]->set_back_colour(kSlotColours[static_cast<std::size_t>(k)]);
        names[static_cast<std::size_t>(k)]->set_back_colour(kSlotColours[static_cast<std::size_t>(k)]);
        names[static_cast<std::size_t>(k)]->set_alignment(TextAlignment::Center);
    }
    // element_cells() is indexed by z from 1, like the lblEle array.
    for (int z = 1; z <= kPeriodicCells; ++z) {
        const ElementCell& cell = element_cells()[static_cast<std::size_t>(z)];
        // A pixel narrower than the column pitch, so that neighbours stay apart.
        Label& element = lblEle.add(z, *this, cell.symbol, TwipRect{cell.left, cell.top, 585, 450});
        element.set_font_name("serif");
        element.set_font_bold(true);
        element.set_font_size(16);
        element.set_alignment(TextAlignment::Center);
        // Disabled cells cannot be assigned; lblEle_Click checks this again before assigning.
        element.set_enabled(cell.assignable);
        element.set_visible(cell.shown);
    }
    lblEle.on(&Label::on_click, [this](int index) { lblEle_Click(index); });
    Label1.on_click = [this] { Label1_Click(); };
    Label2.on_click = [this] { Label2_Click(); };
    Label3.on_click = [this] { Label3_Click(); };
    cmdOK.on_click = [this] { cmdOK_Click(); };
    cmsClose.on_click = [this] { cmsClose_Click(); };
}

void frm_Period::Form_Load() {
    const DataStore& s = store();
    Label1.set_caption(s.IS_Name1);
    Label2.set_caption(s.IS_Name2);
    Label3.set_caption(s.IS_Name3);
    // Slot 0 gets an empty name, matching the white colour of unassigned elements.
    assignment_ = std::make_unique<PeriodicAssignment>(s, StandardNames{"", s.IS_Name1, s.IS_Name2, s.IS_Name3});
    for (int z = 1; z <= kPeriodicCells; ++z) colour_element(z);
    // Every load starts with standard 1 chosen.
    choose_standard(1);
}

void frm_Period::colour_element(int element) {
    // slot() returns 0..3, which indexes kSlotColours, so slot 0 paints the element white.
    lblEle(element).set_back_colour(kSlotColours[static_cast<std::size_t>(assignment_->slot(element))]);
}

// Only the chosen standard's frame is shown; the others are hidden, so their labels show no
// margin.
void frm_Period::choose_standard(int standard) {
    chosen_ = standard;
    Frame1.set_visible(standard == 1);
    Frame2.set_visible(standard == 2);
    Frame3.set_visible(standard == 3);
}

void frm_Period::lblEle_Click(int Index) {
    if (!lblEle(Index).enabled()) return;
    assignment_->assign(Index, chosen_);
    colour_element(Index);
}

void frm_Period::cmdOK_Click() {
    assignment_->accept(store());
    unload();
}

}  // namespace tarvik
