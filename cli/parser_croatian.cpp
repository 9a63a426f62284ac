// CLI11 writes its help and its messages in English; this formatter and this failure message put
// the same information in Croatian. The parser's messages are read back by their fixed wording
// (the parser offers no other way to learn what was wrong); a message of an unknown form gets a
// plain Croatian sentence rather than any English.
#include "parser_croatian.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

constexpr std::string_view HelpFlagText = "Ispisuje ove upute i završava";
constexpr std::string_view VersionFlagText = "Ispisuje inačicu programa i završava";

// The parser's type names as the help shows them.
const std::map<std::string, std::string, std::less<>> TypeNames = {
    {"TEXT", "TEKST"},
    {"INT", "CIJELI BROJ"},
    {"UINT", "CIJELI BROJ"},
    {"FLOAT", "BROJ"},
    {"NUMBER", "BROJ"},
    {"ENUM", "IZBOR"},
    {"BOOLEAN", "DA/NE"},
    {"CHAR", "ZNAK"},
    {"FILE", "DATOTEKA"},
    {"DIR", "MAPA"},
    {"PATH", "PUTANJA"},
    {"POSITIVE", "> 0"},
    {"NONNEGATIVE", "≥ 0"},
    {"PATH(existing)", "PUTANJA"},
    {"PATH(non-existing)", "NOVA PUTANJA"},
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : std::string(separator)) + part;
    }
    return text;
}

// The keys of a set or a map as the parser writes them: "{each->1,same->0}" gives each, same.
std::vector<std::string> SetKeys(const std::string& set) {
    std::vector<std::string> keys;
    for (const std::string& item : Split(set, ',')) {
        keys.push_back(item.substr(0, item.find("->")));
    }
    return keys;
}

// One validator's description: a range, a set of values or a type word; empty when the form is
// not one of these.
std::string ValidatorText(const std::string& description) {
    static const std::regex range(R"(^\S+ in \[(.*) - (.*)\]$)");
    static const std::regex mapping(R"(^value in \{(.*)\} OR \{.*\}$)");
    static const std::regex set(R"(^\{(.*)\}$)");
    std::smatch m;
    if (std::regex_match(description, m, range)) {
        return "[" + m[1].str() + "–" + m[2].str() + "]";
    }
    if (std::regex_match(description, m, mapping) || std::regex_match(description, m, set)) {
        return "{" + Join(SetKeys(m[1].str()), ", ") + "}";
    }
    const auto name = TypeNames.find(description);
    return name != TypeNames.end() ? name->second : "";
}

// The parser joins the type and its validators' descriptions with ":" ("INT:INT in [1 - 1024]"
// gives "CIJELI BROJ [1–1024]"). The descriptions it knows are read from the right; what is left
// is the type, translated when it is one of the parser's own and kept when a command named it
// ("OD:DO:KORAK").
std::string TypeText(const std::string& fullType) {
    std::vector<std::string> parts = Split(fullType, ':');
    std::vector<std::string> validators;
    while (parts.size() > 1) {
        const std::string text = ValidatorText(parts.back());
        if (text.empty()) {
            break;
        }
        validators.insert(validators.begin(), text);
        parts.pop_back();
    }
    const std::string type = Join(parts, ":");
    const auto name = TypeNames.find(type);
    std::vector<std::string> words{name != TypeNames.end() ? name->second : type};
    words.insert(words.end(), validators.begin(), validators.end());
    std::erase(words, std::string());
    return Join(words, " ");
}

// Characters, not bytes: a UTF-8 continuation byte does not take a column.
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// One line of a list: the name padded to the column, then the description; a name too wide for
// the column puts the description on the next line. Lines of the description line up.
std::string ListLine(const std::string& name, const std::string& description, std::size_t width) {
    std::string line = "  " + name;
    const std::size_t used = Columns(line);
    if (!description.empty()) {
        line += used >= width ? "\n" + std::string(width, ' ') : std::string(width - used, ' ');
        for (const char c : description) {
            line += c;
            if (c == '\n') {
                line += std::string(width, ' ');
            }
        }
    }
    return line + "\n";
}

class TCroatianFormatter : public CLI::Formatter {
public:
    // The forms of a command's usage (each after the command's name) and the lines that explain
    // them; none: the parser's own usage line.
    std::vector<std::string> UsageForms;
    std::vector<std::string> UsageNotes;

