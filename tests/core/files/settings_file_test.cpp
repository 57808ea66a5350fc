#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/quoted_record.h"
#include "core/files/settings_file.h"
#include "forms/scripted_ui.h"
#include "core/support/startup_fixtures.h"

namespace tarvik {
namespace {

using testing::crlf_lines;
using testing::read_text;

const std::string kKitSettings = std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-default-h.set";
const std::string kKitDefaults = std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-default-UPb.def";

const std::string kSettingsHint =
    "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path to the "
    "StartKit directory].";

// A line of a support file as the files are laid out: its number of fields
// and, for a keyed line, the text of its last field (empty: no key).
struct ExpectedLine {
    int fields;
    std::string key;
};

void add_keyed(std::vector<ExpectedLine>& lines, std::initializer_list<const char*> keys) {
    for (const char* key : keys) lines.push_back({2, key});
}

void add_indexed(std::vector<ExpectedLine>& lines, const std::string& stem, int first, int last) {
    for (int i = first; i <= last; ++i) lines.push_back({2, stem + "(" + std::to_string(i) + ")"});
}

void add_mode_and_layouts(std::vector<ExpectedLine>& lines) {
    add_keyed(lines, {"Method", "setCSVisoLINE", "setCSVdatLINE", "setCSVfirstCOL", "setTXTisoLINE", "setTXTdatLINE",
                      "setTXTfirstCOL", "setXLisoLINE", "setXLdatLINE", "setXLfirstCOL", "setXXXXXisoLINE",
                      "setXXXXXdatLINE", "setXXXXXfirstCOL", "setYYYYYisoLINE", "setYYYYYdatLINE",
                      "setYYYYYfirstCOL", "setZZZZZisoLINE", "setZZZZZdatLINE", "setZZZZZfirstCOL"});
}

std::vector<ExpectedLine> setting_file_layout() {
    std::vector<ExpectedLine> lines;
    add_mode_and_layouts(lines);
    add_keyed(lines, {"==== ==== ==== Int. Std. ==== ==== ====", "setSTDabbr_IS", "setCPS_IS", "setBLK_IS",
                      "setSTCfile_IS", "setSTMfile_IS", "setFormer_Sel_IS", "setDwellFromFile_IS", "setDWEfile_IS",
                      "setIS_Dwell", "setISnum", "setIntSta", "setCcIntSta", "setErIntSta", "setIntSta2",
                      "setCcIntSta2", "setErIntSta2", "setMas2", "setIntSta3", "setCcIntSta3", "setErIntSta3",
                      "setMass3", "setPeriod", "setLinearIS", "setLinearRatiosIS", "setRatio_ppmIS",
                      "setShow_linesIS", "setAllCurve---NOT USED"});
    add_indexed(lines, "setRatioShow", 1, 6);
    add_keyed(lines, {"setShowMinMax", "setRejMinMax", "setShowGrubbs", "setRejGrubbs", "setShowSD", "setRejSD",
                      "setSD_IS", "setDataTable", "setMean_IS", "setOneLine_IS", "setTableFormat"});
    add_indexed(lines, "ratioName", 0, 11);
    add_keyed(lines, {"setTestBlank"});
    add_indexed(lines, "setRatBLK", 1, 6);
    add_keyed(lines, {"reserve", "reserve", "reserve"});
    for (int i = 1; i <= 96; ++i) lines.push_back({2, ""});
    add_keyed(lines, {"setComments_IS"});
    return lines;
}

std::vector<ExpectedLine> default_file_layout(int n_standards) {
    std::vector<ExpectedLine> lines;
    add_keyed(lines, {"This file contains personal defaults for TarvAGE data reduction program.",
                      "Tis file must be in the directory that is specified in file: 'start_path_TarvAGE'."});
    add_mode_and_layouts(lines);
    add_keyed(lines, {"setSerialNo1", "setSerialNo2", "setSerialNo3"});
    add_indexed(lines, "setMineral", 0, 7);
    add_keyed(lines, {"setSTDabbr", "Hg8_4", "Hg9_4", "Hg0_4", "Hg1_4", "Hg2_4", "Pb6_4", "Pb7_4", "Pb8_4", "UU8_5",
                      "dweU238", "dweU235", "dweTh232", "dwePb208", "dwePb207", "dwePb206", "dwePb204", "setLinear",
                      "setLinearRatios", "set_68 ", "set_75 ", "set_082 ", "set_382 ", "set_76 ", "setLinReg ",
                      "setConcordia", "setFormer_Sel", "setBzz_Prompt", "setZizzRange", "setZizzType", "setBzzPlot",
                      "setBzzMethod", "setShowOL", "setOL_68", "setOL_75", "setOL_082", "setOL_382", "setOL_76",
                      "setRej_Man", "setOL_SD", "setHg_corr", "setComm_Pb", "set235_Calc", "setNumSTD",
                      "setPrefSTD"});
    for (int i = 0; i < n_standards; ++i) lines.push_back({10, ""});
    for (int i = 0; i < n_standards; ++i) lines.push_back({8, ""});
    add_keyed(lines, {"setAver", "setMean_UP", "setTzero", "setDelay", "setPbAver", "setErr_times", "setErr ",
                      "setPasteDat", "setComments "});
    return lines;
}

std::vector<Value> fields_of(const std::string& line) {
    RecordReader reader(line);
    std::vector<Value> fields;
    while (std::optional<Value> field = reader.next_field()) fields.push_back(*field);
    return fields;
}

// Every line CR LF ended, with the fields and the key the layout gives.
void expect_layout(const std::string& text, const std::vector<ExpectedLine>& layout) {
    const std::vector<std::string> lines = crlf_lines(text);
    ASSERT_EQ(lines.size(), layout.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::vector<Value> fields = fields_of(lines[l]);
        ASSERT_EQ(fields.size(), static_cast<std::size_t>(layout[l].fields)) << "line " << l + 1 << ": " << lines[l];
        if (!layout[l].key.empty()) {
            EXPECT_TRUE(fields.back().is_text()) << "line " << l + 1;
            EXPECT_EQ(fields.back().text(), layout[l].key) << "line " << l + 1;
        }
    }
}

const Settings& settings_of(const DataStore& store) { return store; }

void expect_load_failure(const ScriptedUi& ui, const std::string& text) {
    ASSERT_EQ(ui.messages().size(), 1u);
    const MessageRequest& shown = ui.messages()[0].request;
    EXPECT_EQ(shown.text, text);
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.title, "TARVIK");
}

class SettingsFiles : public testing::TempFolderTest {
protected:
    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    ScriptedUi ui_;
};

TEST_F(SettingsFiles, StartKitFilesHaveTheLayout) {
    expect_layout(read_text(kKitSettings), setting_file_layout());
    expect_layout(read_text(kKitDefaults), default_file_layout(4));
}

TEST_F(SettingsFiles, SettingFileRoundTripsEveryValue) {
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    EXPECT_EQ(store_->Method, 0);
    EXPECT_EQ(store_->setCSVisoLINE, Value(4));
    EXPECT_EQ(store_->setIS_Dwell, Value("10"));  // kept as the text it was stored as
    EXPECT_TRUE(store_->setXXXXXisoLINE.is_empty());
    EXPECT_EQ(store_->setCcIntSta, Value(71500));
    EXPECT_EQ(store_->setPeriodEle[1], Value("H"));
    EXPECT_EQ(store_->setPeriodEle[96], Value("Cm"));
    EXPECT_EQ(store_->setPeriodIS[20], Value(""));

    store_->Dlg_File = path("copy.set");
    ASSERT_TRUE(Save_Settings_IS(*store_, ui_, "not used"));
    const std::string written = read_text(store_->Dlg_File);
    expect_layout(written, setting_file_layout());

    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Settings_IS(*again, ui_, store_->Dlg_File));
    EXPECT_TRUE(settings_of(*again) == settings_of(*store_));
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(SettingsFiles, DefaultFileRoundTripsEveryValue) {
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    EXPECT_EQ(store_->Method, 1);
    EXPECT_EQ(store_->setNumSTD, Value(4));
    EXPECT_EQ(store_->setStd_Name[1], Value("91500"));
    EXPECT_EQ(store_->setStd_Name[4], Value("Temora-2"));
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
    store_->Dlg_File = path("none.def");
    ASSERT_TRUE(Save_Defaults_UP(*store_, ui_, ""));
    expect_layout(read_text(store_->Dlg_File), default_file_layout(0));

    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Defaults_UP(*again, ui_, store_->Dlg_File));
    EXPECT_EQ(again->setComments, store_->setComments);
}

