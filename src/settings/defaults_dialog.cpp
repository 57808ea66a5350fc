/*
 * Builds the shared body of the defaults dialogs from the column table kColumnLeft/kColumnWidth:
 * the constructor places every control, fills the control arrays, wires the handlers and finally
 * registers the table-driven controls with `bindings` under their names. load_shared_controls
 * refills the mineral list, loads every table row through the bindings and, when the store's data
 * do not offer Wetherill, forces Tera-Wasserburg and a narrowed diagram list. take_shared_controls
 * first refuses bad boxes or an unusable range, then takes the table back and restores the stored
 * diagrams that were only imposed. The two `_imposed_` flags are set by a load and cleared by the
 * user's click on the matching control, so the sequence load, edit, take decides which diagram
 * value survives.
 */
#include "settings/defaults_dialog.h"

#include <array>
#include <string>

#include "core/base/colours.h"
#include "core/base/ui.h"
#include "core/settings/control_tables.h"
#include "core/store/data_store.h"
#include "core/upb/refinement.h"

namespace tarvik {
namespace {

// Shown by refuse_refinement_range when refinement_range_usable rejects the box text with the
// current comboBzz choice; focus then returns to the range box.
constexpr const char* kRangeTooLong =
    "Type a smaller range into the box \"\u00b1\" of the selection refinement, please: no time interval is long "
    "enough for this one.";

// Outlier rows sit at 960 + (k - 1) * 330 inside fraOutlier, giving tops 960, 1290, 1620, 1950 and
// 2280; the colour dots use the same pitch, so each dot stays level with its check box.
constexpr double kRow = 330;       // pitch of option and check rows
// Fixed heights let the rect helpers below take only left, top and width; labels beside a box are
// placed 45 below the box's top, as the dwell grid does.
constexpr double kBoxHeight = 315;
constexpr double kLineHeight = 285;
constexpr double kLabelHeight = 255;

// Index 0 of both column tables is unused, so these read columns 1..4 directly.
constexpr double kCol1 = DefaultsDialog::kColumnLeft[1], kCol2 = DefaultsDialog::kColumnLeft[2],
                 kCol3 = DefaultsDialog::kColumnLeft[3], kCol4 = DefaultsDialog::kColumnLeft[4];
constexpr double kWidth1 = DefaultsDialog::kColumnWidth[1], kWidth2 = DefaultsDialog::kColumnWidth[2],
                 kWidth3 = DefaultsDialog::kColumnWidth[3], kWidth4 = DefaultsDialog::kColumnWidth[4];
// 13740 + 4680 + 120 = 18540 twips, leaving the same 120 margin right of column 4 as column 1 has
// on its left.
constexpr double kClientWidth = kCol4 + kWidth4 + 120;
constexpr double kClientHeight = 8670;

// The mineral list and its abbreviations setMineral(0..7).
constexpr std::array<const char*, 8> kMinerals = {"zircon",   "monacite", "sphene",     "rutil",
                                                  "xenotime", "allanite", "perovskite", "other"};

// The tested ratios in the colours of the ratio plot's series.
constexpr std::array<Rgb, 5> kRatioColours = {{{0, 0, 0}, {255, 0, 0}, {0, 192, 0}, {0, 0, 192}, {255, 0, 255}}};

// Each helper fixes the height for its kind of control: a check or option line, an input box or a
// caption label.
TwipRect line(double left, double top, double width) { return {left, top, width, kLineHeight}; }
TwipRect box(double left, double top, double width) { return {left, top, width, kBoxHeight}; }
TwipRect label_rect(double left, double top, double width) { return {left, top, width, kLabelHeight}; }

}  // namespace

// Controls from fraXY downward in column 1 are placed at offsets from `t`; all others have fixed
// tops. Controls built on a frame (fraOutlier, fraRejection, fraTzero, fraErr) use coordinates
// inside that frame. That frame must already exist when they are built, and it does, because
// members are initialised in declaration order, which lists each frame before its children.
DefaultsDialog::DefaultsDialog(Program& program, const std::string& title, double t,
                               std::vector<ControlRow> rows)
    : SettingsDialog(program, SettingsFileKind::Defaults, std::move(rows)),
      lblMineral(*this, "Abbreviation in file names: ", label_rect(kCol1, 480, 2640)),
      comboMineral(*this, box(kCol1, 780, 1560), ComboStyle::DropdownList),
      txtMineral(*this, "", box(kCol1 + 1680, 780, 900)),
      lblEnterHint(*this, "After typing press Enter", {kCol1 + 2700, 735, 1380, 480}),
      lblAbbrSTD(*this, "Abbr. of standards in file names: ", label_rect(kCol1, 1275, 3240)),
      txtAbbrSTD(*this, "", box(kCol1 + 3300, 1230, 780)),
      fraXY(*this, "X-Y plot", {kCol1, t, kWidth1, 600}),
      lblShowOnPlots(*this, "Show on plots", label_rect(kCol1, t + 690, kWidth1)),
      fraLin(*this, "Cps values plotted", {kCol1, t + 990, kWidth1, 600}),
      chk68(*this, "Pb206/U238", line(kCol1, t + 1680, 1980)),
      chk75(*this, "Pb207/U235", line(kCol1 + 2040, t + 1680, 2040)),
      chk82(*this, "Pb208/Th232", line(kCol1, t + 2010, 1980)),
      chkUTh(*this, "U238/Th232", line(kCol1 + 2040, t + 2010, 2040)),
      chkPbPb(*this, "Pb207/Pb206", line(kCol1, t + 2340, 1980)),
      chk_LinReg(*this, "Show linear regression", line(kCol1, t + 2670, kWidth1)),
      lblDwell(*this, "Dwell times [ms]", label_rect(kCol1, t + 3060, kWidth1)),
      lblZizz(*this, "\u00b1", label_rect(kCol2, 525, 180)),
      txtZizzRange(*this, "", box(kCol2 + 240, 480, 720)),
      comboBzz(*this, box(kCol2 + 1080, 480, 1080), ComboStyle::DropdownList),
      lblBzzPlot(*this, "testing according to:", label_rect(kCol2, 930, kWidth2)),
      comboBzzPlot(*this, box(kCol2, 1200, 2160), ComboStyle::DropdownList),
      lblBzzMethod(*this, "parameter optimized:", label_rect(kCol2, 1620, kWidth2)),
      comboBzzMethod(*this, box(kCol2, 1890, 2160), ComboStyle::DropdownList),
      chkBzzPrompt_UP(*this, "Accept prompt the optimized selection", line(kCol2, 2340, kWidth2)),
      fraOutlier(*this, "Outlier test", {kCol2, 2760, kWidth2, 2700}),
      chkShowOL(fraOutlier, "Show outliers", line(120, 300, 3000)),
      lblTestBased(fraOutlier, "Test based on:", label_rect(120, 660, 3000)),
      chkOL68(fraOutlier, "Pb206/U238", line(480, 960, 3000)),
      chkOL75(fraOutlier, "Pb207/U235", line(480, 960 + kRow, 3000)),
      chkOL82(fraOutlier, "Pb208/Th232", line(480, 960 + 2 * kRow, 3000)),
      chkOLUTh(fraOutlier, "U238/Th232", line(480, 960 + 3 * kRow, 3000)),
      chkOLPbPb(fraOutlier, "Pb207/Pb206", line(480, 960 + 4 * kRow, 3000)),
      fraRejection(*this, "Rejection", {kCol2, 5580, kWidth2, 660}),
      lblOL_SD(fraRejection, "Test / reject if deviation >", label_rect(120, 315, 2700)),
      txtOL_SD(fraRejection, "", box(2880, 270, 540)),
      lblSD(fraRejection, "s.d.", label_rect(3480, 315, 420)),
      fraAverage(*this, "Isotope ratios based on", {kCol3, 5400, kWidth3, 600}),
      fraMean(*this, "Average calculated as", {kCol3, 6060, kWidth3, 600}),
      fraTzero(*this, "Intercept calculated at", {kCol3, 6720, kWidth3, 1845}),
      txtDelay(fraTzero, "", box(1140, 840, 600)),
      lblDelay(fraTzero, "slices after start laser", label_rect(1200, 1185, 2760)),
      chkPbAver(fraTzero, "Pb207/Pb206 ratio calculated as average", line(120, 1470, kWidth3 - 240)),
      fraErr(*this, "Error given as ..", {kCol4, 480, kWidth4, 1980}),
      comboErr(fraErr, box(120, 270, 780), ComboStyle::DropdownList),
      lblTimes(fraErr, "times", label_rect(960, 315, 720)),
      fraPasteDat(*this, "Output data", {kCol4, 2580, kWidth4, 900}),
      lblComments(*this, "Comments to this setting file:", label_rect(kCol4, 3600, kWidth4)),
      txtComments(*this, {kCol4, 3900, kWidth4, 1800}),
      cmdCancel(*this, "Cancel", {kCol4 + kWidth4 - 1440, 7080, 1440, 420}),
      cmdApply(*this, "Apply", {kCol4 + kWidth4 - 1440, 7560, 1440, 420}),
      cmdSaveAs(*this, "Save As", {kCol4 + kWidth4 - 1440, 8040, 1440, 420}) {
    set_caption(title);
    set_client_size(kClientWidth, kClientHeight);

    // titles[0..3] belong to columns 1..4, hence titles[c - 1].
    const char* titles[] = {"Basic settings, constants and display", "Selection refinement",
                            "Corrections and calculation of ratios", "Output"};
    for (int c = 1; c <= 4; ++c) {
        // add returns the new label, so its font can be set in the same statement.
        lblColumn.add(c, *this, titles[c - 1], label_rect(kColumnLeft[c], 120, kColumnWidth[c])).set_font_bold(true);
    }
    for (Label* heading : {&lblShowOnPlots, &lblDwell}) heading->set_font_bold(true);
    // The hint is red and stays hidden until a key goes down in txtMineral; Enter hides it again
    // once the abbreviation is stored.
    lblEnterHint.set_fore_colour({255, 0, 0});
    lblEnterHint.set_visible(false);

    // Option tops of 255 are measured inside the frame, just below its caption; the indices 0 and
    // 1 are what the bound table stores and what the click handlers receive.
    optConcordia.add(0, fraXY, "Wetherill", line(120, 255, 1560));
    optConcordia.add(1, fraXY, "Tera-Wasserburg", line(1800, 255, 2160));
    optLin.add(0, fraLin, "Log", line(120, 255, 1200));
    optLin.add(1, fraLin, "Linear", line(1800, 255, 1500));

    const char* dwell_isotopes[] = {"U238", "U235", "Th232", "Pb208", "Pb207", "Pb206", "Pb204"};
    for (int k = 1; k <= 7; ++k) {
        // Three dwell boxes per row, 1380 apart and 375 down each row. For k = 5: left = kCol1 +
        // (4 % 3) * 1380 = 1500 and top = t + 3360 + (4 / 3) * 375 = t + 3735. For k = 7: (6 % 3)
        // = 0 and 6 / 3 = 2, so it stands alone at the start of a third row.
        const double left = kCol1 + ((k - 1) % 3) * 1380;
        const double top = t + 3360 + ((k - 1) / 3) * 375;
        lblDwe.add(k, *this, dwell_isotopes[k - 1], label_rect(left, top + 45, 600));
        txtDwe.add(k, *this, "", box(left + 630, top, 660));
    }

    for (int k = 1; k <= 5; ++k) {
        // Dot k sits at x = 240, left of the check boxes at 480, and 75 below its row's top so
        // that the 135-twip circle lines up with its check box; it takes colour k - 1 of
        // kRatioColours.
        Shape& dot = shpOL.add(k, fraOutlier, TwipRect{240, 960 + (k - 1) * kRow + 75, 135, 135}, ShapeKind::Circle);
        dot.set_fill_colour(kRatioColours[static_cast<std::size_t>(k - 1)]);
        dot.set_border_colour(kRatioColours[static_cast<std::size_t>(k - 1)]);
    }

    // optAverage_Click receives these indices, and only index 1 (Tzero intercept) enables the
    // Tzero frame and its controls.
    optAverage.add(0, fraAverage, "Avearge", line(120, 255, 1560));
    optAverage.add(1, fraAverage, "Tzero intercept", line(1800, 255, 2160));
    optMean.add(0, fraMean, "Arithmetic mean", line(120, 255, 2040));
    optMean.add(1, fraMean, "Median", line(2280, 255, 1680));
    optTzero.add(0, fraTzero, "Tzero = start selection", line(120, 255, kWidth3 - 240));
    optTzero.add(1, fraTzero, "Tzero = start laser", line(120, 255 + 300, kWidth3 - 240));
    optTzero.add(2, fraTzero, "Tzero =                time", line(120, 255 + 600, kWidth3 - 240));
    // txtDelay is built before the Tzero options are added, so raising it brings the box back
    // above option 2.
    txtDelay.widget()->raise();  // it stands in the blank of option 2's caption

    const char* errors[] = {"standard deviation", "relative st. dev. [%]", "standard error", "relative s.e. [%]"};
    // Error options stand at 660, 960, 1260 and 1560 inside fraErr, under comboErr at 270.
    for (int k = 0; k <= 3; ++k) optErr.add(k, fraErr, errors[k], line(120, 660 + k * 300, 3000));
    optPasteDat.add(0, fraPasteDat, "Copy/save major data  (QRT - WZN format)", line(120, 255, kWidth4 - 240));
    optPasteDat.add(1, fraPasteDat, "Copy/save all data", line(120, 555, kWidth4 - 240));

    // Both averaging options wait for the choice of the ratio-forming option.
    for (int k = 0; k <= 1; ++k) optMean(k).set_enabled(false);

    comboMineral.on_click = [this] { comboMineral_Click(); };
    // Any key down shows the Enter hint; the key press handler acts only on Enter.
    txtMineral.on_key_down = [this](int&, int) { txtMineral_KeyDown(); };
    txtMineral.on_key_press = [this](int& key_ascii) { txtMineral_KeyPress(key_ascii); };
    optAverage.on(&OptionButton::on_click, [this](int index) { optAverage_Click(index); });
    // Any user click on a Concordia option clears the imposed flag, so take_shared_controls then
    // keeps the shown choice instead of restoring the stored one.
    optConcordia.on(&OptionButton::on_click, [this](int) { concordia_imposed_ = false; });
    // Picking a refinement diagram likewise makes the shown entry the one that is taken.
    comboBzzPlot.on_click = [this] { refinement_diagram_imposed_ = false; };
    connect_buttons(cmdApply, cmdSaveAs, cmdCancel);
    // Binding comes last, after every bound control and array element has been created.
    bind_shared_controls();
}

// The names registered here are the keys that load, take and refused_box look up for each table
// row.
void DefaultsDialog::bind_shared_controls() {
    bindings.bind("txtAbbrSTD", txtAbbrSTD);
    // Names txtDwe1..txtDwe7 follow the array indices 1..7.
    for (int k = 1; k <= 7; ++k) bindings.bind("txtDwe" + std::to_string(k), txtDwe(k));
    bindings.bind("optLin", optLin);
    bindings.bind("chk68", chk68);
    bindings.bind("chk75", chk75);
    bindings.bind("chk82", chk82);
    bindings.bind("chkUTh", chkUTh);
    bindings.bind("chkPbPb", chkPbPb);
    bindings.bind("chk_LinReg", chk_LinReg);
    bindings.bind("chkBzzPrompt_UP", chkBzzPrompt_UP);
    bindings.bind("txtZizzRange", txtZizzRange);
    bindings.bind("comboBzz", comboBzz);
    bindings.bind("comboBzzPlot", comboBzzPlot);
    bindings.bind("comboBzzMethod", comboBzzMethod);
    bindings.bind("optConcordia", optConcordia);
    bindings.bind("chkShowOL", chkShowOL);
    bindings.bind("chkOL68", chkOL68);
    bindings.bind("chkOL75", chkOL75);
    bindings.bind("chkOL82", chkOL82);
    bindings.bind("chkOLUTh", chkOLUTh);
    bindings.bind("chkOLPbPb", chkOLPbPb);
    bindings.bind("txtOL_SD", txtOL_SD);
    bindings.bind("optAverage", optAverage);
    bindings.bind("optMean", optMean);
    bindings.bind("optTzero", optTzero);
    bindings.bind("txtDelay", txtDelay);
    bindings.bind("chkPbAver", chkPbAver);
    bindings.bind("comboErr", comboErr);
    bindings.bind("optErr", optErr);
    bindings.bind("optPasteDat", optPasteDat);
    bindings.bind("txtComments", txtComments);
    limit_comments(txtComments);
}

void DefaultsDialog::load_shared_controls() {
    // Clearing first stops repeated loads from adding the eight minerals again.
    comboMineral.clear();
    for (const char* mineral : kMinerals) comboMineral.add_item(mineral);
    comboMineral.set_list_index(0);
    DataStore& s = store();
    // Runs before the diagram check below, so the imposed values overwrite what the table just
    // loaded.
    bindings.load(table, s);
    // The diagrams as U-Pb Step 2 offers them for the loaded data: without
    // U235 Tera-Wasserburg alone; before any data are loaded, both, so that
    // the stored choice shows and Apply keeps it.
    const bool imposed = !wetherill_offered(s);
    // When imposed, option 1 (Tera-Wasserburg) is set and option 0 disabled, and comboBzzPlot is
    // refilled with refinement_diagram_entries selecting value 1.
    if (imposed) {
        optConcordia(1).set_value(true);
        optConcordia(0).set_enabled(false);
        bindings.offer("comboBzzPlot", refinement_diagram_entries(s), Value(1));
    }
    // Both flags are reassigned on every load, so a load with Wetherill offered clears flags left
    // over from an earlier one.
    concordia_imposed_ = refinement_diagram_imposed_ = imposed;
}

bool DefaultsDialog::take_shared_controls() {
    // Either refusal returns false before anything is written, leaving the store unchanged.
    if (refuse_boxes() || refuse_refinement_range()) return false;
    DataStore& s = store();
    // Copies taken before `take` overwrites them. Example: the store holds the user's Concordia
    // choice, the data lack U235 and the dialog shows Tera-Wasserburg; take writes
    // Tera-Wasserburg, and the next line puts the stored choice back unless the user clicked an
    // option.
    const Value concordia = s.setConcordia, refinement_diagram = s.setBzzPlot;
    bindings.take(table, s);
    if (concordia_imposed_) s.setConcordia = concordia;
    if (refinement_diagram_imposed_) s.setBzzPlot = refinement_diagram;
    return true;
}

// A range that Step 2's length check refuses for every time interval.
bool DefaultsDialog::refuse_refinement_range() {
    if (refinement_range_usable(txtZizzRange.text(), comboBzz.list_index())) return false;
    show_warning(ui(), kRangeTooLong);
    txtZizzRange.set_focus();
    return true;
}

// Choosing a mineral shows its abbreviation.
void DefaultsDialog::comboMineral_Click() {
    // list_index is negative when nothing is selected, and nothing is shown then.
    const int k = comboMineral.list_index();
    if (k >= 0) txtMineral.set_text(store().setMineral[static_cast<std::size_t>(k)].text());
}

void DefaultsDialog::txtMineral_KeyDown() { lblEnterHint.set_visible(true); }

// Enter stores the abbreviation at once, whatever button closes the dialog.
void DefaultsDialog::txtMineral_KeyPress(int& key_ascii) {
    // 13 is the carriage return that Enter sends; every other key passes through untouched.
    if (key_ascii != 13) return;
    const int k = comboMineral.list_index();
    // With no mineral selected nothing is stored and the hint stays visible.
    if (k < 0) return;
    store().setMineral[static_cast<std::size_t>(k)] = Value(txtMineral.text());
    lblEnterHint.set_visible(false);
    // Zeroing the key consumes the Enter, so it is not passed on to the box.
    key_ascii = 0;
}

// The options that belong to the chosen way of forming ratios are enabled.
void DefaultsDialog::optAverage_Click(int Index) {
    // Index 1 is the Tzero intercept option and index 0 the average: the two groups of controls
    // are switched in opposite directions.
    const bool intercept = Index == 1;
    fraTzero.set_enabled(intercept);
    optTzero.for_each([intercept](int, OptionButton& option) { option.set_enabled(intercept); });
    txtDelay.set_enabled(intercept);
    lblDelay.set_enabled(intercept);
    chkPbAver.set_enabled(intercept);
    fraMean.set_enabled(!intercept);
    optMean.for_each([intercept](int, OptionButton& option) { option.set_enabled(!intercept); });
}

}  // namespace tarvik
