/*
 * Pins the text that Format, FormatNumber and ToFixed produce, item by item: plain values, number
 * specs, alignment, brace escapes, plurals and caps on size. Most tests pass a list of actual and
 * expected strings to ExpectAll. A recurring rule is that an item Format cannot use is copied to
 * the output as written, so a bad pattern shows up in the text and does not fail.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/TextFormat.h"

namespace vekt {
namespace {

struct Case {
    std::string actual;
    std::string expected;
};

// The strings are all built before the first comparison, and a mismatch does not stop the rows
// after it from being checked.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(CoreTextFormatTest, ReplacesItemsInAnyOrder) {
    ExpectAll({
        {Format("{0}", 42), "42"},
        {Format("{0} of {1}", "3", 7), "3 of 7"},
        {Format("{1}{0}{1}", "x", std::string("y")), "yxy"},
        {Format("{0}", -7LL), "-7"},
        {Format("{0}", std::numeric_limits<unsigned long long>::max()), "18446744073709551615"},
        {Format("{0}", 'c'), "c"},
        {Format("no items"), "no items"},
        {Format("{0}", std::string_view("view")), "view"},
    });
}

TEST(CoreTextFormatTest, WritesFloatsInShortestForm) {
    // Doubles switch to an exponent at 1e15 and floats already at 1e7, and small values do so
    // below 0.0001. A float must be shortened as a float: widened to double first, 0.1f would show
    // digits such as 0.10000000149. Negative zero loses its sign.
    ExpectAll({
        {Format("{0}", 1.5), "1.5"},
        {Format("{0}", 2.0), "2"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", -0.25), "-0.25"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 0.00001), "1E-05"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 1.25e20), "1.25E+20"},
        {Format("{0}", 1234567.0f), "1234567"},
        {Format("{0}", 1e7f), "1E+07"},
        {Format("{0:g}", 1e7f), "1e+07"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", std::nan("")), "NaN"},
        {Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
    });
}

TEST(CoreTextFormatTest, PadsIntegersWithZeros) {
    // The width counts digits only, so -5 with D3 becomes -005, four characters. LLONG_MIN has no
    // positive counterpart in long long, so its digits must be taken from an unsigned magnitude.
    ExpectAll({
        {Format("{0:D3}", 5), "005"},
        {Format("{0:d3}", 5), "005"},
        {Format("{0:D3}", -5), "-005"},
        {Format("{0:D3}", 1234), "1234"},
        {Format("{0:D}", 12), "12"},
        {Format("{0}{1:D4}", "LVL", 1), "LVL0001"},
        {Format("{0}{1:D2}", "Stage", 7), "Stage07"},
        {Format("{0:D2}", LLONG_MIN), "-9223372036854775808"},
    });
}

TEST(CoreTextFormatTest, FixedDecimalsRoundHalfAwayFromZero) {
    // Rounding works on the exact binary value. 0.125 is stored exactly, is a true half and goes
    // up to 0.13, while a round-half-to-even routine would give 0.12. A carry may add a digit, as
    // 9.5 to 10, and a result of zero drops its minus sign. Without a digit count F writes two
    // decimals, and integers are accepted too.
    ExpectAll({
        {Format("{0:F2}", 3.14159), "3.14"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:F0}", 9.5), "10"},
        {Format("{0:F0}", 1.4), "1"},
        {Format("{0:F2}", 0.125), "0.13"},
        {Format("{0:F1}", 0.25f), "0.3"},
        {Format("{0:F4}", 0.96875), "0.9688"},
        // The nearest doubles to these lie just below the half.
        {Format("{0:F2}", 1.005), "1.00"},
        {Format("{0:F2}", 9.995), "9.99"},
        {Format("{0:F0}", -0.4), "0"},
        {Format("{0:F}", 1.0), "1.00"},
        {Format("{0:F2}", 5), "5.00"},
        {Format("{0:F0}", 5), "5"},
        {Format("{0:F2}", std::numeric_limits<double>::infinity()), "Infinity"},
    });
}

TEST(CoreTextFormatTest, GroupsThousandsForN) {
    // Rounding comes before grouping: -1234.5 first becomes -1235, then gets its comma. Like F, a
    // bare N means two decimals.
    ExpectAll({
        {Format("{0:N2}", 1234567.891), "1,234,567.89"},
        {Format("{0:N0}", 1234), "1,234"},
        {Format("{0:N0}", -1234.5), "-1,235"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:N}", 1000000), "1,000,000.00"},
    });
}

TEST(CoreTextFormatTest, AlignsWithinAWidth) {
    // A positive width pads on the left, a negative one on the right, and longer text is not cut.
    // Width counts characters and not bytes: the two Japanese characters take six bytes in UTF-8
    // but still get one space to reach 3.
    ExpectAll({
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,5:D3}]", 7), "[  007]"},
        {Format("[{0,3}]", "日本"), "[ 日本]"},
        {Format("[{0,2}]", "long"), "[long]"},
    });
}

TEST(CoreTextFormatTest, BracesDoubledAreLiteral) {
    // Braces pair up from the left, so in the triple case the first two make a literal brace and
    // the third opens the item.
    ExpectAll({
        {Format("{{0}}", 5), "{0}"},
        {Format("{{{0}}}", 5), "{5}"},
        {Format("a{{b}}c"), "a{b}c"},
    });
}

TEST(CoreTextFormatTest, MalformedItemsAreWrittenAsTheyStand) {
    // After a bad item only its opening brace is passed over as text, and scanning goes on right
    // behind it; that is why the valid item inside "{0 {0}" is still replaced. D refuses a
    // fraction and G takes no digit count. The twenty-digit index exceeds 64 bits and must not
    // wrap round to a valid one.
    ExpectAll({
        {Format("{", 1), "{"},
        {Format("}", 1), "}"},
        {Format("a{0", 1), "a{0"},
        {Format("{0:D3", 1), "{0:D3"},
        {Format("{7}", 1), "{7}"},
        {Format("{0}"), "{0}"},
        {Format("{-1}", 1), "{-1}"},
        {Format("{x}", 1), "{x}"},
        {Format("{0,}", 1), "{0,}"},
        {Format("{0:Q}", 1), "{0:Q}"},
        {Format("{0:G5}", 1.5), "{0:G5}"},
        {Format("{0:D3}", 1.5), "{0:D3}"},
        {Format("{99999999999999999999}", 1), "{99999999999999999999}"},
        {Format("{0 {0}", 1), "{0 1"},
        {Format("{0:}", 12), "12"},
        // Texts take no spec, as the number specs have no meaning for them.
        {Format("{0:D3}", "ab"), "ab"},
    });
}

TEST(CoreTextFormatTest, PluralPicksTheWordForOneOnlyForExactlyOne) {
    const char* balls = "{0} {0:plural:Ball|Balls}";
    // The words are split at the first bar, so "a|b|c" with 3 gives "b|c", and without a bar the
    // item is malformed. The value alone decides: 1.0 counts as one, -1 does not. Width applies to
    // the chosen word.
    ExpectAll({
        {Format(balls, 1), "1 Ball"},
        {Format(balls, 0), "0 Balls"},
        {Format(balls, 2), "2 Balls"},
        {Format(balls, -1), "-1 Balls"},
        {Format(balls, 11), "11 Balls"},
        {Format(balls, 1u), "1 Ball"},
        {Format(balls, 1.0), "1 Ball"},
        {Format(balls, 1.5), "1.5 Balls"},
        {Format("+{0} Bonus {0:plural:Shake|Shakes}", 1), "+1 Bonus Shake"},
        {Format("{0,3:plural:a|bb}", 2), " bb"},
        {Format("{0:plural:|s}", 1), ""},
        {Format("{0:plural:one}", 1), "{0:plural:one}"},
        {Format("{0:plural:a|b|c}", 3), "b|c"},
        {Format("{0:plural:Ball|Balls}", "x"), "x"},
    });
}

TEST(CoreTextFormatTest, HugeWidthsAreCapped) {
    // D stops at 64 digits, F at 20 decimals and alignment at 256 characters. The last width does
    // not fit in 32 bits, so reading it must not overflow on the way to the cap.
    EXPECT_EQ(Format("{0:D99999}", 5), std::string(63, '0') + "5");
    EXPECT_EQ(Format("{0:F99}", 0.1), "0.10000000000000000555");
    EXPECT_EQ(Format("{0,99999}", 1).size(), 256u);
    EXPECT_EQ(Format("{0,-99999999999}", 1).size(), 256u);
    // The largest double: 309 integer digits, a sign, a point and 20 decimals.
    EXPECT_EQ(Format("{0:F99}", -std::numeric_limits<double>::max()).size(), 331u);
}

TEST(CoreTextFormatTest, FormatNumberAndToFixed) {
    // With an unknown spec FormatNumber returns the spec itself, here "Q", whereas Format would
    // keep the whole item. ToFixed limits its decimals to 0 through 20, so -3 acts as 0 and 50 as
    // 20.
    ExpectAll({
        {FormatNumber(5, "D3"), "005"},
        {FormatNumber(2.75, "F1"), "2.8"},
        {FormatNumber(2.5f, "F0"), "3"},
        {FormatNumber(12345, "N0"), "12,345"},
        {FormatNumber(5, "Q"), "Q"},
        {ToFixed(2.5, 0), "3"},
        {ToFixed(-1.0, 3), "-1.000"},
        {ToFixed(1.0, -3), "1"},
        {ToFixed(0.1, 50), "0.10000000000000000555"},
    });
}

}  // namespace
}  // namespace vekt
