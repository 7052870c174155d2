#include "source/Formula.h"

#include "core/Text.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace baker {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

double scatter(double seed)
{
    auto bits = static_cast<uint64_t>(std::llround(seed * 1000) + 1);
    for (int round = 0; round < 3; ++round) {
        bits *= 0x9e3779b97f4a7c15;
        bits ^= bits >> 29;
    }
    return std::ldexp(static_cast<double>(bits >> 11), -53);
}

const std::map<std::string_view, double (*)(double)> kFunctions = {
    {"sin", [](double x) { return std::sin(x * kDegree); }}, {"cos", [](double x) { return std::cos(x * kDegree); }},
    {"abs", [](double x) { return std::abs(x); }},           {"floor", [](double x) { return std::floor(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},         {"random", scatter},
};

class Arithmetic {
public:
    Arithmetic(std::string_view formula, const Variables& variables)
        : formula_(formula), rest_(formula), variables_(variables)
    {
    }

    double evaluate()
    {
        const double value = sum();
        if (!trim(rest_).empty() || !std::isfinite(value))
            fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error("cannot work out ${" + std::string(formula_) + "}"); }

    bool take(char symbol)
    {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view word()
    {
        const std::string_view word = rest_.substr(0, rest_.find_first_of("+-*/%() "));
        rest_.remove_prefix(word.size());
        if (word.empty())
            fail();
        return word;
    }

    double sum()
    {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double bracket()
    {
        const double value = sum();
        if (!take(')'))
            fail();
        return value;
    }

    double factor()
    {
        if (take('-'))
            return -factor();
        if (take('('))
            return bracket();
        const std::string_view name = word();
        if (const auto number = parseNumber(name))
            return *number;
        if (kFunctions.contains(name) && take('('))
            return kFunctions.at(name)(bracket());
        const auto variable = variables_.find(name);
        if (variable == variables_.end())
            throw std::runtime_error("unknown variable " + quote(name));
        return toNumber(variable->second);
    }

    std::string_view formula_;
    std::string_view rest_;
    const Variables& variables_;
};

std::string valueOf(std::string_view formula, const Variables& variables)
{
    if (const size_t colon = formula.find(':'); colon != formula.npos) {
        const std::string value = valueOf(formula.substr(0, colon), variables);
        const double missing = toNumber(formula.substr(colon + 1)) - static_cast<double>(value.size());
        return std::string(static_cast<size_t>(std::max(missing, 0.0)), '0') + value;
    }
    const auto variable = variables.find(formula);
    return variable != variables.end() ? variable->second : toText(Arithmetic(formula, variables).evaluate());
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables)
{
    std::string result;
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error("\"${\" is not closed");
        result += text.substr(0, open);
        result += valueOf(text.substr(open + 2, close - open - 2), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool holds(std::string_view comparison)
{
    for (const std::string_view sign : {"==", "!=", "<=", ">=", "<", ">"}) {
        const size_t at = comparison.find(sign);
        if (at == comparison.npos)
            continue;
        const std::string left = trim(comparison.substr(0, at));
        const std::string right = trim(comparison.substr(at + sign.size()));
        const bool equal = left == right || (parseNumber(left) && parseNumber(left) == parseNumber(right));
        if (sign == "==" || sign == "!=")
            return equal == (sign == "==");
        return equal ? sign.ends_with('=') : (toNumber(left) < toNumber(right)) == sign.starts_with('<');
    }
    throw std::runtime_error(quote(comparison) + " is not a comparison");
}

} // namespace baker
