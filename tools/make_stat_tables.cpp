// Writes the two statistical tables of the program folder, grubbs.dat and
// student.dat, computed from Student's t distribution.
//
//   make_stat_tables <program folder>

#include <boost/math/distributions/students_t.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/base/file_io.h"
#include "core/files/stat_tables.h"

namespace {

// Upper quantile of Student's t: the t exceeded with probability p.
double upper_t(double degrees_of_freedom, double p) {
    const boost::math::students_t distribution(degrees_of_freedom);
    return boost::math::quantile(boost::math::complement(distribution, p));
}

// Two-sided critical value of the Grubbs test for n values at significance alpha.
double grubbs_critical(int n, double alpha) {
    const double t = upper_t(n - 2, alpha / (2.0 * n));
    return (n - 1) / std::sqrt(static_cast<double>(n)) * std::sqrt(t * t / (n - 2 + t * t));
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

std::string grubbs_table() {
    const double alphas[] = {0.10, 0.075, 0.05, 0.025, 0.01};
    std::string out =
        "Two-sided Grubbs critical values G = ((n-1)/sqrt(n))*sqrt(t^2/(n-2+t^2)), t the upper alpha/(2n) quantile "
        "of Student's t with n-2 degrees of freedom; fields: n, G at alpha = 10 %, 7.5 %, 5 %, 2.5 %, 1 %\r\n";
    for (int n = 3; n <= 100; ++n) {
        out += std::to_string(n);
        for (double alpha : alphas) out += "," + number(grubbs_critical(n, alpha));
        out += "\r\n";
    }
    return out;
}

std::string student_table() {
    const double confidences[] = {0.80, 0.90, 0.95, 0.98, 0.99, 0.999};
    std::string out =
        "Two-sided Student's t quantiles; fields: degrees of freedom, t at 80 %, 90 %, 95 %, 98 %, 99 %, 99.9 % "
        "confidence\r\n";
    for (int df = 1; df <= 101; ++df) {
        out += std::to_string(df);
        for (double confidence : confidences) out += "," + number(upper_t(df, (1.0 - confidence) / 2.0));
        out += "\r\n";
    }
    return out;
}

// The table written where the file does not hold it already: the build
// runs this tool again whenever the core changes, and a test that reads the
// tables meanwhile then finds them as they stand.
bool table_written(const std::filesystem::path& file, const std::string& table) {
    return tarvik::read_file(file) == table || tarvik::write_file_atomically(file, table);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_stat_tables <program folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!table_written(folder / tarvik::kGrubbsTableName, grubbs_table()) ||
        !table_written(folder / tarvik::kStudentTableName, student_table())) {
        std::cerr << "make_stat_tables: cannot write the tables into " << folder << "\n";
        return 1;
    }
    return 0;
}
