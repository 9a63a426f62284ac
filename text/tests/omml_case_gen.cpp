// Writes random formulas of the notation with the OMML that TexToOmml gives for them, in the form
// of tests/data/omml_cases.txt, to standard output:
//
//   omml_case_gen COUNT SEED > omml_cases.txt
//
// The formulas come from the notation's grammar (commands, fractions, roots, scripts in both
// orders, n-ary operators with limits, text, brackets, symbols and unknown names, numbers with
// commas, UTF-8 and broken bytes, stray braces), from a soup of its special characters, and from
// chains nested beyond MaxTexDepth. The same COUNT and SEED give the same formulas on every
// platform (the 64-bit Mersenne Twister is fully specified; no library distribution is used).
#include "omml_case_file.h"
#include "uOmml.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// Formulas written by hand: the report's own forms and the corners of the notation.
const std::vector<std::string> FixedFormulas = {
    "",
    "f_{ck}",
    "f_{cd}=\\frac{\\alpha_{cc}\\cdot f_{ck}}{\\gamma_{c}}=",
    "E_{cm}=22000\\cdot \\p{\\frac{f_{cm}}{10}}^{0,3}=",
    "\\text{ MPa},\\;f_{ctm}(t_{0})=",
    "A_{p}=\\sum_{i}{n_{i}}\\cdot A_{p1}=",
    "A_{c}=\\int_{0}^{h}{b(y)\\,dy}",
    "\\epsilon_{ca}(\\infty)=2,5\\cdot (f_{ck}-10)\\cdot 10^{-6}=",
    "\\phi_{RH}=\\b{1+\\frac{1-RH/100}{0,1\\cdot h_{0}^{1/3}}\\cdot \\alpha_{1}}\\cdot "
    "\\alpha_{2}=\\b{1+\\frac{1-70/100}{0,1\\cdot 182,5^{1/3}}\\cdot 0,861}\\cdot 0,957=1,262",
    "V_{Rd,c}=\\frac{I\\cdot b(y)}{S(y)}\\cdot \\sqrt{f_{ctd}^{2}+\\alpha_{l}\\cdot "
    "\\sigma_{cp}(y)\\cdot f_{ctd}}=512,3\\text{ kN}",
    "v_{Ed}\\le 0,4\\cdot f_{ctd}\\;\\rightarrow\\;\\text{dodatna armatura nije potrebna}",
    "x^{2}_{i}",
    "x_{i}^{2}",
    "\\sum_{}{x}",
    "\\int^{b}_{a}x",
    "12,5 mm",
    "12, 5",
    "\\text{a {b} c}",
    "\\frac12",
    "\\frac ab",
    "a\\",
    "a\tb",
    std::string("a\0b", 3),
};

// Makes formulas by recursive descent: Sequence joins Items, an Item is an Atom with optional
// scripts, and an Atom may open Groups and Arguments that lead back to Sequence one level deeper.
// The choices draw from one generator, so adding, removing or reordering a draw changes the later
// formulas of the same seed, and a regenerated case file will differ widely.
class TFormulaMaker {
public:
    explicit TFormulaMaker(std::uint64_t seed) : Rng(seed) {}

    std::string Formula() {
        // Of 100 values, 0 to 2 give a deep chain, 3 to 34 a soup (32 percent) and the other 65 a
        // formula from the grammar.
        const std::size_t kind = Pick(100);
        if (kind < 3) {
            return DeepChain();
        }
        if (kind < 35) {
            return Soup();
        }
        return Sequence(0);
    }

private:
    std::mt19937_64 Rng;

