/*
 * Checks how FieldCodec turns JSON values into numbers, truth values, text, enumerations and
 * lists. Each case goes through ReadField, which parses a text, reads it over a start value and
 * returns the result with the first fault, so a test sees both what was kept and what was
 * reported.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace vekt {

enum class Shade { Light, Dark };
VEKT_ENUM_NAMES(Shade, "Light", "Dark");
// Has no names registered, so it reads by number only: 1 gives One, while the text "One" is a
// fault.
enum class Plain { Zero, One };

namespace {

/// What reading a field from text gave: the value, and the first fault as "place: message" ("" for none).
template <class T>
struct Read {
    T value;
    std::string fault;
};

template <class T>
Read<T> ReadField(const std::string& text, T start) {
    std::vector<LoadError> errors;
    LoadContext ctx("lab", errors);
    const Location root;
    // start is the caller's old value and the target at once: the codec writes into this copy, and
    // what a fault leaves in it is returned.
    FieldCodec<T>::Read(Json::parse(text), start, ctx, root / "field");
    return {start, errors.empty() ? "" : errors.front().location + ": " + errors.front().message};
}

TEST(FieldCodecTest, NumbersTakeTheirKindAndKeepTheOldValueOnAFault) {
    EXPECT_EQ(ReadField<int>("-7", 1).value, -7);
    EXPECT_EQ(ReadField<unsigned char>("200", 1).value, 200);
    // Does not fit into 32 bits, so this fails if the number passes through an int on the way.
    EXPECT_EQ(ReadField<long long>("9000000000", 1).value, 9000000000LL);
    EXPECT_FLOAT_EQ(ReadField<float>("3", 1).value, 3.0f);
    EXPECT_DOUBLE_EQ(ReadField<double>("0.25", 1).value, 0.25);

    // A fraction is refused, not cut down to 1, so the old 4 stays.
    const auto fraction = ReadField<int>("1.5", 4);
    EXPECT_EQ(fraction.value, 4);
    EXPECT_EQ(fraction.fault, "/field: expected a whole number");
    const auto text = ReadField<float>(R"("2")", 4);
    EXPECT_EQ(text.value, 4);
    EXPECT_EQ(text.fault, "/field: expected a number");
}

TEST(FieldCodecTest, TruthAndTextAreNotConverted) {
    EXPECT_TRUE(ReadField<bool>("true", false).value);
    EXPECT_EQ(ReadField<bool>("1", false).fault, "/field: expected true or false");
    EXPECT_EQ(ReadField<std::string>(R"("über")", "").value, "über");
    EXPECT_EQ(ReadField<std::string>("3", "kept").value, "kept");
    EXPECT_EQ(ReadField<std::string>("3", "").fault, "/field: expected a text");
}

TEST(FieldCodecTest, EnumerationsByNumberOrByTheirNames) {
    EXPECT_EQ(ReadField<Shade>(R"("Dark")", Shade::Light).value, Shade::Dark);
    EXPECT_EQ(ReadField<Shade>("1", Shade::Light).value, Shade::Dark);
    EXPECT_EQ(ReadField<Plain>("1", Plain::Zero).value, Plain::One);

    const auto unknown = ReadField<Shade>(R"("Dim")", Shade::Dark);
    EXPECT_EQ(unknown.value, Shade::Dark);
    EXPECT_EQ(unknown.fault, R"(/field: unknown value "Dim")");
    EXPECT_EQ(ReadField<Plain>(R"("One")", Plain::Zero).fault, "/field: expected an enumeration value");
    EXPECT_EQ(ReadField<Shade>("0.5", Shade::Dark).fault, "/field: expected an enumeration value");
}

TEST(FieldCodecTest, ListsReadEveryItemAndNameTheBadOne) {
    // The items replace the old list: the 9 is gone, even when the new list is empty.
    EXPECT_EQ(ReadField<std::vector<int>>("[3, 1, 2]", {9}).value, (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(ReadField<std::vector<int>>("[]", {9}).value.empty());
    // The item's index, counted from 0, is added to the location: "x" is item 1.
    EXPECT_EQ(ReadField<std::vector<int>>(R"([1, "x"])", {}).fault, "/field/1: expected a number");
    EXPECT_EQ(ReadField<std::vector<int>>("{}", {9}).fault, "/field: expected a list");
    EXPECT_EQ(ReadField<std::vector<std::vector<Shade>>>(R"([["Light"], ["Dark", "Light"]])", {}).value,
              (std::vector<std::vector<Shade>>{{Shade::Light}, {Shade::Dark, Shade::Light}}));
}

}  // namespace
}  // namespace vekt
