#pragma once
// The two statistical tables of the program folder: grubbs.dat (critical
// values of the Grubbs test for n = 3..100 at 10, 7.5, 5, 2.5 and 1 %) and
// student.dat (Student-t values for 1..101 degrees of freedom). Both begin
// with a header line; the first field of every record is a key that is not
// checked: a record's position says which row it fills.

#include <string>

namespace tarvik {

struct DataStore;
class Ui;

inline constexpr const char* kGrubbsTableName = "grubbs.dat";
inline constexpr const char* kStudentTableName = "student.dat";

// Each reads the table file at `path`. A short file is reported, and so is
// one that cannot be read, with the reason (missing, larger than a table can
// be: file_kinds.h), and a field that cannot be taken as it stands (a NUL
// character, text after a closing quote ...), naming its record; the whole
// rows read before the failure keep their values.
bool Load_Grubbs_Table(DataStore& store, Ui& ui, const std::string& path);
bool Load_Student_Table(DataStore& store, Ui& ui, const std::string& path);

}  // namespace tarvik