    // Requires n above zero, since the remainder is undefined for zero. The result lies in 0 to n
    // - 1.
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(Rng() % n); }
    bool Chance(std::size_t percent) { return Pick(100) < percent; }
    // Returns a reference into items, which must not be empty. Callers that pass a braced list
    // have to copy the string within the same expression, because the temporary vector dies at its
    // end.
    template <typename T>
    const T& OneOf(const std::vector<T>& items) {
        return items[Pick(items.size())];
    }

    // Appends in the order written: the operands of one "+" are evaluated in no fixed order,
    // and every piece draws from the generator.
    static void Then(std::string& out, const std::string& sign, const std::string& piece) {
        out += sign;
        out += piece;
    }

    // One draw when nothing is added and a second one for the length when there are one or two
    // spaces.
    std::string Blanks() { return Chance(20) ? std::string(1 + Pick(2), ' ') : std::string(); }

    std::string Sequence(int depth) {
        std::string out;
        // The outermost level gets one to four items, the next two levels one to three, and deeper
        // ones none or one. Scripts can still nest at any depth, so it is this thinning out, not a
        // fixed limit, that ends the recursion.
        const std::size_t items = depth > 2 ? Pick(2) : 1 + Pick(depth == 0 ? 4 : 3);
        for (std::size_t i = 0; i < items; ++i) {
            out += Item(depth);
            out += Blanks();
        }
        return out;
    }

    std::string Group(int depth) {
        std::string out = "{" + Sequence(depth + 1);
        // One group in twenty is left without its closing brace, to exercise input that ends or
        // continues inside a group.
        return Chance(95) ? out + "}" : out;
    }

    // Gives a braced group in 70 percent of cases and otherwise a bare atom, perhaps after blanks,
    // as in x_ a. Both go one level deeper.
    std::string Argument(int depth) {
        if (Chance(70)) {
            return Group(depth);
        }
        std::string out = Blanks();
        // The blanks were drawn in a statement of their own, so they come before the atom's draws
        // whatever order the operands of + are evaluated in.
        return out + Atom(depth + 1);
    }

    std::string Item(int depth) {
        std::string out = Atom(depth);
        // Values 6 to 11 leave the atom without a script, which is half of the cases.
        switch (Pick(12)) {
        case 0:
        case 1:
            out += "_" + Argument(depth);
            break;
        case 2:
            out += "^" + Argument(depth);
            break;
        case 3:
            Then(out, "_", Argument(depth));
            out += Blanks();
            Then(out, "^", Argument(depth));
            break;
        case 4:
            Then(out, "^", Argument(depth));
            out += Blanks();
            Then(out, "_", Argument(depth));
            break;
        case 5:
            // Scripts with a missing, empty or doubled part, and one with blanks around the sign.
            out += OneOf<std::string>({"_", "^", "__", "_^", "^^", "_{}", "^{}", " _ {i}"});
            break;
        default:
            break;
        }
        return out;
    }

    std::string Number() {
        const std::size_t digits = Pick(100000);
        // The random shift favours short numbers: 80000 shifted by 4 gives 5000, and by 15 gives
        // 2.
        std::string out = std::to_string(digits >> Pick(16));
        switch (Pick(8)) {
        case 0:
            out += "," + std::to_string(Pick(1000));
            break;
        case 1:
            out += "." + std::to_string(Pick(100));
            break;
        case 2:
            // Separators that do not simply continue a number: followed by a blank, by nothing, by
            // a stray brace or by a second separator.
            out += OneOf<std::string>({", 5", ",", ".", ",05}", "1.5.3", ",0,1", ". 2"});
            break;
        default:
            break;
        }
        return out;
    }

    // Covers no limits, one limit, both limits in either order, and empty or incomplete ones. An
    // argument for the body follows in each case, even after a dangling sign.
    std::string Nary(int depth) {
        std::string out = Chance(50) ? "\\sum" : "\\int";
        out += Blanks();
        switch (Pick(7)) {
        case 0:
            break;
        case 1:
            out += "_" + Argument(depth);
            break;
        case 2:
            Then(out, "_", Argument(depth));
            Then(out, "^", Argument(depth));
            break;
        case 3:
            Then(out, "^", Argument(depth));
            Then(out, "_", Argument(depth));
            break;
        case 4:
            out += "^" + Argument(depth);
            break;
        case 5:
            out += OneOf<std::string>({"_{}", "^{}", "_{}^{}", "_{{}}^{ }", "_", "_^"});
            break;
        default:
            out += "_i^n";
            break;
        }
        out += Blanks();
        return out + Argument(depth);
    }

    std::string RawText() {
        // Besides ordinary units, these include an unclosed text, one without braces, nested
        // braces, a command inside text, and characters that XML needs escaped.
        std::string out = OneOf<std::string>({"\\text{ MPa}", "\\text{exp}", "\\text{min}",
                                              "\\text{a {b} c}", "\\text{}", "\\text x",
                                              "\\text{a<b & \"c\"}", "\\text{nije potrebna",
                                              "\\text {kN/m}", "\\text{}}", "\\text{\\alpha}"});
        return out;
    }

    std::string Atom(int depth) {
        // From depth 4 on an atom is a plain letter or number, and at depths 2 and 3 this happens
        // half of the time. That keeps atoms from opening further groups without end.
        if (depth > 3 || (depth > 1 && Chance(50))) {
            return Chance(80) ? Letter() : Number();
        }
        switch (Pick(30)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return Letter();
        case 4:
        case 5:
            return Number();
        case 6:
        case 7:
            // The name gets no separator after it, so a letter that follows merges with it into a
            // longer name.
            return "\\" + OneOf(Names());
        case 8: {
            std::string out = "\\frac" + Argument(depth);
            out += Blanks();
            return out + Argument(depth);
        }
        case 9:
            // Arguments given without braces, or missing altogether.
            return OneOf<std::string>({"\\frac12", "\\frac ab", "\\frac", "\\frac{1}"});
        case 10:
            return "\\sqrt" + Argument(depth);
        case 11:
            return RawText();
        case 12:
            return "\\p" + Argument(depth);
        case 13:
            return "\\b" + Argument(depth);
        case 14:
            return Nary(depth);
        case 15:
            return OneOf<std::string>({"\\,", "\\;", "\\{", "\\}", "\\ ", "\\\\", "\\$", "\\-",
                                       "\\_", "\\^", "\\1", "\\č"});
        case 16:
        case 17:
        case 18:
            return OneOf<std::string>({"=",  "+", "-", "(", ")", "/", "<", ">", "&",
                                       "\"", "'", ";", ",", ".", "|", "!", "*", "~",
                                       "[",  "]", "@", "#", "%", "?", ":"});
        case 19:
        case 20:
            return Group(depth);
        case 21:
            return OneOf<std::string>(
                {"č", "ć", "đ", "š", "ž", "Č", "Ž", "∞", "α", "€", "°", "\xF0\x9F\x98\x80"});
        case 22:
            // Broken UTF-8 of several kinds: truncated sequences, a lone continuation byte, 0xFF,
            // an overlong form, a surrogate, and F4 90 80 80, which would be U+110000, just past
            // the last code point.
            return OneOf<std::string>({"\xC4", "\xFF", "\xE2\x88", "\xC0\x80", "\xED\xA0\x80",
                                       "\x80", "\xF4\x90\x80\x80"});
        case 23:
            return OneOf<std::string>({"\t", "\n", "\r", "\x01", "\x1F", "\x7F", "  "});
        case 24:
            return OneOf<std::string>({"}", "{", "$", "}}", "{{"});
        case 25:
            // The NUL is built with a count because a string made from the literal "\0" would be
            // empty.
            return Chance(10) ? std::string(1, '\0') : "$" + Sequence(depth + 1) + "$";
        default:
            return Letter() + Letter();
        }
    }

    std::string Letter() {
        constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        return std::string(1, letters[Pick(letters.size())]);
    }

    // Mixes the names in the symbol table with ones for which SymCode gives 0. Some of those, such
    // as fracx, sums and textit, begin like a known command, and others, such as P and INT, differ
    // from one in case.
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names = {
            "alpha",  "beta",   "gamma",  "delta", "epsilon", "zeta",  "eta",  "theta",
            "kappa",  "lambda", "mu",     "nu",    "xi",      "pi",    "rho",  "sigma",
            "tau",    "phi",    "psi",    "omega", "Delta",   "Sigma", "Phi",  "cdot",
            "times",  "le",     "ge",     "ne",    "approx",  "infty", "pm",   "rightarrow",
            "permil", "sq",     "max",    "min",   "Alpha",   "iota",  "foo",  "ln",
            "fracx",  "sqrtx",  "textit", "sums",  "P",       "B",     "Text", "INT"};
        return names;
    }

    // A long chain of one nesting link, deeper than the parser's bound.
    std::string DeepChain() {
        // Links without a brace, such as \sqrt and x_, nest through their bare argument and need
        // no closing.
        static const std::vector<std::string> links = {
            "\\sqrt{", "{",      "\\frac{", "x_{", "x^{", "\\p{",   "\\b{", "\\sum_{", "\\int^{",
            "\\sqrt",  "\\frac", "x_",      "x^",  "\\p", "\\sum_", "{a}_", "\\text{", "a^{b}_{"};
        const std::string& link = OneOf(links);
        // Ranges from MaxTexDepth - 4 to MaxTexDepth + 19, so chains fall on both sides of the
        // bound.
        const std::size_t levels = MaxTexDepth - 4 + Pick(24);
        std::string out;
        for (std::size_t i = 0; i < levels; ++i) {
            out += link;
        }
        out += Chance(50) ? Item(3) : Letter();
        if (Chance(60)) {
            // Between none and levels + 1 closing braces: too few, just enough, or one too many
            // for a link that opens one brace.
            out += std::string(Pick(levels + 2), '}');
        }
        if (Chance(40)) {
            out += Sequence(4);
        }
        return out;
    }

    // Joins 1 to 20 tokens with nothing between them, so a backslash followed by frac happens to
    // form a command while most neighbours make no sense together.
    std::string Soup() {
        static const std::vector<std::string> tokens = {
            "{",   "}",    "_", "^", "\\",    "$",    " ",    "a",    "x",
            "1",   ",",    ".", "-", "=",     "č",    "frac", "sqrt", "text",
            "sum", "int",  "p", "b", "alpha", "cdot", "\\,",  "\\;",  "0,5",
            "\t",  "\xC4", "<", "&", "Delta", "}{",   "{}",   "_{",   "^{"};
        std::string out;
        const std::size_t count = 1 + Pick(20);
        for (std::size_t i = 0; i < count; ++i) {
            out += OneOf(tokens);
        }
        return out;
    }
};

