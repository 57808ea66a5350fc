/*
 * Checks that RecordReader splits comma-separated text into typed Value fields and that
 * RecordWriter writes text that reads back to the same values. One reader can be driven field by
 * field, line by line or record by record, each call going on where the last stopped.
 */
#include "core/base/quoted_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

// Calls next_field until it returns nullopt, so line ends vanish and the whole text compares as
// one flat list.
std::vector<Value> all_fields(std::string text) {
    RecordReader reader(std::move(text));
    std::vector<Value> fields;
    while (auto field = reader.next_field()) fields.push_back(*field);
    return fields;
}

TEST(RecordReader, FieldsFollowOneAnotherAcrossLineEnds) {
    // The key of a line is just the next field: position alone decides.
    const std::vector<Value> expected = {Value(0), Value("Method"), Value(), Value("== sep =="), Value(2.5),
                                         Value("a,b")};
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        const std::string text = std::string("0,\"Method\"") + eol + ",\"== sep ==\"" + eol + " 2.5 , \"a,b\"" + eol;
        EXPECT_EQ(all_fields(text), expected) << "line end " << (eol[0] == '\r' ? "CR" : "LF");
    }
}

TEST(RecordReader, KeepsTheKindTheFileHeld) {
    // Quoted "12" stays text and bare 12 is a number; two quotes give empty text, which differs
    // from the empty Value between commas.
    const std::vector<Value> fields = all_fields("\"12\",12,,abc,\"\"\r\n");
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_TRUE(fields[0].is_text());
    EXPECT_TRUE(fields[1].is_number());
    EXPECT_TRUE(fields[2].is_empty());
    EXPECT_EQ(fields[3], Value("abc"));
    EXPECT_EQ(fields[4], Value(""));
}

TEST(RecordReader, QuotedTextEndsAtItsLineEndWhenUnclosed) {
    // The unclosed quote ends at its CR LF, so 5 on the next line is still a number.
    const std::vector<Value> fields = all_fields("\"open\r\n5\r\n");
    EXPECT_EQ(fields, (std::vector<Value>{Value("open"), Value(5)}));
}

TEST(RecordReader, ReportsTheEndOfTheText) {
    RecordReader reader("1,2");
    EXPECT_EQ(reader.next_field(), Value(1));
    EXPECT_EQ(reader.next_field(), Value(2));
    EXPECT_EQ(reader.next_field(), std::nullopt);
}

TEST(RecordReader, ReadsWholeLines) {
    RecordReader reader("header, free text\r\n3,1.1\n");
    EXPECT_EQ(reader.next_line(), "header, free text");
    EXPECT_EQ(reader.next_field(), Value(3));
    EXPECT_EQ(reader.next_field(), Value(1.1));
    EXPECT_EQ(reader.next_line(), std::nullopt);
}

TEST(RecordReader, ReadsOneLineAsOneRecord) {
    // A record ends at its line end, so a short or long line cannot shift
    // the next one; a comma at the end stands before one more empty field.
    RecordReader reader("\"a,b\",1,\r\n,\n\r\n\"x\"  ,  \r\"last\"");
    EXPECT_EQ(reader.next_record(), (std::vector<Value>{Value("a,b"), Value(1), Value()}));
    EXPECT_EQ(reader.next_record(), (std::vector<Value>{Value(), Value()}));
    // A line holding nothing still counts as one record of one empty field.
    EXPECT_EQ(reader.next_record(), (std::vector<Value>{Value()}));
    EXPECT_EQ(reader.next_record(), (std::vector<Value>{Value("x"), Value()}));
    EXPECT_EQ(reader.next_record(), (std::vector<Value>{Value("last")}));
    EXPECT_EQ(reader.next_record(), std::nullopt);
}

TEST(RecordWriter, WritesNumbersBareTextsQuotedEmptyAsNothing) {
    RecordWriter writer;
    writer.field(0).field("Method").end_line();
    writer.field(Value()).field("setX").end_line();
    // Each double quote in text becomes a single quote and CR and LF each become a space, keeping
    // the field on one line.
    writer.field(0.00001).field(Value(std::string("say \"hi\"\r\nnow"))).end_line();
    EXPECT_EQ(writer.text(), "0,\"Method\"\r\n,\"setX\"\r\n1E-05,\"say 'hi'  now\"\r\n");
}

TEST(RecordWriter, WhatItWritesReadsBackAlike) {
    // Holds non-ASCII text, a tiny negative number and both kinds of empty.
    const std::vector<Value> values = {Value(1.5), Value("Plešovice"), Value(), Value(-3e-9), Value("")};
    RecordWriter writer;
    for (const Value& v : values) writer.field(v).end_line();
    EXPECT_EQ(all_fields(writer.text()), values);
}

}  // namespace
}  // namespace tarvik