    TCroatianFormatter() {
        label("Usage", "Uporaba");
        label("OPTIONS", "OPCIJE");
        label("SUBCOMMAND", "NAREDBA");
        label("SUBCOMMANDS", "NAREDBE");
        label("Positionals", "Argumenti");
        label("Options", "Opcije");
        label("Subcommands", "Naredbe");
        label("REQUIRED", "OBAVEZNO");
        label("Needs", "Traži");
        label("Excludes", "Isključuje");
        label("Env", "Varijabla okoline");
    }

    // Group titles are the parser's own words ("Options") unless a command named its group.
    std::string make_group(std::string group, bool isPositional,
                           std::vector<const CLI::Option*> opts) const override {
        return CLI::Formatter::make_group(get_label(group), isPositional, std::move(opts));
    }

    std::string make_description(const CLI::App* app) const override {
        std::string text = app->get_description();
        if (app->get_required()) {
            text += " " + get_label("REQUIRED");
        }
        const std::size_t least = app->get_require_option_min();
        const std::size_t most = app->get_require_option_max();
        if (least > 0 && least == most) {
            text += "\n[Zadaje se točno " + std::to_string(least) + " od sljedećih opcija]";
        } else if (most > 0) {
            text += "\n[Zadaje se od " + std::to_string(least) + " do " + std::to_string(most) +
                    " sljedećih opcija]";
        } else if (least > 0) {
            text += "\n[Zadaje se barem " + std::to_string(least) + " od sljedećih opcija]";
        }
        return text.empty() ? std::string() : text + "\n";
    }

    std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override {
        std::vector<std::string> groups;
        for (const CLI::App* sub : app->get_subcommands({})) {
            const std::string& group = sub->get_group();
            if (!sub->get_name().empty() && !group.empty() &&
                std::find(groups.begin(), groups.end(), group) == groups.end()) {
                groups.push_back(group);
            }
        }
        std::string text;
        for (const std::string& group : groups) {
            text += "\n" + get_label(group) + ":\n";
            for (const CLI::App* sub : app->get_subcommands({})) {
                if (sub->get_name().empty() || sub->get_group() != group) {
                    continue;
                }
                text += mode == CLI::AppFormatMode::All
                            ? sub->help(sub->get_name(), CLI::AppFormatMode::Sub) + "\n"
                            : make_subcommand(sub);
            }
        }
        return text;
    }

    std::string make_option(const CLI::Option* opt, bool isPositional) const override {
        return ListLine(make_option_name(opt, isPositional) + make_option_opts(opt),
                        make_option_desc(opt), column_width_);
    }

    std::string make_subcommand(const CLI::App* sub) const override {
        return ListLine(sub->get_display_name(true), sub->get_description(), column_width_);
    }

    // A positional of the usage line: "ARGS..." for a list, "ARGS(1–2)" for a few values, in
    // brackets when it may be left out.
    // "Uporaba: velmora-cli report ULAZ IZLAZ…", each further form under the first, a form's
    // continuation lines under its arguments, then the notes.
    std::string make_usage(const CLI::App* app, std::string name) const override {
        if (UsageForms.empty()) {
            return CLI::Formatter::make_usage(app, std::move(name));
        }
        const std::string label = get_label("Usage") + ": ";
        std::string text;
        for (const std::string& form : UsageForms) {
            text += text.empty() ? label : std::string(Columns(label), ' ');
            const std::string indent(Columns(label) + Columns(name) + 1, ' ');
            text += name + " " + Join(Split(form, '\n'), "\n" + indent) + "\n";
        }
        for (const std::string& note : UsageNotes) {
            text += note + "\n";
        }
        return text;
    }

    std::string make_option_usage(const CLI::Option* opt) const override {
        std::string text = make_option_name(opt, true);
        const int most = opt->get_expected_max();
        const int least = opt->get_expected_min();
        if (most >= CLI::detail::expected_max_vector_size) {
            text += "...";
        } else if (most > 1) {
            text += "(" + (least == most ? "" : std::to_string(least) + "–") +
                    std::to_string(most) + ")";
        }
        return opt->get_required() ? text : "[" + text + "]";
    }

