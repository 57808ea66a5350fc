#pragma once
// The slice tables of the report's sections 3 and 4: the concentration or
// the error of every isotope in every selected slice, isotopes in rows or
// slices in rows. A table is built from a SliceTableSource and from nothing
// else, so that a kept copy of the source tells whether the text built
// from it still stands.

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/store/data_store.h"

namespace tarvik {

// How the slice tables are laid out (setTableFormat).
enum class ReportTables { IsotopeRows, SliceRows, None };
ReportTables report_tables(const DataStore& store);

// The report's fixed format of two decimals, which writes a negative value
// with its sign also when it rounds to zero ("-0.00").
inline const NumberFormat kReportTwoDecimals("0.00", ZeroSign::Kept);

// All that a slice table shows.
struct SliceTableSource {
    ReportTables layout;
    // The selected slices (1 and 0 while a bound is unset); slices outside
    // the tables' bounds show empty fields.
    int first, last;
    // Isotopes 1..Num_Iso.
    std::span<const std::string> names, elements;
    const SliceIsoTable<ResultCell>& cells;
};

SliceTableSource slice_table_source(const DataStore& store, const SliceIsoTable<ResultCell>& cells);

// The slices of the source's cells that the table reads.
int first_stored_slice(const SliceTableSource& source);
int last_stored_slice(const SliceTableSource& source);

// Appends the table to `out`, whole lines, until `out` holds `at_least`
// characters; true when the whole table was written.
bool append_slice_table(const SliceTableSource& source, std::string& out,
                        std::size_t at_least = std::numeric_limits<std::size_t>::max());

// At most the characters the table takes: the room to reserve for it.
std::size_t slice_table_bound(const SliceTableSource& source);

// A table's text with a copy of its source, taken again while the source is
// the same, bit for bit.
class KeptSliceTable {
public:
    KeptSliceTable() = default;
    // Keeps `text`, built from `source`.
    void keep(const SliceTableSource& source, std::string_view text);
    // The text kept, when it was built from a source equal to `source`.
    bool shows(const SliceTableSource& source) const;
    const std::string& text() const { return text_; }

private:
    bool kept_ = false;
    ReportTables layout_ = ReportTables::None;
    int first_ = 0, last_ = 0;
    std::vector<std::string> names_, elements_;
    std::vector<ResultCell> cells_;  // isotope by isotope, the stored slices read
    std::string text_;
};

}  // namespace tarvik
