#include "numeric/numbertext.h"

#include <charconv>
#include <string>
#include <system_error>

#include "numeric/failure.h"

namespace pavechart {
namespace {

bool isIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without the characters the rule ignores, read one at a time.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { skip(); }
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void next() {
        ++pos_;
        skip();
    }

private:
    void skip() {
        while (pos_ < text_.size() && isIgnored(text_[pos_]))
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Decimal order of magnitude of digits "int.frac" times 10^exponent, for
// telling an overflow from an underflow when the value leaves the double range.
long long orderOfMagnitude(const std::string& intDigits, const std::string& fracDigits,
                           long long exponent) {
    const auto firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string::npos) {
        return exponent + static_cast<long long>(intDigits.size() - firstInt) - 1;
    }
    const auto firstFrac = fracDigits.find_first_not_of('0');
    return exponent - static_cast<long long>(firstFrac) - 1;
}

}  // namespace

double numberFromText(std::string_view text) {
    Cursor in(text);
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.next();
    }
    std::string intDigits;
    std::string fracDigits;
    while (isDigit(in.peek())) {
        intDigits += in.peek();
        in.next();
    }
    if (in.peek() == '.') {
        in.next();
        while (isDigit(in.peek())) {
            fracDigits += in.peek();
            in.next();
        }
    }
    if (intDigits.empty() && fracDigits.empty()) return 0.0;

    // The exponent belongs to the number only when at least one digit follows.
    std::string expDigits;
    bool expNegative = false;
    if (in.peek() == 'E' || in.peek() == 'e') {
        Cursor afterE = in;
        afterE.next();
        bool sign = false;
        if (afterE.peek() == '+' || afterE.peek() == '-') {
            sign = afterE.peek() == '-';
            afterE.next();
        }
        while (isDigit(afterE.peek())) {
            expDigits += afterE.peek();
            afterE.next();
        }
        if (!expDigits.empty()) expNegative = sign;
    }

    std::string number = intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) number += "." + fracDigits;
    if (!expDigits.empty()) number += (expNegative ? "e-" : "e") + expDigits;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        long long exponent = 0;
        for (char c : expDigits) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 1000000000LL) break;  // far beyond any double either way
        }
        if (expNegative) exponent = -exponent;
        if (orderOfMagnitude(intDigits, fracDigits, exponent) > 0) {
            fail(FailureKind::Overflow, "number too large in an input box");
        }
        return 0.0;  // underflow reads as zero
    }
    if (value == 0.0) return 0.0;  // no negative zero
    return negative ? -value : value;
}

}  // namespace pavechart