    std::string make_option_opts(const CLI::Option* opt) const override {
        if (!opt->get_option_text().empty()) {
            return " " + opt->get_option_text();
        }
        std::string text;
        if (opt->get_type_size() != 0) {
            const std::string type = TypeText(opt->get_type_name());
            if (!type.empty()) {
                text += " " + type;
            }
            if (!opt->get_default_str().empty()) {
                text += "=" + opt->get_default_str();
            }
            if (opt->get_expected_max() == CLI::detail::expected_max_vector_size) {
                text += " ...";
            } else if (opt->get_expected_min() > 1) {
                text += " ×" + std::to_string(opt->get_expected());
            }
            if (opt->get_required()) {
                text += " " + get_label("REQUIRED");
            }
        }
        if (!opt->get_envname().empty()) {
            text += " (" + get_label("Env") + ": " + opt->get_envname() + ")";
        }
        if (!opt->get_needs().empty()) {
            text += " " + get_label("Needs") + ":";
            for (const CLI::Option* other : opt->get_needs()) {
                text += " " + other->get_name();
            }
        }
        if (!opt->get_excludes().empty()) {
            text += " " + get_label("Excludes") + ":";
            for (const CLI::Option* other : opt->get_excludes()) {
                text += " " + other->get_name();
            }
        }
        return text;
    }
};

// "1 vrijednost", "2 vrijednosti", "21 vrijednost", "11 vrijednosti".
std::string Values(const std::string& count) {
    const bool one = count.ends_with('1') && !count.ends_with("11");
    return count + (one ? " vrijednost" : " vrijednosti");
}

// The command as it is typed: "velmora-cli" or "velmora-cli calc".
std::string CommandPath(const CLI::App* app) {
    std::string path = app->get_name();
    for (const CLI::App* parent = app->get_parent(); parent != nullptr;
         parent = parent->get_parent()) {
        path = parent->get_name() + " " + path;
    }
    return path;
}

// The sentence for "value was not accepted" messages of the parser's validators.
std::string ValidationText(const std::string& name, const std::string& message) {
    static const std::regex range(R"(^Value (.*) not in range (.*) to (.*)$)");
    static const std::regex checked(R"(^Check (.*) value in \{(.*)\} OR \{.*\} FAILED$)");
    static const std::regex member(R"(^(.*) not in \{(.*)\}$)");
    static const std::regex unconverted(R"(^Value (.*) could not be converted.*$)");
    static const std::regex noFile(R"(^File does not exist: (.*)$)");
    static const std::regex noFolder(R"(^Directory does not exist: (.*)$)");
    std::smatch m;
    if (std::regex_match(message, m, range)) {
        return name + ": vrijednost " + m[1].str() + " nije između " + m[2].str() + " i " +
               m[3].str() + ".";
    }
    if (std::regex_match(message, m, checked) || std::regex_match(message, m, member)) {
        return name + ": vrijednost " + m[1].str() + " nije dopuštena; dopuštene su " +
               Join(SetKeys(m[2].str()), ", ") + ".";
    }
    if (std::regex_match(message, m, unconverted)) {
        return name + ": vrijednost " + m[1].str() + " nije ispravna.";
    }
    if (std::regex_match(message, m, noFile)) {
        return name + ": datoteka ne postoji: " + m[1].str() + ".";
    }
    if (std::regex_match(message, m, noFolder)) {
        return name + ": mapa ne postoji: " + m[1].str() + ".";
    }
    return name + ": neispravna vrijednost.";
}

