// The trace-element Step 2 window as the start kit's road opens it: Step 1's
// Next with Ca43 as internal standard on example-1.csv.

#include <QFontMetrics>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/store/data_store.h"
#include "setup/trace_fixture.h"
#include "timesel/frm2_time.h"

namespace tarvik {
namespace {

class TraceWindowRoad : public testing::TraceStep1 {
protected:
    frm2_Time& open_step2() {
        frm1_Settings& w = start(0);
        browse(w.cmdLoadCSV, kit_file("example-1.csv"));
        w.cmdOK.click();
        EXPECT_EQ(w.comboIso.text(), "Ca43");
        w.cmdNext.click();
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_FALSE(forms.is_loaded<frm1_Settings>());
        frm2_Time& step2 = forms.get<frm2_Time>();
        EXPECT_TRUE(step2.visible());
        return step2;
    }
    static std::string picture(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / "tarvik-step2-pictures";
        std::filesystem::create_directories(dir);
        return (dir / (name + ".png")).string();
    }
};

TEST_F(TraceWindowRoad, Explore) {
    frm2_Time& w = open_step2();
    settle();
    EXPECT_TRUE(w.save_png(picture("example-1-log")));
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Condensed"}) {
        for (double pt : {6.0, 6.5, 7.0, 7.5, 8.0, 9.0}) {
            QFont f(family);
            f.setPointSizeF(pt);
            QFontMetrics m(f);
            std::printf("%s %.1f: 30000000=%d 0.0001=%d Hf178=%d h=%d\n", family, pt, m.horizontalAdvance("30000000"),
                        m.horizontalAdvance("0.0001"), m.horizontalAdvance("Hf178"), m.height());
        }
    }
    std::printf("default %s %f\n", w.lblMaxCps.widget()->font().family().toStdString().c_str(), w.lblMaxCps.widget()->font().pointSizeF());
}

}  // namespace
}  // namespace tarvik
