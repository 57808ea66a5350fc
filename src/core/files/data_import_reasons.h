#pragma once
// Why a data file gave no table: the line that follows the failure message.

#include <string>

#include "core/files/data_import_table.h"

namespace tarvik {

// `method` chooses the menu that holds the import settings in that mode.
std::string table_failure_reason(const TableResult& result, int method);

}  // namespace tarvik