TEST_F(SettingsFiles, ReadersFollowTheSettingsRead) {
    std::string text = read_text(kKitSettings);
    auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("1,\"setRatioShow(2)\"", "\"0\",\"setRatioShow(2)\"");
    replace("0,\"setDwellFromFile_IS\"", "\"1\",\"setDwellFromFile_IS\"");
    replace("0,\"setLinearIS\"", "1,\"setLinearIS\"");
    ASSERT_TRUE(write_file_atomically(path("a.set"), text));

    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, path("a.set")));
    EXPECT_EQ(store_->setRatioShow[2], Value(0));  // now a number
    EXPECT_EQ(store_->setRatioShow[1], Value(1));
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
    store_->setLinearIS = 0;
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    EXPECT_EQ(store_->IS_Name1, "Ca43");
    EXPECT_FALSE(store_->Lin_Scale);
    EXPECT_EQ(store_->Dwell_From_File, 1);
    EXPECT_EQ(store_->setRatioShow[2], Value(0));
}

TEST_F(SettingsFiles, TruncatedSettingFileChangesNothing) {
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
    expect_load_failure(ui_, "Error occurred while trying to load file: " + path("short.set") + kSettingsHint);
}

TEST_F(SettingsFiles, MissingSettingFileIsReported) {
    EXPECT_FALSE(Load_Settings_IS(*store_, ui_, path("absent.set")));
    expect_load_failure(ui_, "Error occurred while trying to load file: " + path("absent.set") + kSettingsHint);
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
    const Case cases[] = {
        {path("absent.def"), "Error occurred while trying to load file: " + path("absent.def")},
        {path("short.def"), "Error occurred while trying to load file: " + path("short.def")},
        {path("many.def"), "Error occurred while trying to load file: " + path("many.def") +
                               "\r\rThe file holds more than 30 reference standards."},
    };
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    store_->IS_Name1 = "kept";
    const auto before = std::make_unique<Settings>(*store_);
    for (const Case& c : cases) {
        ScriptedUi ui;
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
    ASSERT_EQ(ui_.messages().size(), 1u);
    const MessageRequest& question = ui_.messages()[0].request;
    EXPECT_EQ(question.text, "Overwrite existing file?");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.default_button, 2);
    EXPECT_EQ(question.title, "");
    EXPECT_EQ(read_text(store_->Dlg_File), "precious");

    ui_.queue_answer(MsgAnswer::No);
    EXPECT_FALSE(Save_Defaults_UP(*store_, ui_, ""));
    EXPECT_EQ(read_text(store_->Dlg_File), "precious");

    ui_.queue_answer(MsgAnswer::Yes);
    EXPECT_TRUE(Save_Settings_IS(*store_, ui_, ""));
    EXPECT_EQ(crlf_lines(read_text(store_->Dlg_File)).size(), 183u);
}

