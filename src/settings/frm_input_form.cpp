/*
 * Lays out the "Customize Import" form as a 3×3 grid of text boxes, one column per file type and
 * one row per setting, each row resting on a coloured bar beside an example picture. Form_Load
 * copies nine store values into the boxes, reading each through the member pointer in
 * import_boxes(). cmdSave_Click gathers the nine texts in the same order and asks import_refusal
 * for a message. On refusal it warns and stays open; otherwise it takes the layout into the store,
 * saves and unloads. The order returned by boxes() must match import_boxes() and the ImportTexts
 * indices, because all three are matched by position k.
 */
#include "settings/frm_input_form.h"

#include "core/settings/import_layout.h"
#include "core/settings/settings_save.h"
#include "core/store/data_store.h"
#include "settings/import_example.h"

namespace tarvik {
namespace {

constexpr double kRowCaptionLeft = 240, kRowCaptionWidth = 2760;
constexpr double kGridLeft = 3120, kColumnWidth = 1800;
constexpr double kFirstBarTop = 1320, kBarPitch = 840, kBarHeight = 600;
// kGridRight = 3120 + 3 * 1800 = 8520, so the picture starts at 8760 and the client is 8760 + 4200
// + 240 = 13200 twips wide.
constexpr double kGridRight = kGridLeft + 3 * kColumnWidth;
constexpr double kPictureLeft = kGridRight + 240, kPictureWidth = 4200;
constexpr double kClientWidth = kPictureLeft + kPictureWidth + 240;

constexpr Rgb kBarColours[] = {{255, 0, 0}, {128, 128, 255}, {0, 128, 0}};

// Type 1..3 gives column lefts 3120, 4920 and 6720.
double column_left(int type) { return kGridLeft + (type - 1) * kColumnWidth; }
// Row 1..3 gives bar tops 1320, 2160 and 3000.
double bar_top(int row) { return kFirstBarTop + (row - 1) * kBarPitch; }
TwipRect grid_box(int type, int row) {
    // Centres a 900 × 315 box on its cell of the bar. For type 2, row 3: left = 4920 + 450 = 5370,
    // top = 3000 + 142.5 = 3142.5.
    return {column_left(type) + (kColumnWidth - 900) / 2, bar_top(row) + (kBarHeight - 315) / 2, 900, 315};
}

}  // namespace

frm_InputForm::frm_InputForm(Program& program)
    : Form(program),
      lblHeading(*this, "The import filter can be customized according to the format of the datafiles of the user",
                 {240, 120, kClientWidth - 480, 255}),
      lblExtension(*this, "Extension:", {kRowCaptionLeft, 660, kRowCaptionWidth, 255}),
      txtCSViso(*this, "", grid_box(1, 1)),
      txtCSVdat(*this, "", grid_box(1, 2)),
      txtCSVfirst(*this, "", grid_box(1, 3)),
      txtTXTiso(*this, "", grid_box(2, 1)),
      txtTXTdat(*this, "", grid_box(2, 2)),
      txtTXTfirst(*this, "", grid_box(2, 3)),
      txtXLiso(*this, "", grid_box(3, 1)),
      txtXLdat(*this, "", grid_box(3, 2)),
      txtXLfirst(*this, "", grid_box(3, 3)),
      Picture1(*this, {kPictureLeft, 600, kPictureWidth, 3060}),
      lblWarning(*this,
                 "WARNING !   Later modification of these parameters will not allow to open the formerly saved "
                 "datafiles and the automatically opened example file at the start of TARVIK will not be correct.",
                 {240, 3840, kGridRight - 240, 765}),
      lblHardware(*this,
                  "If you change the hardware or you use more ICP-MS devices exporting files with different formats, "
                  "but with the same extension, then keep the different files separately in different directories "
                  "and create for these directories different settings files.",
                  {240, 4725, kGridRight - 240, 765}),
      lblTable(*this,
               "Data must be ordered in a closed table, where the lines are the time slices and columns contain the "
               "cps values of the isotopes and time, etc. One line must contain the name of isotopes. The file may "
               "contain lines with other content, these will not be considered.  The sequence of the isotopes is "
               "irrelevant.",
               {240, 5610, kGridRight - 240, 1020}),
      lblExtensions(*this, "Tarvik opens text files with extensions of CSV, TXT and XL. The data should be separated "
                           "by comma or TAB.",
                    {kPictureLeft, 3840, kPictureWidth, 765}),
      lblOtherLines(*this, "The file may contain lines with other content, but these lines will not be considered. ",
                    {kPictureLeft, 4725, kPictureWidth, 510}),
      cmdSave(*this, "Save As", {kClientWidth - 240 - 1320, 6210, 1320, 420}),
      cmdCancel(*this, "Cancel", {kClientWidth - 240 - 2 * 1320 - 120, 6210, 1320, 420}) {
    set_caption("Customize Import");
    // The height of 6840 leaves room below the buttons, which end at 6210 + 420 = 6630.
    set_client_size(kClientWidth, 6840);
    lblHeading.set_font_bold(true);
    const char* types[] = {"CSV", "TXT", "XL"};
    const char* delimiters[] = {"(comma delimited)", "(TAB delimited)", "(comma delimited)"};
    for (int type = 1; type <= 3; ++type) {
        lblType.add(type, *this, types[type - 1], TwipRect{column_left(type), 660, kColumnWidth, 255})
            .set_alignment(TextAlignment::Center);
        lblDelimiter.add(type, *this, delimiters[type - 1], TwipRect{column_left(type), 915, kColumnWidth, 255})
            .set_alignment(TextAlignment::Center);
    }
    const char* rows[] = {"Number of line that contains the name of isotopes:",
                          "Number of the line that contains the first time slice (cps or counts data):",
                          "Number of the column that contains the first isotope:"};
    for (int row = 1; row <= 3; ++row) {
        // Each caption starts 90 above its bar and is 765 tall, so its long text can wrap beside
        // the bar.
        lblRow.add(row, *this, rows[row - 1], TwipRect{kRowCaptionLeft, bar_top(row) - 90, kRowCaptionWidth, 765});
        Shape& bar = shpBar.add(row, *this, TwipRect{kGridLeft, bar_top(row), 3 * kColumnWidth, kBarHeight},
                                ShapeKind::Rectangle);
        bar.set_fill_colour(kBarColours[row - 1]);
        bar.set_border_colour(kBarColours[row - 1]);
        bar.widget()->lower();  // the boxes lie on their bar
    }
    draw_import_example(Picture1);
    cmdSave.on_click = [this] { cmdSave_Click(); };
    cmdCancel.on_click = [this] { cmdCancel_Click(); };
}

// Position k here is the same k that Form_Load and cmdSave_Click use to index import_boxes() and
// ImportTexts.
std::array<TextBox*, 9> frm_InputForm::boxes() {
    return {&txtCSViso, &txtCSVdat, &txtCSVfirst, &txtTXTiso, &txtTXTdat, &txtTXTfirst,
            &txtXLiso,  &txtXLdat,  &txtXLfirst};
}

void frm_InputForm::Form_Load() {
    // import_boxes()[k].variable is a pointer to a DataStore member; its text goes into box k.
    for (std::size_t k = 0; k < 9; ++k) boxes()[k]->set_text((store().*import_boxes()[k].variable).text());
}

// A refused check leaves the dialog open with the user's entries; taken
// values hold for every later load, whether or not a file is then written.
void frm_InputForm::cmdSave_Click() {
    ImportTexts texts;
    for (std::size_t k = 0; k < 9; ++k) texts[k] = boxes()[k]->text();
    // When a message comes back nothing is taken, and the boxes keep what the user typed.
    if (const auto refusal = import_refusal(texts)) {
        show_warning(ui(), *refusal);
        return;
    }
    DataStore& s = store();
    take_import_layout(s, texts);
    // Method 0 saves a settings file; any other Method saves the defaults file.
    save_settings_as(s, ui(), s.Method == 0 ? SettingsFileKind::Settings : SettingsFileKind::Defaults);
    unload();
}

}  // namespace tarvik
