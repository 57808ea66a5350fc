// The "Standards" frame of frm_SetUP: the editor of the reference standards.

#include "core/settings/reference_standards.h"
#include "core/store/data_store.h"
#include "settings/frm_set_up.h"

namespace tarvik {
namespace {

constexpr int kTabKeyCode = 9;
constexpr double kFirstFieldTop = 1080;
constexpr double kFieldPitch = 405;
// The new-standard panel covers the frame from above the list down to the
// lower edge of "Add new standard".
constexpr double kPanelClosedHeight = 135;
constexpr double kPanelOpenHeight = 4335 + 375 - 195;

}  // namespace

void frm_SetUP::lay_out_standards_frame() {
    txtStd.add(0, fraStd, "", TwipRect{2160, 660, 1800, 315});
    for (int i = 1; i <= 8; ++i) {
        const double top = kFirstFieldTop + (i - 1) * kFieldPitch;
        lblStdField.add(i, fraStd, standard_fields()[static_cast<std::size_t>(i - 1)].caption,
                        TwipRect{120, top + 45, 1080, 255});
        txtStd.add(i, fraStd, "", TwipRect{1200, top, 1200, 315});
        lblStdPm.add(i, fraStd, "\u00b1", TwipRect{2460, top + 45, 180, 255});
        txtStdEr.add(i, fraStd, "", TwipRect{2700, top, 1260, 315});
    }
    pictNewSTD.set_border(true);
    pictNewSTD.widget()->raise();

    comboStd.on_click = [this] { comboStd_Click(); };
    // Keys go no further than the message; Tab still moves the focus on.
    comboStd.on_key_down = [this](int& key_code, int) {
        if (key_code == kTabKeyCode) return;
        comboStd_KeyDown();
        key_code = 0;
    };
    txtStd.for_each([this](int index, TextBox& box) { box.on_lost_focus = [this, index] { txtStd_LostFocus(index); }; });
    txtStdEr.for_each(
        [this](int index, TextBox& box) { box.on_lost_focus = [this, index] { txtStdEr_LostFocus(index); }; });
    cmdNewSTD.on_click = [this] { cmdNewSTD_Click(); };
    cmdCancelNewStd.on_click = [this] { cmdCancelNewStd_Click(); };
    cmdOKnewSTD.on_click = [this] { cmdOKnewSTD_Click(); };
}

void frm_SetUP::fill_standard_list() {
    comboStd.clear();
    const int n = standard_count(store());
    for (int k = 1; k <= n; ++k) comboStd.add_item(store().setStd_Name[static_cast<std::size_t>(k)].text());
}

void frm_SetUP::show_standard(std::optional<int> position) {
    shown_standard_ = position;
    const StandardRecordTexts texts =
        position ? standard_record_texts(store(), *position + 1) : StandardRecordTexts{};
    txtStd(0).set_text(texts.abbr);
    for (int i = 1; i <= 8; ++i) {
        txtStd(i).set_text(texts.values[static_cast<std::size_t>(i - 1)]);
        txtStdEr(i).set_text(texts.errors[static_cast<std::size_t>(i - 1)]);
    }
}

void frm_SetUP::store_shown_record() {
    if (!shown_standard_) return;
    StandardRecordTexts texts;
    texts.abbr = txtStd(0).text();
    for (int i = 1; i <= 8; ++i) {
        texts.values[static_cast<std::size_t>(i - 1)] = txtStd(i).text();
        texts.errors[static_cast<std::size_t>(i - 1)] = txtStdEr(i).text();
    }
    store_standard_record(store(), *shown_standard_ + 1, texts);
}

const Value& frm_SetUP::held_in_record(int i, bool error) {
    static const Value kNone;
    if (!shown_standard_) return kNone;
    const StandardField& field = standard_fields()[static_cast<std::size_t>(i - 1)];
    return (store().*(error ? field.error : field.value))[static_cast<std::size_t>(*shown_standard_ + 1)];
}

bool frm_SetUP::record_box_left(TextBox& box, const Value* held) {
    if (checking_) return true;
    if (held && !standard_box_accepted(box.text(), *held)) {
        checking_ = true;
        show_warning(ui(), kStandardBoxRefusal);
        box.set_focus();
        checking_ = false;
        return false;
    }
    store_shown_record();
    return true;
}

bool frm_SetUP::record_boxes_pass() {
    for (int i = 1; i <= 8; ++i) {
        for (const bool error : {false, true}) {
            TextBox& box = error ? txtStdEr(i) : txtStd(i);
            const Value& held = held_in_record(i, error);
            if (!standard_box_accepted(box.text(), held)) return record_box_left(box, &held);
        }
    }
    return record_box_left(txtStd(0), nullptr);
}

void frm_SetUP::txtStd_LostFocus(int Index) {
    record_box_left(txtStd(Index), Index == 0 ? nullptr : &held_in_record(Index, false));
}

void frm_SetUP::txtStdEr_LostFocus(int Index) { record_box_left(txtStdEr(Index), &held_in_record(Index, true)); }

// Another standard chosen: the boxes first go to the standard shown before.
void frm_SetUP::comboStd_Click() {
    if (restoring_list_) return;
    const int chosen = comboStd.list_index();
    if (shown_standard_ && chosen != *shown_standard_ && !record_boxes_pass()) {
        restoring_list_ = true;
        comboStd.set_list_index(*shown_standard_);
        restoring_list_ = false;
        return;
    }
    show_standard(chosen >= 0 ? std::optional<int>(chosen) : std::nullopt);
}

void frm_SetUP::comboStd_KeyDown() { show_warning(ui(), kStandardNameNotTyped); }

void frm_SetUP::set_new_standard_panel(bool open) {
    pictNewSTD.set_height(open ? kPanelOpenHeight : kPanelClosedHeight);
    pictNewSTD.set_visible(open);
}

void frm_SetUP::cmdNewSTD_Click() {
    set_new_standard_panel(true);
    txtNewSTD.set_focus();
}

void frm_SetUP::cmdCancelNewStd_Click() { set_new_standard_panel(false); }

// The new standard is in the store at once and shown.
void frm_SetUP::cmdOKnewSTD_Click() {
    const AddedStandard added = add_standard(store(), txtNewSTD.text());
    if (!added.refusal.empty()) show_warning(ui(), added.refusal);
    if (!added.added) return;
    set_new_standard_panel(false);
    txtNewSTD.set_text("");
    fill_standard_list();
    comboStd.set_list_index(standard_count(store()) - 1);
}

}  // namespace tarvik
