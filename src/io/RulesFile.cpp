// The rules file is TOML; toml++ parses it, this file checks each key's type and range.
#include "io/RulesFile.h"

#include <fstream>
#include <iterator>

#include <toml++/toml.h>

namespace {

// Turns the TOML text of a rules file into AssignmentRules. ReadRulesFile loads the bytes and
// ParseRules walks the top-level keys once, with Positive and Count checking numbers. A bad value
// or unknown key throws a Refusal, which ParseRules catches and turns into the error text. The
// rules are built in a local object and moved into the result after the last check, so a caller
// gets either rules or an error.
struct Refusal {
    std::string text;
};

// The line is where the value starts, as toml++ recorded it while parsing.
std::string Where(const toml::node &node, const std::string &key) {
    return "line " + std::to_string(node.source().begin.line) + ": " + key;
}

// The comparison is negated so that a TOML nan, which fails both tests, is refused too; inf is
// stopped by the upper bound of 1e9.
float Positive(const toml::node &node, const std::string &key, bool zeroAllowed = false) {
    const std::optional<double> value = node.value<double>();   // integers too
    if (!value || !(zeroAllowed ? *value >= 0 : *value > 0) || *value > 1e9) {
        throw Refusal{Where(node, key) + (zeroAllowed ? " must be a number of 0 or more" : " must be a number above 0")};
    }
    return static_cast<float>(*value);
}

// A float such as 5.0 is refused, and the range is checked on the 64-bit value before it is
// narrowed to int.
int Count(const toml::node &node, const std::string &key) {
    if (!node.is_integer() || node.as_integer()->get() < 0 || node.as_integer()->get() > 100000) {
        throw Refusal{Where(node, key) + " must be a whole number of 0 or more"};
    }
    return static_cast<int>(node.as_integer()->get());
}

constexpr float CentimetresPerInch = 2.54f;

}  // namespace

RulesRead ParseRules(const std::string &text, const std::string &path) {
    RulesRead read;
    toml::table table;
    try {
        // The path only names the source for the parser; the text is already in memory.
        table = toml::parse(text, path);
    } catch (const toml::parse_error &error) {
        read.error = "line " + std::to_string(error.source().begin.line) + ": " + std::string(error.description());
        return read;
    }
    AssignmentRules rules;
    bool inches = false, centimetres = false;
    try {
        // toml++ keeps a table sorted by key, so with several bad keys the one reported is first
        // by name, not by line.
        for (const auto &entry : table) {
            // Named references, not a structured binding: clang 14 cannot capture those in a lambda.
            const auto &name = entry.first;
            const auto &node = entry.second;
            const std::string key(name.str());
            const auto length = [&](std::optional<float> &into, bool zeroAllowed = false) {
                // The key's ending picks the unit and marks it as used for the check after the
                // loop. Lengths are stored in inches: span_cm = 50.8 becomes 20.
                const bool cm = key.ends_with("_cm");
                (cm ? centimetres : inches) = true;
                into = Positive(node, key, zeroAllowed) / (cm ? CentimetresPerInch : 1.0f);
            };
            if (key == "title") {
                if (!node.is_string()) throw Refusal{Where(node, key) + " must be a text"};
                rules.title = node.as_string()->get();
            } else if (key == "required_load_lbs") {
                rules.requiredLoadLbs = Positive(node, key);
            } else if (key == "required_load_n") {
                // Stored in pounds: 444.82216 N becomes about 100. With both load keys present
                // this one is read second and stands.
                rules.requiredLoadLbs = Positive(node, key) / 4.4482216152605f;
            } else if (key == "max_weight_g") {
                rules.maxWeightGrams = Positive(node, key);
            } else if (key == "max_joints") {
                rules.maxJoints = Count(node, key);
            } else if (key == "max_members") {
                rules.maxMembers = Count(node, key);
            } else if (key == "sections") {
                const toml::array *array = node.as_array();
                if (array == nullptr) throw Refusal{Where(node, key) + " must be a list of section names"};
                // Created before the loop, so an empty list stays distinct from a missing key.
                rules.sections.emplace();
                for (const toml::node &item : *array) {
                    // Only the type and a length of 1 to 7 bytes are checked, not whether such a
                    // section exists.
                    if (!item.is_string() || item.as_string()->get().empty() || item.as_string()->get().size() > 7) {
                        throw Refusal{Where(item, key) + " must hold section names such as \"BAL4D1\""};
                    }
                    rules.sections->push_back(item.as_string()->get());
                }
            } else if (key == "allow_double") {
                if (!node.is_boolean()) throw Refusal{Where(node, key) + " must be true or false"};
                rules.allowDouble = node.as_boolean()->get();
            } else if (key == "max_width_in" || key == "max_width_cm") {
                length(rules.maxWidthIn);
            } else if (key == "max_height_in" || key == "max_height_cm") {
                length(rules.maxHeightIn);
            } else if (key == "span_in" || key == "span_cm") {
                length(rules.spanIn);
            } else if (key == "span_tolerance_in" || key == "span_tolerance_cm") {
                std::optional<float> tolerance;
                // Zero is allowed here. The lambda either fills the optional or throws, so reading
                // it on the next line is valid.
                length(tolerance, true);
                rules.spanToleranceIn = *tolerance;
            } else if (key == "drawing_size") {
                static const std::pair<const char *, int> sizes[] = {
                    {"15x10", 117}, {"30x20", 118}, {"35x25", 156}, {"70x50", 157}};
                // A value that is not a text comes back empty, matches no size and ends in the
                // same refusal as an unknown size.
                const std::optional<std::string> value = node.value<std::string>();
                for (const auto &[size, code] : sizes) {
                    if (value == size) rules.drawingSizeCode = code;
                }
                if (!rules.drawingSizeCode) throw Refusal{Where(node, key) + " must be 15x10, 30x20, 35x25 or 70x50"};
            } else {
                // Refusing unknown keys keeps a misspelt rule from being silently ignored.
                throw Refusal{Where(node, key) + " is not a rule"};
            }
        }
    } catch (const Refusal &refusal) {
        read.error = refusal.text;
        return read;
    }
    // Can only be judged once all keys are read: span_in together with max_width_cm is refused,
    // even though each is valid alone.
    if (inches && centimetres) {
        read.error = "lengths must all be in inches (_in) or all in centimetres (_cm)";
        return read;
    }
    // Stays false when the file gives no lengths.
    rules.metric = centimetres;
    read.rules = std::move(rules);
    return read;
}

RulesRead ReadRulesFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit. An empty file passes and yields
    // the default rules.
    if (!file && !file.eof()) {
        RulesRead read;
        read.error = "cannot read the rules file";
        return read;
    }
    return ParseRules(text, path);
}
