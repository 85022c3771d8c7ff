// The operator table of the tape arithmetic, case by case.
#include "engine/tape_arithmetic.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(OperatorTable, EachOperator) {
    struct Case {
        const char16_t* pending;
        const char16_t* lastKey;
        double total, value;
        std::optional<double> expected;
        bool closes;
    };
    const Case cases[] = {
        {u"+", u"+", 200, 10, 210, false},
        {u"-", u"+", 200, 10, 190, false},
        {u"*", u"+", 200, 10, 2000, false},
        {u"/", u"+", 200, 10, 20, false},
        // A division by zero leaves the total as it was.
        {u"/", u"+", 200, 0, std::nullopt, false},
        // A percentage depends on the key before it and always closes.
        {u"%", u"+", 200, 10, 220, true},
        {u"%", u"-", 200, 10, 180, true},
        {u"%", u"*", 200, 10, 20, true},
        {u"%", u"/", 200, 10, 20, true},
        {u"%", u"=", 200, 10, 20, true},
        {u"%", u"\u0002", 5, 10, 0.5, true},  // Enter in the Advanced mode
        {u"%", u"", 200, 10, 20, true},
        // Any other pending operator leaves the total alone.
        {u"", u"+", 200, 10, std::nullopt, false},
        {u"T", u"+", 200, 10, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.pending).toStdString() << " after "
                                        << QString::fromUtf16(c.lastKey).toStdString() << ": " << c.total << ", "
                                        << c.value);
        const vq::OperatorStep step = vq::applyOperator(c.pending, c.lastKey, c.total, c.value);
        ASSERT_EQ(step.total.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_DOUBLE_EQ(*step.total, *c.expected);
        }
        EXPECT_EQ(step.closes, c.closes);
    }
}

}  // namespace
