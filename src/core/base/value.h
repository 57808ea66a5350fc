#pragma once
// A value that is empty, a number or a text: the kind of the settings that
// keep whatever kind their file held, and of result cells that hold a
// number or a marker text such as "---".

#include <string>
#include <variant>

namespace tarvik {

class Value {
public:
    Value() = default;
    Value(double number) : v_(number) {}
    Value(int number) : v_(static_cast<double>(number)) {}
    Value(std::string text) : v_(std::move(text)) {}
    Value(const char* text) : v_(std::string(text)) {}

    bool is_empty() const { return std::holds_alternative<std::monostate>(v_); }
    bool is_number() const { return std::holds_alternative<double>(v_); }
    bool is_text() const { return std::holds_alternative<std::string>(v_); }

    // Empty counts as 0 and a text as its leading number.
    double num() const;
    // As a whole number, halves to the even neighbour; beyond long long 0, as not set.
    long long whole() const;
    // Empty is the empty text and a number its general text.
    std::string text() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, double, std::string> v_;
};

}  // namespace tarvik