// The Croatian message of a command line the parser refused (an unknown argument, a missing or
// faulty value, options that exclude each other…): one sentence without the parser's words.
std::string ParseErrorText(const CLI::Error& error) {
    const std::string name = error.get_name();
    const std::string what = error.what();
    std::smatch m;
    // An unknown argument: the error's name is then the command's, so its wording tells it.
    static const std::regex extras(
        R"(^The following argument(s?) (?:was|were) not expected: (.*)$)");
    if (std::regex_match(what, m, extras)) {
        return (m[1].length() == 0 ? "Neočekivani argument: " : "Neočekivani argumenti: ") +
               m[2].str() + ".";
    }
    if (name == "RequiredError") {
        static const std::regex required(R"(^(.*) is required$)");
        static const std::regex oneOf(R"(^(?:Exactly|At least) 1 option from \[(.*)\].*$)");
        if (what == "A subcommand" ||
            (what.starts_with("Requires at least ") && what.ends_with(" subcommands"))) {
            return "Zadajte naredbu.";
        }
        if (std::regex_match(what, m, required)) {
            return "Nedostaje " + m[1].str() + ".";
        }
        if (std::regex_match(what, m, oneOf)) {
            return "Zadajte jednu od opcija " + m[1].str() + ".";
        }
        return "Nedostaje obavezni argument.";
    }
    if (name == "ArgumentMismatch") {
        static const std::regex exactly(R"(^Expected exactly (\d+) arguments to (.*), got (\d+)$)");
        static const std::regex atLeast(
            R"(^(?:Expected at least (\d+) arguments to (.*), got (\d+)|(.*): At least (\d+) required but received (\d+))$)");
        static const std::regex atMost(R"(^(.*): At Most (\d+) required but received (\d+)$)");
        static const std::regex missing(R"(^(.*): \d+ required .* missing$)");
        static const std::regex flagValue(R"(^(.*) was given a disallowed flag override$)");
        if (std::regex_match(what, m, exactly)) {
            return m[2].str() + ": očekuje se točno " + Values(m[1].str()) + ", a zadano je " +
                   m[3].str() + ".";
        }
        if (std::regex_match(what, m, atLeast)) {
            const bool first = m[1].matched;
            return (first ? m[2].str() : m[4].str()) + ": očekuje se barem " +
                   Values(first ? m[1].str() : m[5].str()) + ", a zadano je " +
                   (first ? m[3].str() : m[6].str()) + ".";
        }
        if (std::regex_match(what, m, atMost)) {
            return m[1].str() + ": dopušteno je najviše " + Values(m[2].str()) + ", a zadano je " +
                   m[3].str() + ".";
        }
        if (std::regex_match(what, m, missing)) {
            return m[1].str() + ": nedostaje vrijednost.";
        }
        if (std::regex_match(what, m, flagValue)) {
            return m[1].str() + ": zastavica ne prima vrijednost.";
        }
        return "Broj vrijednosti nekog argumenta nije ispravan.";
    }
    if (name == "ConversionError") {
        static const std::regex notAllowed(R"(^The value (.*) is not an allowed value for (.*)$)");
        static const std::regex notConverted(R"(^Could not convert: (.*) = (.*)$)");
        static const std::regex flag(
            R"(^(.*): (?:too many inputs for a flag|Should be true/false or a number)$)");
        if (std::regex_match(what, m, notAllowed)) {
            return m[2].str() + ": vrijednost " + m[1].str() + " nije dopuštena.";
        }
        if (std::regex_match(what, m, notConverted)) {
            return m[1].str() + ": vrijednost " + m[2].str() + " nije ispravna.";
        }
        if (std::regex_match(what, m, flag)) {
            return m[1].str() + ": zastavica ne prima vrijednost.";
        }
        return "Vrijednost nekog argumenta nije ispravna.";
    }
    if (name == "ValidationError") {
        const std::size_t colon = what.find(": ");
        if (colon != std::string::npos) {
            return ValidationText(what.substr(0, colon), what.substr(colon + 2));
        }
        return "Vrijednost nekog argumenta nije ispravna.";
    }
    if (name == "RequiresError") {
        static const std::regex needs(R"(^(.*) requires (.*)$)");
        if (std::regex_match(what, m, needs)) {
            return m[1].str() + " zadaje se samo uz " + m[2].str() + ".";
        }
    }
    if (name == "ExcludesError") {
        static const std::regex excludes(R"(^(.*) excludes (.*)$)");
        if (std::regex_match(what, m, excludes)) {
            return m[1].str() + " ne može se zadati uz " + m[2].str() + ".";
        }
    }
    return "Naredbeni redak nije ispravan.";
}

std::string FailureMessage(const CLI::App* app, const CLI::Error& error) {
    std::string text = ParseErrorText(error) + "\n";
    if (app->get_help_ptr() != nullptr) {
        const std::string command = CommandPath(app);
        text += "Upute: " + command + " --help";
        if (!app->get_subcommands({}).empty()) {
            text += ", za pojedinu naredbu " + command + " NAREDBA --help";
        }
        text += ".\n";
    }
    return text;
}

} // namespace

void SetUsage(CLI::App& command, std::vector<std::string> forms, std::vector<std::string> notes) {
    // The command gets a formatter of its own: the one it took over from the program, with its
    // usage.
    const auto inherited = std::dynamic_pointer_cast<TCroatianFormatter>(command.get_formatter());
    auto formatter = inherited ? std::make_shared<TCroatianFormatter>(*inherited)
                               : std::make_shared<TCroatianFormatter>();
    formatter->UsageForms = std::move(forms);
    formatter->UsageNotes = std::move(notes);
    command.formatter(formatter);
}

void UseCroatianParser(CLI::App& app, const std::string& version) {
    app.formatter(std::make_shared<TCroatianFormatter>());
    app.failure_message(FailureMessage);
    app.set_help_flag("-h,--help", std::string(HelpFlagText));
    app.set_version_flag("--version", version, std::string(VersionFlagText));
}

} // namespace velmora
