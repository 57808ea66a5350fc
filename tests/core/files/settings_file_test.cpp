/*
 * Checks the settings (.set) and defaults (.def) readers and writers against file layouts built
 * here line by line. An ExpectedLine names the Settings fields one file line fills and its key;
 * setting_file_layout and default_file_layout give whole files, and expect_layout checks a text's
 * shape against one. NumberedFile writes a file whose values each mark their own line, so a value
 * read into another line's field shows. Tests load the start kit's files, round-trip them through
 * the Save functions, and edit single values to check ranges, refusals that leave the store
 * unchanged, and overwrite questions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/quoted_record.h"
#include "core/files/settings_file.h"
#include "core/files/settings_layout.h"
#include "forms/scripted_ui.h"
#include "core/support/startup_fixtures.h"

namespace tarvik {
namespace {

using testing::crlf_lines;
using testing::read_text;

// The start kit's settings and defaults files; tests read their text, write edited copies to the
// temporary folder, and load the originals as the expected state.
const std::string kKitSettings = std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-default-h.set";
const std::string kKitDefaults = std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-default-UPb.def";

// Follows the path in a settings-file load failure when the file is missing, cut short or cannot
// be opened; a defaults file and a line at fault get no hint.
const std::string kSettingsHint =
    "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path to the "
    "StartKit directory].";

// A store field as the test reads it back, whatever its type.
using Field = std::function<Value(const Settings&)>;

// Wraps a pointer to a Value member, so fields of any line can sit in one vector and be read back
// from any Settings.
Field field(Value Settings::*member) {
    return [member](const Settings& s) { return s.*member; };
}

// The same for one slot of an indexed ValueArray member.
template <std::size_t N>
Field field(ValueArray<N> Settings::*array, int index) {
    return [array, index](const Settings& s) { return (s.*array)[static_cast<std::size_t>(index)]; };
}

// A line of a support file as the files are laid out: the store fields its
// values go to, in order, and the text of its last field (empty: no key).
// A line that goes to no field holds one value, `discarded`, before its key.
struct ExpectedLine {
    // The store fields this line's values go to, in file order.
    std::vector<Field> fields;
    std::string key;
    // Used only when fields is empty: the value written before the key.
    Value discarded;

    std::size_t field_count() const { return std::max<std::size_t>(fields.size(), 1) + (key.empty() ? 0 : 1); }
};

using Layout = std::vector<ExpectedLine>;

// Each pair yields a one-value line followed by its key.
void add_keyed(Layout& lines, std::initializer_list<std::pair<const char*, Value Settings::*>> keyed) {
    for (const auto& [key, member] : keyed) lines.push_back({{field(member)}, key, {}});
}

template <std::size_t N>
void add_indexed(Layout& lines, const std::string& stem, ValueArray<N> Settings::*array, int first, int last) {
    // Keys carry the index in parentheses, as setRatioShow(1) to setRatioShow(6).
    for (int i = first; i <= last; ++i) lines.push_back({{field(array, i)}, stem + "(" + std::to_string(i) + ")", {}});
}

// The shared opening of both files: the mode line and eighteen import-layout lines, three for each
// of six formats.
void add_mode_and_layouts(Layout& lines) {
    // Method is not a Value, so its reader wraps it in one.
    lines.push_back({{[](const Settings& s) { return Value(s.Method); }}, "Method", {}});
    add_keyed(lines, {{"setCSVisoLINE", &Settings::setCSVisoLINE},
                      {"setCSVdatLINE", &Settings::setCSVdatLINE},
                      {"setCSVfirstCOL", &Settings::setCSVfirstCOL},
                      {"setTXTisoLINE", &Settings::setTXTisoLINE},
                      {"setTXTdatLINE", &Settings::setTXTdatLINE},
                      {"setTXTfirstCOL", &Settings::setTXTfirstCOL},
                      {"setXLisoLINE", &Settings::setXLisoLINE},
                      {"setXLdatLINE", &Settings::setXLdatLINE},
                      {"setXLfirstCOL", &Settings::setXLfirstCOL},
                      {"setXXXXXisoLINE", &Settings::setXXXXXisoLINE},
                      {"setXXXXXdatLINE", &Settings::setXXXXXdatLINE},
                      {"setXXXXXfirstCOL", &Settings::setXXXXXfirstCOL},
                      {"setYYYYYisoLINE", &Settings::setYYYYYisoLINE},
                      {"setYYYYYdatLINE", &Settings::setYYYYYdatLINE},
                      {"setYYYYYfirstCOL", &Settings::setYYYYYfirstCOL},
                      {"setZZZZZisoLINE", &Settings::setZZZZZisoLINE},
                      {"setZZZZZdatLINE", &Settings::setZZZZZdatLINE},
                      {"setZZZZZfirstCOL", &Settings::setZZZZZfirstCOL}});
}

// 183 lines: mode and layouts on 1–19, a section header on 20, the internal-standard keys on 21–47
// (setISnum 30, setMas2 37, setMass3 41), ratio display flags on 48–53, the six outlier options on
// 54–59, ratio names on 65–76, setRatBLK on 78–83, three reserve lines on 84–86, 96 periodic-table
// lines on 87–182 and the comments on 183.
Layout setting_file_layout() {
    Layout lines;
    add_mode_and_layouts(lines);
    // A header line fills no field: an empty discarded value comes before its text, which stands
    // as the key.
    lines.push_back({{}, "==== ==== ==== Int. Std. ==== ==== ====", ""});
    add_keyed(lines, {{"setSTDabbr_IS", &Settings::setSTDabbr_IS},
                      {"setCPS_IS", &Settings::setCPS_IS},
                      {"setBLK_IS", &Settings::setBLK_IS},
                      {"setSTCfile_IS", &Settings::setSTCfile_IS},
                      {"setSTMfile_IS", &Settings::setSTMfile_IS},
                      {"setFormer_Sel_IS", &Settings::setFormer_Sel_IS},
                      {"setDwellFromFile_IS", &Settings::setDwellFromFile_IS},
                      {"setDWEfile_IS", &Settings::setDWEfile_IS},
                      {"setIS_Dwell", &Settings::setIS_Dwell},
                      {"setISnum", &Settings::setISnum},
                      {"setIntSta", &Settings::setIntSta},
                      {"setCcIntSta", &Settings::setCcIntSta},
                      {"setErIntSta", &Settings::setErIntSta},
                      {"setIntSta2", &Settings::setIntSta2},
                      {"setCcIntSta2", &Settings::setCcIntSta2},
                      {"setErIntSta2", &Settings::setErIntSta2},
                      {"setMas2", &Settings::setMas2},
                      {"setIntSta3", &Settings::setIntSta3},
                      {"setCcIntSta3", &Settings::setCcIntSta3},
                      {"setErIntSta3", &Settings::setErIntSta3},
                      {"setMass3", &Settings::setMass3},
                      {"setPeriod", &Settings::setPeriod},
                      {"setLinearIS", &Settings::setLinearIS},
                      {"setLinearRatiosIS", &Settings::setLinearRatiosIS},
                      {"setRatio_ppmIS", &Settings::setRatio_ppmIS},
                      {"setShow_linesIS", &Settings::setShow_linesIS},
                      {"setAllCurve---NOT USED", &Settings::setAllCurve}});
    add_indexed(lines, "setRatioShow", &Settings::setRatioShow, 1, 6);
    add_keyed(lines, {{"setShowMinMax", &Settings::setShowMinMax},
                      {"setRejMinMax", &Settings::setRejMinMax},
                      {"setShowGrubbs", &Settings::setShowGrubbs},
                      {"setRejGrubbs", &Settings::setRejGrubbs},
                      {"setShowSD", &Settings::setShowSD},
                      {"setRejSD", &Settings::setRejSD},
                      {"setSD_IS", &Settings::setSD_IS},
                      {"setDataTable", &Settings::setDataTable},
                      {"setMean_IS", &Settings::setMean_IS},
                      {"setOneLine_IS", &Settings::setOneLine_IS},
                      {"setTableFormat", &Settings::setTableFormat}});
    add_indexed(lines, "ratioName", &Settings::ratioName, 0, 11);
    add_keyed(lines, {{"setTestBlank", &Settings::setTestBlank}});
    add_indexed(lines, "setRatBLK", &Settings::setRatBLK, 1, 6);
    // Reserve lines fill no field; 0 is what the writer puts before their key.
    for (int i = 0; i < 3; ++i) lines.push_back({{}, "reserve", 0});
    // No key: element and internal standard of each of the 96 entries.
    for (int i = 1; i <= 96; ++i)
        lines.push_back({{field(&Settings::setPeriodEle, i), field(&Settings::setPeriodIS, i)}, "", {}});
    add_keyed(lines, {{"setComments_IS", &Settings::setComments_IS}});
    return lines;
}

Layout default_file_layout(int n_standards) {
    Layout lines;
    lines.push_back({{}, "This file contains personal defaults for TarvAGE data reduction program.", ""});
    lines.push_back({{}, "Tis file must be in the directory that is specified in file: 'start_path_TarvAGE'.", ""});
    add_mode_and_layouts(lines);
    add_keyed(lines, {{"setSerialNo1", &Settings::setSerialNo1},
                      {"setSerialNo2", &Settings::setSerialNo2},
                      {"setSerialNo3", &Settings::setSerialNo3}});
    add_indexed(lines, "setMineral", &Settings::setMineral, 0, 7);
    // Several keys end in a space, and expect_layout compares them with it.
    add_keyed(lines, {{"setSTDabbr", &Settings::setSTDabbr},
                      {"Hg8_4", &Settings::Hg8_4},
                      {"Hg9_4", &Settings::Hg9_4},
                      {"Hg0_4", &Settings::Hg0_4},
                      {"Hg1_4", &Settings::Hg1_4},
                      {"Hg2_4", &Settings::Hg2_4},
                      {"Pb6_4", &Settings::Pb6_4},
                      {"Pb7_4", &Settings::Pb7_4},
                      {"Pb8_4", &Settings::Pb8_4},
                      {"UU8_5", &Settings::UU8_5},
                      {"dweU238", &Settings::dweU238},
                      {"dweU235", &Settings::dweU235},
                      {"dweTh232", &Settings::dweTh232},
                      {"dwePb208", &Settings::dwePb208},
                      {"dwePb207", &Settings::dwePb207},
                      {"dwePb206", &Settings::dwePb206},
                      {"dwePb204", &Settings::dwePb204},
                      {"setLinear", &Settings::setLinear},
                      {"setLinearRatios", &Settings::setLinearRatios},
                      {"set_68 ", &Settings::set_68},
                      {"set_75 ", &Settings::set_75},
                      {"set_082 ", &Settings::set_082},
                      {"set_382 ", &Settings::set_382},
                      {"set_76 ", &Settings::set_76},
                      {"setLinReg ", &Settings::setLinReg},
                      {"setConcordia", &Settings::setConcordia},
                      {"setFormer_Sel", &Settings::setFormer_Sel},
                      {"setBzz_Prompt", &Settings::setBzz_Prompt},
                      {"setZizzRange", &Settings::setZizzRange},
                      {"setZizzType", &Settings::setZizzType},
                      {"setBzzPlot", &Settings::setBzzPlot},
                      {"setBzzMethod", &Settings::setBzzMethod},
                      {"setShowOL", &Settings::setShowOL},
                      {"setOL_68", &Settings::setOL_68},
                      {"setOL_75", &Settings::setOL_75},
                      {"setOL_082", &Settings::setOL_082},
                      {"setOL_382", &Settings::setOL_382},
                      {"setOL_76", &Settings::setOL_76},
                      {"setRej_Man", &Settings::setRej_Man},
                      {"setOL_SD", &Settings::setOL_SD},
                      {"setHg_corr", &Settings::setHg_corr},
                      {"setComm_Pb", &Settings::setComm_Pb},
                      {"set235_Calc", &Settings::set235_Calc},
                      {"setNumSTD", &Settings::setNumSTD},
                      {"setPrefSTD", &Settings::setPrefSTD}});
    // All name lines come before all error lines, not paired per standard.
    for (int i = 1; i <= n_standards; ++i)
        lines.push_back(
            {{field(&Settings::setStd_Name, i), field(&Settings::setStd_Abbr, i), field(&Settings::setStd_U, i),
              field(&Settings::setStd_Th, i), field(&Settings::setStd_Pb, i), field(&Settings::setStd_68, i),
              field(&Settings::setStd_75, i), field(&Settings::setStd_082, i), field(&Settings::setStd_76, i),
              field(&Settings::setStd_Age, i)},
             "",
             {}});
    for (int i = 1; i <= n_standards; ++i)
        lines.push_back(
            {{field(&Settings::setStdEr_U, i), field(&Settings::setStdEr_Th, i), field(&Settings::setStdEr_Pb, i),
              field(&Settings::setStdEr_68, i), field(&Settings::setStdEr_75, i), field(&Settings::setStdEr_082, i),
              field(&Settings::setStdEr_76, i), field(&Settings::setStdEr_Age, i)},
             "",
             {}});
    add_keyed(lines, {{"setAver", &Settings::setAver},
                      {"setMean_UP", &Settings::setMean_UP},
                      {"setTzero", &Settings::setTzero},
                      {"setDelay", &Settings::setDelay},
                      {"setPbAver", &Settings::setPbAver},
                      {"setErr_times", &Settings::setErr_times},
                      {"setErr ", &Settings::setErr},
                      {"setPasteDat", &Settings::setPasteDat},
                      {"setComments ", &Settings::setComments}});
    return lines;
}

// Splits one line into its values with RecordReader, reading until next_field gives no value.
std::vector<Value> fields_of(const std::string& line) {
    RecordReader reader(line);
    std::vector<Value> fields;
    while (std::optional<Value> field = reader.next_field()) fields.push_back(*field);
    return fields;
}

// Every line CR LF ended, with the fields and the key the layout gives.
void expect_layout(const std::string& text, const Layout& layout) {
    const std::vector<std::string> lines = crlf_lines(text);
    ASSERT_EQ(lines.size(), layout.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::vector<Value> fields = fields_of(lines[l]);
        ASSERT_EQ(fields.size(), layout[l].field_count()) << "line " << l + 1 << ": " << lines[l];
        if (!layout[l].key.empty()) {
            // The key must come back as text, not as a number.
            EXPECT_TRUE(fields.back().is_text()) << "line " << l + 1;
            EXPECT_EQ(fields.back().text(), layout[l].key) << "line " << l + 1;
        }
    }
}

// A file of the layout whose every value is unique and names its line: on
// a line of one value the text of as many zeros as the line's number and a
// 1, which reads as 1, a value every count, index and option number may
// hold; on a line of several values the line number times 100 plus the
// value's place. A line that goes to no field holds what the writer writes
// there.
struct NumberedFile {
    // Held by reference, so the layout must outlive the NumberedFile, as the tests' local layouts
    // do.
    const Layout& layout;
    std::vector<std::vector<Value>> values;  // per line

    explicit NumberedFile(const Layout& lines) : layout(lines) {
        for (std::size_t l = 0; l < layout.size(); ++l) {
            const int line = static_cast<int>(l) + 1;
            const std::size_t n = layout[l].fields.size();
            std::vector<Value>& v = values.emplace_back();
            // A line with no field repeats what the writer puts there, so a saved file can match
            // this text.
            if (n == 0) v.push_back(layout[l].discarded);
            if (n == 1) v.push_back(std::string(l + 1, '0') + "1");
            for (std::size_t k = 0; n > 1 && k < n; ++k) v.push_back(line * 100 + static_cast<int>(k) + 1);
        }
    }

    // The values of each line, then its key, one record per line.
    std::string text() const {
        RecordWriter writer;
        for (std::size_t l = 0; l < layout.size(); ++l) {
            for (const Value& value : values[l]) writer.field(value);
            if (!layout[l].key.empty()) writer.field(layout[l].key);
            writer.end_line();
        }
        return writer.text();
    }

    // Each field of the layout holds the value of its own line and place.
    void expect_read_into(const Settings& settings) const {
        // Lines that fill no field are not compared.
        for (std::size_t l = 0; l < layout.size(); ++l)
            for (std::size_t k = 0; k < layout[l].fields.size(); ++k)
                EXPECT_EQ(layout[l].fields[k](settings), values[l][k])
                    << "line " << l + 1 << " value " << k + 1 << " " << layout[l].key;
    }
};

// Narrows a DataStore to its Settings part, so == compares the settings alone; working fields such
// as IS_Name1 are checked by name.
const Settings& settings_of(const DataStore& store) { return store; }

// A refused load shows exactly one message, with an exclamation icon, one OK button and the
// program's title.
void expect_load_failure(const ScriptedUi& ui, const std::string& text) {
    ASSERT_EQ(ui.messages().size(), 1u);
    const MessageRequest& shown = ui.messages()[0].request;
    EXPECT_EQ(shown.text, text);
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.title, "TARVIK");
}

// The text with `value` as the first field of the line of `key`.
std::string with_value(std::string text, const std::string& key, const std::string& value) {
    // Finds the first line ending in ,"key" and CR LF and replaces everything before that comma:
    // 4,"setNumSTD" with value x becomes x,"setNumSTD".
    const std::size_t at = text.find(",\"" + key + "\"\r\n");
    EXPECT_NE(at, std::string::npos) << key;
    // A missing key has already failed the EXPECT; the text is returned as it was.
    if (at == std::string::npos) return text;
    // On the first line rfind finds no LF, and npos + 1 wraps to 0, the start of the text.
    const std::size_t start = text.rfind('\n', at) + 1;
    return text.replace(start, at - start, value);
}

// Each test gets a new store and ui; messages of loads earlier in the same test stay in ui_.
class SettingsFiles : public testing::TempFolderTest {
protected:
    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    ScriptedUi ui_;
};

// The kit's defaults file holds four standards.
TEST_F(SettingsFiles, StartKitFilesHaveTheLayout) {
    expect_layout(read_text(kKitSettings), setting_file_layout());
    expect_layout(read_text(kKitDefaults), default_file_layout(4));
}

// The kit's settings files of the U-Pb and DROM modes: the kit's trace
// settings in another mode, with the import layouts of its defaults file.
TEST_F(SettingsFiles, StartKitModeFilesSwitchTheModeAndKeepTheKitSettings) {
    // Defaults first, then the trace settings, each kept as a Settings copy for comparing.
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    const auto defaults = std::make_unique<Settings>(*store_);
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    const auto trace = std::make_unique<Settings>(*store_);
    // The two mode files must read as Method 1 and 3.
    for (const auto& [file, method] : {std::pair{"Tarvik-UPb.set", 1}, std::pair{"Tarvik-DROM.set", 3}}) {
        SCOPED_TRACE(file);
        const std::string path = std::string(TARVIK_STARTKIT_DIR) + "/" + file;
        expect_layout(read_text(path), setting_file_layout());
        ASSERT_TRUE(Load_Settings_IS(*store_, ui_, path));
        EXPECT_EQ(store_->Method, method);
        // The comments differ, so they and Method are copied over before the rest is compared.
        EXPECT_NE(store_->setComments_IS, trace->setComments_IS);

        auto read = std::make_unique<Settings>(*store_);
        read->Method = trace->Method;
        read->setComments_IS = trace->setComments_IS;
        // Apart from mode and comments, each mode file reads as the trace settings do.
        EXPECT_TRUE(*read == *trace);
        // Only the CSV, TXT and XL layouts are compared with the defaults file; the other three
        // formats are not.
        for (Value Settings::*layout : {&Settings::setCSVisoLINE, &Settings::setCSVdatLINE, &Settings::setCSVfirstCOL,
                                        &Settings::setTXTisoLINE, &Settings::setTXTdatLINE, &Settings::setTXTfirstCOL,
                                        &Settings::setXLisoLINE, &Settings::setXLdatLINE, &Settings::setXLfirstCOL})
            EXPECT_EQ((*store_).*layout, (*defaults).*layout);
    }
    EXPECT_TRUE(ui_.messages().empty());
}

// The kit's DROM defaults go with its DROM settings: mode 3, the same import
// layouts, the settings file's uniform dwell time, no Hg or U235 correction,
// only the series the DROM window shows; everything else as the kit's U-Pb
// defaults. The file loads whole.
TEST_F(SettingsFiles, StartKitDromDefaultsGoWithTheDromSettings) {
    const std::string drom_defaults = std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-default-DROM.def";
    expect_layout(read_text(drom_defaults), default_file_layout(4));
    // The DROM settings are loaded first; their setIS_Dwell is the source of the expected dwell
    // times.
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-DROM.set"));
    const auto drom_settings = std::make_unique<Settings>(*store_);
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, drom_defaults));
    EXPECT_EQ(store_->Method, 3);
    // The file's name is kept, without its folder.
    EXPECT_EQ(store_->Defaults_File, "Tarvik-default-DROM.def");
    for (Value Settings::*layout : {&Settings::setCSVisoLINE, &Settings::setCSVdatLINE, &Settings::setCSVfirstCOL,
                                    &Settings::setTXTisoLINE, &Settings::setTXTdatLINE, &Settings::setTXTfirstCOL,
                                    &Settings::setXLisoLINE, &Settings::setXLdatLINE, &Settings::setXLfirstCOL})
        EXPECT_EQ((*store_).*layout, (*drom_settings).*layout);
    const std::vector<Value Settings::*> dwell_times = {&Settings::dweU238,  &Settings::dweU235,  &Settings::dweTh232,
                                                        &Settings::dwePb208, &Settings::dwePb207, &Settings::dwePb206,
                                                        &Settings::dwePb204};
    // Each dwell time is setIS_Dwell in ms divided by 1000; 10 ms would give 0.01.
    for (Value Settings::*dwell : dwell_times)
        EXPECT_DOUBLE_EQ(((*store_).*dwell).num(), drom_settings->setIS_Dwell.num() / 1000);
    EXPECT_EQ(store_->setHg_corr, Value(0));
    EXPECT_EQ(store_->set235_Calc, Value(0));
    const std::vector<std::pair<Value Settings::*, double>> series = {
        {&Settings::set_75, 0}, {&Settings::set_76, 0}, {&Settings::setOL_75, 0}, {&Settings::setOL_082, 1},
        {&Settings::setOL_76, 0}};
    for (const auto& [setting, value] : series) EXPECT_EQ((*store_).*setting, Value(value));

    // The U-Pb kit defaults in a second store; the DROM copy then takes over each field listed as
    // different, and the comments.
    auto upb = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Defaults_UP(*upb, ui_, kKitDefaults));
    auto drom = std::make_unique<Settings>(*store_);
    drom->Method = upb->Method;
    for (Value Settings::*dwell : dwell_times) (*drom).*dwell = (*upb).*dwell;
    drom->setHg_corr = upb->setHg_corr;
    drom->set235_Calc = upb->set235_Calc;
    for (const auto& [setting, value] : series) (*drom).*setting = (*upb).*setting;
    drom->setComments = upb->setComments;
    // Both are rendered through the same writer, so equal texts mean no other value differs.
    EXPECT_EQ(write_settings_lines(default_file_lines(4), *drom), write_settings_lines(default_file_lines(4), *upb));
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(SettingsFiles, SettingFileRoundTripsEveryValue) {
    // The kit settings: mode 0, a number kept as text, an empty layout field and periodic entries
    // up to the 96th.
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    EXPECT_EQ(store_->Method, 0);
    EXPECT_EQ(store_->setCSVisoLINE, Value(4));
    EXPECT_EQ(store_->setIS_Dwell, Value("10"));  // kept as the text it was stored as
    EXPECT_TRUE(store_->setXXXXXisoLINE.is_empty());
    EXPECT_EQ(store_->setCcIntSta, Value(71500));
    EXPECT_EQ(store_->setPeriodEle[1], Value("H"));
    EXPECT_EQ(store_->setPeriodEle[96], Value("Cm"));
    EXPECT_EQ(store_->setPeriodIS[20], Value(""));

    // Save_Settings_IS writes to Dlg_File; the text passed as the third argument is not where the
    // file goes.
    store_->Dlg_File = path("copy.set");
    ASSERT_TRUE(Save_Settings_IS(*store_, ui_, "not used"));
    const std::string written = read_text(store_->Dlg_File);
    expect_layout(written, setting_file_layout());

    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Settings_IS(*again, ui_, store_->Dlg_File));
    // Reading the written file gives the same Settings: nothing lost or moved.
    EXPECT_TRUE(settings_of(*again) == settings_of(*store_));
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(SettingsFiles, DefaultFileRoundTripsEveryValue) {
    // Defaults: mode 1, four standards from slot 1, and an empty error value kept empty.
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    EXPECT_EQ(store_->Method, 1);
    EXPECT_EQ(store_->setNumSTD, Value(4));
    EXPECT_EQ(store_->setStd_Name[1], Value("91500"));
    EXPECT_EQ(store_->setStd_Name[4], Value("Temora-2"));
    // Compared within 1e-4, as the expected number is given here as a quotient.
    EXPECT_NEAR(store_->Hg2_4.num(), 0.2974 / 0.0682, 1e-4);
    EXPECT_EQ(store_->UU8_5, Value(137.818));
    EXPECT_TRUE(store_->setStdEr_U[2].is_empty());

    store_->Dlg_File = path("copy.def");
    ASSERT_TRUE(Save_Defaults_UP(*store_, ui_, "not used"));
    expect_layout(read_text(store_->Dlg_File), default_file_layout(4));

    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Defaults_UP(*again, ui_, store_->Dlg_File));
    EXPECT_TRUE(settings_of(*again) == settings_of(*store_));
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(SettingsFiles, DefaultFileWithoutStandardsHas86Lines) {
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    store_->setNumSTD = 0;
    store_->setPrefSTD = -1;  // none of none
    store_->Dlg_File = path("none.def");
    // Writes 86 lines; the comments, placed after where the standards would be, still come back.
    ASSERT_TRUE(Save_Defaults_UP(*store_, ui_, ""));
    expect_layout(read_text(store_->Dlg_File), default_file_layout(0));

    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Defaults_UP(*again, ui_, store_->Dlg_File));
    EXPECT_EQ(again->setComments, store_->setComments);
}

// A value read into the field of another line shows here; a round trip
// through the program's own table cannot show it.
TEST_F(SettingsFiles, EveryLineOfASettingFileGoesToTheFieldOfItsKey) {
    const Layout layout = setting_file_layout();
    NumberedFile file(layout);
    file.values[0] = {1};  // the mode, a whole number
    // The six ratio display flags (lines 48-53) are read as numbers.
    for (std::size_t line = 48; line <= 53; ++line) file.values[line - 1] = {static_cast<int>(line % 2)};
    // Of the six outlier options (lines 54-59, one option group) a file
    // keeps the first not 0; each line's own field is the next test's.
    for (std::size_t line = 55; line <= 59; ++line) file.values[line - 1] = {0};
    // The lowest masses of internal standards 2 and 3 (lines 37 and 41) lie
    // from 6 to 300 amu, the third not below the second.
    file.values[36] = {std::string(37, '0') + "85"};
    file.values[40] = {std::string(41, '0') + "140"};
    ASSERT_TRUE(write_file_atomically(path("numbered.set"), file.text()));
    // Every field must now hold its own line's value.
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, path("numbered.set")));
    file.expect_read_into(*store_);

    store_->Dlg_File = path("saved.set");
    ASSERT_TRUE(Save_Settings_IS(*store_, ui_, ""));
    // Saved again, the file is exactly the numbered text, so the writer keeps each text as read,
    // leading zeros included.
    EXPECT_EQ(read_text(store_->Dlg_File), file.text());
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(SettingsFiles, EveryLineOfADefaultFileGoesToTheFieldOfItsKey) {
    // Two standards give 90 lines: names on 78–79 and errors on 80–81.
    const Layout layout = default_file_layout(2);
    NumberedFile file(layout);
    file.values[2] = {3};   // line 3, the mode, a whole number
    // The numbered text would read as a count of 1 and expect a single standard; 2 matches the two
    // pairs of lines the layout holds.
    file.values[75] = {2};  // line 76, setNumSTD: the two standards that follow
    ASSERT_TRUE(write_file_atomically(path("numbered.def"), file.text()));
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, path("numbered.def")));
    file.expect_read_into(*store_);

    store_->Dlg_File = path("saved.def");
    ASSERT_TRUE(Save_Defaults_UP(*store_, ui_, ""));
    EXPECT_EQ(read_text(store_->Dlg_File), file.text());
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(SettingsFiles, ReadersFollowTheSettingsRead) {
    std::string text = read_text(kKitSettings);
    auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // A flag stored as the quoted text "0", the dwell source as the quoted text "1", and the
    // linear flag set to 1.
    replace("1,\"setRatioShow(2)\"", "\"0\",\"setRatioShow(2)\"");
    replace("0,\"setDwellFromFile_IS\"", "\"1\",\"setDwellFromFile_IS\"");
    replace("0,\"setLinearIS\"", "1,\"setLinearIS\"");
    ASSERT_TRUE(write_file_atomically(path("a.set"), text));

    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, path("a.set")));
    // setRatioShow is read as a number even from a quoted text.
    EXPECT_EQ(store_->setRatioShow[2], Value(0));  // now a number
    EXPECT_EQ(store_->setRatioShow[1], Value(1));
    // The working fields follow the settings read: blank source, dwell from file, linear scale,
    // and the internal standards' names, concentration and error.
    EXPECT_EQ(store_->Blank_From_Data, 1);
    EXPECT_EQ(store_->Dwell_From_File, 1);
    EXPECT_TRUE(store_->Lin_Scale);
    EXPECT_EQ(store_->IS_Name1, "Ca43");
    EXPECT_EQ(store_->IS_Conc1, 71500.0);
    EXPECT_EQ(store_->IS_Err1, 1000.0);
    EXPECT_EQ(store_->IS_Name2, "Si29");
    EXPECT_EQ(store_->IS_Name3, "Ca44");
    EXPECT_EQ(store_->IS_Index1, 0);  // indices come from a data load, not from the file

    // A Default File sets the working slots from the settings copies again and
    // leaves the dwell source and the ratio display alone.
    store_->IS_Name1 = "Mg24";
    // Changed by hand so the defaults load can be seen to set the working fields again from the
    // settings copies.
    store_->setLinearIS = 0;
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    EXPECT_EQ(store_->IS_Name1, "Ca43");
    EXPECT_FALSE(store_->Lin_Scale);
    EXPECT_EQ(store_->Dwell_From_File, 1);
    EXPECT_EQ(store_->setRatioShow[2], Value(0));
}

// The six outlier options of Step 3 are one option group: a file with
// several of them at 1 (as the kit's once had three) is read as the first.
TEST_F(SettingsFiles, OfSeveralOutlierOptionsAtOneTheFirstIsRead) {
    // Which options a case sets to 1, and the one expected to be kept.
    struct Case {
        std::vector<const char*> at_one;
        const char* kept;
    };
    // The six keys of the group, in file order.
    const std::vector<const char*> keys = {"setShowMinMax", "setRejMinMax", "setShowGrubbs",
                                           "setRejGrubbs",  "setShowSD",    "setRejSD"};
    // Two cases with three options at 1, then one case per option alone.
    std::vector<Case> cases = {
        {{"setShowMinMax", "setShowGrubbs", "setShowSD"}, "setShowMinMax"},
        {{"setRejGrubbs", "setShowSD", "setRejSD"}, "setRejGrubbs"},
    };
    for (const char* key : keys) cases.push_back({{key}, key});  // each alone: its own field
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        std::string text = read_text(kKitSettings);
        // Each of the six lines is set to 1 or 0 for the case by replacing the value before its
        // comma, as with_value does.
        for (const char* key : keys) {
            const bool one = std::find(c.at_one.begin(), c.at_one.end(), std::string(key)) != c.at_one.end();
            const std::string line = ",\"" + std::string(key) + "\"\r\n";
            const std::size_t at = text.find(line);
            ASSERT_NE(at, std::string::npos) << key;
            const std::size_t start = text.rfind('\n', at) + 1;
            text.replace(start, at - start, one ? "1" : "0");
        }
        ASSERT_TRUE(write_file_atomically(path("several.set"), text));
        ASSERT_TRUE(Load_Settings_IS(*store_, ui_, path("several.set")));
        const std::vector<std::pair<const char*, Value>> read = {
            {"setShowMinMax", store_->setShowMinMax}, {"setRejMinMax", store_->setRejMinMax},
            {"setShowGrubbs", store_->setShowGrubbs}, {"setRejGrubbs", store_->setRejGrubbs},
            {"setShowSD", store_->setShowSD},         {"setRejSD", store_->setRejSD}};
        // Only the first option set to 1 reads as 1; the other five read as 0.
        for (const auto& [key, value] : read) EXPECT_EQ(value, Value(std::string(key) == c.kept ? 1 : 0)) << key;
    }
}

// Step 1's uniform dwell time starts from the settings' setIS_Dwell, in ms.
TEST_F(SettingsFiles, UniformDwellTimeFollowsTheSettingsDwellTime) {
    struct DwellCase {
        const char* stored;  // the first field of the setIS_Dwell line
        double seconds;
    };
    // A text counts for its leading number and ms become seconds: 2.5 gives 0.0025. An empty
    // field, 0, a negative value, a text with no number and a value beyond a double fall back to
    // kDefaultUniformDwell.
    const DwellCase cases[] = {
        {"\"10\"", 0.01},
        {"2.5", 0.0025},
        {"\"7 ms\"", 0.007},  // a text reads as its leading number
        {"", kDefaultUniformDwell},
        {"\"0\"", kDefaultUniformDwell},
        {"-5", kDefaultUniformDwell},
        {"\"none\"", kDefaultUniformDwell},
        {"\"1e400\"", kDefaultUniformDwell},
    };
    const std::string kit = read_text(kKitSettings);
    // The kit stores the dwell as the quoted "10"; each case replaces this one line in a fresh
    // copy of the kit text.
    const std::string line = "\"10\",\"setIS_Dwell\"";
    const std::size_t at = kit.find(line);
    ASSERT_NE(at, std::string::npos);
    for (const DwellCase& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string text = kit;
        text.replace(at, line.size(), std::string(c.stored) + ",\"setIS_Dwell\"");
        ASSERT_TRUE(write_file_atomically(path("dwell.set"), text));
        // Set to 1.0 before each load, so a value left from the case before cannot pass.
        store_->Uniform_Dwell = 1.0;
        ASSERT_TRUE(Load_Settings_IS(*store_, ui_, path("dwell.set")));
        EXPECT_DOUBLE_EQ(store_->Uniform_Dwell, c.seconds);
    }

    // A file that cannot be read whole leaves the dwell time of before.
    store_->Uniform_Dwell = 0.5;
    // A file holding only the mode line is refused.
    ASSERT_TRUE(write_file_atomically(path("short.set"), "0,\"Method\"\r\n"));
    EXPECT_FALSE(Load_Settings_IS(*store_, ui_, path("short.set")));
    EXPECT_DOUBLE_EQ(store_->Uniform_Dwell, 0.5);
}

TEST_F(SettingsFiles, TruncatedSettingFileChangesNothing) {
    // IS_Name1 is a working field outside Settings, so it is set and checked by name.
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    store_->IS_Name1 = "kept";
    const auto before = std::make_unique<Settings>(*store_);

    // The first lines differ from the loaded ones, so a partial take-over would show.
    std::string text = "1,\"Method\"\r\n9,\"setCSVisoLINE\"\r\n";
    const std::vector<std::string> kit_lines = crlf_lines(read_text(kKitSettings));
    for (std::size_t l = 2; l < 182; ++l) text += kit_lines[l] + "\r\n";
    ASSERT_TRUE(write_file_atomically(path("short.set"), text));

    EXPECT_FALSE(Load_Settings_IS(*store_, ui_, path("short.set")));
    EXPECT_TRUE(settings_of(*store_) == *before);
    EXPECT_EQ(store_->IS_Name1, "kept");
    // A file cut short gets the start-kit hint and names the first missing line with the value and
    // key it expected.
    expect_load_failure(ui_, "Error occurred while trying to load file: " + path("short.set") + kSettingsHint +
                                 "\r\rLine 183 of short.set: the file ends before it; expected a value and the key "
                                 "\"setComments_IS\".");
}

TEST_F(SettingsFiles, MissingSettingFileIsReported) {
    // A missing settings file gets the hint and then the reason.
    EXPECT_FALSE(Load_Settings_IS(*store_, ui_, path("absent.set")));
    expect_load_failure(ui_, "Error occurred while trying to load file: " + path("absent.set") + kSettingsHint +
                                 "\r\rThe file does not exist.");
}

// A file that cannot be opened, such as a symbolic link that leads to
// itself, is refused with the reason.
TEST_F(SettingsFiles, AFileThatCannotBeOpenedIsRefusedWithTheReason) {
    // Both kit files are loaded, so the snapshot holds a full Settings to compare with.
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    const auto before = std::make_unique<Settings>(*store_);
    for (const char* name : {"loop.set", "loop.def"}) {
        SCOPED_TRACE(name);
        // Each link points at its own name.
        std::filesystem::create_symlink(name, path(name));
        ScriptedUi ui;
        const bool defaults = std::string_view(name).ends_with(".def");
        // The extension picks the reader; only the settings reader adds the start-kit hint.
        EXPECT_FALSE(defaults ? Load_Defaults_UP(*store_, ui, path(name)) : Load_Settings_IS(*store_, ui, path(name)));
        expect_load_failure(ui, "Error occurred while trying to load file: " + path(name) +
                                    (defaults ? "" : kSettingsHint) +
                                    "\r\rThe file cannot be read: too many symbolic links.");
        EXPECT_TRUE(settings_of(*store_) == *before);
    }
}

TEST_F(SettingsFiles, BrokenDefaultFilesChangeNothing) {
    const std::vector<std::string> kit = crlf_lines(read_text(kKitDefaults));
    auto lines_text = [&kit](std::size_t first, std::size_t last) {
        std::string text;
        for (std::size_t l = first; l < last; ++l) text += kit[l] + "\r\n";
        return text;
    };
    // 31 standards, every line of them present.
    std::string too_many = lines_text(0, 75) + "31,\"setNumSTD\"\r\n0,\"setPrefSTD\"\r\n";
    for (int i = 0; i < 31; ++i) too_many += kit[77] + "\r\n";
    for (int i = 0; i < 31; ++i) too_many += kit[81] + "\r\n";
    too_many += lines_text(85, kit.size());
    ASSERT_TRUE(write_file_atomically(path("many.def"), too_many));
    ASSERT_TRUE(write_file_atomically(path("short.def"), lines_text(0, 90)));

    struct Case {
        std::string file;
        std::string message;
    };
    // For a defaults file, missing, cut short and over-count each fail without the start-kit hint
    // that a settings file gets.
    const Case cases[] = {
        {path("absent.def"),
         "Error occurred while trying to load file: " + path("absent.def") + "\r\rThe file does not exist."},
        {path("short.def"),
         "Error occurred while trying to load file: " + path("short.def") +
             "\r\rLine 91 of short.def: the file ends before it; expected a whole number from 1 to 3 "
             "and the key \"setErr_times\"."},
        {path("many.def"), "Error occurred while trying to load file: " + path("many.def") +
                               "\r\rLine 76 of many.def: it holds 31 standards; expected a whole number from 0 to 30 "
                               "and the key \"setNumSTD\"."},
    };
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    // A working field outside Settings, which no refused load may touch either.
    store_->IS_Name1 = "kept";
    const auto before = std::make_unique<Settings>(*store_);
    for (const Case& c : cases) {
        ScriptedUi ui;
        // Each case runs on the store the earlier cases left, so a change by one refused load
        // would also show in the later checks.
        EXPECT_FALSE(Load_Defaults_UP(*store_, ui, c.file)) << c.file;
        EXPECT_TRUE(settings_of(*store_) == *before) << c.file;
        EXPECT_EQ(store_->IS_Name1, "kept");
        expect_load_failure(ui, c.message);
    }
}

TEST_F(SettingsFiles, OverwriteOnlyWhenConfirmed) {
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    store_->Dlg_File = path("existing.set");
    ASSERT_TRUE(write_file_atomically(store_->Dlg_File, "precious"));

    // No answer given: the default button, No.
    EXPECT_FALSE(Save_Settings_IS(*store_, ui_, ""));
    // A declined question makes the save return false, whereas Save_Ref_File returns true after
    // No.
    ASSERT_EQ(ui_.messages().size(), 1u);
    const MessageRequest& question = ui_.messages()[0].request;
    EXPECT_EQ(question.text, "Overwrite existing file?");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.default_button, 2);
    EXPECT_EQ(question.title, "");
    EXPECT_EQ(read_text(store_->Dlg_File), "precious");

    ui_.queue_answer(MsgAnswer::No);
    // The defaults writer asks the same question; No again leaves the file.
    EXPECT_FALSE(Save_Defaults_UP(*store_, ui_, ""));
    EXPECT_EQ(read_text(store_->Dlg_File), "precious");

    ui_.queue_answer(MsgAnswer::Yes);
    EXPECT_TRUE(Save_Settings_IS(*store_, ui_, ""));
    // A confirmed save writes the 183 lines of a settings file.
    EXPECT_EQ(crlf_lines(read_text(store_->Dlg_File)).size(), 183u);
}

TEST_F(SettingsFiles, DefaultFileWithMoreThan30StandardsIsRefusedUntouched) {
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    store_->setNumSTD = 31;
    store_->Dlg_File = path("existing.def");
    ASSERT_TRUE(write_file_atomically(store_->Dlg_File, "precious"));

    // A count of 31 is refused before any question is asked, so the old file stays and only the
    // error is shown.
    EXPECT_FALSE(Save_Defaults_UP(*store_, ui_, ""));
    EXPECT_EQ(read_text(store_->Dlg_File), "precious");
    ASSERT_EQ(ui_.messages().size(), 1u);  // no question first
    EXPECT_EQ(ui_.messages()[0].request.text,
              "Error occurred while trying to save file, please retry.\r\rThe number of reference standards 31 is "
              "not a whole number from 0 to 30.");
    EXPECT_EQ(ui_.messages()[0].request.icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui_.messages()[0].request.title, "");
}

TEST_F(SettingsFiles, UnwritableFolderIsReported) {
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    store_->Dlg_File = path("no-such-folder/a.set");
    EXPECT_FALSE(Save_Settings_IS(*store_, ui_, ""));
    ASSERT_EQ(ui_.messages().size(), 1u);
    // The message gives the path and names the missing folder as the reason.
    EXPECT_EQ(ui_.messages()[0].request.text, "Error occurred while trying to save file, please retry.\r\r" +
                                                  store_->Dlg_File + ": no such folder.");
}

// A file the user edited or another program wrote: each line must hold the
// fields and the key of its place. One that does not is refused with the
// line at fault, and the store keeps everything, the standards above all.
TEST_F(SettingsFiles, DamagedFilesAreRefusedNamingTheLineAndChangeNothing) {
    const std::string kit_defaults = read_text(kKitDefaults);
    const std::string kit_settings = read_text(kKitSettings);
    // Replaces the first occurrence only; a miss fails the EXPECT and leaves the text unchanged.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // Puts FF FE first and a NUL after each byte, so ASCII text becomes UTF-16 little-endian.
    auto utf16 = [](const std::string& text) {
        std::string wide = "\xFF\xFE";
        for (char c : text) wide += std::string{c, '\0'};
        return wide;
    };
    // Doubles each CR, so each line ends in CR CR LF.
    auto doubled_cr = [](const std::string& text) {
        std::string out;
        for (char c : text) out += c == '\r' ? std::string("\r\r") : std::string(1, c);
        return out;
    };
    // The three reserve lines, the one at `wrong` (0..2) under another key.
    auto reserve_misnamed = [&](int wrong) {
        std::string lines, misnamed;
        for (int k = 0; k < 3; ++k) {
            lines += "0,\"reserve\"\r\n";
            misnamed += k == wrong ? "0,\"reserved\"\r\n" : "0,\"reserve\"\r\n";
        }
        // The three lines are replaced as one block, so only the reserve lines change.
        return replaced(kit_settings, lines, misnamed);
    };
    // The reason a misnamed reserve line must give, after its line and file name.
    const std::string reserve_key =
        "it holds \"reserved\" in place of the key; expected a value and the key \"reserve\".";
    // The kit's count line, edited by several cases below.
    const std::string numstd = "4,\"setNumSTD\"";
    const std::string expected_count = "; expected a whole number from 0 to 30 and the key \"setNumSTD\".";
    const std::string expected_mode = "; expected a whole number and the key \"Method\".";
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    // The kit's file with `value` on the line of `key`, which it shows as `shown`.
    auto out_of_range = [&](const char* name, int line, const std::string& key, const std::string& value,
                            const std::string& shown, const std::string& allowed) {
        // The extension picks the kit text to edit. shown is how the message prints the value: the
        // quoted "x" as x, 1e300 as 1E+300, and a mode with the words the mode passed in front.
        const std::string& kit = std::string_view(name).ends_with(".def") ? kit_defaults : kit_settings;
        return Case{name, with_value(kit, key, value),
                    "Line " + std::to_string(line) + " of " + name + ": it holds " + shown + "; expected " + allowed +
                        " and the key \"" + key + "\"."};
    };
    const Case cases[] = {
        {"utf16.def", utf16(kit_defaults),
         "Line 1 of utf16.def: the unquoted value \xFF\xFE\"?\"? holds a NUL character; expected 2 values."},
        {"crcrlf.def", doubled_cr(kit_defaults), "Line 2 of crcrlf.def: it holds 1 fields; expected 2 values."},
        {"missing.def", replaced(kit_defaults, "1,\"setHg_corr\"", "\"setHg_corr\""),
         "Line 73 of missing.def: it holds 1 fields; expected a value and the key \"setHg_corr\"."},
        {"letter.def", replaced(kit_defaults, numstd, "x,\"setNumSTD\""),
         "Line 76 of letter.def: it holds x standards" + expected_count},
        {"negative.def", replaced(kit_defaults, numstd, "-1,\"setNumSTD\""),
         "Line 76 of negative.def: it holds -1 standards" + expected_count},
        {"fraction.def", replaced(kit_defaults, numstd, "2.5,\"setNumSTD\""),
         "Line 76 of fraction.def: it holds 2.5 standards" + expected_count},
        {"huge.def", replaced(kit_defaults, numstd, "1e309,\"setNumSTD\""),
         "Line 76 of huge.def: the unquoted value 1e309 is beyond the range of numbers; expected a value and the "
         "key \"setNumSTD\"."},
        // Four standards follow a count of 0: the key of line 78 is not "setAver".
        {"zero.def", with_value(replaced(kit_defaults, numstd, "0,\"setNumSTD\""), "setPrefSTD", "-1"),
         "Line 78 of zero.def: it holds 10 fields; expected a value and the key \"setAver\"."},
        {"swapped.def",
         replaced(kit_defaults, "18.7,\"Pb6_4\"\r\n15.628,\"Pb7_4\"", "15.628,\"Pb7_4\"\r\n18.7,\"Pb6_4\""),
         "Line 39 of swapped.def: it holds \"Pb7_4\" in place of the key; expected a value and the key "
         "\"Pb6_4\"."},
        {"quote.def", replaced(kit_defaults, "\"STD\",\"setSTDabbr\"", "S\"TD,\"setSTDabbr\""),
         "Line 33 of quote.def: the unquoted value S\"TD holds a double quote; expected a value and the key "
         "\"setSTDabbr\"."},
        // Counts and choices beyond the tables they count or select in.
        out_of_range("isnum-letter.set", 30, "setISnum", "\"x\"", "x", "a whole number from 1 to 3"),
        out_of_range("isnum-zero.set", 30, "setISnum", "0", "0", "a whole number from 1 to 3"),
        out_of_range("isnum-four.set", 30, "setISnum", "4", "4", "a whole number from 1 to 3"),
        out_of_range("isnum-negative.set", 30, "setISnum", "-1", "-1", "a whole number from 1 to 3"),
        out_of_range("isnum-fraction.set", 30, "setISnum", "2.5", "2.5", "a whole number from 1 to 3"),
        out_of_range("isnum-huge.set", 30, "setISnum", "1e300", "1E+300", "a whole number from 1 to 3"),
        out_of_range("mode-fraction.set", 1, "Method", "2.5", "the mode 2.5", "a whole number"),
        out_of_range("mode-fraction.def", 3, "Method", "\"0.5\"", "the mode 0.5", "a whole number"),
        out_of_range("mode-beyond.set", 1, "Method", "3000000000", "the mode 3000000000", "a whole number"),
        out_of_range("concordia.def", 58, "setConcordia", "2", "2", "0 or 1"),
        out_of_range("zizztype.def", 62, "setZizzType", "\"data\"", "data", "0 or 1"),
        out_of_range("bzzplot.def", 63, "setBzzPlot", "5", "5", "0 or 1"),
        out_of_range("bzzmethod.def", 64, "setBzzMethod", "-1", "-1", "0 or 1"),
        out_of_range("errtimes.def", 91, "setErr_times", "0", "0", "a whole number from 1 to 3"),
        out_of_range("errtimes-four.def", 91, "setErr_times", "4", "4", "a whole number from 1 to 3"),
        // Fields that would load altered: a NUL cuts a number, text after a closing quote is lost.
        {"nul.set", with_value(kit_settings, "setCcIntSta", std::string("71500\0.5", 8)),
         "Line 32 of nul.set: the unquoted value 71500?.5 holds a NUL character; expected a value and the key "
         "\"setCcIntSta\"."},
        {"nul.def", replaced(kit_defaults, "81.2,", std::string("81\0.2,", 6)),
         "Line 78 of nul.def: the unquoted value 81?.2 holds a NUL character; expected 10 values."},
        {"quoted.set", with_value(kit_settings, "setIntSta", "\"Ca\"43\""),
         "Line 31 of quoted.set: the text \"Ca\" is followed by 43\" after its closing quote; expected a value and "
         "the key \"setIntSta\"."},
        {"quoted-key.def", replaced(kit_defaults, "\"setLinear\"", "\"setLinear\"s"),
         "Line 50 of quoted-key.def: the text \"setLinear\" is followed by s after its closing quote; expected a "
         "value and the key \"setLinear\"."},
        {"utf16.set", utf16(kit_settings),
         "Line 1 of utf16.set: it holds the mode \xFF\xFE" "0?" + expected_mode},
        {"mode.set", replaced(kit_settings, "0,\"Method\"", "\"x\",\"Method\""),
         "Line 1 of mode.set: it holds the mode x" + expected_mode},
        {"empty-mode.set", replaced(kit_settings, "0,\"Method\"", ",\"Method\""),
         "Line 1 of empty-mode.set: it is empty" + expected_mode},
        {"marked.set", with_value(kit_settings, "setIntSta", "\xEF\xBB\xBF" "Ca43"),
         "Line 31 of marked.set: the unquoted value \xEF\xBB\xBF" "Ca43 holds a byte-order mark; expected a value "
         "and the key \"setIntSta\"."},
        {"ratio.set", replaced(kit_settings, ",\"setRatBLK(1)\"", ",\"setRatBLK(2)\""),
         "Line 78 of ratio.set: it holds \"setRatBLK(2)\" in place of the key; expected a value and the key "
         "\"setRatBLK(1)\"."},
        {"periodic.set", replaced(kit_settings, "\"H\",\"\"", "\"H\""),
         "Line 87 of periodic.set: it holds 1 fields; expected 2 values."},
        // A reserve line is read for its key alone: each of the three is checked.
        {"reserve84.set", reserve_misnamed(0), "Line 84 of reserve84.set: " + reserve_key},
        {"reserve85.set", reserve_misnamed(1), "Line 85 of reserve85.set: " + reserve_key},
        {"reserve86.set", reserve_misnamed(2), "Line 86 of reserve86.set: " + reserve_key},
    };
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    // A working field outside Settings, which a refused load must leave too.
    store_->IS_Name1 = "kept";
    const auto before = std::make_unique<Settings>(*store_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes a file of its own name, which the message names.
        const std::string file = path(c.name);
        ASSERT_TRUE(write_file_atomically(file, c.text));
        ScriptedUi ui;
        // The extension picks the reader, as in the case list.
        const bool defaults = std::string_view(c.name).ends_with(".def");
        EXPECT_FALSE(defaults ? Load_Defaults_UP(*store_, ui, file) : Load_Settings_IS(*store_, ui, file));
        // A line at fault is named with its fault alone: the advice to
        // specify the start kit's path is for a file missing or cut short.
        expect_load_failure(ui, "Error occurred while trying to load file: " + file + "\r\r" + c.reason);
        // The whole Settings is unchanged after each refusal, including values that lines before
        // the fault would have set.
        EXPECT_TRUE(settings_of(*store_) == *before);
        EXPECT_EQ(store_->IS_Name1, "kept");
        EXPECT_EQ(store_->setNumSTD, Value(4));
        EXPECT_EQ(store_->setStd_Name[4], Value("Temora-2"));
    }
}

// What the ranges allow loads, and so does an empty value, a setting never
// assigned; a UTF-8 byte-order mark before the first line, which some
// editors write, is no part of the file. Everything else reads as the kit's.
TEST_F(SettingsFiles, AByteOrderMarkAndValuesWithinTheirRangesLoad) {
    const std::string kit_settings = read_text(kKitSettings);
    const std::string kit_defaults = read_text(kKitDefaults);
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string text;
        std::function<void(Settings&)> change;  // what the file changes from the kit's settings
    };
    // Each case pairs a file with the change it makes to the kit's settings: a quoted "3" as the
    // mode becomes the number 3, while a quoted "3" for setISnum stays the text "3"; empty values
    // load as empty, and setPrefSTD may be 3 or -1 with four standards.
    const Case cases[] = {
        {"mark.set", mark + kit_settings, [](Settings&) {}},
        {"mark.def", mark + kit_defaults, [](Settings&) {}},
        {"solution.set", with_value(kit_settings, "Method", "2"), [](Settings& s) { s.Method = 2; }},
        {"mode-text.def", with_value(kit_defaults, "Method", "\"3\""), [](Settings& s) { s.Method = 3; }},
        {"isnum-empty.set", with_value(kit_settings, "setISnum", ""), [](Settings& s) { s.setISnum = Value(); }},
        {"isnum-text.set", with_value(kit_settings, "setISnum", "\"3\""), [](Settings& s) { s.setISnum = "3"; }},
        {"ratblk-empty.set", with_value(kit_settings, "setRatBLK(2)", ""), [](Settings& s) { s.setRatBLK[2] = Value(); }},
        {"ratblk-three.set", with_value(kit_settings, "setRatBLK(6)", "3"), [](Settings& s) { s.setRatBLK[6] = 3; }},
        {"preferred-last.def", with_value(kit_defaults, "setPrefSTD", "3"), [](Settings& s) { s.setPrefSTD = 3; }},
        {"preferred-none.def", with_value(kit_defaults, "setPrefSTD", "-1"), [](Settings& s) { s.setPrefSTD = -1; }},
        {"preferred-empty.def", with_value(kit_defaults, "setPrefSTD", ""), [](Settings& s) { s.setPrefSTD = Value(); }},
        {"serial-empty.def", with_value(kit_defaults, "setSerialNo1", ""), [](Settings& s) { s.setSerialNo1 = Value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool defaults = std::string_view(c.name).ends_with(".def");
        auto load = [defaults, this](DataStore& store, const std::string& file) {
            return defaults ? Load_Defaults_UP(store, ui_, file) : Load_Settings_IS(store, ui_, file);
        };
        auto expected = std::make_unique<DataStore>();
        // The expected store is the kit file loaded by the same reader, then changed as the case
        // says.
        ASSERT_TRUE(load(*expected, defaults ? kKitDefaults : kKitSettings));
        c.change(*expected);
        ASSERT_TRUE(write_file_atomically(path(c.name), c.text));
        auto read = std::make_unique<DataStore>();
        EXPECT_TRUE(load(*read, path(c.name)));
        // Both stores are compared as Settings.
        EXPECT_TRUE(settings_of(*read) == settings_of(*expected));
    }
    EXPECT_TRUE(ui_.messages().empty());
}

// A value other than those the dialogs write loads where the program
// defines what it does (what it does is the tests' of each use): one row
// per line without a range. The file is the kit's with that one value.
TEST_F(SettingsFiles, EveryValueWhoseUseIsDefinedLoadsAsItStands) {
    const std::string kit_settings = read_text(kKitSettings);
    const std::string kit_defaults = read_text(kKitDefaults);
    struct Case {
        const char* key;
        const char* written;
        Field field;
        Value read;
    };
    // The mode's reader for the rows that edit Method; 7 and -1 both load.
    const auto mode = [](const Settings& s) { return Value(s.Method); };
    // Each row gives the key, the text written before it, the field and the value it must read as.
    const Case settings_cases[] = {
        {"Method", "7", mode, 7},
        {"Method", "-1", mode, -1},
        {"setCPS_IS", "2", field(&Settings::setCPS_IS), 2},
        {"setBLK_IS", "-1", field(&Settings::setBLK_IS), -1},
        {"setFormer_Sel_IS", "2", field(&Settings::setFormer_Sel_IS), 2},
        {"setDwellFromFile_IS", "\"yes\"", field(&Settings::setDwellFromFile_IS), "yes"},
        {"setMas2", "6", field(&Settings::setMas2), 6},
        {"setMass3", "300", field(&Settings::setMass3), 300},
        {"setPeriod", "2", field(&Settings::setPeriod), 2},
        {"setLinearIS", "0.5", field(&Settings::setLinearIS), 0.5},
        {"setRatio_ppmIS", "3", field(&Settings::setRatio_ppmIS), 3},
        {"setShow_linesIS", "2", field(&Settings::setShow_linesIS), 2},
        // Read as the number the text begins with, 0 when it begins with none.
        {"setRatioShow(1)", "\"True\"", field(&Settings::setRatioShow, 1), 0.0},
        {"setRatioShow(2)", "\"1 (shown)\"", field(&Settings::setRatioShow, 2), 1.0},
        {"setRatioShow(3)", "0.5", field(&Settings::setRatioShow, 3), 0.5},
        {"setShowMinMax", "2", field(&Settings::setShowMinMax), 2},
        {"setDataTable", "4", field(&Settings::setDataTable), 4},
        {"setMean_IS", "2", field(&Settings::setMean_IS), 2},
        {"setOneLine_IS", "2", field(&Settings::setOneLine_IS), 2},
        {"setTableFormat", "2", field(&Settings::setTableFormat), 2},
        {"setTestBlank", "2", field(&Settings::setTestBlank), 2},
        {"setRatBLK(1)", "4", field(&Settings::setRatBLK, 1), 4},
        {"setRatBLK(6)", "-1", field(&Settings::setRatBLK, 6), -1},
    };
    // The kit's outlier option is "Show min., max."; of the six, a file keeps the first not 0.
    const Case outlier_cases[] = {
        {"setRejMinMax", "2", field(&Settings::setRejMinMax), 2},
        {"setShowGrubbs", "2", field(&Settings::setShowGrubbs), 2},
        {"setRejGrubbs", "2", field(&Settings::setRejGrubbs), 2},
        {"setShowSD", "2", field(&Settings::setShowSD), 2},
        {"setRejSD", "2", field(&Settings::setRejSD), 2},
    };
    const Case defaults_cases[] = {
        {"Method", "7", mode, 7},
        {"setSerialNo1", "3", field(&Settings::setSerialNo1), 3},
        {"setLinear", "2", field(&Settings::setLinear), 2},
        {"setLinearRatios", "2", field(&Settings::setLinearRatios), 2},
        {"set_68 ", "2", field(&Settings::set_68), 2},
        {"set_75 ", "-1", field(&Settings::set_75), -1},
        {"set_082 ", "2", field(&Settings::set_082), 2},
        {"set_382 ", "2", field(&Settings::set_382), 2},
        {"set_76 ", "2", field(&Settings::set_76), 2},
        {"setLinReg ", "2", field(&Settings::setLinReg), 2},
        {"setFormer_Sel", "2", field(&Settings::setFormer_Sel), 2},
        {"setBzz_Prompt", "2", field(&Settings::setBzz_Prompt), 2},
        {"setShowOL", "2", field(&Settings::setShowOL), 2},
        {"setOL_68", "2", field(&Settings::setOL_68), 2},
        {"setOL_75", "2", field(&Settings::setOL_75), 2},
        {"setOL_082", "2", field(&Settings::setOL_082), 2},
        {"setOL_382", "2", field(&Settings::setOL_382), 2},
        {"setOL_76", "2", field(&Settings::setOL_76), 2},
        {"setRej_Man", "2", field(&Settings::setRej_Man), 2},
        {"setHg_corr", "-1", field(&Settings::setHg_corr), -1},
        {"setComm_Pb", "2", field(&Settings::setComm_Pb), 2},
        {"set235_Calc", "2", field(&Settings::set235_Calc), 2},
        {"setAver", "2", field(&Settings::setAver), 2},
        {"setMean_UP", "2", field(&Settings::setMean_UP), 2},
        {"setTzero", "3", field(&Settings::setTzero), 3},
        {"setPbAver", "2", field(&Settings::setPbAver), 2},
        {"setErr ", "5", field(&Settings::setErr), 5},
        {"setPasteDat", "2", field(&Settings::setPasteDat), 2},
    };
    // A fresh store per case, so no value of an earlier case carries over; an ASSERT here leaves
    // only this lambda.
    const auto expect_loads = [this](const std::string& name, const std::string& text, const Case& c, bool defaults) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(write_file_atomically(path(name), text));
        auto store = std::make_unique<DataStore>();
        EXPECT_TRUE(defaults ? Load_Defaults_UP(*store, ui_, path(name)) : Load_Settings_IS(*store, ui_, path(name)));
        EXPECT_EQ(c.field(*store), c.read);
    };
    for (const Case& c : settings_cases)
        expect_loads(std::string(c.key) + ".set", with_value(kit_settings, c.key, c.written), c, false);
    // setShowMinMax is set to 0 first, or the kit's setting would stay the first not 0 and the
    // edited option would read as 0.
    for (const Case& c : outlier_cases)
        expect_loads(std::string(c.key) + ".set",
                     with_value(with_value(kit_settings, "setShowMinMax", "0"), c.key, c.written), c, false);
    for (const Case& c : defaults_cases)
        expect_loads(std::string(c.key) + ".def", with_value(kit_defaults, c.key, c.written), c, true);
    // gtest evaluates the streamed text only when the expectation fails, that is when a message
    // exists, so [0] is in range.
    EXPECT_TRUE(ui_.messages().empty()) << ui_.messages()[0].request.text;
}

// The lowest masses of internal standards 2 and 3 beyond the dialog's
// range and a preferred standard off the list have a meaning (standard 2
// used by no isotope, standard 3 from its mass up, no standard chosen): the
// file loads with the value as it stands, and saved again it is the same
// file, so what a stored file holds is kept.
TEST_F(SettingsFiles, MassBoundariesAndAPreferredStandardOffTheListLoadAndSaveAsTheyStand) {
    const std::string kit_settings = read_text(kKitSettings);
    const std::string kit_defaults = read_text(kKitDefaults);
    // The kit's Default File without its four standards, preferring the first.
    const std::vector<std::string> kit_lines = crlf_lines(kit_defaults);
    std::string no_standards;
    for (std::size_t l = 0; l < kit_lines.size(); ++l) {
        if (l == 75) no_standards += "0,\"setNumSTD\"\r\n";
        if (l == 75 || (l >= 77 && l < 85)) continue;
        no_standards += kit_lines[l] + "\r\n";
    }
    // Preferring standard 0 of an empty list.
    no_standards = with_value(no_standards, "setPrefSTD", "0");
    struct Case {
        const char* name;
        std::string text;
        Field field;
        Value read;
    };
    // Values beyond the dialog's limits, a text in place of a mass, a fraction and a preferred
    // standard off the list; each must read back as written.
    const Case cases[] = {
        {"mas2-above-300.set", with_value(kit_settings, "setMas2", "301"), field(&Settings::setMas2), 301},
        {"mas2-below-6.set", with_value(kit_settings, "setMas2", "5"), field(&Settings::setMas2), 5},
        {"mas2-text.set", with_value(kit_settings, "setMas2", "\"x\""), field(&Settings::setMas2), "x"},
        {"mass3-below-mas2.set", with_value(kit_settings, "setMass3", "84.5"), field(&Settings::setMass3), 84.5},
        {"mass3-above-300.set", with_value(kit_settings, "setMass3", "300.5"), field(&Settings::setMass3), 300.5},
        {"preferred-past-the-list.def", with_value(kit_defaults, "setPrefSTD", "4"), field(&Settings::setPrefSTD), 4},
        {"preferred-fraction.def", with_value(kit_defaults, "setPrefSTD", "0.5"), field(&Settings::setPrefSTD), 0.5},
        {"preferred-without-standards.def", no_standards, field(&Settings::setPrefSTD), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool defaults = std::string_view(c.name).ends_with(".def");
        ASSERT_TRUE(write_file_atomically(path(c.name), c.text));
        auto store = std::make_unique<DataStore>();
        const bool loaded =
            defaults ? Load_Defaults_UP(*store, ui_, path(c.name)) : Load_Settings_IS(*store, ui_, path(c.name));
        EXPECT_TRUE(loaded);
        // A store that did not load is not saved.
        if (!loaded) continue;
        EXPECT_EQ(c.field(*store), c.read) << c.field(*store).text();
        // A new name, so no overwrite question is asked.
        store->Dlg_File = path(std::string("saved-") + c.name);
        EXPECT_TRUE(defaults ? Save_Defaults_UP(*store, ui_, "") : Save_Settings_IS(*store, ui_, ""));
        // The saved text equals the file read, so no value was clamped or reformatted.
        EXPECT_EQ(read_text(store->Dlg_File), c.text);
    }
    EXPECT_EQ(ui_.message_texts(), std::vector<std::string>{});
}

// What the writers write, the readers read and write alike: also a count
// of standards never set or stored as a text; a count the reader would
// refuse is not written. A preferred standard off the list is written as
// held and loads again.
TEST_F(SettingsFiles, WhatTheWritersWriteLoadsAgain) {
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    store_->setPrefSTD = -1;  // none, which every count allows
    // An empty count, a count stored as text and 0; the file is removed first so no overwrite
    // question is asked.
    for (const Value& count : {Value(), Value("2"), Value(0)}) {
        SCOPED_TRACE(count.text());
        store_->setNumSTD = count;
        store_->Dlg_File = path("count.def");
        std::filesystem::remove(store_->Dlg_File);
        ASSERT_TRUE(Save_Defaults_UP(*store_, ui_, ""));
        auto again = std::make_unique<DataStore>();
        ASSERT_TRUE(Load_Defaults_UP(*again, ui_, store_->Dlg_File));
        // The count comes back as stored, the text "2" as text.
        EXPECT_EQ(again->setNumSTD, count);
        // With a count of at least one, the first standard's name comes back; otherwise slot 1
        // stays empty.
        EXPECT_EQ(again->setStd_Name[1], count.num() >= 1 ? Value("91500") : Value());
        again->Dlg_File = path("again.def");
        std::filesystem::remove(again->Dlg_File);
        ASSERT_TRUE(Save_Defaults_UP(*again, ui_, ""));
        // A second save of what was read gives the same text.
        EXPECT_EQ(read_text(again->Dlg_File), read_text(store_->Dlg_File));
    }
    // Counts the writer refuses: negative, fractional, not a number, and above 30; no file is
    // created and one message is shown.
    for (const Value& count : {Value(-1), Value(2.5), Value("two"), Value(31)}) {
        SCOPED_TRACE(count.text());
        ScriptedUi ui;
        store_->setNumSTD = count;
        store_->Dlg_File = path("refused.def");
        EXPECT_FALSE(Save_Defaults_UP(*store_, ui, ""));
        EXPECT_FALSE(file_exists(store_->Dlg_File));
        EXPECT_EQ(ui.message_texts().size(), 1u);
    }
    // Dlg_File is still refused.def, which no refused save created, so this save asks nothing. A
    // preferred standard of 2 with two standards is written as held and reads back.
    store_->setNumSTD = 2;
    store_->setPrefSTD = 2;
    ASSERT_TRUE(Save_Defaults_UP(*store_, ui_, ""));
    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Defaults_UP(*again, ui_, store_->Dlg_File));
    EXPECT_EQ(again->setPrefSTD, Value(2));
    EXPECT_EQ(again->setNumSTD, Value(2));
    EXPECT_TRUE(ui_.messages().empty());
}

// A reference-file path is stored in a quoted field: one holding a double
// quote or a line break would come back as another path, so it is refused.
TEST_F(SettingsFiles, APathAQuotedFieldCannotHoldIsRefused) {
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    store_->Dlg_File = path("paths.set");
    // The three reference-file paths; each bad value goes into a fresh copy, so the store itself
    // keeps its good paths.
    for (Value Settings::*path_setting : {&Settings::setSTCfile_IS, &Settings::setSTMfile_IS, &Settings::setDWEfile_IS}) {
        for (const char* bad : {"/lab/kit \"A\"/f.stc", "/lab/kit\n2/f.stc"}) {
            ScriptedUi ui;
            auto copy = std::make_unique<DataStore>(*store_);
            (*copy).*path_setting = bad;
            EXPECT_FALSE(Save_Settings_IS(*copy, ui, ""));
            // The refusal comes before any file is created.
            EXPECT_FALSE(file_exists(copy->Dlg_File));
            ASSERT_EQ(ui.message_texts().size(), 1u);
            EXPECT_EQ(ui.message_texts()[0], "The path " + std::string(bad) +
                                                 " holds a double quote (\") or a line break, which a settings file "
                                                 "cannot store. Nothing was saved.\r\rChoose a file whose path holds "
                                                 "neither, please.");
        }
    }
    // The unchanged store saves to paths.set, which no refused save created.
    EXPECT_TRUE(Save_Settings_IS(*store_, ui_, ""));
}

TEST_F(SettingsFiles, QuotesAndLineBreaksInTextsKeepLaterValuesInPlace) {
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    // A double quote in one value, and quotes and a CR LF in the comments.
    store_->setIntSta2 = "Si\"29";
    store_->setComments_IS = "a \"quoted\" word\r\nand a second line";
    store_->Dlg_File = path("quoted.set");
    ASSERT_TRUE(Save_Settings_IS(*store_, ui_, ""));
    // The layout still holds: no quote ended a field early and the line break did not split the
    // line.
    expect_layout(read_text(store_->Dlg_File), setting_file_layout());

    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Settings_IS(*again, ui_, store_->Dlg_File));
    // Each double quote comes back as an apostrophe and each CR and LF as a space, so CR LF
    // becomes two spaces.
    EXPECT_EQ(again->setIntSta2, Value("Si'29"));
    EXPECT_EQ(again->setComments_IS, Value("a 'quoted' word  and a second line"));
    store_->setIntSta2 = again->setIntSta2;
    store_->setComments_IS = again->setComments_IS;
    // With those two copied over the rest is equal, so no later value moved.
    EXPECT_TRUE(settings_of(*again) == settings_of(*store_));

    // The same for the names of the standards in a Default File.
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    // A quoted standard name on a 10-value line.
    store_->setStd_Name[2] = "GJ \"1\"";
    store_->Dlg_File = path("quoted.def");
    ASSERT_TRUE(Save_Defaults_UP(*store_, ui_, ""));
    expect_layout(read_text(store_->Dlg_File), default_file_layout(4));
    ASSERT_TRUE(Load_Defaults_UP(*again, ui_, store_->Dlg_File));
    EXPECT_EQ(again->setStd_Name[2], Value("GJ '1'"));
    // The age, the line's last value, is still in place.
    EXPECT_EQ(again->setStd_Age[2], store_->setStd_Age[2]);
}

}  // namespace
}  // namespace tarvik
