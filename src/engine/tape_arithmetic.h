#pragma once
// The operator table of the tape arithmetic: what the running total becomes
// when a number is taken under the pending operator. Pure, so that it is
// tested as a table and so that other steps can reason about it without
// writing to the tape.

#include <QStringView>

#include <optional>

namespace vq {

struct OperatorStep {
    // The new running total; nothing when the operator leaves it as it was
    // (an operator the table does not know, or a division by zero).
    std::optional<double> total;
    // A percentage closes the calculation at once.
    bool closes = false;
};

// `pending` is the pending operator ("+", "-", "*", "/", "%"); `lastKey` the
// character of the operator key before it, which decides what a percentage
// does; `value` the number taken (the value display).
OperatorStep applyOperator(QStringView pending, QStringView lastKey, double total, double value);

}  // namespace vq
