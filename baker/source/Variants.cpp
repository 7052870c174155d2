#include "source/Variants.h"

#include "core/Text.h"
#include "source/Formula.h"
#include "source/Sources.h"

#include <glib.h>

#include <iomanip>
#include <sstream>

namespace baker {
namespace {

constexpr int kDeepestInclude = 32;
constexpr double kLongestRange = 10000;

using Rows = std::vector<Variables>;

std::vector<std::string> cellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; stream >> std::quoted(cell);)
        cells.push_back(cell);
    return cells;
}

Rows rowsOfTable(const Element& table, const Variables& variables)
{
    const std::vector<std::string> lines = split(table.content(), "\n");
    if (table.name != "table" || lines.empty())
        table.fail("\"each\" needs a <table> with a line of column names");
    const std::vector<std::string> columns = cellsOf(lines.front());
    Rows rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = cellsOf(table.blame([&] { return substitute(lines[line], variables); }));
        if (cells.size() != columns.size())
            table.fail("the row " + quote(lines[line]) + " needs " + std::to_string(columns.size()) + " cells");
        Variables& row = rows.emplace_back();
        for (size_t column = 0; column < columns.size(); ++column)
            row[columns[column]] = cells[column];
    }
    return rows;
}

/// The rows of "1..8" or "left,right" or a mixture, under one name.
Rows rowsOfList(const std::string& name, std::string_view list)
{
    Rows rows;
    for (const std::string& item : split(list, ",")) {
        const size_t dots = item.find("..");
        if (dots == item.npos) {
            rows.push_back({{name, item}});
            continue;
        }
        const double first = toNumber(item.substr(0, dots));
        const double span = toNumber(item.substr(dots + 2)) - first;
        if (std::abs(span) > kLongestRange)
            throw std::runtime_error("the range " + item + " is too long");
        for (int step = 0; step <= std::abs(span); ++step)
            rows.push_back({{name, toText(first + (span < 0 ? -step : step))}});
    }
    return rows;
}

class Speller {
public:
    explicit Speller(const Sources& sources) : sources_(sources) {}

    void copyChildren(const Element& from, Element& to, const Variables& variables)
    {
        for (const Element& child : from.children)
            if (child.name != "table" && child.name != "template")
                child.blame([&] { repeat(child, to, variables); });
    }

private:
    void repeat(const Element& element, Element& parent, const Variables& variables)
    {
        const std::string* each = element.find("each");
        if (!each)
            return copy(element, parent, variables);
        Element& scopes = parent.append(Element::kScope, element);
        int number = 0;
        for (Variables& row : rowsOf(substitute(*each, variables), scopes, variables)) {
            row.emplace("row", std::to_string(++number));
            row.insert(variables.begin(), variables.end());
            copy(element, scopes.append(Element::kScope, element), row);
        }
    }

    Rows rowsOf(const std::string& each, const Element& user, const Variables& variables) const
    {
        if (const size_t equals = each.find('='); equals != each.npos)
            return rowsOfList(trim(each.substr(0, equals)), each.substr(equals + 1));
        return rowsOfTable(pattern(each, user), variables);
    }

    const Element& pattern(const std::string& reference, const Element& user) const
    {
        return sources_.findPattern(reference.substr(reference.starts_with('#') ? 1 : 0), user);
    }

    void copy(const Element& element, Element& parent, const Variables& variables)
    {
        if (const std::string* condition = element.find("if"); condition && !holds(substitute(*condition, variables)))
            return;
        Element& copy = parent.append(element.name, element);
        copy.text = substitute(element.text, variables);
        for (const auto& [name, value] : element.attributes)
            if (name != "each" && name != "if")
                copy.attributes.emplace_back(name, substitute(value, variables));

        if (element.name == "include")
            include(copy, variables);
        else if (element.name == "font")
            copyGlyphs(element, copy, variables);
        else
            copyChildren(element, copy, variables);

        if (element.name == "include" || element.name == "repeat")
            copy.name = copy.attributes.empty() ? Element::kScope : "g";
    }

    void include(Element& include, Variables variables)
    {
        const Element& original = pattern(include.require("href"), include);
        if (original.name != "template")
            include.fail("<include> needs a <template>");
        if (++depth_ > kDeepestInclude)
            include.fail("the template includes itself");

        for (const auto& [name, value] : include.attributes)
            variables[name] = value;
        for (const auto& [name, value] : original.attributes)
            if (name != "id" && !include.find(name))
                variables[name] = substitute(value, variables);
        std::erase_if(include.attributes, [&](const auto& attribute) {
            return attribute.first == "href" || (attribute.first != "id" && original.find(attribute.first));
        });
        copyChildren(original, include, variables);
        --depth_;
    }

    void copyGlyphs(const Element& written, Element& font, Variables variables)
    {
        const std::string& characters = font.require("chars");
        for (size_t at = 0; at < characters.size(); at += variables["char"].size()) {
            variables["char"] = characters.substr(at, g_utf8_skip[static_cast<unsigned char>(characters[at])]);
            Element& glyph = font.append("glyph", written);
            glyph.attributes.emplace_back("char", variables["char"]);
            copyChildren(written, glyph, variables);
        }
    }

    const Sources& sources_;
    int depth_ = 0;
};

} // namespace

void spellOut(const Element& written, Element& root, const Sources& sources)
{
    root.attributes = written.attributes;
    Speller(sources).copyChildren(written, root, {});
}

} // namespace baker