TEST_F(SettingsFiles, DefaultFileWithMoreThan30StandardsIsRefusedUntouched) {
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    store_->setNumSTD = 31;
    store_->Dlg_File = path("existing.def");
    ASSERT_TRUE(write_file_atomically(store_->Dlg_File, "precious"));

    EXPECT_FALSE(Save_Defaults_UP(*store_, ui_, ""));
    EXPECT_EQ(read_text(store_->Dlg_File), "precious");
    ASSERT_EQ(ui_.messages().size(), 1u);  // no question first
    EXPECT_EQ(ui_.messages()[0].request.text, "Error occurred while trying to save file, please retry.");
    EXPECT_EQ(ui_.messages()[0].request.icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui_.messages()[0].request.title, "");
}

TEST_F(SettingsFiles, UnwritableFolderIsReported) {
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    store_->Dlg_File = path("no-such-folder/a.set");
    EXPECT_FALSE(Save_Settings_IS(*store_, ui_, ""));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].request.text, "Error occurred while trying to save file, please retry.");
}

TEST_F(SettingsFiles, QuotesAndLineBreaksInTextsKeepLaterValuesInPlace) {
    ASSERT_TRUE(Load_Settings_IS(*store_, ui_, kKitSettings));
    store_->setIntSta2 = "Si\"29";
    store_->setComments_IS = "a \"quoted\" word\r\nand a second line";
    store_->Dlg_File = path("quoted.set");
    ASSERT_TRUE(Save_Settings_IS(*store_, ui_, ""));
    expect_layout(read_text(store_->Dlg_File), setting_file_layout());

    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Settings_IS(*again, ui_, store_->Dlg_File));
    EXPECT_EQ(again->setIntSta2, Value("Si'29"));
    EXPECT_EQ(again->setComments_IS, Value("a 'quoted' word  and a second line"));
    store_->setIntSta2 = again->setIntSta2;
    store_->setComments_IS = again->setComments_IS;
    EXPECT_TRUE(settings_of(*again) == settings_of(*store_));

    // The same for the names of the standards in a Default File.
    ASSERT_TRUE(Load_Defaults_UP(*store_, ui_, kKitDefaults));
    store_->setStd_Name[2] = "GJ \"1\"";
    store_->Dlg_File = path("quoted.def");
    ASSERT_TRUE(Save_Defaults_UP(*store_, ui_, ""));
    expect_layout(read_text(store_->Dlg_File), default_file_layout(4));
    ASSERT_TRUE(Load_Defaults_UP(*again, ui_, store_->Dlg_File));
    EXPECT_EQ(again->setStd_Name[2], Value("GJ '1'"));
    EXPECT_EQ(again->setStd_Age[2], store_->setStd_Age[2]);
}

}  // namespace
}  // namespace tarvik