int Usage() {
    std::cerr << "usage: omml_case_gen COUNT SEED\n";
    return 1;
}

// Accepts nothing but a complete decimal number: 12x stops early and is refused, as are an empty
// text, a leading sign or blank, and a value beyond 64 bits.
bool ReadNumber(std::string_view text, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    std::uint64_t count = 0;
    std::uint64_t seed = 0;
    // The count is tested first, so argv[1] and argv[2] are not read unless they were given.
    if (argc != 3 || !ReadNumber(argv[1], count) || !ReadNumber(argv[2], seed)) {
        return Usage();
    }

    std::cout << "# Formulas of the notation with the OMML they give (omml_case_gen " << count
              << ' ' << seed << ").\n"
              << "# \"< formula\" then \"> omml\"; %XX is a byte, %R %T %P %N are run pieces.\n";
    // The expected side is whatever TexToOmml returns in this run. The file therefore records
    // present behaviour and does not show that it is right.
    const auto write = [](const std::string& formula) {
        std::cout << "< " << omml_cases::EncodeLine(formula) << '\n'
                  << "> " << omml_cases::EncodeLine(TexToOmml(formula)) << '\n';
    };
    // The handwritten formulas come first and are not part of COUNT; a COUNT of 0 writes just
    // these.
    for (const std::string& formula : FixedFormulas) {
        write(formula);
    }
    // One maker serves the whole run, so with the same seed a larger COUNT starts with the same
    // formulas and adds more after them.
    TFormulaMaker maker(seed);
    for (std::uint64_t i = 0; i < count; ++i) {
        write(maker.Formula());
    }
    // Status 4 tells a failed output stream apart from wrong arguments, which give 1.
    return std::cout.good() ? 0 : 4;
}
