#pragma once
// A long day's keystrokes for the soak benchmarks: mixed calculations from a
// fixed seed (sums, differences, products, quotients and percentages of
// amounts with and without cents, a sign change, a mistyped digit taken back,
// a copy of the display), each closed by its total. One calculation a call,
// as the characters Calc::type() takes: '\b' is Backspace, QChar(1) Ctrl+A,
// QChar(3) Ctrl+C. The model soak and the window soak can share it, so both
// type the same day.
#include <QString>

#include <sys/resource.h>

#include <cstdint>

namespace vq::bench {

class Day {
public:
    QString next() {
        QString keys = amount();
        const int terms = 1 + int(draw(5));
        for (int i = 0; i < terms; ++i) {
            static const char ops[] = {'+', '+', '+', '-', '*', '/'};
            keys += QLatin1Char(ops[draw(sizeof ops)]);
            keys += amount();
            if (draw(10) == 0) keys += QStringLiteral("7\b");
        }
        switch (draw(8)) {
        case 0: keys += QStringLiteral("%"); break;
        case 1: keys += QChar(1); break;
        default: break;
        }
        keys += QLatin1Char('=');
        if (draw(6) == 0) keys += QChar(3);
        return keys;
    }

private:
    std::uint64_t draw(std::uint64_t n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state_ >> 33) % n;
    }
    QString amount() {
        QString digits = QString::number(1 + draw(99999));
        if (draw(2) == 0) digits += QLatin1Char(',') + QString::number(draw(10)) + QString::number(draw(10));
        return digits;
    }
    std::uint64_t state_ = 20241221;
};

// The process's peak resident memory so far, in megabytes.
inline double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace vq::bench
