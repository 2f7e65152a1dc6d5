/*
 * Copies a text, replacing names and expressions marked with a dollar sign. There is no syntax
 * tree: each rule reads its part from the front of the remaining text and returns its value,
 * calling the next tighter rule for its operands. Sides that are not needed must still be read to
 * find where they end, so a shared flag turns their lookups, calls and arithmetic into harmless
 * placeholders. Any fault throws with the whole text in its message.
 */
#include "content/source/expression.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "content/source/functions.h"

namespace glitzway::content {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// Reads and works out an expression in one pass. A side that is not needed is read with `_needed` off, which
/// makes every operation give nothing.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, const Location& where)
        : _text(text), _rest(text), _scope(scope), _where(where) {}

    Node Interpolate() {
        std::string result;
        while (!_rest.empty()) {
            // True only for the character at the very start of the text.
            const bool first = _rest.size() == _text.size();
            const char c = Next();
            if (c == '$' && (Peek() == '(' || StartsName(Peek()))) {
                // Without parentheses only a name is read, so `$a.b` prints `a` and then ".b",
                // while `$(a.b)` selects the field.
                Node value = Peek() == '(' ? Primary() : Variable(Name());
                // The marker was the whole text, so the value keeps its type. With `n` as 3, "$n"
                // gives the number and "$n px" gives the text "3 px".
                if (first && _rest.empty()) return value;
                result += TextOf(value, _where);
            } else {
                if (c == '$' && Peek() == '$') Next();
                result += c;
            }
        }
        return Made(std::move(result));
    }

private:
    using Rule = Node (Evaluator::*)();

    // Gives one of its operands, not true or false: the first that counts as true, or else the
    // last. Later operands are still read, with evaluation off.
    Node Or() {
        Node left = And();
        while (TakeWord("or")) {
            const bool settled = IsTrue(left);
            Node right = ReadIf(!settled, &Evaluator::And);
            if (!settled) left = std::move(right);
        }
        return left;
    }

    Node And() {
        Node left = Not();
        while (TakeWord("and")) {
            const bool settled = !IsTrue(left);
            Node right = ReadIf(!settled, &Evaluator::Not);
            if (!settled) left = std::move(right);
        }
        return left;
    }

    // Sits above comparisons, so `not a == b` means `not (a == b)`. Calling itself allows `not not
    // a`.
    Node Not() { return TakeWord("not") ? Made(!IsTrue(Not())) : Comparison(); }

    // Comparisons do not chain: in `(1 < 2 < 3)` the second `<` is left over and the closing
    // parenthesis is reported missing. The two-character signs are tried before `<` and `>`, which
    // would otherwise take their first half.
    Node Comparison() {
        Node left = Sum();
        if (Take("==")) return Made(AreEqual(left, Sum()));
        if (Take("!=")) return Made(!AreEqual(left, Sum()));
        if (Take("<=")) return Made(Number(left) <= Number(Sum()));
        if (Take(">=")) return Made(Number(left) >= Number(Sum()));
        if (Take("<")) return Made(Number(left) < Number(Sum()));
        if (Take(">")) return Made(Number(left) > Number(Sum()));
        return left;
    }

    // The loop groups from the left, so `10 - 4 - 3` is 3.
    Node Sum() {
        Node left = Product();
        while (true) {
            if (Take("+")) {
                left = Add(left, Product());
            } else if (Take("-")) {
                left = Result(Number(left) - Number(Product()));
            } else {
                return left;
            }
        }
    }

    Node Product() {
        Node left = Signed();
        while (true) {
            if (Take("*")) {
                left = Result(Number(left) * Number(Signed()));
            } else if (Take("/")) {
                left = Result(Number(left) / Number(Signed()));
            } else if (Take("%")) {
                const double divisor = Number(Signed());
                // Rounds the quotient down, so `-7 % 3` is -7 - 3 * -3 = 2. A divisor of 0 ends up
                // as not a number, which `Result` rejects.
                left = Result(Number(left) - divisor * std::floor(Number(left) / divisor));
            } else {
                return left;
            }
        }
    }

    // Selection binds tighter than the sign, so `-a[0]` negates the item.
    Node Signed() { return Take("-") ? Result(-Number(Signed())) : Selection(); }

    Node Selection() {
        Node value = Primary();
        while (true) {
            if (Take(".")) {
                // A field name becomes a text key, so `a.b` and `a['b']` are the same.
                value = Select(value, Made(std::string(Name())));
            } else if (Take("[")) {
                value = Select(value, Or());
                Expect("]");
            } else {
                return value;
            }
        }
    }

    Node Primary() {
        if (Take("(")) {
            Node inner = Or();
            Expect(")");
            return inner;
        }
        if (Take("'")) return Quoted();
        // Looks at the next character directly, relying on the `Take` calls above to have skipped
        // the blanks even though they failed.
        if (IsDigit(Peek()) || Peek() == '.') return Literal();
        // A dollar sign inside an expression is accepted and ignored: `$(a + $b)` works like `$(a
        // + b)`.
        if (Take("$") && Peek() == '(') return Primary();
        const std::string_view name = Name();
        if (Take("(")) return name == "if" ? Choice() : Call(name);
        if (name == "true" || name == "false") return Made(name == "true");
        return Variable(name);
    }

