/*
 * Converts between a Value's kinds: a held number or text comes back as it is, the other kind is
 * converted, and empty reads as 0 or the empty text.
 */
#include "core/base/value.h"

#include "core/base/number_text.h"

namespace tarvik {

double Value::num() const {
    if (const double* number = std::get_if<double>(&v_)) return *number;
    if (const std::string* text = std::get_if<std::string>(&v_)) return read_number(*text);
    return 0.0;
}

long long Value::whole() const { return round_half_even(num()).value_or(0); }

std::string Value::text() const {
    if (const double* number = std::get_if<double>(&v_)) return general_number_text(*number);
    if (const std::string* text = std::get_if<std::string>(&v_)) return *text;
    return {};
}

}  // namespace tarvik
