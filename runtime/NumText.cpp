/*
 * Converts numbers to and from text with '.' as the decimal point. Every double formatter first
 * turns the value into its shortest round-tripping decimal through std::to_chars, rounds that
 * digit string half away from zero, and then lays the digits out by hand. Str, StrReal and
 * StrRealExact share Decimal and realText. FormatFloat picks a section of a picture format, parses
 * it into a Picture and renders it with applyPicture. Val checks the syntax with scanNumber first,
 * so it can report an error position, and only then parses with from_chars; the narrower integer
 * variants go through the long long parse and a range check.
 */
#include "runtime/NumText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>
#include <algorithm>

namespace rt {
namespace {

// The significant digits of a decimal, held in place: a double's shortest decimal has at most 17.
class Digits {
public:
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    char back() const { return text_[size_ - 1]; }
    char operator[](std::size_t i) const { return text_[i]; }
    char& operator[](std::size_t i) { return text_[i]; }
    void push_back(char c) { text_[size_++] = c; }
    void pop_back() { --size_; }
    void clear() { size_ = 0; }
    void resize(std::size_t n) { size_ = n; }  // only ever shortens
    // Shifts the stored digits one place right before writing the new first digit;
    // roundToSignificant uses this when a carry runs past the first digit.
    void push_front(char c) {
        std::memmove(text_.data() + 1, text_.data(), size_);
        text_[0] = c;
        ++size_;
    }

private:
    // Holds up to 17 shortest digits plus one carry digit pushed in front, with room to spare.
    std::array<char, 24> text_{};
    std::size_t size_ = 0;
};

// A decimal number: value = (neg ? -1 : 1) * 0.digits * 10^exp10.
// digits has no leading or trailing zeros; an empty digits string is zero.
struct Decimal {
    bool neg = false;
    Digits digits;
    // Counts the digits before the point: 123.4 is 0.1234*10^3 (exp10 3), and 0.05 is 0.5*10^-1
    // (exp10 -1).
    int exp10 = 0;
    bool isZero() const { return digits.empty(); }
};

// Shortest decimal that reads back to x (x finite).
Decimal toDecimal(double x) {
    Decimal d;
    // signbit also sees -0.0, so a zero result can carry neg; callers drop the sign whenever
    // isZero holds.
    d.neg = std::signbit(x);
    double a = std::fabs(x);
    if (a == 0) return d;
    char buf[64];
    // Scientific to_chars without a precision gives the shortest digits that read back as a; since
    // a > 0, the lead digit is never zero.
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    // form: d[.ddd]e(+|-)XX
    const char* c = buf;
    for (; *c != 'e'; ++c)
        if (*c != '.') d.digits.push_back(*c);
    const bool negativeExponent = *++c == '-';
    int ex = 0;
    for (++c; c < res.ptr; ++c) ex = 10 * ex + (*c - '0');
    if (negativeExponent) ex = -ex;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // d.ddd*10^ex equals 0.dddd*10^(ex+1); for example "1.25e+02" gives digits "125" and exp10 3.
    d.exp10 = ex + 1;
    return d;
}

// Keep the first k significant digits, rounding half away from zero.
void roundToSignificant(Decimal& d, int k) {
    if (d.isZero()) return;
    int len = static_cast<int>(d.digits.size());
    if (k >= len) return;
    // A negative k puts the rounding position more than one place left of the first digit, so the
    // value rounds to zero. With k == 0, the first digit alone decides: 0.6 rounded to 0 decimals
    // (k = 0) becomes "1" with exp10 1.
    if (k < 0) {
        d.digits.clear();
        return;
    }
    // Only the magnitude is rounded, so a next digit of '5' or more rounds away from zero; the
    // shortest decimal is exact, so that digit alone decides.
    bool up = d.digits[k] >= '5';
    d.digits.resize(k);
    if (up) {
        int i = k - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        // Every kept digit was 9: "9995" at k = 3 turns into "000", then "1000" with exp10 raised
        // by one, and trailing-zero stripping leaves "1".
        if (i < 0) {
            d.digits.push_front('1');
            d.exp10 += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Round to dec decimals after the point.
void roundToDecimals(Decimal& d, int dec) { roundToSignificant(d, d.exp10 + dec); }

// Digit at decimal position p (p = 1 is the first digit of 0.digits).
char digitAt(const Decimal& d, int p) {
    // Positions outside the stored digits read as '0'. This pads 1.5e3 (digits "15", exp10 4) to
    // "1500" and gives small values their leading fraction zeros.
    if (p < 1 || p > static_cast<int>(d.digits.size())) return '0';
    return d.digits[p - 1];
}

// Integer part digits (no sign), at least "0".
std::string integerPart(const Decimal& d) {
    // exp10 <= 0 means the magnitude is below 1.
    if (d.isZero() || d.exp10 <= 0) return "0";
    std::string s;
    for (int p = 1; p <= d.exp10; ++p) s.push_back(digitAt(d, p));
    return s;
}

// Fraction digit i sits at position exp10+i. For 0.05 (digits "5", exp10 -1) with dec 3, this
// reads positions 0, 1 and 2, giving "050".
std::string fractionPart(const Decimal& d, int dec) {
    std::string s;
    for (int i = 1; i <= dec; ++i) s.push_back(d.isZero() ? '0' : digitAt(d, d.exp10 + i));
    return s;
}

// Pads only when the text is shorter than w; a w of 0 or less, or a longer text, leaves it whole.
std::string padLeft(std::string s, int w) {
    if (w > 0 && static_cast<int>(s.size()) < w) s.insert(0, static_cast<size_t>(w) - s.size(), ' ');
    return s;
}

std::string nonFinite(double x) {
    if (std::isnan(x)) return "NAN";
    return x > 0 ? "+INF" : "-INF";
}

// ---------------------------------------------------------------- FormatFloat

struct Picture {
    // literal text before, between and after the number, kept in order
    std::string prefix, suffix;
    int intZeros = 0;   // '0' placeholders before the point
    int intPlaces = 0;  // all placeholders before the point
    int decZeros = 0;   // '0' placeholders after the point (leading run)
    int decPlaces = 0;  // all placeholders after the point
    bool hasPoint = false;
    bool scientific = false;
    char expChar = 'E';
    bool expAlwaysSign = false;
    int expDigits = 0;
};

// Walks one format section. Placeholders and the point shape the number; quoted text and other
// characters become literals, which go to prefix until the first placeholder or point and to
// suffix after it.
Picture parsePicture(const std::string& sec) {
    Picture p;
    bool seenDigit = false, afterNumber = false;
    size_t i = 0;
    // A literal met after the number has begun closes it, so any later '0', '#' or '.' is taken as
    // literal text.
    auto literal = [&](char c) {
        if (seenDigit || p.hasPoint) {
            afterNumber = true;
            p.suffix.push_back(c);
        } else {
            p.prefix.push_back(c);
        }
    };
    while (i < sec.size()) {
        char c = sec[i];
        if (c == '"' || c == '\'') {
            // An unclosed quote runs to the end of the section; the quote characters themselves
            // are dropped.
            size_t j = sec.find(c, i + 1);
            if (j == std::string::npos) j = sec.size();
            for (size_t k = i + 1; k < j; ++k) literal(sec[k]);
            i = j + 1;
            continue;
        }
        if (!afterNumber && !p.scientific && (c == '0' || c == '#')) {
            seenDigit = true;
            if (p.hasPoint) {
                // decZeros counts only the leading run of '0' after the point: "0.0#0" gives
                // decZeros 1 and decPlaces 3.
                if (c == '0' && p.decZeros == p.decPlaces) ++p.decZeros;
                ++p.decPlaces;
            } else {
                ++p.intPlaces;
                if (c == '0') ++p.intZeros;
            }
            ++i;
            continue;
        }
        if (!afterNumber && !p.scientific && c == '.' && !p.hasPoint) {
            p.hasPoint = true;
            ++i;
            continue;
        }
        // 'E' or 'e' starts an exponent only when a sign follows it; otherwise it stays a literal.
        if (!afterNumber && !p.scientific && (c == 'E' || c == 'e') && i + 1 < sec.size() &&
            (sec[i + 1] == '+' || sec[i + 1] == '-')) {
            p.scientific = true;
            p.expChar = c;
            p.expAlwaysSign = sec[i + 1] == '+';
            i += 2;
            // The exponent width is the count of '0' after the sign, clamped to the range 1..4.
            while (i < sec.size() && sec[i] == '0') {
                ++p.expDigits;
                ++i;
            }
            if (p.expDigits == 0) p.expDigits = 1;
            if (p.expDigits > 4) p.expDigits = 4;
            afterNumber = true;
            continue;
        }
        if (c == ',' && !afterNumber) {  // thousands separator: not used by the programs
            ++i;
            continue;
        }
        literal(c);
        ++i;
    }
    return p;
}

// ax is the magnitude, and negative asks for a leading '-' before the prefix.
std::string applyPicture(const Picture& p, double ax, bool negative) {
    // A section without placeholders or point prints only its literals, all of which landed in
    // prefix.
    if (p.intPlaces == 0 && p.decPlaces == 0 && !p.hasPoint && !p.scientific)  // literal only
        return (negative ? "-" : "") + p.prefix;
    Decimal d = toDecimal(ax);
    d.neg = false;
    std::string body;
    if (p.scientific) {
        // The mantissa keeps nInt digits before the point, and the exponent absorbs the rest. With
        // "0.00E+0" and 1234.5, the value rounds to 3 digits "123" with exp10 4, so the exponent
        // is 3 and the result is "1.23E+3". The exponent is taken after rounding, so a carry is
        // counted.
        int nInt = p.intPlaces > 0 ? p.intPlaces : 1;
        int exponent = 0;
        if (!d.isZero()) {
            roundToSignificant(d, nInt + p.decPlaces);
            exponent = d.exp10 - nInt;
        }
        std::string mant;
        if (d.isZero())  // a zero mantissa shows one digit (or as many '0' placeholders as given)
            mant = std::string(static_cast<size_t>(std::max(1, p.intZeros)), '0');
        else
            for (int k = 1; k <= nInt; ++k) mant.push_back(digitAt(d, k));
        std::string frac;
        for (int k = 1; k <= p.decPlaces; ++k) frac.push_back(d.isZero() ? '0' : digitAt(d, nInt + k));
        while (static_cast<int>(frac.size()) > p.decZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
        body = mant;
        if (!frac.empty()) {
            body.push_back('.');
            body += frac;
        }
        body.push_back(p.expChar);
        if (exponent < 0)
            body.push_back('-');
        else if (p.expAlwaysSign)
            body.push_back('+');
        std::string ed = std::to_string(std::abs(exponent));
        if (static_cast<int>(ed.size()) < p.expDigits) ed.insert(0, p.expDigits - ed.size(), '0');
        body += ed;
    } else {
        roundToDecimals(d, p.decPlaces);
        std::string ip = integerPart(d);
        // Without '0' placeholders before the point, a zero integer part is dropped: "#.##" shows
        // 0.5 as ".5".
        if (ip == "0" && p.intZeros == 0) ip.clear();
        if (static_cast<int>(ip.size()) < p.intZeros) ip.insert(0, p.intZeros - ip.size(), '0');
        std::string frac = fractionPart(d, p.decPlaces);
        while (static_cast<int>(frac.size()) > p.decZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
        body = ip;
        if (!frac.empty()) {
            body.push_back('.');
            body += frac;
        }
        // When every digit was trimmed away, as for zero with "#.##", one '0' stands in.
        if (body.empty()) body.assign(1, '0');
        // A value that rounded to zero loses its '-'.
        if (d.isZero()) negative = false;
    }
    return (negative ? "-" : "") + p.prefix + body + p.suffix;
}

// Splits on ';' outside quotes and keeps the quote characters for parsePicture. The result always
// holds at least one section.
std::vector<std::string> splitSections(const std::string& f) {
    std::vector<std::string> out(1);
    char quote = 0;
    for (char c : f) {
        if (quote) {
            if (c == quote) quote = 0;
            out.back().push_back(c);
        } else if (c == '"' || c == '\'') {
            quote = c;
            out.back().push_back(c);
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

// ---------------------------------------------------------------- Val

// Checks the syntax of a decimal number; returns 0 or the 1-based error position.
// On success start/end delimit the number text (after leading blanks).
int scanNumber(const std::string& s, bool allowFraction, size_t& start) {
    // Empty text fails at position 1.
    if (s.empty()) return 1;
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    start = i;
    // endPos is the position reported when the text ends before a required part.
    const int endPos = static_cast<int>(s.size()) + 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++intDigits;
    }
    if (allowFraction && i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++fracDigits;
        }
    }
    // Neither integer nor fraction digits were found: "+" gives 2 (endPos), and "-x" gives 2.
    if (intDigits + fracDigits == 0) return i < s.size() ? static_cast<int>(i) + 1 : endPos;
    if (allowFraction && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++expDigits;
        }
        // An exponent marker without digits fails at the next character, or at endPos.
        if (expDigits == 0) return i < s.size() ? static_cast<int>(i) + 1 : endPos;
    }
    // Any character left over fails, trailing blanks included: "12 " gives 3.
    if (i < s.size()) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

std::string Str(double x, int w, int d) {
    if (!std::isfinite(x)) return padLeft(nonFinite(x), w);
    // A negative d is treated as 0 decimals.
    if (d < 0) d = 0;
    Decimal dec = toDecimal(x);
    roundToDecimals(dec, d);
    // sign, integer digits (at least "0"), point and decimals, left-padded to w: built in place
    const bool minus = dec.neg && !dec.isZero();
    const int integerDigits = dec.isZero() || dec.exp10 <= 0 ? 1 : dec.exp10;
    const int length = (minus ? 1 : 0) + integerDigits + (d > 0 ? 1 + d : 0);
    std::string s;
    s.reserve(static_cast<size_t>(std::max(w, length)));
    if (w > length) s.append(static_cast<size_t>(w - length), ' ');
    if (minus) s.push_back('-');
    // When exp10 <= 0 the single integer digit is '0'; otherwise exp10 digits are read, padded
    // with zeros.
    for (int p = 1; p <= integerDigits; ++p) s.push_back(integerDigits == dec.exp10 ? digitAt(dec, p) : '0');
    if (d > 0) {
        s.push_back('.');
        for (int i = 1; i <= d; ++i) s.push_back(digitAt(dec, dec.exp10 + i));
    }
    return s;
}

std::string Str(long long i, int w) { return padLeft(std::to_string(i), w); }

namespace {
// The default real text of a decimal of at least 15 significant digits: sign or blank, one digit,
// '.', the other digits, 'E', the exponent's sign and four exponent digits.
std::string realText(const Decimal& d, int significant) {
    std::string s;
    s.reserve(static_cast<size_t>(significant) + 8);
    s.push_back(d.neg && !d.isZero() ? '-' : ' ');
    // The form d.ddd needs an exponent one less than exp10: 20 (digits "2", exp10 2) gets E+0001.
    int exponent = d.isZero() ? 0 : d.exp10 - 1;
    s.push_back(d.isZero() ? '0' : digitAt(d, 1));
    s.push_back('.');
    // Positions past the stored digits read as '0', filling the 14 places after the point.
    for (int k = 2; k <= significant; ++k) s.push_back(d.isZero() ? '0' : digitAt(d, k));
    s.push_back('E');
    s.push_back(exponent < 0 ? '-' : '+');
    // at least four exponent digits (a double's exponent has at most three)
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
    if (end - digits < 4) s.append(static_cast<size_t>(4 - (end - digits)), '0');
    s.append(digits, end);
    return s;
}
}  // namespace

std::string StrReal(double x) {
    // Non-finite texts are padded to the same 23-character width as realText.
    if (!std::isfinite(x)) return padLeft(nonFinite(x), 23);
    Decimal d = toDecimal(x);
    roundToSignificant(d, 15);
    return realText(d, 15);
}

std::string StrRealExact(double x) {
    if (!std::isfinite(x)) return StrReal(x);
    // The shortest decimal that reads back as x: within 15 digits StrReal writes it whole.
    const Decimal d = toDecimal(x);
    // Uses 15 digits, or more when the shortest decimal has 16 or 17.
    return realText(d, std::max(15, static_cast<int>(d.digits.size())));
}

double StoredReal(double x) {
    if (!std::isfinite(x)) return x;
    // stored starts as x, so x comes back unchanged should the parse fail.
    double stored = x;
    int code = 0;
    Val(StrReal(x), stored, code);
    return stored;
}

std::string FormatFloat(const std::string& format, double x) {
    if (!std::isfinite(x)) return nonFinite(x);
    std::vector<std::string> sec = splitSections(format);
    const std::string& pos = sec[0];
    // The zero section is used only when it is present and non-empty; -0.0 also compares equal to
    // 0.
    if (x == 0 && sec.size() >= 3 && !sec[2].empty()) return applyPicture(parsePicture(sec[2]), 0.0, false);
    if (x < 0) {
        // A negative section gets the magnitude and no '-'; its own literals show the sign.
        if (sec.size() >= 2 && !sec[1].empty()) return applyPicture(parsePicture(sec[1]), -x, false);
        return applyPicture(parsePicture(pos), -x, true);
    }
    return applyPicture(parsePicture(pos), x, false);
}

void Val(const std::string& s, double& x, int& code) {
    size_t start = 0;
    code = scanNumber(s, true, start);
    if (code != 0) return;
    // scanNumber has already checked that the text from start to the end is one number.
    const char* b = s.data() + start;
    const char* e = s.data() + s.size();
    bool neg = false;
    // The sign is stripped because from_chars accepts '-' but not '+'.
    if (*b == '+' || *b == '-') {
        neg = *b == '-';
        ++b;
    }
    double v = 0;
    auto res = std::from_chars(b, e, v, std::chars_format::general);
    // from_chars reports both overflow and underflow this way; strtod tells them apart by
    // returning infinity on overflow and a small or zero value on underflow.
    if (res.ec == std::errc::result_out_of_range) {
        // overflow to infinity is an error; underflow reads as zero
        double probe = std::strtod(std::string(b, e).c_str(), nullptr);
        if (std::isinf(probe)) {
            code = static_cast<int>(s.size());
            return;
        }
        v = probe;
    } else if (res.ec != std::errc() || res.ptr != e) {
        code = static_cast<int>(res.ptr - s.data()) + 1;
        return;
    }
    // x is assigned only on success.
    x = neg ? -v : v;
}

void Val(const std::string& s, long long& x, int& code) {
    size_t start = 0;
    code = scanNumber(s, false, start);
    if (code != 0) return;
    const char* b = s.data() + start;
    const char* e = s.data() + s.size();
    // Only '+' is stripped; from_chars reads the '-' itself.
    if (*b == '+') ++b;
    long long v = 0;
    auto res = std::from_chars(b, e, v);
    // Digits beyond the long long range report the text's length as the position.
    if (res.ec != std::errc() || res.ptr != e) {
        code = static_cast<int>(s.size());
        return;
    }
    x = v;
}

namespace {
template <typename T>
void valNarrow(const std::string& s, T& x, int& code) {
    long long v = 0;
    Val(s, v, code);
    if (code != 0) return;
    // A value outside T's range reports the text's length: "40000" for int16 gives 5.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
        code = static_cast<int>(s.size());
        return;
    }
    x = static_cast<T>(v);
}
}  // namespace

void Val(const std::string& s, std::int32_t& x, int& code) { valNarrow(s, x, code); }
void Val(const std::string& s, std::int16_t& x, int& code) { valNarrow(s, x, code); }

}  // namespace rt