    Node Quoted() {
        // Without a closing quote this takes the whole rest, and `Expect` then fails. There is no
        // escape for a quote inside.
        const std::string_view text = _rest.substr(0, _rest.find('\''));
        _rest.remove_prefix(text.size());
        Expect("'");
        return Made(std::string(text));
    }

    Node Literal() {
        double number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) Fail("bad number");
        _rest.remove_prefix(end - _rest.data());
        return Result(number);
    }

    // Both sides are read in full, since the second starts only where the first ends, but only the
    // chosen one is evaluated.
    Node Choice() {
        const bool condition = IsTrue(Or());
        Expect(",");
        Node yes = ReadIf(condition, &Evaluator::Or);
        Expect(",");
        Node no = ReadIf(!condition, &Evaluator::Or);
        Expect(")");
        return condition ? std::move(yes) : std::move(no);
    }

    Node Call(std::string_view name) {
        Node::List arguments;
        // At least one argument is read, so empty parentheses are an error.
        do {
            arguments.push_back(Or());
        } while (Take(","));
        Expect(")");
        return _needed ? Made(CallFunction(name, arguments, _where)) : Node{};
    }

    Node Variable(std::string_view name) {
        // Makes `if(false, missing, 1)` give 1 even when there is no such name.
        if (!_needed) return {};
        const Node* value = _scope.Find(name);
        if (!value) Fail(fmt::format("unknown name '{}'", name));
        return *value;
    }

    Node Select(const Node& from, const Node& key) {
        if (!_needed) return {};
        if (const auto* list = from.As<Node::List>()) {
            const double index = Number(key);
            if (index < 0 || index >= static_cast<double>(list->size())) Fail(fmt::format("no item {}", index));
            // Fractions are cut off: in a list of three, 2.9 gives the last item, and 3 has
            // already failed.
            return (*list)[static_cast<std::size_t>(index)];
        }
        const Node* field = from.Find(TextOf(key, _where));
        if (!field) Fail(fmt::format("no field '{}'", TextOf(key, _where)));
        return *field;
    }

    Node Add(const Node& a, const Node& b) {
        if (!_needed) return {};
        // One text is enough to join both sides: `'a' + 1` is "a1".
        if (a.As<std::string>() || b.As<std::string>()) return Made(TextOf(a, _where) + TextOf(b, _where));
        return Result(Number(a) + Number(b));
    }

    Node ReadIf(bool needed, Rule rule) {
        // Combined with the flag from outside, so a needed side within an unneeded one stays off.
        const bool before = std::exchange(_needed, _needed && needed);
        Node value = (this->*rule)();
        _needed = before;
        return value;
    }

    // The placeholder is 1 and not 0, so that a division in an unneeded side cannot fail.
    double Number(const Node& node) const { return _needed ? NumberOf(node, _where) : 1; }
    Node Made(Node::Value value) const { return {std::move(value), _where}; }
    Node Result(double number) const {
        if (!std::isfinite(number)) Fail("division by zero, or a number too large");
        return Made(NumberValue(number));
    }

    char Peek() const { return _rest.empty() ? '\0' : _rest.front(); }
    // Must not be called at the end of the text, as there would be nothing to remove.
    char Next() {
        const char c = Peek();
        _rest.remove_prefix(1);
        return c;
    }

    // Skips blanks first, and they stay skipped even if the symbol is not there.
    bool Take(std::string_view symbol) {
        while (Peek() == ' ' || Peek() == '\n') Next();
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(symbol.size());
        return true;
    }

    bool TakeWord(std::string_view word) {
        const std::string_view before = _rest;
        // The word must end here, or `order` would be read as `or` followed by `der`. On failure
        // the text is put back, blanks included.
        if (Take(word) && !StartsName(Peek()) && !IsDigit(Peek())) return true;
        _rest = before;
        return false;
    }

    std::string_view Name() {
        if (!StartsName(Peek())) Missing("a value");
        const std::string_view start = _rest;
        while (StartsName(Peek()) || IsDigit(Peek())) Next();
        return start.substr(0, start.size() - _rest.size());
    }

    void Expect(std::string_view symbol) {
        if (!Take(symbol)) Missing(fmt::format("'{}'", symbol));
    }

    [[noreturn]] void Missing(std::string_view what) const {
        // Inside brackets YAML splits at commas, so an expression with commas arrives cut short.
        // Running out of text is the sign of that.
        const std::string_view hint = _rest.empty() ? " (inside [] or {}, quote an expression with commas)" : "";
        Fail(fmt::format("expected {}{}", what, hint));
    }

    [[noreturn]] void Fail(std::string_view message) const {
        throw SourceError(_where, fmt::format("{} in \"{}\"", message, _text));
    }

    // Kept whole for error messages and to recognise the start. Both views point into the caller's
    // text, which must outlive the evaluator.
    std::string_view _text;
    std::string_view _rest;
    const Scope& _scope;
    const Location& _where;
    bool _needed = true;
};

}  // namespace

Node Substitute(std::string_view text, const Scope& scope, const Location& where) {
    return Evaluator(text, scope, where).Interpolate();
}

}  // namespace glitzway::content
